// Edit > "Save as menu..." in the real frame: the shown meal's entries, or the selected ones,
// saved as a new menu under the category and name asked for, a name already used refused
// with the dialog kept open, and the new menu logged again in one pick.

#include "support/DietViewTestSupport.h"

#include "core/app/CommandIds.h"
#include "core/diet/DietViewSettings.h"
#include "core/menus/ItemRowCommands.h"
#include "gui/diet/DietMainView.h"
#include "gui/diet/SaveAsMenuDlg.h"

#include <QTableView>

using namespace diettest;

namespace {

class SaveAsMenu : public DietDocTest {
protected:
    void SetUp() override {
        DietDocTest::SetUp();
        if (HasFatalFailure())
            return;
        AddCategory(CategoryKind::Menus, QStringLiteral("Everyday"));
        m_usual = AddCategory(CategoryKind::Menus, QStringLiteral("Usual"));
        AddEntry(kDay, QTime(7, 30), Meal::Breakfast, QStringLiteral("Oats"), 300, 2.0);
        AddEntry(kDay, QTime(7, 35), Meal::Breakfast, QStringLiteral("Tea"), 2);
        AddEntry(kDay, QTime(13, 0), Meal::Lunch, QStringLiteral("Soup"), 90);
        m_doc->DietSettings().m_selectedMealTab = Meal::Breakfast;
        OpenFrame(QSize(800, 600));
        Settle();
        m_view = qobject_cast<CDietMainView*>(Frame().ActiveView());
        ASSERT_NE(m_view, nullptr);
        m_prompt.Clear();
    }

    // Runs the command; the dialog gets the category and each name in turn, OK after each,
    // until it closes. False when no dialog opened.
    bool SaveWith(const QString& category, const QStringList& names) {
        bool opened = false;
        Modals().ExpectAny([&](QDialog* dialog) {
            opened = qobject_cast<CSaveAsMenuDlg*>(dialog) != nullptr;
            ASSERT_TRUE(opened);
            auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("categoryCombo"));
            combo->setCurrentIndex(combo->findText(category));
            for (const QString& name : names) {
                ASSERT_TRUE(dialog->isVisible());
                dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(name);
                Click(dialog, "okButton");
            }
            EXPECT_FALSE(dialog->isVisible());
        });
        TriggerCommand(CmdSaveAsMenu);
        return opened;
    }
    // The members of the menu of `name` in the "Usual" category as "name quantity kcal".
    QStringList Members(const QString& name) {
        CItemRowStore& menus = Db().Menus();
        const int pos = ItemNamedInCategory(menus, m_usual, name);
        if (pos < 0)
            return {};
        CMenuRecord menu;
        EXPECT_TRUE(menus.ReadRow(pos, menu));
        QStringList texts;
        menus.LoadRowsOfParent(menu.GetItemId());
        const ItemRowList rows = menus.Rows();
        for (const ItemRowEntry& row : rows) {
            CMenuRecord member;
            EXPECT_TRUE(menus.ReadRow(row.position, member));
            texts << QStringLiteral("%1 %2 %3")
                         .arg(member.GetName())
                         .arg(member.GetServingX())
                         .arg(member.GetNutrientValue(NutrientIndex::Energy));
        }
        return texts;
    }

    qint32 m_usual = 0;
    CDietMainView* m_view = nullptr;
};

TEST_F(SaveAsMenu, TheShownMealOrTheSelectionBecomesAMenuLoggedAgainInOnePick) {
    ASSERT_NE(Action(CmdSaveAsMenu), nullptr);
    EXPECT_EQ(Action(CmdSaveAsMenu)->text(), QStringLiteral("&Save as menu..."));

    // Nothing selected: the breakfast shown.
    m_view->EntryList()->clearSelection();
    ASSERT_TRUE(SaveWith(QStringLiteral("Usual"), {QStringLiteral("Usual breakfast")}));
    EXPECT_TRUE(m_prompt.Texts().isEmpty()) << m_prompt.Texts().join('|').toStdString();
    EXPECT_EQ(Members(QStringLiteral("Usual breakfast")), QStringList({"Oats 2 300", "Tea 1 2"}));
    CMenuRecord menu;
    ASSERT_TRUE(Db().Menus().ReadRow(
        ItemNamedInCategory(Db().Menus(), m_usual, QStringLiteral("Usual breakfast")), menu));
    EXPECT_DOUBLE_EQ(menu.GetNutrientValue(NutrientIndex::Energy), 302.0);

    // One row selected; the name the category has is refused and the dialog stays open.
    m_view->SelectRow(0);
    ASSERT_TRUE(SaveWith(QStringLiteral("Usual"),
                         {QStringLiteral("Usual breakfast"), QStringLiteral("Just oats")}));
    EXPECT_EQ(m_prompt.Texts(),
              QStringList({"Menu 'Usual breakfast' already exists in category 'Usual'."}));
    EXPECT_EQ(Members(QStringLiteral("Just oats")), QStringList({"Oats 2 300"}));
    EXPECT_EQ(Members(QStringLiteral("Usual breakfast")).size(), 2);
    EXPECT_EQ(DietLog().DietRecordCount(), 3) << "the log itself is left as it was";

    // Next day: the menu is found by typing and logged with Enter, Enter.
    m_prompt.Clear();
    m_view->SetCurrentDate(QDateTime(kDay.addDays(1), QTime(8, 0)));
    Modals().ExpectAny([&](QDialog*) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, QStringLiteral("usual br"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    TriggerCommand(CmdAddEntry);
    EXPECT_TRUE(m_prompt.Texts().isEmpty()) << m_prompt.Texts().join('|').toStdString();
    const DietDayList next = DietLog().ReadDietDay(kDay.addDays(1), AllMeals);
    ASSERT_EQ(next.size(), 1u);
    CDietEntry entry;
    ASSERT_TRUE(DietLog().ReadDietEntry(next[0].position, entry));
    EXPECT_EQ(entry.GetItemKind(), ItemKind::Menu);
    EXPECT_EQ(entry.GetName(), QStringLiteral("Usual breakfast"));
    EXPECT_EQ(entry.GetCategoryName(), QStringLiteral("Usual"));
    EXPECT_DOUBLE_EQ(entry.GetNutrientValue(NutrientIndex::Energy), 302.0);
}

TEST_F(SaveAsMenu, AnEmptyMealSaysSoAndOpensNoDialog) {
    m_view->SelectMealTab(Meal::Dinner);
    Settle();
    TriggerCommand(CmdSaveAsMenu);
    EXPECT_EQ(m_prompt.Texts(), QStringList({"There are no entries to save as a menu."}));
    EXPECT_EQ(Db().Menus().RecordCount(), 0);
}

} // namespace
