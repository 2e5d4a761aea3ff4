#include "core/profile/Targets.h"

#include "core/foods/NutrientTable.h"

#include <QCoreApplication>

#include <cmath>
#include <iterator>

namespace {

struct DietTypeRow {
    const char* text;
    DietShares shares;
};

const DietTypeRow kDietTypes[DietTypeCount] = {
    {QT_TRANSLATE_NOOP("Targets", "80-10-10: vegetarian"), {0.8, 0.1, 0.1}},
    {QT_TRANSLATE_NOOP("Targets", "70-15-15: prudent"), {0.7, 0.15, 0.15}},
    {QT_TRANSLATE_NOOP("Targets", "60-20-20: diabetic"), {0.6, 0.2, 0.2}},
    {QT_TRANSLATE_NOOP("Targets", "55-20-25: pyramid"), {0.55, 0.2, 0.25}},
    {QT_TRANSLATE_NOOP("Targets", "50-25-25: low carbs"), {0.5, 0.25, 0.25}},
    {QT_TRANSLATE_NOOP("Targets", "40-30-30: zone diet"), {0.4, 0.3, 0.3}},
    {QT_TRANSLATE_NOOP("Targets", "00-00-00: custom"), {}},
};

struct FixedTarget {
    int nutrient;
    double value;
};

// Recommended daily amounts, in the unit of each nutrient's name.
const FixedTarget kFixedTargets[] = {
    {NutrientIndex::Alcohol, 0},
    {NutrientIndex::Ash, 0},
    {NutrientIndex::Water, 0},
    {NutrientIndex::Calcium, 1000},
    {NutrientIndex::Iron, 18},
    {NutrientIndex::Magnesium, 400},
    {NutrientIndex::Phosphorus, 1000},
    {NutrientIndex::Potassium, 3500},
    {NutrientIndex::Sodium, 2400},
    {NutrientIndex::Zinc, 15},
    {NutrientIndex::Copper, 2},
    {NutrientIndex::Manganese, 2},
    {NutrientIndex::Selenium, 70},
    {NutrientIndex::VitaminC, 60},
    {NutrientIndex::Thiamin, 1.5},
    {NutrientIndex::Riboflavin, 1.7},
    {NutrientIndex::Niacin, 20},
    {NutrientIndex::PantothenicAcid, 10},
    {NutrientIndex::VitaminB6, 2},
    {NutrientIndex::Folate, 400},
    {NutrientIndex::VitaminB12, 6},
    {NutrientIndex::VitaminA, 5000},
    {NutrientIndex::VitaminE, 15},
    {NutrientIndex::VitaminD, 400},
    {NutrientIndex::MonounsaturatedFattyAcids, 0},
    {NutrientIndex::PolyunsaturatedFattyAcids, 0},
    {NutrientIndex::Cholesterol, 300},
};

// The distance between the start and goal weights, and whether it is one the goal date and
// rate may be derived from.
double WeightDifference(const CUserProfile& p) {
    return std::fabs(p.GetGoalWeight() - p.GetStartWeight());
}
bool DifferenceInRange(double d) {
    return d > 0.01 && d < 200.0;
}

} // namespace

QString DietTypeText(int type) {
    if (type < 0 || type >= DietTypeCount)
        return QString();
    return QCoreApplication::translate("Targets", kDietTypes[type].text);
}

bool GetDietShares(int type, DietShares& out) {
    if (type < 0 || type >= DietTypeCount || type == DietCustom)
        return false;
    out = kDietTypes[type].shares;
    return true;
}

bool RecalculateNutrientTargets(CUserProfile& profile) {
    DietShares shares;
    if (!GetDietShares(profile.GetDietType(), shares))
        return false;
    const double energy = RoundHalfUp(profile.GetDailyEnergy());
    const double carbohydrate = energy * shares.carbohydrate / 4;
    profile.SetTarget(NutrientIndex::Energy, energy);
    profile.SetTarget(NutrientIndex::Carbohydrate, carbohydrate);
    profile.SetTarget(NutrientIndex::Protein, energy * shares.protein / 4);
    profile.SetTarget(NutrientIndex::TotalLipid, energy * shares.fat / 9);
    profile.SetTarget(NutrientIndex::TotalDietaryFiber, carbohydrate * 0.1);
    profile.SetTarget(NutrientIndex::Sugar, carbohydrate * (1.0 / 6));
    profile.SetTarget(NutrientIndex::SaturatedFattyAcid, energy * 0.1 / 9);
    for (const FixedTarget& fixed : kFixedTargets)
        profile.SetTarget(fixed.nutrient, fixed.value);
    return true;
}

