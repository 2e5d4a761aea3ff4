// A skilled user's day by keys alone, on the real frame: Tab leaves every list, every menu
// and command has its own letter, Ctrl+PgUp and Ctrl+PgDown step through the tabs, Enter in
// the add-food dialog means one thing at a time, the Category field steps by letters, Find
// works from the dialog's keys, a missing type is named, and the focused control carries a
// ring that shows in a light and a dark palette. Each key goes where the keyboard sends it
// (an open popup, else the focused widget); what was logged is read back from the volume.

#include "core/app/CommandBars.h"
#include "core/app/CommandIds.h"
#include "core/diet/DietEntry.h"
#include "core/diet/DietLog.h"
#include "core/diet/DietViewSettings.h"
#include "core/foods/FoodsStore.h"
#include "gui/foods/AddFoodDlg.h"
#include "gui/frame/TabContainer.h"
#include "gui/widgets/FocusRing.h"
#include "gui/widgets/TapPickCombo.h"
#include "gui/widgets/Translations.h"
#include "support/DietViewTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

using namespace diettest;

namespace {

QWidget* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = KeyTarget();
    ASSERT_NE(target, nullptr) << "no widget has the keyboard";
    QTest::keyClick(target, key, modifiers);
}

void Type(const QString& text) {
    QWidget* target = KeyTarget();
    ASSERT_NE(target, nullptr) << "no widget has the keyboard";
    QTest::keyClicks(target, text);
}

// The object name of the focused widget, or of the nearest named widget around it.
QString FocusName() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            return w->objectName();
    }
    return QStringLiteral("(none)");
}

template <class T> T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(55, 55, 58));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

class KeyboardDay : public DietDocTest {
protected:
    void SetUp() override {
        DietDocTest::SetUp();
        if (HasFatalFailure())
            return;
        // Sorted, the category field lists Fats, Fish, Fruit, Grains.
        const qint32 fruit = AddCategory(CategoryKind::Foods, QStringLiteral("Fruit"));
        AddCategory(CategoryKind::Foods, QStringLiteral("Fats"));
        AddCategory(CategoryKind::Foods, QStringLiteral("Fish"));
        AddCategory(CategoryKind::Foods, QStringLiteral("Grains"));
        AddFood(fruit, QStringLiteral("Pineapple"), QStringLiteral("raw"), 50,
                QStringLiteral("slice"), 250);
        AddFood(fruit, QStringLiteral("Pineapple"), QStringLiteral("canned"), 60,
                QStringLiteral("cup"), 180);
        AddFood(fruit, QStringLiteral("Banana"), QStringLiteral("ripe"), 89,
                QStringLiteral("medium"), 118);
        AddCategory(CategoryKind::Menus, QStringLiteral("Usual"));
        AddCategory(CategoryKind::Recipes, QStringLiteral("Soups"));
        m_doc->DietSettings().m_selectedMealTab = Meal::Breakfast;
        OpenFrame(QSize(900, 640));
        Activate();
    }

    // Every title and item of every tab's menu bar has an underlined letter, unique in its
    // menu (or in the bar), in the language installed.
    void ExpectOwnLettersInEveryMenu() {
        const int tabs[] = {CmdDietTab,  CmdWeightTab,  CmdExercisesTab, CmdFoodsTab,
                            CmdMenusTab, CmdRecipesTab, CmdExlibTab};
        for (int tab : tabs) {
            if (tab == CmdFoodsTab)
                Frame().OnCommand(CmdFoodsOpen);
            if (tab == CmdExlibTab)
                Frame().OnCommand(CmdExlibOpen);
            Frame().OnCommand(tab);
            Settle();
            QMenuBar* bar = Frame().menuBar();
            QSet<QKeySequence> titles;
            for (QAction* title : bar->actions()) {
                const QKeySequence letter = QKeySequence::mnemonic(title->text());
                EXPECT_FALSE(letter.isEmpty()) << tab << " " << title->text().toStdString();
                EXPECT_FALSE(titles.contains(letter)) << tab << " " << title->text().toStdString();
                titles << letter;
                QSet<QKeySequence> letters;
                for (QAction* item : title->menu()->actions()) {
                    if (item->isSeparator())
                        continue;
                    const QKeySequence itemLetter = QKeySequence::mnemonic(item->text());
                    EXPECT_FALSE(itemLetter.isEmpty()) << tab << " " << item->text().toStdString();
                    EXPECT_FALSE(letters.contains(itemLetter))
                        << tab << " " << title->text().toStdString() << " > "
                        << item->text().toStdString();
                    letters << itemLetter;
                }
            }
        }
    }

