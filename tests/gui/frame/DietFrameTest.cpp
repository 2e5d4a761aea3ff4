#include "gui/frame/DietFrame.h"
#include "core/app/CommandBars.h"
#include "core/app/CommandIds.h"
#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "gui/diet/DietMainView.h"
#include "gui/exercise/ExercisesMainView.h"
#include "gui/exercise/ExlibMainView.h"
#include "gui/foods/FoodsMainView.h"
#include "gui/frame/TabContainer.h"
#include "gui/menus/MenusMainView.h"
#include "gui/menus/RecipesMainView.h"
#include "gui/weight/WeightMainView.h"
#include "gui/widgets/FrameView.h"
#include "support/ScriptedPrompt.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A view that records what the frame tells it. `made` counts the views made for a tab.
struct ViewLog {
    std::vector<std::string> events;
    int made = 0;
    int disabled = 0; // a command the view disables
};
ViewLog g_log;

class CFakeView : public QWidget, public IFrameView {
public:
    CFakeView(int command, QWidget* parent) : QWidget(parent), m_command(command) { ++g_log.made; }
    int Command() const { return m_command; }

    bool OnCommand(int command) override {
        // The frame's own commands are left to the frame.
        if (IsTabCommand(command) || command == CmdCloseDatabases || command == CmdCloseExlib ||
            command == CmdFoodsOpen || command == CmdExlibOpen || command == CmdPreferencesDiet ||
            command == CmdReport || command == CmdOpenProfileDiet || command == CmdExit ||
            command == CmdHelp)
            return false;
        g_log.events.push_back("command " + std::to_string(command));
        return true;
    }
    void UpdateCommand(QAction* action) override {
        if (action->data().toInt() == g_log.disabled)
            action->setEnabled(false);
    }
    void StoreColumnWidths() override { g_log.events.push_back("store widths"); }
    void Refresh() override { g_log.events.push_back("refresh"); }

private:
    int m_command;
};

int ViewCommand(QWidget* view) {
    auto* fake = dynamic_cast<CFakeView*>(view);
    return fake ? fake->Command() : 0;
}

QStringList TabTexts(QTabBar* row) {
    QStringList texts;
    for (int i = 0; i < row->count(); ++i)
        texts << row->tabText(i);
    return texts;
}

QStringList ToolTips(QToolBar* bar) {
    QStringList tips;
    for (QAction* action : bar->actions())
        tips << action->toolTip();
    return tips;
}

void DestroyDeferred() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class DietFrameTest : public ::testing::Test {
protected:
    DietFrameTest() {
        g_log = ViewLog();
        CDietFrame::SetViewFactoryForTests(
            [](int command, CKelvraDietDoc*, QWidget* parent) -> QWidget* {
                return command == CmdMonthTab ? nullptr : new CFakeView(command, parent);
            });
        m_frame = std::make_unique<CDietFrame>(&m_doc);
        m_frame->show();
    }
    ~DietFrameTest() override {
        m_frame.reset();
        CDietFrame::SetViewFactoryForTests({});
    }

    QTabBar* Row() const { return m_frame->TabContainer()->TabRow(); }
    void ClickTab(int index) {
        QTest::mouseClick(Row(), Qt::LeftButton, {}, Row()->tabRect(index).center());
    }
    void Trigger(int command) {
        QAction* action = m_frame->FindAction(command);
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }
    // The tab the frame shows: command, row, selected tab and view.
    void ExpectTab(int command, const QStringList& row, int selected) {
        EXPECT_EQ(m_frame->CurrentTabCommand(), command);
        EXPECT_EQ(TabTexts(Row()), row);
        EXPECT_EQ(Row()->currentIndex(), selected);
        EXPECT_EQ(ViewCommand(m_frame->ActiveView()), command);
        EXPECT_TRUE(m_frame->ActiveView()->isVisible());
    }

    CScriptedPrompt m_prompt;
    CKelvraDietDoc m_doc;
    std::unique_ptr<CDietFrame> m_frame;
    const QStringList m_monitors = {"Diet", "Weight", "Exercises"};
    const QStringList m_databases = {"Foods", "Menus", "Recipes"};
};

