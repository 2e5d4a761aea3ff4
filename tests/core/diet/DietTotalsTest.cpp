// Day totals against the daily targets: the three texts of a nutrient line and its bar.

#include "core/diet/TargetComparison.h"
#include "core/foods/NutrientTable.h"
#include "core/foods/Units.h"

#include <gtest/gtest.h>

namespace {

struct TotalsCase {
    const char* what;
    int nutrient;
    double total;
    double target;
    int energyUnit;
    const char* totalText;
    const char* targetText;
    const char* percentText;
    TargetBar bar;
};

class TotalsAgainstTargets : public ::testing::TestWithParam<TotalsCase> {};

} // namespace

TEST_P(TotalsAgainstTargets, TextsAndBar) {
    const TotalsCase& c = GetParam();
    const TargetComparison result = CompareWithTarget(c.nutrient, c.total, c.target, c.energyUnit);
    EXPECT_EQ(result.totalText, QString::fromLatin1(c.totalText));
    EXPECT_EQ(result.targetText, QString::fromLatin1(c.targetText));
    EXPECT_EQ(result.percentText, QString::fromLatin1(c.percentText));
    EXPECT_EQ(result.bar, c.bar);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TotalsAgainstTargets, ::testing::Values(
    // The one-decimal form holds for 0.1 <= t < 10 only, and is rounded by printf.
    TotalsCase{"9.96", NutrientIndex::Protein, 9.96, 0, EnergyKcal, "10.0/", "", "", TargetBar::Empty},
    TotalsCase{"10", NutrientIndex::Protein, 10.0, 0, EnergyKcal, "10/", "", "", TargetBar::Empty},
    TotalsCase{"0.05", NutrientIndex::Protein, 0.05, 0, EnergyKcal, "0/", "", "", TargetBar::Empty},
    TotalsCase{"0.1", NutrientIndex::Protein, 0.1, 0, EnergyKcal, "0.1/", "", "", TargetBar::Empty},
    TotalsCase{"half up", NutrientIndex::Protein, 12.5, 0, EnergyKcal, "13/", "", "", TargetBar::Empty},
    TotalsCase{"negative", NutrientIndex::Protein, -3.0, 0, EnergyKcal, "-3/", "", "", TargetBar::Empty},
    // Reaching the target turns the bar red; 99.5 % rounds to 100 % but stays green.
    TotalsCase{"at target", NutrientIndex::Energy, 2000, 2000, EnergyKcal, "2000/", "2000/", "100%", TargetBar::Full},
    TotalsCase{"just under", NutrientIndex::Energy, 1990, 2000, EnergyKcal, "1990/", "2000/", "100%", TargetBar::Partial},
    TotalsCase{"over", NutrientIndex::Energy, 2600, 2000, EnergyKcal, "2600/", "2000/", "130%", TargetBar::Full},
    // Under 1 % the bar stays empty, though the text rounds up to 1 %.
    TotalsCase{"half a percent", NutrientIndex::Protein, 0.3, 50, EnergyKcal, "0.3/", "50/", "1%", TargetBar::Empty},
    TotalsCase{"one percent", NutrientIndex::Protein, 0.5, 50, EnergyKcal, "0.5/", "50/", "1%", TargetBar::Partial},
    // A target between 0.001 and 0.01 is shown but divides as 1.
    TotalsCase{"tiny target", NutrientIndex::VitaminB12, 3, 0.005, EnergyKcal, "3.0/", "0/", "300%", TargetBar::Full},
    TotalsCase{"no target", NutrientIndex::VitaminB12, 3, 0.001, EnergyKcal, "3.0/", "", "", TargetBar::Empty},
    TotalsCase{"empty day", NutrientIndex::Protein, 0, 50, EnergyKcal, "0/", "50/", "0%", TargetBar::Empty},
    // Energy in kJ: both numbers x 4.18, the percentage unchanged.
    TotalsCase{"kJ", NutrientIndex::Energy, 500, 2000, EnergyKj, "2090/", "8360/", "25%", TargetBar::Partial},
    // Only energy is converted.
    TotalsCase{"kJ other nutrient", NutrientIndex::Protein, 500, 2000, EnergyKj, "500/", "2000/", "25%", TargetBar::Partial}
), [](const ::testing::TestParamInfo<TotalsCase>& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});
// clang-format on

TEST(TotalsBar, FilledWidthIsTheTruncatedShareOfTheInside) {
    const TargetComparison almost =
        CompareWithTarget(NutrientIndex::Energy, 1990, 2000, EnergyKcal);
    EXPECT_DOUBLE_EQ(almost.percent, 99.5);
    EXPECT_EQ(almost.FilledWidth(100), 99);
    EXPECT_EQ(almost.FilledWidth(201), 199); // 199.995 truncated

    const TargetComparison full = CompareWithTarget(NutrientIndex::Energy, 2600, 2000, EnergyKcal);
    EXPECT_EQ(full.FilledWidth(80), 80);
    const TargetComparison none = CompareWithTarget(NutrientIndex::Energy, 2600, 0, EnergyKcal);
    EXPECT_EQ(none.FilledWidth(80), 0);
}

TEST(TotalsRounding, HalfUpAndHeldAtTheIntRange) {
    EXPECT_EQ(TotalOrTargetText(2.5 + 10), QStringLiteral("13/"));
    EXPECT_EQ(TotalOrTargetText(12.4999), QStringLiteral("12/"));
    EXPECT_EQ(TotalOrTargetText(-12.5), QStringLiteral("-12/"));
    EXPECT_EQ(TotalOrTargetText(-12.6), QStringLiteral("-13/"));
    EXPECT_EQ(TotalOrTargetText(1e300), QStringLiteral("2147483647/"));
    EXPECT_EQ(TotalOrTargetText(-1e300), QStringLiteral("-2147483648/"));
}

TEST(DayEnergyLine, TheDaysEnergyAgainstItsTargetInWholeNumbersOfTheUnit) {
    const struct {
        double total;
        double target;
        int unit;
        const char* line;
    } cases[] = {
        {1840.4, 2200, EnergyKcal, "Day: 1840 of 2200 kcal"},
        {0, 2000, EnergyKcal, "Day: 0 of 2000 kcal"},
        {1840.5, 0, EnergyKcal, "Day: 1841 kcal, no target"},
        {100, 2000, EnergyKj, "Day: 418 of 8360 kJ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DayEnergyLine(c.total, c.target, c.unit), QString::fromLatin1(c.line)) << c.line;
}