    // The frame has the keyboard again, as the window system gives it back after a dialog.
    void Activate() {
        QApplication::setActiveWindow(&Frame());
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }

    QAbstractItemView* EntryList() { return Child<QAbstractItemView>(&Frame(), "entryList"); }

    // Insert in the entry list, then `keys` in the add-food dialog, which must be closed by
    // them (or is cancelled).
    void InDialog(const std::function<void(CAddFoodDlg*)>& keys) {
        bool seen = false;
        Modals().Expect(QStringLiteral("CAddFoodDlg"), [&](QDialog* dialog) {
            seen = true;
            keys(static_cast<CAddFoodDlg*>(dialog));
            if (dialog->isVisible())
                Click(dialog, "cancelButton");
        });
        Activate();
        EntryList()->setFocus();
        Key(Qt::Key_Insert);
        Settle();
        EXPECT_TRUE(seen) << "Insert opened no add-food dialog";
    }

    // The day's entries as "name, type x quantity".
    QStringList Logged() {
        QStringList texts;
        for (const DietEntrySummary& s : DietLog().ReadDietDay(kDay, AllMeals)) {
            CDietEntry entry;
            EXPECT_TRUE(DietLog().ReadDietEntry(s.position, entry));
            texts << QStringLiteral("%1, %2 x %3").arg(s.name, s.type).arg(entry.GetQuantity());
        }
        return texts;
    }
};

// Item 1: Tab and Shift+Tab take the keyboard out of every list and tree of every view.
TEST_F(KeyboardDay, TabAndShiftTabLeaveEveryListOfEveryView) {
    const int tabs[] = {CmdDietTab,  CmdWeightTab,  CmdExercisesTab, CmdFoodsTab,
                        CmdMenusTab, CmdRecipesTab, CmdExlibTab};
    int listsSeen = 0;
    for (int tab : tabs) {
        if (tab == CmdFoodsTab)
            Frame().OnCommand(CmdFoodsOpen);
        if (tab == CmdExlibTab)
            Frame().OnCommand(CmdExlibOpen);
        Frame().OnCommand(tab);
        Settle();
        ASSERT_EQ(Frame().CurrentTabCommand(), tab);
        const auto lists = Frame().ActiveView()->findChildren<QAbstractItemView*>();
        for (QAbstractItemView* list : lists) {
            if (!list->isVisible() || !(list->focusPolicy() & Qt::TabFocus))
                continue;
            ++listsSeen;
            for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
                list->setFocus(Qt::OtherFocusReason);
                ASSERT_TRUE(list->hasFocus()) << tab << " " << list->objectName().toStdString();
                Key(modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
                EXPECT_FALSE(list->hasFocus() || list->isAncestorOf(QApplication::focusWidget()))
                    << tab << " " << list->objectName().toStdString() << " " << int(modifiers);
            }
        }
    }
    EXPECT_GE(listsSeen, 7); // at least one list in each view
}

