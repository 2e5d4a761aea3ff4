// The algorithms behind the menu and recipe commands on a real volume: new ids (the written
// rule, and the next free id where that rule would overflow or hand out an id in use),
// duplicating and deleting with members, sums, member texts and the text cut.

#include "core/menus/ItemRowCommands.h"
#include "core/db/DietDb.h"
#include "core/foods/CategoriesStore.h"
#include "core/foods/FoodRecord.h"
#include "core/foods/Units.h"
#include "core/menus/ItemRowStore.h"
#include "core/menus/RecipeRecord.h"
#include "support/ScriptedPrompt.h"
#include "support/TestSupport.h"

#include <limits>

namespace {

constexpr qint32 kMax = std::numeric_limits<qint32>::max();

class ItemRowCommands : public ::testing::Test {
protected:
    void SetUp() override {
        m_db = m_vol.OpenDb();
        ASSERT_TRUE(m_db);
    }
    CItemRowStore& Menus() { return m_db->Menus(); }
    CItemRowStore& Recipes() { return m_db->Recipes(); }

    int Add(CItemRowStore& store, qint32 parent, qint32 type, qint32 itemId, const QString& name,
            double kcal = 0.0) {
        CMenuRecord menu;
        CRecipeRecord recipe;
        CItemRowRecord& row = store.IsMenus() ? static_cast<CItemRowRecord&>(menu) : recipe;
        row.SetParentId(parent);
        row.SetItemType(type);
        row.SetItemId(itemId);
        row.SetName(name);
        row.SetNutrientValue(NutrientIndex::Energy, kcal);
        int pos = -1;
        EXPECT_TRUE(store.WriteRow(-1, row, &pos));
        return pos;
    }
    // Names of the rows of a parent, in position order.
    QStringList NamesOf(CItemRowStore& store, qint32 parent) {
        QStringList names;
        store.LoadRowsOfParent(parent);
        std::vector<ItemRowEntry> rows = store.Rows();
        std::sort(rows.begin(), rows.end(), [](const ItemRowEntry& a, const ItemRowEntry& b) {
            return a.position < b.position;
        });
        for (const ItemRowEntry& e : rows)
            names << e.name;
        return names;
    }

    CTempVolume m_vol;
    CScriptedPrompt m_prompt;
    std::unique_ptr<CDietDb> m_db;
};

} // namespace

TEST_F(ItemRowCommands, NewIdsKeepTheWrittenRuleWhereItIsSafe) {
    EXPECT_EQ(AllocateItemRowId(*m_db, Menus(), 3), 196609); // 3 x 65536 + 1
    EXPECT_EQ(AllocateItemRowId(*m_db, Recipes(), 2), 131073);

    // Menu 196609 with a member: the last "Parent ID" is its id.
    Add(Menus(), 3, MenuItemType::Menu, 196609, QStringLiteral("Breakfast"));
    Add(Menus(), 196609, MenuItemType::Food, 3, QStringLiteral("Toast"));
    EXPECT_EQ(AllocateItemRowId(*m_db, Menus(), 1), 65536 + 196610);
}

