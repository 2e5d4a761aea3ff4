#pragma once
// What each tab shows: its view, its menus and its tool buttons, and the three tab rows.
// The frame turns these tables into QActions; keeping them as data lets a test read them
// without a window.

#include <QtGlobal>

#include <vector>

// One menu item; id 0 stands for a separator.
struct CommandItem {
    int id = 0;
    const char* text = nullptr;
    bool checkable = false;
};

// One tool button: its command, tooltip and image (a resource path).
struct ToolButton {
    int id;
    const char* toolTip;
    const char* icon;
};

struct CommandBarLayout {
    int tabCommand;
    const char* tabToolTip; // the tooltip of the tab itself
    std::vector<CommandItem> file;
    std::vector<CommandItem> edit;
    std::vector<CommandItem> tools;
    std::vector<ToolButton> toolButtons;
    // The Edit menu's title: the diet view keeps Alt+E for its meal E, so its Edit menu
    // is Alt+I there.
    const char* editTitle = QT_TRANSLATE_NOOP("CommandBars", "&Edit");
};

// The command bar of a tab command; nullptr for a command without a tab (65011).
const CommandBarLayout* CommandBarFor(int tabCommand);

// The keys of a view command in QKeySequence's portable text ("Del", "Ctrl+N"), the first
// one shown in the menu; empty for a command without keys. The frame lets none of them
// fire while an editor has the focus, so they never take a key from typing.
std::vector<const char*> CommandKeys(int command);

// The three tab rows.
enum TabGroupId : int { TabGroupMonitors = 0, TabGroupDatabases = 1, TabGroupExlib = 2 };
inline constexpr int TabGroupCount = 3;

struct TabEntry {
    const char* text;
    int command;
    const char* icon; // resource path of its image
};

// The tabs of a group in index order; empty for an unknown group.
const std::vector<TabEntry>& TabGroupTabs(int group);

// The texts of the menu buttons. Every title and every item of a menu carries its own
// underlined letter (&), unique in its menu, so that Alt and the letter reach any command.
inline constexpr const char* FileMenuTitle = QT_TRANSLATE_NOOP("CommandBars", "&File");
inline constexpr const char* ToolsMenuTitle = QT_TRANSLATE_NOOP("CommandBars", "&Tools");
inline constexpr const char* FileMenuToolTip = QT_TRANSLATE_NOOP("CommandBars", "File");
inline constexpr const char* EditMenuToolTip = QT_TRANSLATE_NOOP("CommandBars", "Edit");
inline constexpr const char* ToolsMenuToolTip = QT_TRANSLATE_NOOP("CommandBars", "Tools");