// Item 4: every menu title and item has an underlined letter, unique in its menu (or bar),
// and Alt with a title's letter opens that menu.
TEST_F(KeyboardDay, EveryMenuAndItemHasItsOwnLetter) {
    ExpectOwnLettersInEveryMenu();
    // Alt with a title's letter opens its menu; in the diet view Alt+E keeps choosing the
    // meal E (its Edit menu is Alt+I), in the others it opens Edit.
    const struct {
        int tab;
        Qt::Key key;
        const char* title;
    } opens[] = {
        {CmdDietTab, Qt::Key_F, "&File"},       {CmdDietTab, Qt::Key_I, "Ed&it"},
        {CmdDietTab, Qt::Key_T, "&Tools"},      {CmdWeightTab, Qt::Key_E, "&Edit"},
        {CmdExercisesTab, Qt::Key_T, "&Tools"},
    };
    Frame().OnCommand(CmdCloseDatabases);
    for (const auto& o : opens) {
        Frame().OnCommand(o.tab);
        Settle();
        Activate();
        Key(o.key, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << o.title;
        EXPECT_EQ(menu->menuAction()->text(), QString::fromLatin1(o.title));
        menu->close();
        Settle();
    }
    Frame().OnCommand(CmdDietTab);
    Settle();
    // The views left behind go, as the event loop lets them go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Activate();
    EntryList()->setFocus();
    Key(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Child<QTabBar>(&Frame(), "mealTabs")->currentIndex(), 5); // B M L A D E All
}

// The German menus keep a letter of their own in each menu too, and none that the diet
// view's meal keys (Alt+B, M, L, A, D, E) would take.
TEST_F(KeyboardDay, TheGermanMenusHaveTheirOwnLettersToo) {
    ASSERT_EQ(InstallTranslators({QStringLiteral("de")}), QStringLiteral("de"));
    Frame().OnCommand(CmdWeightTab);
    Frame().OnCommand(CmdDietTab);
    Settle();
    for (QAction* title : Frame().menuBar()->actions()) {
        const QString letter = QKeySequence::mnemonic(title->text()).toString();
        for (const char* meal : {"Alt+B", "Alt+M", "Alt+L", "Alt+A", "Alt+D", "Alt+E"})
            EXPECT_NE(letter, QString::fromLatin1(meal)) << title->text().toStdString();
    }
    EXPECT_EQ(Frame().menuBar()->actions().value(0)->text(), QStringLiteral("Da&tei"));
    ExpectOwnLettersInEveryMenu();
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);
}

// Ctrl+PgDown and Ctrl+PgUp step through the tabs of the row shown, round at the ends; the
// day steps on Alt+Right and Alt+Left.
TEST_F(KeyboardDay, CtrlPageDownAndUpStepThroughTheTabsOfTheRow) {
    const struct {
        Qt::Key key;
        int tab;
    } steps[] = {
        {Qt::Key_PageDown, CmdWeightTab}, {Qt::Key_PageDown, CmdExercisesTab},
        {Qt::Key_PageDown, CmdDietTab},   {Qt::Key_PageUp, CmdExercisesTab},
        {Qt::Key_PageUp, CmdWeightTab},   {Qt::Key_PageUp, CmdDietTab},
    };
    for (const auto& step : steps) {
        Key(step.key, Qt::ControlModifier);
        Settle();
        EXPECT_EQ(Frame().CurrentTabCommand(), step.tab);
        EXPECT_EQ(Frame().TabContainer()->CurrentTab(), step.tab - CmdDietTab);
    }
    Frame().OnCommand(CmdFoodsOpen);
    Settle();
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Frame().CurrentTabCommand(), CmdRecipesTab);

    Frame().OnCommand(CmdCloseDatabases);
    Settle();
    EntryList()->setFocus();
    Key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(m_doc->UserProfile().GetCurrentDate().date(), kDay.addDays(1));
    Key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(m_doc->UserProfile().GetCurrentDate().date(), kDay);
    EXPECT_EQ(Frame().CurrentTabCommand(), CmdDietTab);
}