TEST_F(ItemRowCommands, AnIdInUseOrBeyond32BitsGivesTheNextFreeOne) {
    // A menu without members whose id the written rule would give again: category 1, base 2.
    Add(Menus(), 1, MenuItemType::Menu, 65538, QStringLiteral("Empty"));
    ASSERT_EQ(NewMenuId(1, Menus().NextParentIdBase()), 65538);
    EXPECT_TRUE(IsItemRowIdInUse(*m_db, Menus(), 65538));
    EXPECT_EQ(AllocateItemRowId(*m_db, Menus(), 1), 65539);

    // Near the end of the range the written form would overflow: the next id above all.
    Add(Menus(), 1, MenuItemType::Menu, kMax - 10, QStringLiteral("Late"));
    Add(Menus(), kMax - 10, MenuItemType::Food, 1, QStringLiteral("Toast"));
    EXPECT_GT(NewMenuId(3, Menus().NextParentIdBase()), qint64(kMax));
    EXPECT_EQ(AllocateItemRowId(*m_db, Menus(), 3), kMax - 9);

    // At the very end (the base itself wraps) the lowest free id above the categories.
    Add(Menus(), 1, MenuItemType::Menu, kMax, QStringLiteral("Last"));
    Add(Menus(), kMax, MenuItemType::Food, 1, QStringLiteral("Jam"));
    Add(Menus(), 65536, MenuItemType::Food, 1, QStringLiteral("Stray"));
    Add(Menus(), 1, MenuItemType::Menu, 65537, QStringLiteral("Low"));
    const qint32 id = AllocateItemRowId(*m_db, Menus(), 3);
    EXPECT_EQ(id, 65539); // 65536 (a parent), 65537 and 65538 (menus) are taken
    EXPECT_FALSE(IsItemRowIdInUse(*m_db, Menus(), id));
}

TEST_F(ItemRowCommands, DuplicateCopiesEveryMemberUnderTheNewIdAndNamesTheCopyFreely) {
    Add(Menus(), 2, MenuItemType::Menu, 131073, QStringLiteral("Breakfast"), 300);
    Add(Menus(), 131073, MenuItemType::Food, 2, QStringLiteral("Toast"), 100);
    Add(Menus(), 131073, MenuItemType::Food, 2, QStringLiteral("Toast"), 200);
    const int pos = ItemNamedInCategory(Menus(), 2, QStringLiteral("Breakfast"));
    ASSERT_GE(pos, 0);

    QString copy;
    qint32 category = 0;
    ASSERT_EQ(DuplicateItem(*m_db, Menus(), pos, &copy, &category), DuplicateResult::Done);
    EXPECT_EQ(copy, QStringLiteral("Breakfast_Copy01"));
    EXPECT_EQ(category, 2);
    CMenuRecord row;
    ASSERT_TRUE(Menus().ReadRow(ItemNamedInCategory(Menus(), 2, copy), row));
    const qint32 newId = row.GetItemId();
    EXPECT_NE(newId, 131073);
    EXPECT_EQ(row.GetNutrientValue(NutrientIndex::Energy), 300);
    EXPECT_EQ(NamesOf(Menus(), newId),
              (QStringList{QStringLiteral("Toast"), QStringLiteral("Toast")}));
    EXPECT_EQ(SumMembers(Menus(), newId)[NutrientIndex::Energy], 300);
    EXPECT_EQ(MemberCount(Menus(), 131073), 2); // the original keeps its own

    // Recipes: Soup_Copy01 exists, so the copy of Soup is Soup_Copy02.
    Add(Recipes(), 1, MenuItemType::Recipe, 65537, QStringLiteral("Soup"));
    Add(Recipes(), 65537, MenuItemType::Food, 1, QStringLiteral("Leek"), 120);
    Add(Recipes(), 1, MenuItemType::Recipe, 65540, QStringLiteral("Soup_Copy01"));
    ASSERT_EQ(DuplicateItem(*m_db, Recipes(),
                            ItemNamedInCategory(Recipes(), 1, QStringLiteral("Soup")), &copy,
                            &category),
              DuplicateResult::Done);
    EXPECT_EQ(copy, QStringLiteral("Soup_Copy02"));
    CRecipeRecord soup2;
    ASSERT_TRUE(Recipes().ReadRow(ItemNamedInCategory(Recipes(), 1, copy), soup2));
    EXPECT_EQ(NamesOf(Recipes(), soup2.GetItemId()), QStringList{QStringLiteral("Leek")});
    EXPECT_EQ(NamesOf(Recipes(), 65537), QStringList{QStringLiteral("Leek")});
}

