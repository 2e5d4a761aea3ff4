#include "core/app/CommandBars.h"

#include "core/app/CommandIds.h"

namespace {

constexpr CommandItem Separator{};
constexpr CommandItem ExitItem{CmdExit, "E&xit"};
constexpr CommandItem BackUpItem{CmdBackUpData, "&Back up data..."};
constexpr CommandItem RestoreItem{CmdRestoreFromBackup, "Res&tore from backup..."};
constexpr CommandItem ExportAllItem{CmdExportAllData, "Export &all data..."};
constexpr CommandItem HelpItem{CmdHelp, "&Help"};
constexpr CommandItem TrendsItem{CmdTrends, "T&rends..."};
constexpr CommandItem UndoItem{CmdUndo, "&Undo"};
constexpr CommandItem RedoItem{CmdRedo, "&Redo"};

constexpr const char* IconAdd = ":/icons/tool-add.png";
constexpr const char* IconDelete = ":/icons/tool-delete.png";
constexpr const char* IconNewCategory = ":/icons/tool-new-category.png";
constexpr const char* IconNewItem = ":/icons/tool-new-item.png";
constexpr const char* IconFind = ":/icons/tool-find.png";
constexpr const char* IconFindNext = ":/icons/tool-find-next.png";

const std::vector<CommandBarLayout>& Layouts() {
    static const std::vector<CommandBarLayout> layouts = {
        {CmdDietTab,
         "Diet monitor tab",
         {{CmdOpenProfileDiet, "&Open profile..."},
          {CmdFoodsOpen, "&Foods..."},
          {CmdReport, "&Report..."},
          Separator,
          BackUpItem,
          RestoreItem,
          ExportAllItem,
          Separator,
          ExitItem},
         {{CmdAddEntry, "&Add entry..."},
          {CmdEditEntry, "&Edit entry..."},
          {CmdDeleteEntry, "&Delete entry..."},
          {CmdMoveEntry, "&Move entry..."},
          {CmdDuplicateEntry, "Dupl&icate entry..."},
          {CmdCopyToDay, "&Copy to day..."},
          {CmdSaveAsMenu, "&Save as menu..."},
          Separator,
          {CmdPreviousDay, "&Previous day"},
          {CmdNextDay, "&Next day"},
          Separator,
          UndoItem,
          RedoItem},
         {{CmdPreferencesDiet, "&Preferences..."},
          {CmdUserDiet, "&User..."},
          {CmdTargetsDiet, "&Targets..."},
          TrendsItem,
          Separator,
          {CmdPurgeDiet, "Pur&ge..."},
          Separator,
          HelpItem},
         {{CmdAddEntry, "Add food/menu/recipe to meal", IconAdd},
          {CmdDeleteEntry, "Delete food/menu/recipe from meal", IconDelete}},
         "Ed&it"},

        {CmdWeightTab,
         "Weight monitor tab",
         {{CmdOpenProfileWeight, "&Open profile..."},
          {CmdReport, "&Report..."},
          Separator,
          BackUpItem,
          RestoreItem,
          ExportAllItem,
          Separator,
          ExitItem},
         {{CmdAddWeight, "&Add weight..."},
          {CmdEditWeight, "&Edit weight..."},
          {CmdDeleteWeight, "&Delete weight..."},
          Separator,
          UndoItem,
          RedoItem},
         {{CmdPreferencesWeight, "&Preferences..."},
          {CmdUserWeight, "&User..."},
          {CmdTargetsWeight, "&Targets..."},
          {CmdBmi, "&BMI..."},
          TrendsItem,
          Separator,
          {CmdPurgeWeight, "Pur&ge..."},
          Separator,
          HelpItem},
         {{CmdAddWeight, "Add weight measurement", IconAdd},
          {CmdDeleteWeight, "Delete weight measurement", IconDelete}}},

        {CmdExercisesTab,
         "Exercises monitor tab",
         {{CmdOpenProfileExercises, "&Open profile..."},
          {CmdExlibOpen, "&Exercises..."},
          {CmdReport, "&Report..."},
          Separator,
          BackUpItem,
          RestoreItem,
          ExportAllItem,
          Separator,
          ExitItem},
         {{CmdAddExercise, "&Add exercise..."},
          {CmdEditExercise, "&Edit exercise..."},
          {CmdDeleteExercise, "&Delete exercise..."},
          Separator,
          UndoItem,
          RedoItem},
         {{CmdPreferencesExercises, "&Preferences..."},
          {CmdUserExercises, "&User..."},
          {CmdTargetsExercises, "&Targets..."},
          TrendsItem,
          Separator,
          {CmdPurgeExercises, "Pur&ge..."},
          Separator,
          HelpItem},
         {{CmdAddExercise, "Add exercise", IconAdd},
          {CmdDeleteExercise, "Delete exercise", IconDelete}}},

        {CmdFoodsTab,
         "Foods tab",
         {{CmdImportFoods, "&Import foods..."},
          {CmdExportFoods, "&Export foods..."},
          {CmdCloseDatabases, "&Close foods"},
          Separator,
          BackUpItem,
          RestoreItem,
          ExportAllItem,
          Separator,
          ExitItem},
         {{CmdNewFoodsCategory, "New &category"},
          {CmdRenameFoodsCategory, "&Rename category"},
          {CmdDeleteFoodsCategory, "Delete ca&tegory..."},
          {CmdRenameFoodName, "Rena&me food name"},
          Separator,
          {CmdNewFood, "&New food..."},
          {CmdEditFood, "&Edit food..."},
          {CmdDeleteFood, "&Delete food..."},
          {CmdMoveFood, "Mo&ve food..."},
          {CmdDuplicateFood, "D&uplicate food..."},
          Separator,
          {CmdFindFood, "&Find food..."},
          {CmdFindNextFood, "Find ne&xt food"}},
         {{CmdFoodsPreferences, "&Preferences..."}, Separator, HelpItem},
         {{CmdNewFoodsCategory, "Create new foods category", IconNewCategory},
          {CmdNewFood, "Create new food", IconNewItem},
          {CmdFindFood, "Find food", IconFind},
          {CmdFindNextFood, "Find next food", IconFindNext}}},

        {CmdMenusTab,
         "Menus tab",
         {{CmdImportMenus, "&Import menus..."},
          {CmdExportMenus, "&Export menus..."},
          {CmdCloseDatabases, "&Close menus"},
          Separator,
          BackUpItem,
          RestoreItem,
          ExportAllItem,
          Separator,
          ExitItem},
         {{CmdNewMenusCategory, "New &category"},
          {CmdRenameMenusCategory, "&Rename category"},
          {CmdDeleteMenusCategory, "Delete ca&tegory..."},
          Separator,
          {CmdNewMenu, "&New menu..."},
          {CmdEditMenu, "&Edit menu..."},
          {CmdDeleteMenu, "&Delete menu"},
          {CmdMoveMenu, "Mo&ve menu..."},
          {CmdDuplicateMenu, "D&uplicate menu..."},
          Separator,
          {CmdFindMenu, "&Find menu..."},
          {CmdFindNextMenu, "Find ne&xt menu"}},
         {{CmdMenusPreferences, "&Preferences..."}, Separator, HelpItem},
         {{CmdNewMenusCategory, "Create new menus category", IconNewCategory},
          {CmdNewMenu, "Create new menu", IconNewItem},
          {CmdFindMenu, "Find menu", IconFind},
          {CmdFindNextMenu, "Find next menu", IconFindNext}}},

        {CmdRecipesTab,
         "Recipes tab",
         {{CmdImportRecipes, "&Import recipes..."},
          {CmdExportRecipes, "&Export recipes..."},
          {CmdCloseDatabases, "&Close recipes"},
          Separator,
          BackUpItem,
          RestoreItem,
          ExportAllItem,
          Separator,
          ExitItem},
         {{CmdNewRecipesCategory, "New &category"},
          {CmdRenameRecipesCategory, "&Rename category"},
          {CmdDeleteRecipesCategory, "Delete ca&tegory..."},
          Separator,
          {CmdNewRecipe, "&New recipe..."},
          {CmdEditRecipe, "&Edit recipe..."},
          {CmdDeleteRecipe, "&Delete recipe..."},
          {CmdMoveRecipe, "Mo&ve recipe..."},
          {CmdDuplicateRecipe, "D&uplicate recipe..."},
          Separator,
          {CmdFindRecipe, "&Find recipe..."},
          {CmdFindNextRecipe, "Find ne&xt recipe"}},
         {{CmdRecipesPreferences, "&Preferences..."}, Separator, HelpItem},
         {{CmdNewRecipesCategory, "Create new recipes category", IconNewCategory},
          {CmdNewRecipe, "Create new recipe", IconNewItem},
          {CmdFindRecipe, "Find recipe", IconFind},
          {CmdFindNextRecipe, "Find next recipe", IconFindNext}}},

        {CmdExlibTab,
         "Exlib tab",
         {{CmdImportExlib, "&Import exercises..."},
          {CmdExportExlib, "&Export exercises..."},
          {CmdCloseExlib, "&Close exercises"},
          Separator,
          BackUpItem,
          RestoreItem,
          ExportAllItem,
          Separator,
          ExitItem},
         {{CmdNewExlibCategory, "New &category"},
          {CmdRenameExlibCategory, "&Rename category"},
          {CmdDeleteExlibCategory, "Delete ca&tegory..."},
          {CmdRenameExlibNames, "Rena&me exercises"},
          Separator,
          {CmdNewExlib, "&New exercise..."},
          {CmdEditExlib, "&Edit exercise..."},
          {CmdDeleteExlib, "&Delete exercise..."}},
         {{CmdExlibPreferences, "&Preferences..."}, Separator, HelpItem},
         {{CmdNewExlibCategory, "Create new exercises category", IconNewCategory},
          {CmdNewExlib, "Create new exercise", IconNewItem}}},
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
        {{"Diet", CmdDietTab, ":/icons/tab-diet.png"},
         {"Weight", CmdWeightTab, ":/icons/tab-weight.png"},
         {"Exercises", CmdExercisesTab, ":/icons/tab-exercises.png"}},
        {{"Foods", CmdFoodsTab, ":/icons/tab-foods.png"},
         {"Menus", CmdMenusTab, ":/icons/tab-menus.png"},
         {"Recipes", CmdRecipesTab, ":/icons/tab-recipes.png"}},
        {{"Exercises", CmdExlibTab, ":/icons/tab-exlib.png"}},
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
