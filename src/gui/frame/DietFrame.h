#pragma once
// CDietFrame: the main window. It shows one view at a time, chosen by the tab row at its
// bottom, with the menus and tool bar of that view's tab above it, and carries the commands
// that are the same for the monitor views: profile, preferences, user, targets, report,
// purge and help.
//
// Tabs come in three rows: the monitors (Diet, Weight, Exercises), the databases (Foods,
// Menus, Recipes) and the exercise library. A tab's view is created when the tab is chosen
// and destroyed when another one is (see CreateTabView()). Every command of the menus and
// tool bar is a QAction whose data() is its command id; the active view sees each command
// first through IFrameView (shell/FrameView.h), then the frame.

#include "gui/widgets/FrameView.h"

#include <QMainWindow>
#include <functional>

class CKelvraDietDoc;
class CTabContainer;
class QAction;
class QKeyEvent;
class QMenuBar;
class QToolBar;
struct CommandBarLayout;

class CDietFrame : public QMainWindow, public IFrameHost {
    Q_OBJECT
public:
    // The frame's dialogs and operations, which their owners connect. Each one returns true
    // when it ended with OK (a report: when it was written; a purge: when it was carried
    // out), after which the frame repaints and asks the active view to refresh. An empty
    // hook makes its command do nothing.
    struct Hooks {
        std::function<bool()> preferences; // user preferences dialog
        std::function<bool()> userInfo;    // user information dialog
        std::function<bool()> targets;     // targets dialog
        std::function<bool()> openProfile; // save all settings, then select a profile
        std::function<bool()> report;
        std::function<bool()> purge;
        std::function<bool()> backUp;  // "Back up data..."
        std::function<bool()> restore; // "Restore from backup...": the data and the profile change
        std::function<bool()> exportAll; // "Export all data..."
        std::function<void()> help;      // opens the help page; set by the frame
        std::function<void()> trends;    // opens (or raises) the Trends window
    };

    explicit CDietFrame(CKelvraDietDoc* doc, QWidget* parent = nullptr);
    ~CDietFrame() override;

    Hooks& FrameHooks() { return m_hooks; }

    // Carries out a command as its menu item, tool button or tab would.
    void OnCommand(int command) override;

    int CurrentTabCommand() const { return m_currentTab; }
    // The row of tabs shown (TabGroupId).
    int TabGroup() const { return m_group; }
    QWidget* ActiveView() const;
    CTabContainer* TabContainer() const { return m_tabs; }
    QToolBar* CommandToolBar() const { return m_toolBar; }
    // The action of a command in the current menus or tool bar, or nullptr.
    QAction* FindAction(int command) const;

    // Sets the title from the open profile's name.
    void UpdateTitle();
    // Refreshes the enabled and checked states of the current commands; views call it when
    // their state changes what may be done.
    void UpdateCommands() override;

    // Shows tab row `group` and then chooses its tab `index`, as a click on it would.
    void ShowTabGroup(int group, int index);
    // Replaces the current tab's view by a new one of the same tab, as if it had just been
    // chosen: after the data was replaced wholesale (a restore) nothing the old view held
    // of it (positions, a selected record) may be used.
    void RebuildCurrentView();

    // The view of a tab command, or nullptr when the command has none.
    static QWidget* CreateTabView(int command, CKelvraDietDoc* doc, QWidget* parent);
    // Tests make views of their own (an empty function restores the program's views).
    using ViewFactory = std::function<QWidget*(int command, CKelvraDietDoc*, QWidget* parent)>;
    static void SetViewFactoryForTests(ViewFactory factory);

Q_SIGNALS:
    // A tab switch completed; the profile remembers the command as its last tab.
    void TabSwitched(int command);

protected:
    // The window's place and size go into the start-up values the document writes at exit.
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The place and size of the last run, when they lie on a screen that exists.
    void RestoreGeometry();

    void SwitchTab(int command);
    // Shows the tab `step` places on from the current one in the row shown (wrapping round).
    void StepTab(int step);
    // Gives the keyboard to a view just shown.
    void FocusView(QWidget* view);
    // Makes the view of tab `command` and shows it with its command bar; false when the tab
    // has no view.
    bool ShowNewView(int command);
    // True when the key is one of the current view commands' keys.
    bool IsCommandKey(const QKeyEvent& keyEvent) const;
    bool BuildCommandBar(const CommandBarLayout& layout);
    IFrameView* FrameView() const;
    // The preferences, user and targets dialogs and the profile switch.
    void RunSettingsDialog(const std::function<bool()>& dialog, bool profileChanges);
    void RunOperation(const std::function<bool()>& operation);

    CKelvraDietDoc* m_doc;
    CTabContainer* m_tabs = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QList<QAction*> m_actions; // the commands of the current bar, one per id
    Hooks m_hooks;
    int m_currentTab = 0;
    int m_group = 0;
};
