#include "core/app/CommandBars.h"

#include "core/app/CommandIds.h"

namespace {

constexpr CommandItem Separator{};
constexpr CommandItem ExitItem{CmdExit, QT_TRANSLATE_NOOP("CommandBars", "E&xit")};
constexpr CommandItem BackUpItem{CmdBackUpData,
                                 QT_TRANSLATE_NOOP("CommandBars", "&Back up data...")};
constexpr CommandItem RestoreItem{CmdRestoreFromBackup,
                                  QT_TRANSLATE_NOOP("CommandBars", "Res&tore from backup...")};
constexpr CommandItem ExportAllItem{CmdExportAllData,
                                    QT_TRANSLATE_NOOP("CommandBars", "Export &all data...")};
constexpr CommandItem HelpItem{CmdHelp, QT_TRANSLATE_NOOP("CommandBars", "&Help")};
constexpr CommandItem TrendsItem{CmdTrends, QT_TRANSLATE_NOOP("CommandBars", "T&rends...")};
constexpr CommandItem UndoItem{CmdUndo, QT_TRANSLATE_NOOP("CommandBars", "&Undo")};
constexpr CommandItem RedoItem{CmdRedo, QT_TRANSLATE_NOOP("CommandBars", "&Redo")};

constexpr const char* IconAdd = ":/icons/tool-add.png";
constexpr const char* IconDelete = ":/icons/tool-delete.png";
constexpr const char* IconNewCategory = ":/icons/tool-new-category.png";
constexpr const char* IconNewItem = ":/icons/tool-new-item.png";
constexpr const char* IconFind = ":/icons/tool-find.png";
constexpr const char* IconFindNext = ":/icons/tool-find-next.png";

const std::vector<CommandBarLayout>& Layouts() {
    static const std::vector<CommandBarLayout> layouts = {
        {CmdDietTab,
         QT_TRANSLATE_NOOP("CommandBars", "Diet monitor tab"),
         {{CmdOpenProfileDiet, QT_TRANSLATE_NOOP("CommandBars", "&Open profile...")},
          {CmdFoodsOpen, QT_TRANSLATE_NOOP("CommandBars", "&Foods...")},
          {CmdReport, QT_TRANSLATE_NOOP("CommandBars", "&Report...")},
          Separator,
          BackUpItem,
          RestoreItem,
          ExportAllItem,
          Separator,
          ExitItem},
         {{CmdAddEntry, QT_TRANSLATE_NOOP("CommandBars", "&Add entry...")},
          {CmdEditEntry, QT_TRANSLATE_NOOP("CommandBars", "&Edit entry...")},
          {CmdDeleteEntry, QT_TRANSLATE_NOOP("CommandBars", "&Delete entry...")},
          {CmdMoveEntry, QT_TRANSLATE_NOOP("CommandBars", "&Move entry...")},
          {CmdDuplicateEntry, QT_TRANSLATE_NOOP("CommandBars", "Dupl&icate entry...")},
          {CmdCopyToDay, QT_TRANSLATE_NOOP("CommandBars", "&Copy to day...")},
          {CmdSaveAsMenu, QT_TRANSLATE_NOOP("CommandBars", "&Save as menu...")},
          Separator,
          {CmdPreviousDay, QT_TRANSLATE_NOOP("CommandBars", "&Previous day")},
          {CmdNextDay, QT_TRANSLATE_NOOP("CommandBars", "&Next day")},
          Separator,
          UndoItem,
          RedoItem},
         {{CmdPreferencesDiet, QT_TRANSLATE_NOOP("CommandBars", "&Preferences...")},
          {CmdUserDiet, QT_TRANSLATE_NOOP("CommandBars", "&User...")},
          {CmdTargetsDiet, QT_TRANSLATE_NOOP("CommandBars", "&Targets...")},
          TrendsItem,
          Separator,
          {CmdPurgeDiet, QT_TRANSLATE_NOOP("CommandBars", "Pur&ge...")},
          Separator,
          HelpItem},
         {{CmdAddEntry, QT_TRANSLATE_NOOP("CommandBars", "Add food/menu/recipe to meal"), IconAdd},
          {CmdDeleteEntry, QT_TRANSLATE_NOOP("CommandBars", "Delete food/menu/recipe from meal"),
           IconDelete}},
         QT_TRANSLATE_NOOP("CommandBars", "Ed&it")},

        {CmdWeightTab,
         QT_TRANSLATE_NOOP("CommandBars", "Weight monitor tab"),
         {{CmdOpenProfileWeight, QT_TRANSLATE_NOOP("CommandBars", "&Open profile...")},
          {CmdReport, QT_TRANSLATE_NOOP("CommandBars", "&Report...")},
          Separator,
          BackUpItem,
          RestoreItem,
          ExportAllItem,
          Separator,
          ExitItem},
         {{CmdAddWeight, QT_TRANSLATE_NOOP("CommandBars", "&Add weight...")},
          {CmdEditWeight, QT_TRANSLATE_NOOP("CommandBars", "&Edit weight...")},
          {CmdDeleteWeight, QT_TRANSLATE_NOOP("CommandBars", "&Delete weight...")},
          Separator,
          UndoItem,
          RedoItem},
         {{CmdPreferencesWeight, QT_TRANSLATE_NOOP("CommandBars", "&Preferences...")},
          {CmdUserWeight, QT_TRANSLATE_NOOP("CommandBars", "&User...")},
          {CmdTargetsWeight, QT_TRANSLATE_NOOP("CommandBars", "&Targets...")},
          {CmdBmi, QT_TRANSLATE_NOOP("CommandBars", "&BMI...")},
          TrendsItem,
          Separator,
          {CmdPurgeWeight, QT_TRANSLATE_NOOP("CommandBars", "Pur&ge...")},
          Separator,
          HelpItem},
         {{CmdAddWeight, QT_TRANSLATE_NOOP("CommandBars", "Add weight measurement"), IconAdd},
          {CmdDeleteWeight, QT_TRANSLATE_NOOP("CommandBars", "Delete weight measurement"),
           IconDelete}}},

        {CmdExercisesTab,
         QT_TRANSLATE_NOOP("CommandBars", "Exercises monitor tab"),
         {{CmdOpenProfileExercises, QT_TRANSLATE_NOOP("CommandBars", "&Open profile...")},
          {CmdExlibOpen, QT_TRANSLATE_NOOP("CommandBars", "&Exercises...")},
          {CmdReport, QT_TRANSLATE_NOOP("CommandBars", "&Report...")},
          Separator,
          BackUpItem,
          RestoreItem,
          ExportAllItem,
          Separator,
          ExitItem},
         {{CmdAddExercise, QT_TRANSLATE_NOOP("CommandBars", "&Add exercise...")},
          {CmdEditExercise, QT_TRANSLATE_NOOP("CommandBars", "&Edit exercise...")},
          {CmdDeleteExercise, QT_TRANSLATE_NOOP("CommandBars", "&Delete exercise...")},
          Separator,
          UndoItem,
          RedoItem},
         {{CmdPreferencesExercises, QT_TRANSLATE_NOOP("CommandBars", "&Preferences...")},
          {CmdUserExercises, QT_TRANSLATE_NOOP("CommandBars", "&User...")},
          {CmdTargetsExercises, QT_TRANSLATE_NOOP("CommandBars", "&Targets...")},
          TrendsItem,
          Separator,
          {CmdPurgeExercises, QT_TRANSLATE_NOOP("CommandBars", "Pur&ge...")},
          Separator,
          HelpItem},
         {{CmdAddExercise, QT_TRANSLATE_NOOP("CommandBars", "Add exercise"), IconAdd},
          {CmdDeleteExercise, QT_TRANSLATE_NOOP("CommandBars", "Delete exercise"), IconDelete}}},

        {CmdFoodsTab,
         QT_TRANSLATE_NOOP("CommandBars", "Foods tab"),
         {{CmdImportFoods, QT_TRANSLATE_NOOP("CommandBars", "&Import foods...")},
          {CmdExportFoods, QT_TRANSLATE_NOOP("CommandBars", "&Export foods...")},
          {CmdCloseDatabases, QT_TRANSLATE_NOOP("CommandBars", "&Close foods")},
          Separator,
          BackUpItem,
          RestoreItem,
          ExportAllItem,
          Separator,
          ExitItem},
         {{CmdNewFoodsCategory, QT_TRANSLATE_NOOP("CommandBars", "New &category")},
          {CmdRenameFoodsCategory, QT_TRANSLATE_NOOP("CommandBars", "&Rename category")},
          {CmdDeleteFoodsCategory, QT_TRANSLATE_NOOP("CommandBars", "Delete ca&tegory...")},
          {CmdRenameFoodName, QT_TRANSLATE_NOOP("CommandBars", "Rena&me food name")},
          Separator,
          {CmdNewFood, QT_TRANSLATE_NOOP("CommandBars", "&New food...")},
          {CmdEditFood, QT_TRANSLATE_NOOP("CommandBars", "&Edit food...")},
          {CmdDeleteFood, QT_TRANSLATE_NOOP("CommandBars", "&Delete food...")},
          {CmdMoveFood, QT_TRANSLATE_NOOP("CommandBars", "Mo&ve food...")},
          {CmdDuplicateFood, QT_TRANSLATE_NOOP("CommandBars", "D&uplicate food...")},
          Separator,
          {CmdFindFood, QT_TRANSLATE_NOOP("CommandBars", "&Find food...")},
          {CmdFindNextFood, QT_TRANSLATE_NOOP("CommandBars", "Find ne&xt food")}},
         {{CmdFoodsPreferences, QT_TRANSLATE_NOOP("CommandBars", "&Preferences...")},
          Separator,
          HelpItem},
         {{CmdNewFoodsCategory, QT_TRANSLATE_NOOP("CommandBars", "Create new foods category"),
           IconNewCategory},
          {CmdNewFood, QT_TRANSLATE_NOOP("CommandBars", "Create new food"), IconNewItem},
          {CmdFindFood, QT_TRANSLATE_NOOP("CommandBars", "Find food"), IconFind},
          {CmdFindNextFood, QT_TRANSLATE_NOOP("CommandBars", "Find next food"), IconFindNext}}},

        {CmdMenusTab,
         QT_TRANSLATE_NOOP("CommandBars", "Menus tab"),
         {{CmdImportMenus, QT_TRANSLATE_NOOP("CommandBars", "&Import menus...")},
          {CmdExportMenus, QT_TRANSLATE_NOOP("CommandBars", "&Export menus...")},
          {CmdCloseDatabases, QT_TRANSLATE_NOOP("CommandBars", "&Close menus")},
          Separator,
          BackUpItem,
          RestoreItem,
          ExportAllItem,
          Separator,
          ExitItem},
         {{CmdNewMenusCategory, QT_TRANSLATE_NOOP("CommandBars", "New &category")},
          {CmdRenameMenusCategory, QT_TRANSLATE_NOOP("CommandBars", "&Rename category")},
          {CmdDeleteMenusCategory, QT_TRANSLATE_NOOP("CommandBars", "Delete ca&tegory...")},
          Separator,
          {CmdNewMenu, QT_TRANSLATE_NOOP("CommandBars", "&New menu...")},
          {CmdEditMenu, QT_TRANSLATE_NOOP("CommandBars", "&Edit menu...")},
          {CmdDeleteMenu, QT_TRANSLATE_NOOP("CommandBars", "&Delete menu")},
          {CmdMoveMenu, QT_TRANSLATE_NOOP("CommandBars", "Mo&ve menu...")},
          {CmdDuplicateMenu, QT_TRANSLATE_NOOP("CommandBars", "D&uplicate menu...")},
          Separator,
          {CmdFindMenu, QT_TRANSLATE_NOOP("CommandBars", "&Find menu...")},
          {CmdFindNextMenu, QT_TRANSLATE_NOOP("CommandBars", "Find ne&xt menu")}},
         {{CmdMenusPreferences, QT_TRANSLATE_NOOP("CommandBars", "&Preferences...")},
          Separator,
          HelpItem},
         {{CmdNewMenusCategory, QT_TRANSLATE_NOOP("CommandBars", "Create new menus category"),
           IconNewCategory},
          {CmdNewMenu, QT_TRANSLATE_NOOP("CommandBars", "Create new menu"), IconNewItem},
          {CmdFindMenu, QT_TRANSLATE_NOOP("CommandBars", "Find menu"), IconFind},
          {CmdFindNextMenu, QT_TRANSLATE_NOOP("CommandBars", "Find next menu"), IconFindNext}}},

        {CmdRecipesTab,
         QT_TRANSLATE_NOOP("CommandBars", "Recipes tab"),
         {{CmdImportRecipes, QT_TRANSLATE_NOOP("CommandBars", "&Import recipes...")},
          {CmdExportRecipes, QT_TRANSLATE_NOOP("CommandBars", "&Export recipes...")},
          {CmdCloseDatabases, QT_TRANSLATE_NOOP("CommandBars", "&Close recipes")},
          Separator,
          BackUpItem,
          RestoreItem,
          ExportAllItem,
          Separator,
          ExitItem},
         {{CmdNewRecipesCategory, QT_TRANSLATE_NOOP("CommandBars", "New &category")},
          {CmdRenameRecipesCategory, QT_TRANSLATE_NOOP("CommandBars", "&Rename category")},
          {CmdDeleteRecipesCategory, QT_TRANSLATE_NOOP("CommandBars", "Delete ca&tegory...")},
          Separator,
          {CmdNewRecipe, QT_TRANSLATE_NOOP("CommandBars", "&New recipe...")},
          {CmdEditRecipe, QT_TRANSLATE_NOOP("CommandBars", "&Edit recipe...")},
          {CmdDeleteRecipe, QT_TRANSLATE_NOOP("CommandBars", "&Delete recipe...")},
          {CmdMoveRecipe, QT_TRANSLATE_NOOP("CommandBars", "Mo&ve recipe...")},
          {CmdDuplicateRecipe, QT_TRANSLATE_NOOP("CommandBars", "D&uplicate recipe...")},
          Separator,
          {CmdFindRecipe, QT_TRANSLATE_NOOP("CommandBars", "&Find recipe...")},
          {CmdFindNextRecipe, QT_TRANSLATE_NOOP("CommandBars", "Find ne&xt recipe")}},
         {{CmdRecipesPreferences, QT_TRANSLATE_NOOP("CommandBars", "&Preferences...")},
          Separator,
          HelpItem},
         {{CmdNewRecipesCategory, QT_TRANSLATE_NOOP("CommandBars", "Create new recipes category"),
           IconNewCategory},
          {CmdNewRecipe, QT_TRANSLATE_NOOP("CommandBars", "Create new recipe"), IconNewItem},
          {CmdFindRecipe, QT_TRANSLATE_NOOP("CommandBars", "Find recipe"), IconFind},
          {CmdFindNextRecipe, QT_TRANSLATE_NOOP("CommandBars", "Find next recipe"), IconFindNext}}},

        {CmdExlibTab,
         QT_TRANSLATE_NOOP("CommandBars", "Exlib tab"),
         {{CmdImportExlib, QT_TRANSLATE_NOOP("CommandBars", "&Import exercises...")},
          {CmdExportExlib, QT_TRANSLATE_NOOP("CommandBars", "&Export exercises...")},
          {CmdCloseExlib, QT_TRANSLATE_NOOP("CommandBars", "&Close exercises")},
          Separator,
          BackUpItem,
          RestoreItem,
          ExportAllItem,
          Separator,
          ExitItem},
         {{CmdNewExlibCategory, QT_TRANSLATE_NOOP("CommandBars", "New &category")},
          {CmdRenameExlibCategory, QT_TRANSLATE_NOOP("CommandBars", "&Rename category")},
          {CmdDeleteExlibCategory, QT_TRANSLATE_NOOP("CommandBars", "Delete ca&tegory...")},
          {CmdRenameExlibNames, QT_TRANSLATE_NOOP("CommandBars", "Rena&me exercises")},
          Separator,
          {CmdNewExlib, QT_TRANSLATE_NOOP("CommandBars", "&New exercise...")},
          {CmdEditExlib, QT_TRANSLATE_NOOP("CommandBars", "&Edit exercise...")},
          {CmdDeleteExlib, QT_TRANSLATE_NOOP("CommandBars", "&Delete exercise...")}},
         {{CmdExlibPreferences, QT_TRANSLATE_NOOP("CommandBars", "&Preferences...")},
          Separator,
          HelpItem},
         {{CmdNewExlibCategory, QT_TRANSLATE_NOOP("CommandBars", "Create new exercises category"),
           IconNewCategory},
          {CmdNewExlib, QT_TRANSLATE_NOOP("CommandBars", "Create new exercise"), IconNewItem}}},
    };
    return layouts;
}

} // namespace