// Items 2 and 3: Enter on a highlighted name suggestion takes it and opens its types; Enter
// in a Type list, as its first key or after others, picks and does not press OK.
TEST_F(KeyboardDay, EnterTakesASuggestionOrAPickAndOnlyThenPressesOk) {
    const struct {
        const char* label;
        bool suggestion; // the name from its suggestion list, else typed in full and left
        bool stepInList; // a key moves in the Type list before Enter
        const char* logged;
    } cases[] = {
        {"suggestion, first type", true, false, "Pineapple, canned x 2"},
        {"suggestion, second type", true, true, "Pineapple, raw x 2"},
        {"typed, Tab opens the types", false, false, "Pineapple, canned x 2"},
        {"typed, Tab, Down", false, true, "Pineapple, raw x 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QStringList before = Logged();
        InDialog([&](CAddFoodDlg* dlg) {
            Key(Qt::Key_Tab); // from the search line to the category
            Type(QStringLiteral("fr"));
            ASSERT_EQ(Child<QComboBox>(dlg, "categoryCombo")->currentText(), "Fruit");
            Key(Qt::Key_Tab);
            if (c.suggestion) {
                Type(QStringLiteral("pi"));
                ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "no suggestions";
                Key(Qt::Key_Down);
                Key(Qt::Key_Return);
            } else {
                Type(QStringLiteral("Pineapple"));
                if (QApplication::activePopupWidget())
                    Key(Qt::Key_Escape); // the suggestions close, the name stays
                Key(Qt::Key_Tab);
            }
            EXPECT_EQ(Child<QComboBox>(dlg, "nameCombo")->currentText(), "Pineapple");
            ASSERT_EQ(dlg->ShownPickList(), CAddFoodDlg::PickList::Type);
            if (c.stepInList)
                Key(Qt::Key_Down);
            Key(Qt::Key_Return); // picks the type, and only that
            ASSERT_TRUE(dlg->isVisible()) << "Enter in the Type list pressed OK";
            EXPECT_EQ(dlg->ShownPickList(), CAddFoodDlg::PickList::None);
            EXPECT_EQ(Logged(), before);
            EXPECT_EQ(FocusName(), QStringLiteral("typeCombo"));
            while (FocusName() != QStringLiteral("quantityCombo") && !HasFailure()) {
                ASSERT_TRUE(dlg->isVisible());
                Key(Qt::Key_Tab);
            }
            Key(Qt::Key_A, Qt::ControlModifier);
            Type(QStringLiteral("2"));
            Key(Qt::Key_Return); // OK
            EXPECT_FALSE(dlg->isVisible());
        });
        EXPECT_EQ(Logged(), before + QStringList{QString::fromLatin1(c.logged)});
        EXPECT_TRUE(m_prompt.Texts().isEmpty()) << m_prompt.Texts().join('|').toStdString();
    }
}

// Item 5: a letter typed again in the Category field goes to the next category with it.
TEST_F(KeyboardDay, ALetterTypedAgainInTheCategoryFieldGoesToTheNextOneWithIt) {
    InDialog([&](CAddFoodDlg* dlg) {
        Key(Qt::Key_Tab);
        auto* category = Child<QComboBox>(dlg, "categoryCombo");
        ASSERT_EQ(FocusName(), QStringLiteral("categoryCombo"));
        ASSERT_EQ(category->currentText(), "Fats");
        QStringList seen;
        for (const char* letter : {"f", "f", "f"}) {
            Type(QString::fromLatin1(letter));
            seen << category->currentText();
        }
        EXPECT_EQ(seen, QStringList({"Fish", "Fruit", "Fats"}));
    });
}

// Item 6: Ctrl+F and F3 run the dialog's Find food and Find next food; after a find, Enter
// is OK and logs the food found.
TEST_F(KeyboardDay, CtrlFAndF3FindInTheDialogAndEnterThenLogsTheFoodFound) {
    InDialog([&](CAddFoodDlg* dlg) {
        CModalScript find;
        find.Expect(QStringLiteral("CFindFoodDlg"), [](QDialog* dialog) {
            Child<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("Pineapple"));
            Key(Qt::Key_Return);
        });
        Key(Qt::Key_F, Qt::ControlModifier);
        Settle();
        EXPECT_TRUE(find.Done());
        QApplication::setActiveWindow(dlg); // as the window system does when Find closes
        EXPECT_EQ(Child<QComboBox>(dlg, "nameCombo")->currentText(), "Pineapple");
        const QString first = Child<QComboBox>(dlg, "typeCombo")->currentText();
        EXPECT_FALSE(first.isEmpty());
        EXPECT_EQ(FocusName(), QStringLiteral("quantityCombo"));
        Key(Qt::Key_F3); // the next pineapple
        const QString second = Child<QComboBox>(dlg, "typeCombo")->currentText();
        EXPECT_NE(second, first);
        EXPECT_EQ(FocusName(), QStringLiteral("quantityCombo"));
        Key(Qt::Key_Return);
        EXPECT_FALSE(dlg->isVisible()) << "Enter after a find did not press OK";
    });
    const QStringList logged = Logged();
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.front().startsWith(QStringLiteral("Pineapple, ")))
        << logged.front().toStdString();
    EXPECT_EQ(m_prompt.Texts(), QStringList());
}

