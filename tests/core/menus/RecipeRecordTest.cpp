// The recipe row: the menu row's layout plus the instructions, their 2048-character buffer,
// the recipe id rule and the default names of the user-defined nutrients.

#include "core/menus/RecipeRecord.h"
#include "support/TestSupport.h"

// A recipe row must start with the same properties, by number and type, as a menu row, so code
// that handles the common part can treat both alike. The instructions come last, as text property
// 61.
TEST(RecipeRecord, LayoutIsTheMenuRowPlusInstructions) {
    const CRecipeRecord recipe;
    const CMenuRecord menu;
    const CPropertyArray& props = recipe.Properties();
    // ASSERT rather than EXPECT, because the lines below index property 61, which exists only if
    // the count is 62 (0 to 61).
    ASSERT_EQ(props.Count(), 62);
    EXPECT_EQ(CRecipeRecord::PropertyCount, 62);
    EXPECT_EQ(props.At(61).number, 61);
    EXPECT_EQ(props.Type(61), PropType::Text);
    for (int i = 0; i < CItemRowRecord::CommonPropertyCount; ++i) {
        EXPECT_EQ(props.At(i).number, menu.Properties().At(i).number);
        EXPECT_EQ(props.Type(i), menu.Properties().Type(i)) << "property " << i;
    }
    EXPECT_EQ(recipe.GetServingX(), 1.0);
    EXPECT_TRUE(recipe.GetInstructions().isEmpty());
}

TEST(RecipeRecord, InstructionsHoldAtMost2048Characters) {
    // 2044 letters plus three dots are 2047 characters, one below the limit. So a text of 2048
    // stays whole, while one of 2049 comes back as 2047.
    const QString cut = QString(2044, QLatin1Char('i')) + QStringLiteral("...");
    const struct {
        int length;
        bool kept;
    } cases[] = {{0, true}, {2047, true}, {2048, true}, {2049, false}, {5000, false}};
    for (const auto& c : cases) {
        const QString text = QString(c.length, QLatin1Char('i'));
        CRecipeRecord recipe;
        recipe.SetInstructions(text);
        EXPECT_EQ(recipe.GetInstructions(), c.kept ? text : cut) << c.length;

        // Taken from a stored record, the same rule applies.
        CPropertyArray stored = CRecipeRecord().Properties();
        // The text goes into the property array without passing SetInstructions, so here the
        // shortening has to happen on the SetProperties path.
        stored.SetText(CRecipeRecord::InstructionsProp, text);
        CRecipeRecord back;
        ASSERT_TRUE(back.SetProperties(stored));
        EXPECT_EQ(back.GetInstructions(), c.kept ? text : cut) << c.length;
    }
}

TEST(RecipeRecord, ClearEmptiesTheInstructionsToo) {
    CRecipeRecord recipe;
    recipe.SetInstructions(QStringLiteral("Stir."));
    recipe.SetName(QString(100, QLatin1Char('r')));
    // The name has its own cut: 100 letters come back as 60 plus the dots, 63 characters in all.
    EXPECT_EQ(recipe.GetName(), QString(60, QLatin1Char('r')) + QStringLiteral("..."));
    recipe.SetServingX(3.0);
    recipe.Clear();
    EXPECT_TRUE(recipe == CRecipeRecord());
    // A menu row's array is refused although its common properties match, so a menu row cannot be
    // loaded as a recipe by mistake.
    EXPECT_FALSE(recipe.SetProperties(CMenuRecord().Properties()));
}

TEST(RecipeRecord, RecipeIdsAndUserNutrientNames) {
    // The id is the category id times 65536 combined with the base: 2 * 65536 + 1 = 131073, and 4
    // * 65536 + 131074 = 393218. The second case shows that a base above 65535 is not cut down
    // first.
    EXPECT_EQ(NewRecipeId(2, 1), 131073);
    EXPECT_EQ(NewRecipeId(4, 131074), 393218);

    EXPECT_EQ(CRecipeRecord::DefaultUserNutrientName(0), QStringLiteral("User defined 1"));
    EXPECT_EQ(CRecipeRecord::DefaultUserNutrientName(19), QStringLiteral("User defined 20"));
    // The index counts from 0 but the name from 1, so 0 to 19 give 1 to 20. An index outside that
    // range gives an empty string.
    EXPECT_TRUE(CRecipeRecord::DefaultUserNutrientName(20).isEmpty());
    EXPECT_TRUE(CRecipeRecord::DefaultUserNutrientName(-1).isEmpty());
}

TEST(RecipeRecord, ServesIsTheRecipeRowsServingXAsAWholeNumber) {
    // An older volume's recipe row holds 1.0 there; anything that is no whole number of
    // 1..999 reads as 1.
    const struct {
        double stored;
        int serves;
    } cases[] = {{1.0, 1}, {4.0, 4}, {999.0, 999}, {2.5, 1}, {0.0, 1}, {-3.0, 1}, {1000.0, 1}};
    for (const auto& c : cases) {
        CRecipeRecord recipe;
        recipe.SetServingX(c.stored);
        EXPECT_EQ(recipe.GetServes(), c.serves) << c.stored;
    }
    // The setter clamps where the getter falls back: setting 5000 stores 999, whereas a stored
    // 1000 reads as 1.
    const struct {
        int set;
        int serves;
    } limits[] = {{6, 6}, {0, 1}, {-2, 1}, {5000, 999}};
    for (const auto& c : limits) {
        CRecipeRecord recipe;
        recipe.SetServes(c.set);
        EXPECT_EQ(recipe.GetServes(), c.serves) << c.set;
        EXPECT_EQ(recipe.GetServingX(), double(c.serves)) << c.set;
    }
    EXPECT_EQ(CRecipeRecord().GetServes(), 1);
}