TEST_F(DietFrameTest, StartsOnTheDietMonitor) {
    ExpectTab(CmdDietTab, m_monitors, 0);
    EXPECT_EQ(m_frame->TabGroup(), 0);
    EXPECT_EQ(Row()->shape(), QTabBar::RoundedSouth);
    EXPECT_GT(Row()->mapTo(m_frame.get(), QPoint()).y(),
              m_frame->ActiveView()->mapTo(m_frame.get(), QPoint()).y());
    EXPECT_EQ(Row()->tabToolTip(0), QStringLiteral("Diet monitor tab"));
    EXPECT_FALSE(Row()->tabIcon(0).isNull());
    QStringList titles;
    for (QAction* menu : m_frame->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"&File", "Ed&it", "&Tools"}));
    EXPECT_EQ(g_log.made, 1);
}

TEST_F(DietFrameTest, TheSameTabCommandTwiceChangesNothing) {
    QSignalSpy switched(m_frame.get(), &CDietFrame::TabSwitched);
    m_frame->OnCommand(CmdWeightTab);
    QWidget* view = m_frame->ActiveView();
    QToolBar* bar = m_frame->CommandToolBar();
    QMenuBar* menus = m_frame->menuBar();
    m_frame->OnCommand(CmdWeightTab);
    ClickTab(1);
    EXPECT_EQ(m_frame->ActiveView(), view);
    EXPECT_EQ(m_frame->CommandToolBar(), bar);
    EXPECT_EQ(m_frame->menuBar(), menus);
    EXPECT_EQ(g_log.made, 2);
    EXPECT_EQ(switched.count(), 1);
}

TEST_F(DietFrameTest, MonthTabCommandSwitchesNothing) {
    QWidget* view = m_frame->ActiveView();
    QToolBar* bar = m_frame->CommandToolBar();
    m_frame->OnCommand(CmdMonthTab);
    ExpectTab(CmdDietTab, m_monitors, 0);
    EXPECT_EQ(m_frame->ActiveView(), view);
    EXPECT_EQ(m_frame->CommandToolBar(), bar);
}

TEST_F(DietFrameTest, ClickingATabMakesItsViewAndDestroysTheOldOne) {
    QSignalSpy switched(m_frame.get(), &CDietFrame::TabSwitched);
    QPointer<QWidget> diet = m_frame->ActiveView();
    ClickTab(2);
    ExpectTab(CmdExercisesTab, m_monitors, 2);
    DestroyDeferred();
    EXPECT_TRUE(diet.isNull());
    ASSERT_EQ(switched.count(), 1);
    EXPECT_EQ(switched.at(0).at(0).toInt(), int(CmdExercisesTab));
    EXPECT_EQ(ToolTips(m_frame->CommandToolBar()),
              (QStringList{"Add exercise", "Delete exercise"}));
    // A view command from its tool button goes to the new view.
    m_frame->CommandToolBar()->actions().at(0)->trigger();
    EXPECT_EQ(g_log.events, (std::vector<std::string>{"command 65045"}));
}

TEST_F(DietFrameTest, FoodsAndCloseFoodsMoveBetweenTheRows) {
    Trigger(CmdFoodsOpen);
    ExpectTab(CmdFoodsTab, m_databases, 0);
    EXPECT_EQ(m_frame->TabGroup(), 1);
    EXPECT_EQ(m_frame->FindAction(CmdCloseDatabases)->text(), QStringLiteral("&Close foods"));

    ClickTab(2);
    ExpectTab(CmdRecipesTab, m_databases, 2);
    EXPECT_EQ(m_frame->FindAction(CmdCloseDatabases)->text(), QStringLiteral("&Close recipes"));

    Trigger(CmdCloseDatabases);
    ExpectTab(CmdDietTab, m_monitors, 0);
    EXPECT_EQ(m_frame->TabGroup(), 0);
    DestroyDeferred();
    int views = 0;
    for (QWidget* child : m_frame->TabContainer()->findChildren<QWidget*>())
        views += dynamic_cast<CFakeView*>(child) != nullptr;
    EXPECT_EQ(views, 1) << "the foods and recipes views are gone";
}

TEST_F(DietFrameTest, ExercisesAndCloseExercisesMoveBetweenTheRows) {
    ClickTab(2);
    Trigger(CmdExlibOpen);
    ExpectTab(CmdExlibTab, QStringList{"Exercises"}, 0);
    EXPECT_EQ(m_frame->TabGroup(), 2);
    EXPECT_EQ(Row()->tabToolTip(0), QStringLiteral("Exlib tab"));
    EXPECT_EQ(ToolTips(m_frame->CommandToolBar()),
              (QStringList{"Create new exercises category", "Create new exercise"}));

    Trigger(CmdCloseExlib);
    ExpectTab(CmdExercisesTab, m_monitors, 2);
}