// Item 7: a known name without a type is told so, not asked for its name.
TEST_F(KeyboardDay, ANameWithoutATypeIsAskedForItsType) {
    InDialog([&](CAddFoodDlg* dlg) {
        Key(Qt::Key_Tab);
        Type(QStringLiteral("fr"));
        Key(Qt::Key_Tab);
        Type(QStringLiteral("Pineapple"));
        Key(Qt::Key_Return); // closes the suggestions, if shown
        if (m_prompt.Texts().isEmpty())
            Key(Qt::Key_Return); // OK
        EXPECT_EQ(m_prompt.Texts(), QStringList{"Please choose a type of 'Pineapple'."});
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(FocusName(), QStringLiteral("typeCombo"));
    });
    EXPECT_TRUE(Logged().isEmpty());
}

// A typed name that is no food's offers to make it, from the diet view and from the menu
// and recipe dialogs that pick with the same dialog; Yes opens the food dialog with the name
// filled, and its OK leaves the new food chosen for the next Enter.
TEST_F(KeyboardDay, AnUnknownNameOffersToMakeTheFoodFromEveryDialogThatPicks) {
    const struct {
        const char* label;
        int command; // the command whose dialog adds with the add-food dialog; 0: the diet view
        int tab;
    } origins[] = {
        {"diet view", 0, CmdDietTab},
        {"menu dialog", CmdNewMenu, CmdMenusTab},
        {"recipe dialog", CmdNewRecipe, CmdRecipesTab},
    };
    int made = 0;
    for (const auto& o : origins) {
        SCOPED_TRACE(o.label);
        const QString name = QStringLiteral("Kiwi %1").arg(++made);
        bool offered = false;
        bool added = false;
        auto addKiwi = [&](QDialog* dialog) {
            auto* dlg = qobject_cast<CAddFoodDlg*>(dialog);
            ASSERT_NE(dlg, nullptr);
            Key(Qt::Key_Tab); // the category
            Type(QStringLiteral("fr"));
            Key(Qt::Key_Tab);
            Type(name);
            if (QApplication::activePopupWidget())
                Key(Qt::Key_Escape);
            CModalScript food;
            food.Expect(QStringLiteral("CFoodDlg"), [&](QDialog* foodDlg) {
                offered = true;
                EXPECT_EQ(Child<QComboBox>(foodDlg, "nameCombo")->currentText(), name);
                Child<QLineEdit>(foodDlg, "typeEdit")->setText(QStringLiteral("gold"));
                Child<QWidget>(foodDlg, "servingsList")->setFocus();
                Key(Qt::Key_F2); // the first serving's name
                Type(QStringLiteral("1 fruit"));
                Key(Qt::Key_Return);
                CModalScript::PressOk(foodDlg);
            });
            m_prompt.QueueAnswer(true);
            Key(Qt::Key_Return); // OK: no such food; Yes makes it
            Settle();
            EXPECT_TRUE(food.Done()) << m_prompt.Texts().join('|').toStdString();
            QApplication::setActiveWindow(dlg);
            EXPECT_EQ(Child<QComboBox>(dlg, "nameCombo")->currentText(), name);
            EXPECT_EQ(Child<QComboBox>(dlg, "typeCombo")->currentText(), "gold");
            dlg->OkButton()->click();
            added = !dlg->isVisible();
        };
        if (o.command == 0) {
            InDialog([&](CAddFoodDlg* dlg) { addKiwi(dlg); });
            EXPECT_TRUE(Logged().contains(name + QStringLiteral(", gold x 1")));
        } else {
            Frame().OnCommand(CmdFoodsOpen);
            Frame().OnCommand(o.tab);
            Settle();
            Activate();
            Modals().Expect(QString(), [&](QDialog* itemDlg) {
                Modals().Expect(QStringLiteral("CAddFoodDlg"), addKiwi);
                Click(itemDlg, "addMemberButton");
                Settle();
                auto* members = Child<QAbstractItemView>(itemDlg, "membersList");
                ASSERT_EQ(members->model()->rowCount(), 1);
                EXPECT_TRUE(members->model()->index(0, 0).data().toString().startsWith(name));
                Click(itemDlg, "cancelButton");
            });
            TriggerCommand(o.command);
            Settle();
        }
        EXPECT_TRUE(offered);
        EXPECT_TRUE(added);
        EXPECT_TRUE(m_prompt.Texts().contains(
            QStringLiteral("No food named '%1' in this category.\nCreate it?").arg(name)));
        EXPECT_GE(Db().Foods().FoodPosition(-1, name, QStringLiteral("gold")), 0);
        m_prompt.Clear();
    }
}

