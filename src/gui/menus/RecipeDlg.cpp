#include "gui/menus/RecipeDlg.h"

#include "core/app/KelvraDietDoc.h"
#include "core/menus/ItemRowStore.h"

namespace {
const ItemRowDlgTexts kRecipeTexts = {
    QT_TRANSLATE_NOOP("CItemRowDlg", "Recipe"),
    "CRecipeDlg",
    QT_TRANSLATE_NOOP("CItemRowDlg", "Recipe"),
    QT_TRANSLATE_NOOP("CItemRowDlg", "Add food to recipe"),
    QT_TRANSLATE_NOOP("CItemRowDlg", "Delete foods from recipe"),
    QT_TRANSLATE_NOOP("CItemRowDlg", "Recalculate recipe nutrients from foods"),
    QT_TRANSLATE_NOOP("CItemRowDlg", "Are you sure you want to delete food '%s' from recipe?"),
    QT_TRANSLATE_NOOP("CItemRowDlg", "Are you sure you want to delete %d foods from recipe?"),
    QT_TRANSLATE_NOOP("CItemRowDlg", "Please enter recipe name"),
    QT_TRANSLATE_NOOP("CItemRowDlg", "Recipe '%s' already exists in category '%s'."),
    CategoryKind::Recipes,
    true,
};
} // namespace

CRecipeDlg::CRecipeDlg(QWidget* parent, CKelvraDietDoc* doc, FoodsSettings& settings,
                       int categoryIndex, int position)
    : CItemRowDlg(parent, doc, settings, kRecipeTexts, doc->Db()->Recipes(), categoryIndex,
                  position) {}
