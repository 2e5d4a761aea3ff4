#pragma once
// Command identifiers of the menus, tool bars and tabs.
//
// The tab, frame and tool-button numbers are fixed (tool buttons use the number of their
// tooltip string). The view commands that have no fixed number take theirs from the block
// starting at 33000, one small group per view; a view receives them through
// IFrameView::OnCommand (shell/FrameView.h).

enum CommandId : int {
    // Tabs
    CmdDietTab = 65008,
    CmdWeightTab = 65009,
    CmdExercisesTab = 65010,
    CmdMonthTab = 65011, // accepted with the tab commands, switches nothing
    CmdFoodsTab = 65022,
    CmdMenusTab = 65023,
    CmdRecipesTab = 65024,
    CmdExlibTab = 65057,

    // Frame commands
    CmdFoodsOpen = 32899,      // "Foods..."
    CmdCloseDatabases = 32784, // "Close foods", "Close menus", "Close recipes"
    CmdExlibOpen = 32902,      // "Exercises..."
    CmdCloseExlib = 32942,     // "Close exercises"
    CmdReport = 32951,
    CmdTrends = 32960,            // "Trends...": the window of charts beside the main one
    CmdBackUpData = 33281,        // "Back up data..."
    CmdRestoreFromBackup = 33282, // "Restore from backup..."
    CmdExportAllData = 33283,     // "Export all data..."
    CmdHelp = 57670,
    CmdExit = 57665,
    // The same command in the diet, weight and exercises menus.
    CmdPreferencesDiet = 32897,
    CmdPreferencesWeight = 32816,
    CmdPreferencesExercises = 32895,
    CmdUserDiet = 32898,
    CmdUserWeight = 32817,
    CmdUserExercises = 32896,
    CmdTargetsDiet = 32914,
    CmdTargetsWeight = 32928,
    CmdTargetsExercises = 32921,
    CmdOpenProfileDiet = 32887,
    CmdOpenProfileWeight = 32901,
    CmdOpenProfileExercises = 32890,
    CmdPurgeDiet = 32952,
    CmdPurgeWeight = 32953,
    CmdPurgeExercises = 32954,

    // Dialog bars
    CmdOk = 32826,

    // Diet monitor view
    CmdAddEntry = 65041,    // "Add food/menu/recipe to meal"
    CmdDeleteEntry = 65042, // "Delete food/menu/recipe from meal"
    CmdEditEntry = 33000,
    CmdMoveEntry = 33001,
    CmdDuplicateEntry = 33002,
    CmdDietNutrients = 33003,       // nutrient list context menu
    CmdDietBackgroundColor = 33004, // nutrient list context menu
    CmdPreviousDay = 33005,         // the date row's buttons, also in the Edit menu
    CmdNextDay = 33006,
    // The monitors' Edit menus: the log changes made since the program started.
    CmdUndo = 33007,
    CmdRedo = 33008,
    CmdCopyToDay = 33009, // the shown meal, or the whole day under "All"
    CmdSaveAsMenu = 33010,

    // Weight monitor view
    CmdAddWeight = 65043,    // "Add weight measurement"
    CmdDeleteWeight = 65044, // "Delete weight measurement"
    CmdEditWeight = 33020,
    CmdBmi = 33021,
    CmdShowGoalLine = 33022, // checked while the goal line is shown
    CmdWeightTextColor = 33023,
    CmdWeightLineColor = 33024,
    CmdGoalLineColor = 33025,
    CmdWeightBackgroundColor = 33026,

    // Exercises monitor view
    CmdAddExercise = 65045,    // "Add exercise"
    CmdDeleteExercise = 65046, // "Delete exercise"
    CmdEditExercise = 33040,
    CmdExercisesTextColor = 33041,
    CmdExercisesLineColor = 33042,
    CmdExercisesBarColor = 33043,
    CmdExercisesBackgroundColor = 33044,

    // Foods view
    CmdNewFoodsCategory = 32788, // "Create new foods category"
    CmdNewFood = 32785,          // "Create new food"
    CmdFindFood = 32786,         // "Find food"
    CmdFindNextFood = 32787,     // "Find next food"
    CmdImportFoods = 33060,
    CmdExportFoods = 33061,
    CmdRenameFoodsCategory = 33062,
    CmdDeleteFoodsCategory = 33063,
    CmdRenameFoodName = 33064,
    CmdEditFood = 33065,
    CmdDeleteFood = 33066,
    CmdMoveFood = 33067,
    CmdDuplicateFood = 33068,
    CmdFoodsPreferences = 33069,

    // Menus view
    CmdNewMenusCategory = 65027, // "Create new menus category"
    CmdNewMenu = 65028,          // "Create new menu"
    CmdFindMenu = 65029,         // "Find menu"
    CmdFindNextMenu = 65030,     // "Find next menu"
    CmdImportMenus = 33080,
    CmdExportMenus = 33081,
    CmdRenameMenusCategory = 33082,
    CmdDeleteMenusCategory = 33083,
    CmdEditMenu = 33084,
    CmdDeleteMenu = 33085,
    CmdMoveMenu = 33086,
    CmdDuplicateMenu = 33087,
    CmdMenusPreferences = 33088,

    // Recipes view
    CmdNewRecipesCategory = 65033, // "Create new recipes category"
    CmdNewRecipe = 65034,          // "Create new recipe"
    CmdFindRecipe = 65035,         // "Find recipe"
    CmdFindNextRecipe = 65036,     // "Find next recipe"
    CmdImportRecipes = 33100,
    CmdExportRecipes = 33101,
    CmdRenameRecipesCategory = 33102,
    CmdDeleteRecipesCategory = 33103,
    CmdEditRecipe = 33104,
    CmdDeleteRecipe = 33105,
    CmdMoveRecipe = 33106,
    CmdDuplicateRecipe = 33107,
    CmdRecipesPreferences = 33108,

    // Exercise library view
    CmdNewExlibCategory = 65054, // "Create new exercises category"
    CmdNewExlib = 65052,         // "Create new exercise"
    CmdImportExlib = 33120,
    CmdExportExlib = 33121,
    CmdRenameExlibCategory = 33122,
    CmdDeleteExlibCategory = 33123,
    CmdRenameExlibNames = 33124, // "Rename exercises"
    CmdEditExlib = 33125,
    CmdDeleteExlib = 33126,
    CmdExlibPreferences = 33127,
};

// The tab commands the frame accepts (65011 among them, which shows no tab).
constexpr bool IsTabCommand(int command) {
    return (command >= CmdDietTab && command <= CmdMonthTab) ||
           (command >= CmdFoodsTab && command <= CmdRecipesTab) || command == CmdExlibTab;
}