TEST_F(ItemRowCommands, CopyNamesAreCutAsTheRowKeepsThemAndRunOutAfter99) {
    const QString longName(62, QLatin1Char('s'));
    // 62 + "_Copy01" is longer than 64: the copy is named as stored, 60 and "...".
    EXPECT_EQ(CopyName(Menus(), 1, longName),
              QString(60, QLatin1Char('s')) + QStringLiteral("..."));
    for (int n = 1; n <= 99; ++n)
        Add(Menus(), 1, MenuItemType::Menu, 65536 + n,
            QStringLiteral("Tea_Copy%1").arg(n, 2, 10, QLatin1Char('0')));
    EXPECT_TRUE(CopyName(Menus(), 1, QStringLiteral("Tea")).isEmpty());
}

TEST_F(ItemRowCommands, DeletingAMenuLeavesNoMemberRowsAndOtherMenusAlone) {
    Add(Menus(), 1, MenuItemType::Menu, 65537, QStringLiteral("Lunch"));
    Add(Menus(), 1, MenuItemType::Menu, 65538, QStringLiteral("Dinner"));
    Add(Menus(), 65537, MenuItemType::Food, 1, QStringLiteral("Soup"));
    Add(Menus(), 65537, MenuItemType::Recipe, 1, QStringLiteral("Salad"));
    Add(Menus(), 65538, MenuItemType::Food, 1, QStringLiteral("Fish"));
    ASSERT_TRUE(DeleteItemByName(Menus(), 1, QStringLiteral("Lunch")));
    EXPECT_EQ(Menus().FirstRowOfParent(65537), -1);
    EXPECT_EQ(NamesOf(Menus(), 1), QStringList{QStringLiteral("Dinner")});
    EXPECT_EQ(NamesOf(Menus(), 65538), QStringList{QStringLiteral("Fish")});
    EXPECT_FALSE(DeleteItemByName(Menus(), 1, QStringLiteral("Lunch")));
}

TEST_F(ItemRowCommands, MemberRowsFromTheAddFoodItemAndTheirTexts) {
    CFoodRecord item;
    item.SetCategoryId(7); // the food's own category: not what the member keeps
    item.SetName(QStringLiteral("Bread"));
    item.SetType(QStringLiteral("rye"));
    item.SetNutrientValue(NutrientIndex::Energy, 100);
    item.SetServingName(0, QStringLiteral("slice"));
    item.SetServingWeight(0, 2.0);
    CMenuRecord member;
    MemberRowFromItem(member, 196609, 3, 1, item);
    EXPECT_EQ(member.GetParentId(), 196609);
    EXPECT_EQ(member.GetItemType(), MenuItemType::Food);
    EXPECT_EQ(member.GetItemId(), 3); // the menu's category
    EXPECT_EQ(member.GetServingName(), QStringLiteral("slice"));
    EXPECT_EQ(member.GetServingX(), 2.0);
    MemberRowFromItem(member, 196609, 3, 4, item);
    EXPECT_EQ(member.GetItemType(), MenuItemType::Recipe);

    EXPECT_EQ(MemberNameText(QStringLiteral("Bread"), QStringLiteral("rye")),
              QStringLiteral("Bread, rye"));
    EXPECT_EQ(MemberNameText(QStringLiteral("Soup"), QString()), QStringLiteral("Soup"));
    // A recipe's ingredients join the two without the space.
    EXPECT_EQ(MemberNameText(QStringLiteral("Leek"), QStringLiteral("raw"),
                             MemberNameSeparator(Recipes())),
              QStringLiteral("Leek,raw"));
    EXPECT_EQ(MemberNameText(QStringLiteral("Bread"), QStringLiteral("rye"),
                             MemberNameSeparator(Menus())),
              QStringLiteral("Bread, rye"));
    EXPECT_EQ(MemberServingText(2.0, QStringLiteral("slice"), CNumberFormatter(0)),
              QStringLiteral("2xslice"));
    EXPECT_EQ(MemberServingText(0.0, QStringLiteral("cup"), CNumberFormatter(2)),
              QStringLiteral("0.00xcup"));

    CFoodRecord back;
    ItemFromMemberRow(member, 7, back);
    EXPECT_EQ(back.GetCategoryId(), 7);
    EXPECT_EQ(back.GetServingNameW(0), QStringLiteral("slice"));
    EXPECT_EQ(back.GetServingWeight(0), 0.0);
    EXPECT_EQ(back.GetNutrientValue(NutrientIndex::Energy), 100);
}

