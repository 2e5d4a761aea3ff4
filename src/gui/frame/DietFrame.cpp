#include "gui/frame/DietFrame.h"

#include "core/app/CommandBars.h"
#include "core/app/CommandIds.h"
#include "core/app/FrameTitle.h"
#include "core/app/KelvraDietDoc.h"
#include "core/app/StartupSettings.h"
#include "core/profile/UserProfile.h"
#include "gui/diet/DietMainView.h"
#include "gui/exercise/ExercisesMainView.h"
#include "gui/exercise/ExlibMainView.h"
#include "gui/foods/FoodsMainView.h"
#include "gui/frame/TabContainer.h"
#include "gui/menus/MenusMainView.h"
#include "gui/menus/RecipesMainView.h"
#include "gui/weight/WeightMainView.h"
#include "gui/widgets/DateTabKeys.h"
#include "gui/widgets/FocusRing.h"
#include "gui/widgets/FrameView.h"
#include "gui/widgets/HelpWindow.h"
#include "gui/widgets/LogUndo.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>
#include <QToolBar>
#include <QUrl>

// The resources live in a static library, so nothing would pull them into the program
// without this call; it must stand outside any namespace.
static void InitFrameResources() {
    Q_INIT_RESOURCE(kelvradiet);
}

namespace {

// One factory per tab, so that each view class is named in one place only.
QWidget* NewDietView(CKelvraDietDoc* doc, QWidget* parent) {
    return new CDietMainView(doc, parent);
}
QWidget* NewWeightView(CKelvraDietDoc* doc, QWidget* parent) {
    return new CWeightMainView(doc, parent);
}
QWidget* NewExercisesView(CKelvraDietDoc* doc, QWidget* parent) {
    return new CExercisesMainView(doc, parent);
}
QWidget* NewFoodsView(CKelvraDietDoc* doc, QWidget* parent) {
    return new CFoodsMainView(doc, parent);
}
QWidget* NewMenusView(CKelvraDietDoc* doc, QWidget* parent) {
    return new CMenusMainView(doc, parent);
}
QWidget* NewRecipesView(CKelvraDietDoc* doc, QWidget* parent) {
    return new CRecipesMainView(doc, parent);
}
QWidget* NewExlibView(CKelvraDietDoc* doc, QWidget* parent) {
    return new CExlibMainView(doc, parent);
}

CDietFrame::ViewFactory& TestViewFactory() {
    static CDietFrame::ViewFactory factory;
    return factory;
}

bool IsPreferences(int command) {
    return command == CmdPreferencesDiet || command == CmdPreferencesWeight ||
           command == CmdPreferencesExercises;
}
bool IsUser(int command) {
    return command == CmdUserDiet || command == CmdUserWeight || command == CmdUserExercises;
}
bool IsTargets(int command) {
    return command == CmdTargetsDiet || command == CmdTargetsWeight ||
           command == CmdTargetsExercises;
}
bool IsOpenProfile(int command) {
    return command == CmdOpenProfileDiet || command == CmdOpenProfileWeight ||
           command == CmdOpenProfileExercises;
}
bool IsPurge(int command) {
    return command == CmdPurgeDiet || command == CmdPurgeWeight || command == CmdPurgeExercises;
}
// The commands after which the logs' undo stack no longer fits what is stored: another
// profile, a purge, a restored volume, an import.
bool EndsLogUndo(int command) {
    return IsOpenProfile(command) || IsPurge(command) || command == CmdRestoreFromBackup ||
           command == CmdImportFoods || command == CmdImportMenus || command == CmdImportRecipes ||
           command == CmdImportExlib;
}

// True while `focus` takes typed keys: a text or number field, an editable combo box, or a
// cell editor or label edit open in a list or tree.
bool IsEditing(const QWidget* focus) {
    if (!focus)
        return false;
    if (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus) ||
        qobject_cast<const QTextEdit*>(focus) || qobject_cast<const QPlainTextEdit*>(focus))
        return true;
    if (auto* combo = qobject_cast<const QComboBox*>(focus); combo && combo->isEditable())
        return true;
    // Whatever has the focus inside a list's or tree's viewport is one of its editors.
    for (const QWidget* w = focus; w && !w->isWindow(); w = w->parentWidget()) {
        auto* view = qobject_cast<const QAbstractItemView*>(w->parentWidget());
        if (view && w == view->viewport() && w != focus)
            return true;
    }
    return false;
}

// Gives a command its keys; they show in the menu beside its text.
void SetCommandKeys(QAction* action, int command) {
    QList<QKeySequence> keys;
    for (const char* key : CommandKeys(command))
        keys << QKeySequence(QString::fromLatin1(key));
    if (!keys.isEmpty())
        action->setShortcuts(keys);
}

} // namespace

