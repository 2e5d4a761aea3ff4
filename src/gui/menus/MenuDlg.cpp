#include "gui/menus/MenuDlg.h"

#include "core/app/KelvraDietDoc.h"
#include "core/menus/ItemRowStore.h"

namespace {
const ItemRowDlgTexts kMenuTexts = {
    QT_TRANSLATE_NOOP("CItemRowDlg", "Menu"),
    "CMenuDlg",
    QT_TRANSLATE_NOOP("CItemRowDlg", "Menu"),
    QT_TRANSLATE_NOOP("CItemRowDlg", "Add food to menu"),
    QT_TRANSLATE_NOOP("CItemRowDlg", "Delete foods from menu"),
    QT_TRANSLATE_NOOP("CItemRowDlg", "Recalculate menu nutrients from foods"),
    QT_TRANSLATE_NOOP("CItemRowDlg", "Are you sure you want to delete food '%s' from menu?"),
    QT_TRANSLATE_NOOP("CItemRowDlg", "Are you sure you want to delete %d foods from menu?"),
    QT_TRANSLATE_NOOP("CItemRowDlg", "Please enter menu name"),
    QT_TRANSLATE_NOOP("CItemRowDlg", "Menu '%s' already exists in category '%s'."),
    CategoryKind::Menus,
    false,
};
} // namespace

CMenuDlg::CMenuDlg(QWidget* parent, CKelvraDietDoc* doc, FoodsSettings& settings, int categoryIndex,
                   int position)
    : CItemRowDlg(parent, doc, settings, kMenuTexts, doc->Db()->Menus(), categoryIndex, position) {}