TEST_F(ItemRowCommands, AMenuOrRecipeTakesTheTotalsOfItsMembersInEveryAmount) {
    for (CItemRowStore* store : {&Menus(), &Recipes()}) {
        const qint32 own = 131073, other = 131074;
        const qint32 ownerType = store->ItemType();
        Add(*store, 2, ownerType, own, QStringLiteral("Mine"), 5);
        Add(*store, 2, ownerType, other, QStringLiteral("Other"), 7);
        // A food and a recipe member, and a member of another menu or recipe.
        Add(*store, own, MenuItemType::Food, 2, QStringLiteral("Bread"), 100);
        Add(*store, own, MenuItemType::Recipe, 2, QStringLiteral("Soup"), 30);
        Add(*store, other, MenuItemType::Food, 2, QStringLiteral("Jam"), 1000);
        // Amounts beyond energy, and one the dialog's list may not show, sum as well.
        CMenuRecord menuMember;
        CRecipeRecord recipeMember;
        CItemRowRecord& member =
            store->IsMenus() ? static_cast<CItemRowRecord&>(menuMember) : recipeMember;
        const int memberPos = store->FirstRowOfParent(own);
        ASSERT_TRUE(store->ReadRow(memberPos, member));
        member.SetNutrientValue(NutrientIndex::Protein, 4.5);
        member.SetNutrientValue(NutrientCount - 1, 2.25);
        ASSERT_TRUE(store->WriteRow(memberPos, member));

        CMenuRecord menuRow;
        CRecipeRecord recipeRow;
        CItemRowRecord& row = store->IsMenus() ? static_cast<CItemRowRecord&>(menuRow) : recipeRow;
        row.SetNutrientValue(NutrientIndex::Energy, 1.0); // what the user last typed
        row.SetNutrientValue(NutrientIndex::TotalLipid, 9.0);
        EXPECT_TRUE(TakeMemberTotals(*store, own, row));
        EXPECT_DOUBLE_EQ(row.GetNutrientValue(NutrientIndex::Energy), 130.0);
        EXPECT_DOUBLE_EQ(row.GetNutrientValue(NutrientIndex::Protein), 4.5);
        EXPECT_DOUBLE_EQ(row.GetNutrientValue(NutrientCount - 1), 2.25);
        EXPECT_DOUBLE_EQ(row.GetNutrientValue(NutrientIndex::TotalLipid), 0.0)
            << "no member has fat";
        const std::optional<NutrientSums> totals = MemberTotals(*store, own);
        ASSERT_TRUE(totals.has_value());
        EXPECT_DOUBLE_EQ((*totals)[NutrientIndex::Energy], 130.0);

        // Without members there is nothing to sum: the amounts given stay.
        const qint32 empty = 131075;
        Add(*store, 2, ownerType, empty, QStringLiteral("Empty"), 250);
        CMenuRecord kept;
        kept.SetNutrientValue(NutrientIndex::Energy, 250);
        EXPECT_FALSE(TakeMemberTotals(*store, empty, kept));
        EXPECT_DOUBLE_EQ(kept.GetNutrientValue(NutrientIndex::Energy), 250.0);
        EXPECT_FALSE(MemberTotals(*store, empty).has_value());
    }
    EXPECT_TRUE(m_prompt.Texts().isEmpty());
}

