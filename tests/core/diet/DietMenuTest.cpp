// Saving diet entries as a menu: its members and totals, the refusals, and the new menu
// picked as an item again.

#include "support/DietViewTestSupport.h"

#include "core/diet/DietMenu.h"
#include "core/menus/ItemRowCommands.h"

using namespace diettest;

namespace {

class DietMenu : public DietDocTest {
protected:
    void SetUp() override {
        DietDocTest::SetUp();
        if (HasFatalFailure())
            return;
        m_usual = AddCategory(CategoryKind::Menus, QStringLiteral("Usual"));
        AddEntry(kDay, QTime(7, 30), Meal::Breakfast, QStringLiteral("Oats"), 300, 2.0,
                 ItemKind::Food, QStringLiteral("rolled"), 10);
        AddEntry(kDay, QTime(7, 35), Meal::Breakfast, QStringLiteral("Pancakes"), 250, 0.5,
                 ItemKind::Recipe);
        AddEntry(kDay, QTime(13, 0), Meal::Lunch, QStringLiteral("Big lunch"), 900, 1.0,
                 ItemKind::Menu);
        m_prompt.Clear();
    }
    std::vector<CDietEntry> Entries(int meal) {
        std::vector<CDietEntry> entries;
        for (const DietEntrySummary& s : DietLog().ReadDietDay(kDay, meal)) {
            CDietEntry entry;
            EXPECT_TRUE(DietLog().ReadDietEntry(s.position, entry));
            entries.push_back(entry);
        }
        return entries;
    }
    qint32 m_usual = 0;
};

TEST_F(DietMenu, TheEntriesBecomeTheMembersAndTheirTotalsTheMenus) {
    int position = -1;
    ASSERT_EQ(SaveEntriesAsMenu(Db(), Entries(Meal::Breakfast), m_usual,
                                QStringLiteral("  Usual breakfast "), &position),
              SaveAsMenuResult::Saved);
    EXPECT_TRUE(m_prompt.Texts().isEmpty());
    CMenuRecord menu;
    ASSERT_TRUE(Db().Menus().ReadRow(position, menu));
    EXPECT_EQ(menu.GetName(), QStringLiteral("Usual breakfast"));
    EXPECT_EQ(menu.GetParentId(), m_usual);
    EXPECT_EQ(menu.GetItemType(), MenuItemType::Menu);
    EXPECT_EQ(menu.GetServingName(), QStringLiteral("1 serving"));
    EXPECT_DOUBLE_EQ(menu.GetNutrientValue(NutrientIndex::Energy), 550.0);
    EXPECT_DOUBLE_EQ(menu.GetNutrientValue(NutrientIndex::Protein), 10.0);

    ASSERT_EQ(Db().Menus().LoadRowsOfParent(menu.GetItemId()), 2);
    const struct {
        const char* name;
        const char* type;
        int itemType;
        double kcal;
        double quantity;
    } members[] = {{"Oats", "rolled", MenuItemType::Food, 300, 2.0},
                   {"Pancakes", "", MenuItemType::Recipe, 250, 0.5}};
    const ItemRowList rows = Db().Menus().Rows();
    for (size_t k = 0; k < std::size(members); ++k) {
        CMenuRecord member;
        ASSERT_TRUE(Db().Menus().ReadRow(rows[k].position, member));
        EXPECT_EQ(member.GetName(), QString::fromLatin1(members[k].name));
        EXPECT_EQ(member.GetType(), QString::fromLatin1(members[k].type));
        EXPECT_EQ(member.GetItemType(), members[k].itemType);
        EXPECT_EQ(member.GetItemId(), m_usual) << "the menu's category";
        EXPECT_DOUBLE_EQ(member.GetNutrientValue(NutrientIndex::Energy), members[k].kcal);
        EXPECT_DOUBLE_EQ(member.GetServingX(), members[k].quantity);
        EXPECT_EQ(member.GetServingName(), QStringLiteral("serving"));
    }
    // The menu's amounts are what its members add up to, as the menu dialog keeps them,
    // and picked as an item it is one serving of them.
    EXPECT_DOUBLE_EQ(SumMembers(Db().Menus(), menu.GetItemId())[NutrientIndex::Energy], 550.0);
    CFoodRecord item;
    ASSERT_TRUE(Db().Menus().AsFood(position, item));
    EXPECT_DOUBLE_EQ(item.GetNutrientValue(NutrientIndex::Energy), 550.0);
    EXPECT_EQ(item.GetServingWeight(0), 1.0);
}

TEST_F(DietMenu, RefusalsSayWhyAndWriteNothing) {
    AddMenu(m_usual, 65537, QStringLiteral("Taken"), 100);
    const int before = Db().Menus().RecordCount();
    const struct {
        int meal;
        qint32 category; // 0: the menu category
        const char* name;
        SaveAsMenuResult result;
        const char* message;
    } cases[] = {
        {Meal::Dinner, 0, "New", SaveAsMenuResult::NoEntries,
         "There are no entries to save as a menu."},
        {AllMeals, 0, "New", SaveAsMenuResult::HoldsAMenu,
         "Menu 'Big lunch' cannot be part of another menu. Select foods and recipes only."},
        {Meal::Breakfast, 999, "New", SaveAsMenuResult::NoCategory,
         "There is no category selected."},
        {Meal::Breakfast, 0, "   ", SaveAsMenuResult::NoName, "Please enter menu name"},
        {Meal::Breakfast, 0, " Taken", SaveAsMenuResult::NameTaken,
         "Menu 'Taken' already exists in category 'Usual'."},
    };
    for (const auto& c : cases) {
        m_prompt.Clear();
        EXPECT_EQ(SaveEntriesAsMenu(Db(), Entries(c.meal), c.category ? c.category : m_usual,
                                    QString::fromLatin1(c.name)),
                  c.result)
            << c.message;
        EXPECT_EQ(m_prompt.Texts(), QStringList({QString::fromLatin1(c.message)}));
        EXPECT_EQ(Db().Menus().RecordCount(), before) << c.message;
    }
    // Names are compared exactly, as the menu dialog compares them.
    EXPECT_EQ(SaveEntriesAsMenu(Db(), Entries(Meal::Breakfast), m_usual, QStringLiteral("taken")),
              SaveAsMenuResult::Saved);
}

// A category name no category has makes it, so a user without menu categories can save; a
// refused save makes none, and an existing name is that category.
TEST_F(DietMenu, ACategoryNamedThatNoneHasIsMadeForTheMenu) {
    CCategoriesStore& categories = Db().Categories();
    const int before = categories.RecordCount();
    const struct {
        int meal;
        const char* category;
        const char* name;
        SaveAsMenuResult result;
        int newCategories;
    } cases[] = {
        {Meal::Breakfast, "  ", "Usual breakfast", SaveAsMenuResult::NoCategory, 0},
        {Meal::Breakfast, "Mornings", "  ", SaveAsMenuResult::NoName, 0},
        {AllMeals, "Mornings", "Everything", SaveAsMenuResult::HoldsAMenu, 0},
        {Meal::Breakfast, " Usual ", "Usual breakfast", SaveAsMenuResult::Saved, 0},
        {Meal::Breakfast, " Mornings", "Usual breakfast", SaveAsMenuResult::Saved, 1},
    };
    for (const auto& c : cases) {
        m_prompt.Clear();
        int position = -1;
        EXPECT_EQ(SaveEntriesAsMenuIn(Db(), Entries(c.meal), QString::fromLatin1(c.category),
                                      QString::fromLatin1(c.name), &position),
                  c.result)
            << c.category << "/" << c.name;
        EXPECT_EQ(categories.RecordCount(), before + c.newCategories)
            << c.category << "/" << c.name;
        if (c.result != SaveAsMenuResult::Saved) {
            EXPECT_EQ(m_prompt.Texts().size(), 1);
            continue;
        }
        EXPECT_TRUE(m_prompt.Texts().isEmpty());
        CMenuRecord menu;
        ASSERT_TRUE(Db().Menus().ReadRow(position, menu));
        const int pos = categories.PositionByName(CategoryKind::Menus,
                                                  QString::fromLatin1(c.category).trimmed());
        ASSERT_GE(pos, 0);
        EXPECT_EQ(menu.GetParentId(), categories.IdAt(pos));
    }
}

} // namespace