const CommandBarLayout* CommandBarFor(int tabCommand) {
    for (const CommandBarLayout& layout : Layouts()) {
        if (layout.tabCommand == tabCommand)
            return &layout;
    }
    return nullptr;
}

const std::vector<TabEntry>& TabGroupTabs(int group) {
    static const std::vector<TabEntry> groups[TabGroupCount] = {
        {{QT_TRANSLATE_NOOP("CommandBars", "Diet"), CmdDietTab, ":/icons/tab-diet.png"},
         {QT_TRANSLATE_NOOP("CommandBars", "Weight"), CmdWeightTab, ":/icons/tab-weight.png"},
         {QT_TRANSLATE_NOOP("CommandBars", "Exercises"), CmdExercisesTab,
          ":/icons/tab-exercises.png"}},
        {{QT_TRANSLATE_NOOP("CommandBars", "Foods"), CmdFoodsTab, ":/icons/tab-foods.png"},
         {QT_TRANSLATE_NOOP("CommandBars", "Menus"), CmdMenusTab, ":/icons/tab-menus.png"},
         {QT_TRANSLATE_NOOP("CommandBars", "Recipes"), CmdRecipesTab, ":/icons/tab-recipes.png"}},
        {{QT_TRANSLATE_NOOP("CommandBars", "Exercises"), CmdExlibTab, ":/icons/tab-exlib.png"}},
    };
    static const std::vector<TabEntry> none;
    if (group < 0 || group >= TabGroupCount)
        return none;
    return groups[group];
}