TEST_F(ItemRowCommands, ARecipeServingSeveralTakesOneServingsShareOfItsIngredients) {
    const qint32 soup = 131073;
    Add(Recipes(), 2, MenuItemType::Recipe, soup, QStringLiteral("Soup"), 0);
    Add(Recipes(), soup, MenuItemType::Food, 2, QStringLiteral("Leek"), 300);
    Add(Recipes(), soup, MenuItemType::Food, 2, QStringLiteral("Potato"), 100);
    const struct {
        int serves;
        double energy;
    } cases[] = {{1, 400.0}, {4, 100.0}, {3, 400.0 / 3.0}};
    for (const auto& c : cases) {
        CRecipeRecord row;
        row.SetServes(c.serves);
        EXPECT_TRUE(TakeMemberTotals(Recipes(), soup, row));
        EXPECT_DOUBLE_EQ(row.GetNutrientValue(NutrientIndex::Energy), c.energy) << c.serves;
        EXPECT_DOUBLE_EQ((*MemberTotals(Recipes(), soup, c.serves))[NutrientIndex::Energy],
                         c.energy);
    }
    // A menu row's "Serving X" is no number served: its members are never divided.
    Add(Menus(), 2, MenuItemType::Menu, soup, QStringLiteral("Lunch"), 0);
    Add(Menus(), soup, MenuItemType::Food, 2, QStringLiteral("Bread"), 200);
    CMenuRecord menu;
    menu.SetServingX(4.0);
    EXPECT_TRUE(TakeMemberTotals(Menus(), soup, menu));
    EXPECT_DOUBLE_EQ(menu.GetNutrientValue(NutrientIndex::Energy), 200.0);
}

TEST_F(ItemRowCommands, LongTextsAreCutWithoutSplittingASurrogatePair) {
    const QString apple = QString::fromUtf8("\xF0\x9F\x8D\x8E"); // two UTF-16 units
    const struct {
        QString text;
        QString kept;
    } cases[] = {
        // The pair would straddle the cut at 60: it goes whole.
        {QString(59, QLatin1Char('a')) + apple + QString(10, QLatin1Char('b')),
         QString(59, QLatin1Char('a')) + QStringLiteral("...")},
        // It ends right at the cut: kept whole.
        {QString(58, QLatin1Char('a')) + apple + QString(10, QLatin1Char('b')),
         QString(58, QLatin1Char('a')) + apple + QStringLiteral("...")},
        // 64 units fit as they are.
        {QString(62, QLatin1Char('a')) + apple, QString(62, QLatin1Char('a')) + apple},
    };
    for (const auto& c : cases) {
        CRecipeRecord row;
        row.SetName(c.text);
        EXPECT_EQ(row.GetName(), c.kept) << c.text.size();
    }
}

TEST_F(ItemRowCommands, DeletingSeveralMenusGoesByNameAndStopsAtTheFirstFailure) {
    Add(Menus(), 1, MenuItemType::Menu, 65537, QStringLiteral("Lunch"));
    Add(Menus(), 1, MenuItemType::Menu, 65538, QStringLiteral("Dinner"));
    Add(Menus(), 65537, MenuItemType::Food, 1, QStringLiteral("Soup"));
    Menus().LoadRowsOfParent(1);
    std::vector<ItemRowEntry> chosen = Menus().Rows();
    ASSERT_EQ(chosen.size(), 2u);
    ItemRowEntry gone = chosen.front();
    gone.name = QStringLiteral("Supper");
    chosen.insert(chosen.begin() + 1, gone);
    EXPECT_EQ(DeleteItems(Menus(), chosen, "Cannot delete menu."), 1);
    EXPECT_EQ(m_prompt.Texts(), QStringList{QStringLiteral("Cannot delete menu.")});
    EXPECT_EQ(NamesOf(Menus(), 1).size(), 1u);

    m_prompt.Clear();
    Menus().LoadRowsOfParent(1);
    EXPECT_EQ(DeleteItems(Menus(), Menus().Rows(), "Cannot delete menu."), 1);
    EXPECT_TRUE(NamesOf(Menus(), 1).isEmpty());
    EXPECT_EQ(Menus().FirstRowOfParent(65537), -1);
    EXPECT_TRUE(m_prompt.Texts().isEmpty());
}

