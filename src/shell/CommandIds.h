#pragma once
// Command identifiers of the menus, tool bars and tabs.

enum CommandId : int {
    // Tabs
    CmdDietTab = 65008,
    CmdWeightTab = 65009,
    CmdExercisesTab = 65010,
    CmdMonthTab = 65011,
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
    CmdHelp = 57670,
    CmdExit = 57665,

    // Dialog bars
    CmdOk = 32826,
};