QString RateChoiceText(int index) {
    if (index < 0 || index >= RateChoiceCount)
        return QString();
    return QString::number(RateChoiceValue(index), 'f', 1);
}

double RateChoiceValue(int index) {
    if (index < 0 || index >= RateChoiceCount)
        return 0.0;
    return index * 0.2;
}

QString RateLabelText(int weightUnit) {
    return weightUnit == WeightKilograms ? QCoreApplication::translate("Targets", "kg per week:")
                                         : QCoreApplication::translate("Targets", "lb per week:");
}

WeightEditTexts WeightToEdits(double kg, int weightUnit, const CNumberFormatter& format) {
    WeightEditTexts texts;
    switch (weightUnit) {
    case WeightKilograms:
        texts.first = format(kg, false);
        texts.firstUnit = WeightUnitName(WeightKilograms, true, false);
        break;
    case WeightStonesPounds:
        texts.twoEdits = true;
        texts.first = format(KgToWholeStones(kg), false);
        texts.firstUnit = WeightUnitName(WeightStonesPounds, true, false);
        texts.second = format(KgToRemainingPounds(kg), false);
        texts.secondUnit = WeightUnitName(WeightPounds, true, false);
        break;
    default:
        texts.first = format(KgToPounds(kg), false);
        texts.firstUnit = WeightUnitName(WeightPounds, true, false);
        break;
    }
    return texts;
}

double WeightFromEdits(const QString& first, const QString& second, int weightUnit) {
    switch (weightUnit) {
    case WeightKilograms:
        return ReadNumberText(first);
    case WeightStonesPounds:
        return StonesPoundsToKg(ReadIntegerText(first), ReadNumberText(second));
    default:
        return PoundsToKg(ReadNumberText(first));
    }
}

QString RateToEdit(double kgPerWeek, int weightUnit, const CNumberFormatter& format) {
    return format(weightUnit == WeightKilograms ? kgPerWeek : KgToPounds(kgPerWeek), false);
}

double RateFromEdit(const QString& text, int weightUnit) {
    const double value = ReadNumberText(text);
    return weightUnit == WeightKilograms ? value : PoundsToKg(value);
}

std::optional<double> TypedWeight(const QString& first, const QString& second, int weightUnit) {
    const bool twoEdits = weightUnit == WeightStonesPounds;
    for (const QString* text : {&first, &second}) {
        if (text == &second && !twoEdits)
            break;
        // Each edit in its own unit (pounds run to 2.2 times the kilograms).
        if (!ReadNumberInRange(*text, 0.0, MaxTypedWeightKg * 3))
            return std::nullopt;
    }
    const double kg = WeightFromEdits(first, second, weightUnit);
    if (!(kg >= 0.0 && kg <= MaxTypedWeightKg))
        return std::nullopt;
    return kg;
}

std::optional<double> TypedRate(const QString& text, int weightUnit) {
    if (!ReadRequiredNumber(text, 0.0, MaxTypedRate))
        return std::nullopt;
    return RateFromEdit(text, weightUnit);
}

double RoundHalfUp(double value) {
    return std::floor(value + 0.5);
}

QString WeeksText(const CUserProfile& profile) {
    const double difference = profile.GetGoalWeight() - profile.GetStartWeight();
    if (std::trunc(difference) == 0.0 || !(profile.GetWeeklyRate() > 0.001))
        return QString();
    const qint64 days = profile.GetStartDate().daysTo(profile.GetGoalDate());
    if (days < 0)
        return QString();
    return FormatMessage(QCoreApplication::translate("Targets", "%d wks"),
                         {QString::number(days / 7 + 1)});
}

TargetsTexts RefreshTargets(CUserProfile& profile, const QDate& today) {
    // The rate goes first: with equal weights there is nothing to lose or gain, and the
    // energy must not keep the adjustment of a rate that is dropped at the same time.
    if (profile.GetStartWeight() == profile.GetGoalWeight())
        profile.SetWeeklyRate(0.0);
    profile.SetDailyEnergy(profile.DailyEnergyNeed(today));

    TargetsTexts texts;
    const int unit = profile.GetEnergyUnit();
    texts.dailyEnergy =
        QString::number(RoundHalfUp(EnergyForDisplay(profile.GetDailyEnergy(), unit)), 'f', 0);
    texts.energyUnit = EnergyUnitName(unit == EnergyKj ? EnergyKj : EnergyKcal);
    texts.weeks = WeeksText(profile);
    return texts;
}