TEST_F(ItemRowCommands, MovedMenusKeepTheirMembersAndAFailedMoveIsSaidAndSkipped) {
    Add(Menus(), 1, MenuItemType::Menu, 65537, QStringLiteral("Lunch"));
    Add(Menus(), 1, MenuItemType::Menu, 65538, QStringLiteral("Dinner"));
    Add(Menus(), 65537, MenuItemType::Food, 1, QStringLiteral("Soup"));
    Menus().LoadRowsOfParent(1);
    std::vector<ItemRowEntry> chosen = Menus().Rows();
    ItemRowEntry gone = chosen.front();
    gone.name = QStringLiteral("Supper");
    chosen.insert(chosen.begin(), gone);
    EXPECT_EQ(MoveItems(Menus(), chosen, 2, QStringLiteral("Evening"),
                        "Cannot move menu '%s' to category '%s'."),
              2);
    EXPECT_EQ(m_prompt.Texts(),
              QStringList{QStringLiteral("Cannot move menu 'Supper' to category 'Evening'.")});
    EXPECT_TRUE(NamesOf(Menus(), 1).isEmpty());
    EXPECT_EQ(NamesOf(Menus(), 2).size(), 2u);
    EXPECT_EQ(NamesOf(Menus(), 65537), QStringList{QStringLiteral("Soup")});
}

TEST_F(ItemRowCommands, DeletingACategoryTakesItsMenusAndTheirMembers) {
    CCategoryRecord category;
    category.SetName(QStringLiteral("Usual"));
    ASSERT_TRUE(m_db->Categories().AddOrUpdateCategory(CategoryKind::Menus, category));
    const int at = m_db->Categories().PositionByName(CategoryKind::Menus, QStringLiteral("Usual"));
    ASSERT_TRUE(m_db->Categories().ReadCategory(at, category));
    const qint32 id = category.GetId();
    Add(Menus(), id, MenuItemType::Menu, 65537, QStringLiteral("Lunch"));
    Add(Menus(), 65537, MenuItemType::Food, 1, QStringLiteral("Soup"));
    Add(Menus(), id + 1, MenuItemType::Menu, 65538, QStringLiteral("Dinner"));
    EXPECT_TRUE(DeleteItemRowCategory(*m_db, Menus(), id));
    EXPECT_TRUE(m_prompt.Texts().isEmpty());
    EXPECT_TRUE(NamesOf(Menus(), id).isEmpty());
    EXPECT_EQ(Menus().FirstRowOfParent(65537), -1);
    EXPECT_EQ(NamesOf(Menus(), id + 1), QStringList{QStringLiteral("Dinner")});
    EXPECT_EQ(m_db->Categories().PositionById(CategoryKind::Menus, id), -1);
    EXPECT_FALSE(DeleteItemRowCategory(*m_db, Menus(), id));
    EXPECT_EQ(m_prompt.LastText(), QStringLiteral("Cannot delete category."));
}

TEST_F(ItemRowCommands, FindingAMenuReadsItOrSaysThereIsNone) {
    Add(Menus(), 1, MenuItemType::Menu, 65537, QStringLiteral("Lunch"));
    Add(Menus(), 65537, MenuItemType::Food, 1, QStringLiteral("Tomato soup"));
    Add(Menus(), 1, MenuItemType::Menu, 65538, QStringLiteral("Late lunch"));
    FindFoodTerms terms;
    terms.name = QStringLiteral("lunch");
    CMenuRecord found;
    const int first = FindNextMenu(Menus(), 0, terms, false, found);
    ASSERT_GE(first, 0);
    const QString firstName = found.GetName();
    const int second = FindNextMenu(Menus(), first + 1, terms, true, found);
    ASSERT_GT(second, first);
    EXPECT_NE(found.GetName(), firstName);
    EXPECT_TRUE(m_prompt.Texts().isEmpty());
    EXPECT_EQ(FindNextMenu(Menus(), second + 1, terms, true, found), -1);
    EXPECT_EQ(m_prompt.LastText(), QStringLiteral("Menu not found."));
}