TEST_F(DietFrameTest, FrameCommandsWithoutAHookDoNothing) {
    for (int command : {CmdPreferencesDiet, CmdOpenProfileDiet, CmdReport})
        Trigger(command);
    EXPECT_TRUE(g_log.events.empty());
    ExpectTab(CmdDietTab, m_monitors, 0);
}

TEST_F(DietFrameTest, ToolBarsCarryTheirTabsButtons) {
    const struct {
        int tab;
        QStringList tips;
        std::vector<int> ids;
    } cases[] = {
        {CmdDietTab,
         {"Add food/menu/recipe to meal", "Delete food/menu/recipe from meal"},
         {65041, 65042}},
        {CmdWeightTab, {"Add weight measurement", "Delete weight measurement"}, {65043, 65044}},
        {CmdFoodsTab,
         {"Create new foods category", "Create new food", "Find food", "Find next food"},
         {32788, 32785, 32786, 32787}},
        {CmdMenusTab,
         {"Create new menus category", "Create new menu", "Find menu", "Find next menu"},
         {65027, 65028, 65029, 65030}},
        {CmdRecipesTab,
         {"Create new recipes category", "Create new recipe", "Find recipe", "Find next recipe"},
         {65033, 65034, 65035, 65036}},
    };
    for (const auto& c : cases) {
        m_frame->OnCommand(c.tab);
        QToolBar* bar = m_frame->CommandToolBar();
        EXPECT_EQ(ToolTips(bar), c.tips) << c.tab;
        std::vector<int> ids;
        for (QAction* action : bar->actions()) {
            ids.push_back(action->data().toInt());
            EXPECT_FALSE(action->icon().isNull());
        }
        EXPECT_EQ(ids, c.ids) << c.tab;
        DestroyDeferred();
        EXPECT_EQ(m_frame->findChildren<QToolBar*>().size(), 1) << "the old bar is gone";
        EXPECT_EQ(m_frame->findChildren<QMenuBar*>().size(), 1);
    }
}

TEST_F(DietFrameTest, CommandsGoToTheViewFirst) {
    Trigger(CmdEditEntry);
    EXPECT_EQ(g_log.events, (std::vector<std::string>{"command 33000"}));

    // The view's update handler decides what is enabled.
    g_log.disabled = CmdDeleteEntry;
    m_frame->UpdateCommands();
    EXPECT_FALSE(m_frame->FindAction(CmdDeleteEntry)->isEnabled());
    EXPECT_TRUE(m_frame->FindAction(CmdAddEntry)->isEnabled());
}

TEST_F(DietFrameTest, SettingsDialogsTellTheViewBeforeAndAfter) {
    int runs = 0;
    bool answer = false;
    m_frame->FrameHooks().preferences = [&] {
        ++runs;
        g_log.events.push_back("dialog");
        return answer;
    };
    Trigger(CmdPreferencesDiet);
    EXPECT_EQ(g_log.events, (std::vector<std::string>{"store widths", "dialog"}));

    g_log.events.clear();
    answer = true;
    Trigger(CmdPreferencesDiet);
    EXPECT_EQ(g_log.events, (std::vector<std::string>{"store widths", "dialog", "refresh"}));
    EXPECT_EQ(runs, 2);

    // Report and purge only refresh, and only when they did something.
    g_log.events.clear();
    m_frame->FrameHooks().report = [&] { return answer; };
    Trigger(CmdReport);
    answer = false;
    Trigger(CmdReport);
    EXPECT_EQ(g_log.events, (std::vector<std::string>{"refresh"}));
}

TEST_F(DietFrameTest, OpenProfileUpdatesTheTitle) {
    m_doc.Startup().userProfileName = QStringLiteral("Anna");
    m_frame->UpdateTitle();
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("KelvraDiet: Anna"));
    m_frame->FrameHooks().openProfile = [&] {
        m_doc.Startup().userProfileName = QStringLiteral("Abcdefghijk");
        return true;
    };
    Trigger(CmdOpenProfileDiet);
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("KelvraDiet: Abcdefghijk"));
    EXPECT_EQ(g_log.events, (std::vector<std::string>{"store widths", "refresh"}));
}