void CDietFrame::SetViewFactoryForTests(ViewFactory factory) {
    TestViewFactory() = std::move(factory);
}

QWidget* CDietFrame::CreateTabView(int command, CKelvraDietDoc* doc, QWidget* parent) {
    if (TestViewFactory())
        return TestViewFactory()(command, doc, parent);
    switch (command) {
    case CmdDietTab:
        return NewDietView(doc, parent);
    case CmdWeightTab:
        return NewWeightView(doc, parent);
    case CmdExercisesTab:
        return NewExercisesView(doc, parent);
    case CmdFoodsTab:
        return NewFoodsView(doc, parent);
    case CmdMenusTab:
        return NewMenusView(doc, parent);
    case CmdRecipesTab:
        return NewRecipesView(doc, parent);
    case CmdExlibTab:
        return NewExlibView(doc, parent);
    default:
        return nullptr;
    }
}

CDietFrame::CDietFrame(CKelvraDietDoc* doc, QWidget* parent) : QMainWindow(parent), m_doc(doc) {
    InitFrameResources();
    setObjectName(QStringLiteral("CDietFrame"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.png")));
    setUnifiedTitleAndToolBarOnMac(true);
    resize(960, 680);
    RestoreGeometry();

    // The program's own help window: it needs no web browser.
    m_hooks.help = [this] { CHelpWindow::ShowHelp(this); };

    m_tabs = new CTabContainer(this);
    setCentralWidget(m_tabs);
    connect(m_tabs, &CTabContainer::TabSelected, this, [this](int index) {
        const auto& tabs = TabGroupTabs(m_group);
        if (index < 0 || index >= int(tabs.size()))
            return;
        OnCommand(tabs[size_t(index)].command);
        // A tab whose view could not be made leaves the row showing the current tab.
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (tabs[i].command == m_currentTab)
                m_tabs->SelectTab(int(i));
        }
    });

    // The frame starts on the monitors with the diet view.
    m_group = TabGroupMonitors;
    m_tabs->SetTabs(TabGroupTabs(m_group));
    m_currentTab = CmdDietTab;
    BuildCommandBar(*CommandBarFor(CmdDietTab));
    if (QWidget* view = CreateTabView(CmdDietTab, m_doc, m_tabs)) {
        MakeTabLeaveLists(view);
        m_tabs->SetView(view);
    }
    // Ctrl+1..3 switch to the diet, weight and exercises monitors; Ctrl+PgUp and Ctrl+PgDown
    // step through the tabs of the row shown, as in any tabbed window.
    for (int k = 0; k < 3; ++k) {
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + k)), this);
        connect(key, &QShortcut::activated, this, [this, k] { ShowTabGroup(TabGroupMonitors, k); });
    }
    auto* previousTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(previousTab, &QShortcut::activated, this, [this] { StepTab(-1); });
    auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(nextTab, &QShortcut::activated, this, [this] { StepTab(1); });
    CFocusRing::Install();
    // A stack left by an earlier frame names the records of another document.
    LogUndoStack().clear();
    UpdateCommands();
    UpdateTitle();

    if (m_doc)
        connect(m_doc, &CKelvraDietDoc::TabCommandPosted, this, &CDietFrame::OnCommand);
}

CDietFrame::~CDietFrame() {
    LogUndoStack().clear();
}

void CDietFrame::RestoreGeometry() {
    if (!m_doc)
        return;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    if (const std::optional<QRect> rect = RestorableWindowRect(m_doc->Startup(), screens))
        setGeometry(*rect);
}

void CDietFrame::closeEvent(QCloseEvent* event) {
    if (m_doc)
        StoreWindowRect(m_doc->Startup(),
                        isMaximized() || isFullScreen() ? normalGeometry() : geometry());
    QMainWindow::closeEvent(event);
}

QWidget* CDietFrame::ActiveView() const {
    return m_tabs->ActiveView();
}

IFrameView* CDietFrame::FrameView() const {
    return dynamic_cast<IFrameView*>(ActiveView());
}

QAction* CDietFrame::FindAction(int command) const {
    for (QAction* action : m_actions) {
        if (action->data().toInt() == command)
            return action;
    }
    return nullptr;
}

void CDietFrame::UpdateTitle() {
    setWindowTitle(
        FrameTitle(m_doc ? ShownProfileName(m_doc->ProfileName(), m_doc->UserProfile().GetName())
                         : QString()));
}

