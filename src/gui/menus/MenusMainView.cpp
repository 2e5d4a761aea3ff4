#include "gui/menus/MenusMainView.h"

#include "core/app/CommandIds.h"
#include "gui/menus/MenuDlg.h"
#include "gui/menus/MenusCsvCommands.h"

namespace {
std::unique_ptr<CItemRowDlg> MakeMenuDlg(QWidget* parent, CKelvraDietDoc* doc,
                                         FoodsSettings& settings, int categoryIndex, int position) {
    return std::make_unique<CMenuDlg>(parent, doc, settings, categoryIndex, position);
}

const ItemRowsViewTraits kMenusTraits = {
    {
        CategoryKind::Menus,
        CMenusMainView::NewCategoryName,
        QT_TRANSLATE_NOOP(
            "CCategoryListView",
            "Are you sure you want to delete category '%s' and all menus associated with this "
            "category?"),
        QT_TRANSLATE_NOOP("CCategoryListView", "Please create category before adding new menu."),
        nullptr,
        nullptr,
        CmdNewMenusCategory,
        CmdRenameMenusCategory,
        CmdDeleteMenusCategory,
        0,
        CmdNewMenu,
        CmdEditMenu,
        CmdDeleteMenu,
        CmdMoveMenu,
        CmdDuplicateMenu,
        CmdFindMenu,
        CmdFindNextMenu,
        CmdMenusPreferences,
        CmdImportMenus,
        CmdExportMenus,
        true,
        true,
        &RunMenusExport,
        &RunMenusImport,
    },
    "CMenusMainView",
    "menusList",
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Please select menu to edit."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Please select only one menu to edit."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Please select menu to delete."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Are you sure you want to delete menu '%s'?"),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Are you sure you want to delete %d menus?"),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Cannot delete menu."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Please select menu to move."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Cannot move menu, there is only one category."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Select category to move menu:"),
    QT_TRANSLATE_NOOP("CItemRowsMainView",
                      "Are you sure you want to move menu '%s' to category '%s'?"),
    QT_TRANSLATE_NOOP("CItemRowsMainView",
                      "Are you sure you want to move %d menus to category '%s'?"),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Cannot move menu '%s' to category '%s'."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Please select menu to duplicate."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Please select only one menu to duplicate."),
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Do you want to create a copy of menu '%s'?"),
    {QT_TRANSLATE_NOOP("CItemRowsMainView", "New menu..."),
     QT_TRANSLATE_NOOP("CItemRowsMainView", "Edit menu..."),
     QT_TRANSLATE_NOOP("CItemRowsMainView", "Delete menu..."),
     QT_TRANSLATE_NOOP("CItemRowsMainView", "Move menu..."),
     QT_TRANSLATE_NOOP("CItemRowsMainView", "Duplicate menu...")},
    &FoodsSettings::menusSplitter,
    &FoodsSettings::menusListWidths,
    true,
    &MakeMenuDlg,
};
} // namespace

CMenusMainView::CMenusMainView(CKelvraDietDoc* doc, QWidget* parent)
    : CItemRowsMainView(doc, kMenusTraits, parent) {}
