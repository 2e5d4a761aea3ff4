// A first start used with the keyboard alone: the wizard makes a profile, the foods view
// gets a category and a food, and the diet view logs it for the day. Every step is a key
// sent where the keyboard sends it (the open menu, else the focused widget), on the real
// frame; what the journey stored is read back from the volume.

#include "core/app/CommandIds.h"
#include "core/diet/DietEntry.h"
#include "core/diet/DietLog.h"
#include "core/foods/CategoriesStore.h"
#include "core/foods/FoodRecord.h"
#include "core/foods/FoodsStore.h"
#include "core/profile/ProfileStore.h"
#include "core/profile/UserProfile.h"
#include "support/FrameFixture.h"
#include "support/KeyboardSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

using namespace keyboardtest;

namespace {

// Opens the frame's File menu with its mnemonic; `right` steps to the menus beside it.
void OpenMenu(int right = 0) {
    Key(Qt::Key_F, Qt::AltModifier);
    for (int i = 0; i < right; ++i)
        Key(Qt::Key_Right);
    ASSERT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr) << "no menu open";
}

// Moves down the open menu to the item `text` and chooses it with Enter.
void ChooseMenuItem(const QString& text) {
    auto active = [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The item's text without its underlined letter's mark.
        return menu && menu->activeAction() ? menu->activeAction()->text().remove(QLatin1Char('&'))
                                            : QString();
    };
    for (int i = 0; i < 20 && active() != text; ++i)
        Key(Qt::Key_Down);
    ASSERT_EQ(active(), text);
    Key(Qt::Key_Return);
    FrameFixture::Settle();
}

class KeyboardJourney : public FrameFixture {
protected:
    KeyboardJourney() : FrameFixture({}, QString()) {} // a first start: no profile yet
    void SetUp() override { PrepareVolume(); }
};