// The category of the last item logged is the one the next dialog opens in.
TEST_F(KeyboardDay, TheNextDialogOpensInTheCategoryOfTheLastItem) {
    InDialog([&](CAddFoodDlg*) {
        Type(QStringLiteral("banana"));
        Key(Qt::Key_Return); // picks
        Key(Qt::Key_Return); // logs
    });
    ASSERT_EQ(Logged(), QStringList{"Banana, ripe x 1"});
    InDialog([&](CAddFoodDlg* dlg) {
        EXPECT_EQ(Child<QComboBox>(dlg, "categoryCombo")->currentText(), "Fruit");
    });
}

// Item 8: the focused control carries the ring, in the highlight colour of a light and of a
// dark palette, just outside the control or on its edge.
TEST_F(KeyboardDay, TheFocusedControlCarriesARingInLightAndDarkPalettes) {
    const QPalette light = QApplication::palette();
    for (const QPalette& palette : {light, DarkPalette()}) {
        QApplication::setPalette(palette);
        const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
        auto check = [&](QWidget* control, const char* label) {
            SCOPED_TRACE(label);
            control->setFocus(Qt::TabFocusReason);
            Settle();
            ASSERT_TRUE(control->hasFocus());
            CFocusRing* ring = CFocusRing::Current();
            ASSERT_NE(ring, nullptr);
            EXPECT_EQ(ring->Target(), control);
            EXPECT_TRUE(ring->isVisible());
            EXPECT_EQ(ring->parentWidget(), control->parentWidget());
            const QRect around = control->geometry()
                                     .adjusted(-CFocusRing::Width, -CFocusRing::Width,
                                               CFocusRing::Width, CFocusRing::Width)
                                     .intersected(control->parentWidget()->rect());
            EXPECT_EQ(ring->geometry(), around);
            // The parent as it is seen: the ring's inner line is in the highlight colour.
            const QImage seen = control->parentWidget()->grab().toImage();
            const QPoint onRing(around.center().x(), around.top() + 1);
            EXPECT_EQ(seen.pixelColor(onRing).name(), highlight.name());
            EXPECT_EQ(seen.pixelColor(QPoint(around.left() + 1, around.center().y())).name(),
                      highlight.name());
        };
        Activate();
        check(Frame().TabContainer()->TabRow(), "tab row");
        check(Child<QTabBar>(&Frame(), "mealTabs"), "meal tabs");
        check(EntryList(), "entry list");
        InDialog(
            [&](CAddFoodDlg* dlg) { check(Child<QWidget>(dlg, "categoryCombo"), "category"); });
        // A control hidden takes its ring with it: the ring goes where the keyboard goes.
        Activate();
        EntryList()->setFocus();
        Settle();
        ASSERT_NE(CFocusRing::Current(), nullptr);
        EntryList()->hide();
        Settle();
        CFocusRing* after = CFocusRing::Current();
        EXPECT_TRUE(!after || !after->isVisible() ||
                    after->Target() == QApplication::focusWidget());
        EXPECT_NE(after ? after->Target() : nullptr, EntryList());
        EntryList()->show();
    }
    QApplication::setPalette(light);
}

} // namespace