TEST_F(DietFrameTest, HelpOnF1AndExitClosesTheWindow) {
    int help = 0;
    m_frame->FrameHooks().help = [&] { ++help; };
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    QTest::keyClick(m_frame.get(), Qt::Key_F1);
    EXPECT_EQ(help, 1);
    Trigger(CmdExit);
    EXPECT_FALSE(m_frame->isVisible());
}

// Every view's Delete, Insert/Ctrl+N, Enter, F2, Ctrl+F and F3, and the diet view's days.
TEST_F(DietFrameTest, ViewCommandsHaveKeysShownInTheMenus) {
    const struct {
        int tab;
        int command;
        QString menuKey; // the first key, as the menu shows it
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {CmdDietTab, CmdDeleteEntry, "Del", Qt::Key_Delete, {}},
        {CmdDietTab, CmdAddEntry, "Ins", Qt::Key_Insert, {}},
        {CmdDietTab, CmdAddEntry, "Ins", Qt::Key_N, Qt::ControlModifier},
        {CmdDietTab, CmdEditEntry, "Return", Qt::Key_F2, {}},
        {CmdDietTab, CmdEditEntry, "Return", Qt::Key_Return, {}},
        {CmdDietTab, CmdPreviousDay, "Alt+Left", Qt::Key_Left, Qt::AltModifier},
        {CmdDietTab, CmdNextDay, "Alt+Right", Qt::Key_Right, Qt::AltModifier},
        {CmdWeightTab, CmdDeleteWeight, "Del", Qt::Key_Delete, {}},
        {CmdWeightTab, CmdAddWeight, "Ins", Qt::Key_Insert, {}},
        {CmdWeightTab, CmdAddWeight, "Ins", Qt::Key_N, Qt::ControlModifier},
        {CmdWeightTab, CmdEditWeight, "Return", Qt::Key_Return, {}},
        {CmdWeightTab, CmdEditWeight, "Return", Qt::Key_F2, {}},
        {CmdExercisesTab, CmdAddExercise, "Ins", Qt::Key_Insert, {}},
        {CmdExercisesTab, CmdAddExercise, "Ins", Qt::Key_N, Qt::ControlModifier},
        {CmdExercisesTab, CmdDeleteExercise, "Del", Qt::Key_Delete, {}},
        {CmdExercisesTab, CmdEditExercise, "Return", Qt::Key_Return, {}},
        {CmdExercisesTab, CmdEditExercise, "Return", Qt::Key_F2, {}},
        {CmdFoodsTab, CmdRenameFoodName, "F2", Qt::Key_F2, {}},
        {CmdFoodsTab, CmdEditFood, "Return", Qt::Key_Enter, {}},
        {CmdFoodsTab, CmdNewFood, "Ins", Qt::Key_Insert, {}},
        {CmdFoodsTab, CmdNewFood, "Ins", Qt::Key_N, Qt::ControlModifier},
        {CmdFoodsTab, CmdDeleteFood, "Del", Qt::Key_Delete, {}},
        {CmdFoodsTab, CmdFindFood, "Ctrl+F", Qt::Key_F, Qt::ControlModifier},
        {CmdFoodsTab, CmdFindNextFood, "F3", Qt::Key_F3, {}},
        {CmdMenusTab, CmdNewMenu, "Ins", Qt::Key_N, Qt::ControlModifier},
        {CmdMenusTab, CmdNewMenu, "Ins", Qt::Key_Insert, {}},
        {CmdMenusTab, CmdDeleteMenu, "Del", Qt::Key_Delete, {}},
        {CmdMenusTab, CmdEditMenu, "Return", Qt::Key_Return, {}},
        {CmdMenusTab, CmdEditMenu, "Return", Qt::Key_F2, {}},
        {CmdMenusTab, CmdFindMenu, "Ctrl+F", Qt::Key_F, Qt::ControlModifier},
        {CmdMenusTab, CmdFindNextMenu, "F3", Qt::Key_F3, {}},
        {CmdRecipesTab, CmdDeleteRecipe, "Del", Qt::Key_Delete, {}},
        {CmdRecipesTab, CmdNewRecipe, "Ins", Qt::Key_Insert, {}},
        {CmdRecipesTab, CmdNewRecipe, "Ins", Qt::Key_N, Qt::ControlModifier},
        {CmdRecipesTab, CmdEditRecipe, "Return", Qt::Key_Return, {}},
        {CmdRecipesTab, CmdEditRecipe, "Return", Qt::Key_F2, {}},
        {CmdRecipesTab, CmdFindRecipe, "Ctrl+F", Qt::Key_F, Qt::ControlModifier},
        {CmdRecipesTab, CmdFindNextRecipe, "F3", Qt::Key_F3, {}},
        {CmdExlibTab, CmdNewExlib, "Ins", Qt::Key_Insert, {}},
        {CmdExlibTab, CmdNewExlib, "Ins", Qt::Key_N, Qt::ControlModifier},
        {CmdExlibTab, CmdDeleteExlib, "Del", Qt::Key_Delete, {}},
        {CmdExlibTab, CmdEditExlib, "Return", Qt::Key_Return, {}},
        {CmdExlibTab, CmdRenameExlibNames, "F2", Qt::Key_F2, {}},
    };
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    for (const auto& c : cases) {
        if (c.tab == CmdExlibTab)
            m_frame->OnCommand(CmdExlibOpen);
        else if (c.tab >= CmdFoodsTab && m_frame->TabGroup() != TabGroupDatabases)
            m_frame->OnCommand(CmdFoodsOpen);
        m_frame->OnCommand(c.tab);
        DestroyDeferred();
        QAction* action = m_frame->FindAction(c.command);
        ASSERT_NE(action, nullptr) << c.command;
        EXPECT_EQ(action->shortcut().toString(), c.menuKey) << c.command;
        g_log.events.clear();
        m_frame->ActiveView()->setFocus();
        QTest::keyClick(m_frame.get(), c.key, c.modifiers);
        EXPECT_EQ(g_log.events, (std::vector<std::string>{"command " + std::to_string(c.command)}))
            << c.command << " " << c.key;
    }
}