TEST_F(KeyboardJourney, ProfileFoodAndADayByKeysAlone) {
    // The first start's wizard: the name typed into the first field, Tab down to OK.
    {
        CModalScript wizard;
        wizard.Expect(QStringLiteral("CUserPrefsDlg"), [](QDialog*) { Key(Qt::Key_Return); });
        wizard.Expect(QStringLiteral("CUserInfoDlg"), [](QDialog*) {
            Type(QStringLiteral("Alex"));
            for (int tabs = 0;
                 KeyTarget() && KeyTarget()->objectName() != QStringLiteral("heightEdit"); ++tabs) {
                ASSERT_LT(tabs, 12) << "Tab never reaches the height";
                Key(Qt::Key_Tab);
                ASSERT_FALSE(::testing::Test::HasFailure());
            }
            Type(QStringLiteral("180"));
            Key(Qt::Key_Return);
        });
        wizard.Expect(QStringLiteral("CTargetsDlg"), [](QDialog*) { Key(Qt::Key_Return); });
        ASSERT_TRUE(StartProgram());
        EXPECT_TRUE(wizard.Done());
    }
    ASSERT_EQ(m_doc->ProfileName(), QStringLiteral("Alex"));
    CClosedWindowActivates activation(m_frame.get());

    // File > Foods..., then Edit > New category, named in place.
    OpenMenu();
    ChooseMenuItem(QStringLiteral("Foods..."));
    ASSERT_EQ(Frame().CurrentTabCommand(), CmdFoodsTab);
    OpenMenu(1);
    ChooseMenuItem(QStringLiteral("New category"));
    ASSERT_NE(KeyTarget(), nullptr);
    ASSERT_EQ(KeyTarget()->objectName(), QStringLiteral("labelEditor"));
    Key(Qt::Key_A, Qt::ControlModifier); // selects the proposed text
    Type(QStringLiteral("Cereals"));
    Key(Qt::Key_Return);
    Settle();

    // Insert: a new food in it, with a serving and its energy on the second page.
    {
        CModalScript food;
        food.Expect(QStringLiteral("CFoodDlg"), [](QDialog*) {
            Type(QStringLiteral("Oats")); // the name field has the focus
            Key(Qt::Key_Tab);
            Type(QStringLiteral("rolled"));
            Key(Qt::Key_Tab); // past "weighted"
            Key(Qt::Key_Tab);
            Key(Qt::Key_F2); // the first serving's name
            Type(QStringLiteral("1 bowl"));
            Key(Qt::Key_Return);
            for (int i = 0; i < 3; ++i) // past Cancel and OK to the page tabs
                Key(Qt::Key_Tab);
            Key(Qt::Key_Right);
            Key(Qt::Key_Tab);
            Key(Qt::Key_Right); // the energy row's value
            Key(Qt::Key_F2);
            Type(QStringLiteral("389"));
            Key(Qt::Key_Return); // commits the cell
            Key(Qt::Key_Return); // presses OK
        });
        Key(Qt::Key_Insert);
        Settle();
        EXPECT_TRUE(food.Done());
    }
    EXPECT_TRUE(m_prompt.Texts().isEmpty()) << m_prompt.Texts().join(", ").toStdString();

    // File > Close foods, back in the diet view; Insert: the food, two bowls, OK.
    OpenMenu();
    ChooseMenuItem(QStringLiteral("Close foods"));
    ASSERT_EQ(Frame().CurrentTabCommand(), CmdDietTab);
    {
        CModalScript add;
        add.Expect(QStringLiteral("CAddFoodDlg"), [](QDialog*) {
            Key(Qt::Key_Tab); // from the search line to the category
            Key(Qt::Key_Tab); // the category has its only choice
            Type(QStringLiteral("Oa"));
            Key(Qt::Key_Down); // the completion list offers "Oats"
            Key(Qt::Key_Return);
            Key(Qt::Key_Down); // the pick list of its types opens: the first one
            Key(Qt::Key_Return);
            Key(Qt::Key_Tab); // the serving has its only choice
            Key(Qt::Key_Tab);
            Key(Qt::Key_A, Qt::ControlModifier); // selects the proposed text
            Type(QStringLiteral("2"));
            Key(Qt::Key_Return); // presses OK
        });
        Key(Qt::Key_Insert);
        Settle();
        EXPECT_TRUE(add.Done()) << m_prompt.Texts().join(", ").toStdString();
    }
    EXPECT_TRUE(m_prompt.Texts().isEmpty()) << m_prompt.Texts().join(", ").toStdString();

    // What the volume holds now.
    CProfileStore& profiles = Db().Profiles();
    QString names;
    EXPECT_EQ(profiles.GetNumberOfUserProfiles(names), 1);
    EXPECT_EQ(names, QStringLiteral("Alex\\"));
    EXPECT_EQ(m_doc->UserProfile().GetName(), QStringLiteral("Alex"));
    EXPECT_DOUBLE_EQ(m_doc->UserProfile().GetHeight(), 180.0);
    CategoryList categories;
    Db().Categories().BuildCategoryList(CategoryKind::Foods, categories);
    ASSERT_EQ(categories.Count(), 1);
    EXPECT_EQ(categories.NameAt(0), QStringLiteral("Cereals"));
    const int foodPos = Db().Foods().FoodPosition(categories.IdAt(0), QStringLiteral("Oats"),
                                                  QStringLiteral("rolled"));
    ASSERT_GE(foodPos, 0);
    CFoodRecord oats;
    ASSERT_TRUE(Db().Foods().ReadFood(foodPos, oats));
    EXPECT_EQ(oats.GetServingName(0), QStringLiteral("1 bowl"));
    EXPECT_DOUBLE_EQ(oats.GetNutrientValue(NutrientIndex::Energy), 389.0);

    const QDate today = m_doc->UserProfile().GetCurrentDate().date();
    const DietDayList day = Db().DietLog().ReadDietDay(today, AllMeals);
    ASSERT_EQ(day.size(), 1u);
    const DietEntrySummary logged = day.front();
    EXPECT_EQ(logged.name, QStringLiteral("Oats"));
    EXPECT_EQ(logged.type, QStringLiteral("rolled"));
    CDietEntry entry;
    ASSERT_TRUE(Db().DietLog().ReadDietEntry(logged.position, entry));
    EXPECT_EQ(entry.GetServingName(), QStringLiteral("1 bowl"));
    EXPECT_DOUBLE_EQ(entry.GetQuantity(), 2.0);
    EXPECT_DOUBLE_EQ(entry.GetNutrientValue(NutrientIndex::Energy), 778.0); // two bowls
}

} // namespace