void CDietFrame::UpdateCommands() {
    IFrameView* view = FrameView();
    for (QAction* action : m_actions) {
        const int command = action->data().toInt();
        action->setEnabled(true);
        if (command == CmdUndo || command == CmdRedo) {
            action->setEnabled(command == CmdUndo ? LogUndoStack().canUndo()
                                                  : LogUndoStack().canRedo());
            continue;
        }
        if (action->isCheckable())
            action->setChecked(command == m_currentTab);
        if (view)
            view->UpdateCommand(action);
    }
}

void CDietFrame::OnCommand(int command) {
    UpdateTitle();
    if (IsTabCommand(command)) {
        SwitchTab(command);
        UpdateCommands();
        return;
    }
    if (EndsLogUndo(command))
        LogUndoStack().clear();
    if (command == CmdUndo || command == CmdRedo) {
        if (command == CmdUndo)
            LogUndoStack().undo();
        else
            LogUndoStack().redo();
        if (IFrameView* view = FrameView())
            view->Refresh();
        UpdateCommands();
        return;
    }
    if (IFrameView* view = FrameView(); view && view->OnCommand(command)) {
        UpdateCommands();
        return;
    }

    if (command == CmdFoodsOpen)
        ShowTabGroup(TabGroupDatabases, 0);
    else if (command == CmdCloseDatabases)
        ShowTabGroup(TabGroupMonitors, 0);
    else if (command == CmdExlibOpen)
        ShowTabGroup(TabGroupExlib, 0);
    else if (command == CmdCloseExlib)
        ShowTabGroup(TabGroupMonitors, 2);
    else if (IsPreferences(command))
        RunSettingsDialog(m_hooks.preferences, false);
    else if (IsUser(command))
        RunSettingsDialog(m_hooks.userInfo, false);
    else if (IsTargets(command))
        RunSettingsDialog(m_hooks.targets, false);
    else if (IsOpenProfile(command))
        RunSettingsDialog(m_hooks.openProfile, true);
    else if (command == CmdReport)
        RunOperation(m_hooks.report);
    else if (command == CmdTrends) {
        if (m_hooks.trends)
            m_hooks.trends();
    } else if (IsPurge(command))
        RunOperation(m_hooks.purge);
    else if (command == CmdBackUpData)
        RunOperation(m_hooks.backUp);
    else if (command == CmdExportAllData)
        RunOperation(m_hooks.exportAll);
    else if (command == CmdRestoreFromBackup)
        RunSettingsDialog(m_hooks.restore, true);
    else if (command == CmdHelp) {
        if (m_hooks.help)
            m_hooks.help();
    } else if (command == CmdExit)
        close();
    UpdateCommands();
}

void CDietFrame::ShowTabGroup(int group, int index) {
    const auto& tabs = TabGroupTabs(group);
    if (index < 0 || index >= int(tabs.size()))
        return;
    m_group = group;
    m_tabs->SetTabs(tabs);
    m_tabs->SelectTab(index);
    OnCommand(tabs[size_t(index)].command);
}

void CDietFrame::StepTab(int step) {
    const auto& tabs = TabGroupTabs(m_group);
    const int count = int(tabs.size());
    for (int i = 0; i < count; ++i) {
        if (tabs[size_t(i)].command == m_currentTab) {
            if (count > 1)
                ShowTabGroup(m_group, (i + step + count) % count);
            return;
        }
    }
}

void CDietFrame::SwitchTab(int command) {
    if (command != m_currentTab)
        ShowNewView(command);
}

void CDietFrame::RebuildCurrentView() {
    ShowNewView(m_currentTab);
    UpdateCommands();
}

bool CDietFrame::ShowNewView(int command) {
    const CommandBarLayout* layout = CommandBarFor(command);
    if (!layout)
        return false; // the month tab has neither view nor command bar
    QWidget* view = CreateTabView(command, m_doc, m_tabs);
    if (!view)
        return false;
    if (command >= CmdDietTab && command <= CmdExercisesTab)
        m_tabs->SelectTab(command - CmdDietTab); // the row itself stays as it is
    BuildCommandBar(*layout);
    MakeTabLeaveLists(view);
    QWidget* previous = m_tabs->SetView(view);
    FocusView(view);
    m_currentTab = command;
    Q_EMIT TabSwitched(command);
    // Later, not now: the command that led here may come from the old view's own code.
    if (previous)
        previous->deleteLater();
    return true;
}