QDate GoalDateForRate(const QDate& startDate, double weightDifference, double kgPerWeek) {
    const double days = std::trunc(weightDifference / (kgPerWeek * (1.0 / 7)) + 0.05);
    return startDate.addDays(qint64(days));
}

TargetsTexts TargetsStartDateChanged(CUserProfile& profile, const QDate& today) {
    const double d = WeightDifference(profile);
    if (profile.GetWeeklyRate() > 0.01 && DifferenceInRange(d))
        profile.SetGoalDate(GoalDateForRate(profile.GetStartDate(), d, profile.GetWeeklyRate()));
    return RefreshTargets(profile, today);
}

TargetsTexts TargetsGoalDateChanged(CUserProfile& profile, const QDate& today) {
    const double d = WeightDifference(profile);
    if (profile.GetGoalDate() > profile.GetStartDate() && DifferenceInRange(d)) {
        const qint64 days = profile.GetStartDate().daysTo(profile.GetGoalDate());
        profile.SetWeeklyRate(days < 1 ? 0.0 : d / (days * (1.0 / 7)));
    }
    const TargetsTexts texts = RefreshTargets(profile, today);
    // A new rate is a new daily energy; the targets derived from it follow.
    RecalculateNutrientTargets(profile);
    return texts;
}

TargetsTexts TargetsGoalChanged(CUserProfile& profile, const QDate& today) {
    const double d = WeightDifference(profile);
    // A goal date before the start date is left for OK to refuse, not replaced.
    if (profile.GetGoalDate() >= profile.GetStartDate()) {
        if (profile.GetWeeklyRate() <= 0.01)
            profile.SetGoalDate(profile.GetStartDate());
        else if (DifferenceInRange(d))
            profile.SetGoalDate(
                GoalDateForRate(profile.GetStartDate(), d, profile.GetWeeklyRate()));
    }
    // The energy and the targets follow every change, also one that leaves no goal to
    // date (equal weights): otherwise they would keep the values of the previous weights.
    const TargetsTexts texts = RefreshTargets(profile, today);
    RecalculateNutrientTargets(profile);
    return texts;
}

QString TargetToText(const CUserProfile& profile, int nutrient) {
    double value = profile.GetTarget(nutrient);
    if (nutrient == NutrientIndex::Energy)
        value = EnergyForDisplay(value, profile.GetEnergyUnit());
    return profile.FormatNumber(value, true);
}

double TargetFromText(const QString& text, int nutrient, int energyUnit) {
    const double value = ReadNumberText(text);
    return nutrient == NutrientIndex::Energy ? EnergyFromInput(value, energyUnit) : value;
}

void TargetsListColumnWidths(const CUserProfile& profile, int& nutrientWidth, int& valueWidth) {
    nutrientWidth = profile.GetColumnWidth(0);
    valueWidth = profile.GetColumnWidth(1);
    if (nutrientWidth < 20 || valueWidth < 20) {
        nutrientWidth = 150;
        valueWidth = 80;
    }
}

QString LowEnergyWarning(double dailyEnergyKcal) {
    if (dailyEnergyKcal < MinDailyEnergyKcal)
        return QStringLiteral(
            "Your daily energy intake is too low. You need at least 1200 kcal " QT_TRANSLATE_NOOP(
                "Targets", "per day to support your body's basic functions."));
    return QString();
}

TargetsAcceptResult AcceptTargets(CUserProfile& profile) {
    TargetsAcceptResult result;
    auto weightOk = [](double kg) { return kg >= MinTargetWeightKg && kg <= MaxTargetWeightKg; };
    if (!weightOk(profile.GetStartWeight())) {
        result.message = QCoreApplication::translate("Targets", StartWeightMessage);
        return result;
    }
    if (!weightOk(profile.GetGoalWeight())) {
        result.message = QCoreApplication::translate("Targets", GoalWeightMessage);
        return result;
    }
    if (profile.GetStartDate() > profile.GetGoalDate()) {
        result.message = QCoreApplication::translate("Targets", DatesMessage);
        return result;
    }
    if (profile.GetTarget(NutrientIndex::Energy) < 0.001)
        RecalculateNutrientTargets(profile);
    result.accepted = true;
    result.message = LowEnergyWarning(profile.GetDailyEnergy());
    if (!result.message.isEmpty())
        result.icon = PromptIcon::Warning;
    return result;
}