TEST_F(DietFrameTest, AnOpenEditorKeepsTheKeysOfTheViewCommands) {
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    auto* table = new QTableWidget(1, 1, m_frame->ActiveView());
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Oats")));
    table->resize(200, 100);
    table->show();
    table->setCurrentCell(0, 0);
    table->setFocus();
    QTest::keyClick(m_frame.get(), Qt::Key_Delete);
    EXPECT_EQ(g_log.events, (std::vector<std::string>{"command 65042"})) << "no editor yet";

    g_log.events.clear();
    table->editItem(table->item(0, 0));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(0);
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Insert, Qt::Key_F2})
        QTest::keyClick(editor, key);
    QTest::keyClick(editor, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), QStringLiteral("ats"));
    QTest::keyClick(editor, Qt::Key_Return); // commits the cell, edits no entry
    QApplication::processEvents();
    EXPECT_TRUE(g_log.events.empty());
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("ats"));
}

TEST(DietFrameViews, EachTabCommandMakesItsViewClass) {
    CScriptedPrompt prompt;
    CKelvraDietDoc doc;
    QWidget parent;
    const struct {
        int command;
        const char* className;
    } cases[] = {
        {CmdDietTab, "CDietMainView"},           {CmdWeightTab, "CWeightMainView"},
        {CmdExercisesTab, "CExercisesMainView"}, {CmdFoodsTab, "CFoodsMainView"},
        {CmdMenusTab, "CMenusMainView"},         {CmdRecipesTab, "CRecipesMainView"},
        {CmdExlibTab, "CExlibMainView"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QWidget> view(CDietFrame::CreateTabView(c.command, &doc, &parent));
        ASSERT_NE(view, nullptr) << c.command;
        EXPECT_STREQ(view->metaObject()->className(), c.className);
    }
    EXPECT_EQ(CDietFrame::CreateTabView(CmdMonthTab, &doc, &parent), nullptr);
}

TEST_F(DietFrameTest, CtrlAndANumberSwitchTheMonitors) {
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    m_frame->OnCommand(CmdFoodsTab);
    const struct {
        Qt::Key key;
        int command;
        int selected;
    } cases[] = {
        {Qt::Key_2, CmdWeightTab, 1}, {Qt::Key_3, CmdExercisesTab, 2}, {Qt::Key_1, CmdDietTab, 0}};
    for (const auto& c : cases) {
        QTest::keyClick(m_frame->ActiveView(), c.key, Qt::ControlModifier);
        ExpectTab(c.command, m_monitors, c.selected);
    }
}

} // namespace
