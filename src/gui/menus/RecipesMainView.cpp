#include "gui/menus/RecipesMainView.h"

#include "core/app/CommandIds.h"
#include "gui/menus/RecipeDlg.h"
#include "gui/menus/RecipesCsvCommands.h"

namespace {
std::unique_ptr<CItemRowDlg> MakeRecipeDlg(QWidget* parent, CKelvraDietDoc* doc,
                                           FoodsSettings& settings, int categoryIndex,
                                           int position) {
    return std::make_unique<CRecipeDlg>(parent, doc, settings, categoryIndex, position);
}

const ItemRowsViewTraits kRecipesTraits = {
    {
        CategoryKind::Recipes,
        CRecipesMainView::NewCategoryName,
        QT_TRANSLATE_NOOP(
            "CCategoryListView",
            "Are you sure you want to delete category '%s' and all recipes associated with this "
            "category?"),
        QT_TRANSLATE_NOOP("CCategoryListView", "Please create category before adding new recipe."),
        nullptr,
        nullptr,
        CmdNewRecipesCategory,
        CmdRenameRecipesCategory,
        CmdDeleteRecipesCategory,
        0,
        CmdNewRecipe,
        CmdEditRecipe,
        CmdDeleteRecipe,
        CmdMoveRecipe,
        CmdDuplicateRecipe,
        CmdFindRecipe,
        CmdFindNextRecipe,
        CmdRecipesPreferences,
        CmdImportRecipes,
        CmdExportRecipes,
        false,
        true,
        &RunRecipesExport,
        &RunRecipesImport,
    },
    "CRecipesMainView",
    "recipesList",
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Please select recipe to edit."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Please select only one recipe to edit."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Please select recipe to delete."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Are you sure you want to delete recipe '%s'?"),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Are you sure you want to delete %d recipes?"),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Cannot delete recipe."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Please select recipe to move."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Cannot move recipe, there is only one category."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Select category to move recipe:"),
    QT_TRANSLATE_NOOP("CItemRowsMainView",
                      "Are you sure you want to move recipe '%s' to category '%s'?"),
    QT_TRANSLATE_NOOP("CItemRowsMainView",
                      "Are you sure you want to move %d recipes to category '%s'?"),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Cannot move recipe '%s' to category '%s'."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Please select recipe to duplicate."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Please select only one recipe to duplicate."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Do you want to create a copy of recipe '%s'?"),
    {QT_TRANSLATE_NOOP("CItemRowsMainView", "New recipe..."),
     QT_TRANSLATE_NOOP("CItemRowsMainView", "Edit recipe..."),
     QT_TRANSLATE_NOOP("CItemRowsMainView", "Delete recipe..."),
     QT_TRANSLATE_NOOP("CItemRowsMainView", "Move recipe..."),
     QT_TRANSLATE_NOOP("CItemRowsMainView", "Duplicate recipe...")},
    &FoodsSettings::recipesSplitter,
    &FoodsSettings::recipesListWidths,
    false,
    &MakeRecipeDlg,
};
} // namespace

CRecipesMainView::CRecipesMainView(CKelvraDietDoc* doc, QWidget* parent)
    : CItemRowsMainView(doc, kRecipesTraits, parent) {}