std::vector<const char*> CommandKeys(int command) {
    switch (command) {
    case CmdDeleteEntry:
    case CmdDeleteWeight:
    case CmdDeleteExercise:
    case CmdDeleteFood:
    case CmdDeleteMenu:
    case CmdDeleteRecipe:
    case CmdDeleteExlib:
        return {"Del"};
    case CmdAddEntry:
    case CmdAddWeight:
    case CmdAddExercise:
    case CmdNewFood:
    case CmdNewMenu:
    case CmdNewRecipe:
    case CmdNewExlib:
        return {"Ins", "Ctrl+N"};
    // Views without a rename command edit on F2 as well.
    case CmdEditEntry:
    case CmdEditWeight:
    case CmdEditExercise:
    case CmdEditMenu:
    case CmdEditRecipe:
        return {"Return", "Enter", "F2"};
    case CmdEditFood:
    case CmdEditExlib:
        return {"Return", "Enter"};
    case CmdRenameFoodName:
    case CmdRenameExlibNames:
        return {"F2"};
    case CmdFindFood:
    case CmdFindMenu:
    case CmdFindRecipe:
        return {"Ctrl+F"};
    case CmdFindNextFood:
    case CmdFindNextMenu:
    case CmdFindNextRecipe:
        return {"F3"};
    case CmdUndo:
        return {"Ctrl+Z"};
    case CmdRedo:
        return {"Ctrl+Shift+Z"};
    case CmdPreviousDay:
        return {"Alt+Left"};
    case CmdNextDay:
        return {"Alt+Right"};
    default:
        return {};
    }
}