void CDietFrame::FocusView(QWidget* view) {
    // The keyboard goes to the view's first control, where a focus frame can show it; the
    // view itself is a bare container that would hold the focus unseen.
    if (view->focusPolicy() & Qt::TabFocus) {
        view->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Its first list, where the view's commands (Insert, Delete, Enter) apply, else its
    // first control that takes no typing (a date field would take those keys).
    QWidget* first = nullptr;
    for (QWidget* w = view->nextInFocusChain(); w && w != view; w = w->nextInFocusChain()) {
        if (!view->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() ||
            !w->isVisibleTo(view) || IsEditing(w))
            continue;
        if (qobject_cast<QAbstractItemView*>(w)) {
            first = w;
            break;
        }
        if (!first)
            first = w;
    }
    (first ? first : view)->setFocus(Qt::OtherFocusReason);
}

bool CDietFrame::BuildCommandBar(const CommandBarLayout& layout) {
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("commandMenuBar"));
    menuBar->setContextMenuPolicy(Qt::PreventContextMenu);
    QList<QAction*> actions;

    auto actionFor = [&](int id, const QString& text, bool checkable) {
        for (QAction* action : actions) {
            if (action->data().toInt() == id)
                return action;
        }
        auto* action = new QAction(text, menuBar);
        action->setData(id);
        action->setCheckable(checkable);
        if (id == CmdExit)
            action->setShortcut(QKeySequence::Quit);
        else if (id == CmdHelp)
            action->setShortcut(QKeySequence(Qt::Key_F1));
        else
            SetCommandKeys(action, id);
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        actions.append(action);
        return action;
    };
    auto addMenu = [&](const char* title, const char* toolTip,
                       const std::vector<CommandItem>& items) {
        QMenu* menu = menuBar->addMenu(QCoreApplication::translate("CommandBars", title));
        menu->menuAction()->setToolTip(QCoreApplication::translate("CommandBars", toolTip));
        for (const CommandItem& item : items) {
            if (item.id == 0)
                menu->addSeparator();
            else
                menu->addAction(actionFor(item.id,
                                          QCoreApplication::translate("CommandBars", item.text),
                                          item.checkable));
        }
        connect(menu, &QMenu::aboutToShow, this, &CDietFrame::UpdateCommands);
    };
    addMenu(FileMenuTitle, FileMenuToolTip, layout.file);
    addMenu(layout.editTitle, EditMenuToolTip, layout.edit);
    addMenu(ToolsMenuTitle, ToolsMenuToolTip, layout.tools);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("commandToolBar"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    toolBar->setIconSize(QSize(24, 24));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolButton& button : layout.toolButtons) {
        const QString toolTip = QCoreApplication::translate("CommandBars", button.toolTip);
        QAction* action = actionFor(button.id, toolTip, false);
        action->setIcon(QIcon(QString::fromLatin1(button.icon)));
        action->setToolTip(toolTip);
        toolBar->addAction(action);
    }

    // The old bar lives on until the event loop deletes it; its keys must not clash with the
    // new bar's meanwhile.
    for (QAction* action : std::as_const(m_actions))
        action->setShortcuts({});
    // The old bar goes once the new one is in place (setMenuBar() deletes the old menu bar
    // later, so a menu item may trigger this).
    setMenuBar(menuBar);
    menuBar->show(); // now, not when the event loop runs: its keys work only while shown
    if (m_toolBar) {
        removeToolBar(m_toolBar);
        m_toolBar->deleteLater();
    }
    addToolBar(Qt::TopToolBarArea, toolBar);
    toolBar->show();
    m_menuBar = menuBar;
    m_toolBar = toolBar;
    m_actions = actions;
    return true;
}

bool CDietFrame::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        IsCommandKey(*static_cast<QKeyEvent*>(event))) {
        // A command's key pressed while an editor has the focus belongs to the editor:
        // Delete removes a character, Enter commits the cell. Accepting the override makes
        // Qt deliver the key to the editor instead of firing the shortcut.
        if (IsEditing(QApplication::focusWidget())) {
            event->accept();
            return true;
        }
        // Otherwise the command fires only if the view allows it now; its state may have
        // changed since the last command (a new selection, say).
        UpdateCommands();
    }
    return QMainWindow::event(event);
}

bool CDietFrame::IsCommandKey(const QKeyEvent& keyEvent) const {
    const QKeySequence pressed(keyEvent.keyCombination());
    for (QAction* action : std::as_const(m_actions)) {
        const int id = action->data().toInt();
        if (id != CmdExit && id != CmdHelp && action->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

void CDietFrame::RunSettingsDialog(const std::function<bool()>& dialog, bool profileChanges) {
    if (!dialog)
        return;
    if (IFrameView* view = FrameView())
        view->StoreColumnWidths();
    if (!dialog())
        return;
    if (profileChanges)
        UpdateTitle();
    update();
    if (IFrameView* view = FrameView())
        view->Refresh();
}

void CDietFrame::RunOperation(const std::function<bool()>& operation) {
    if (!operation || !operation())
        return;
    if (IFrameView* view = FrameView())
        view->Refresh();
}
