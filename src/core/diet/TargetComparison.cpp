#include "core/diet/TargetComparison.h"

#include "core/foods/NutrientTable.h"
#include "core/foods/Units.h"
#include "core/profile/Targets.h"

#include <QCoreApplication>

namespace {
// Half up by floor() rather than by truncation, so that a negative amount (one the user
// typed) rounds to its nearest whole number instead of towards zero.
int RoundedInt(double value) {
    return TruncateToInt(RoundHalfUp(value));
}
} // namespace

int TargetComparison::FilledWidth(int width) const {
    switch (bar) {
    case TargetBar::Full:
        return width;
    case TargetBar::Partial:
        return qBound(0, TruncateToInt(width * percent / 100.0), width);
    case TargetBar::Empty:
        break;
    }
    return 0;
}

QString TotalOrTargetText(double value) {
    if (value >= 0.1 && value < 10.0)
        return QString::asprintf("%3.1f/", value);
    return QString::asprintf("%d/", RoundedInt(value));
}

TargetComparison CompareWithTarget(int nutrient, double total, double target, int energyUnit) {
    TargetComparison result;
    const bool hasTarget = target > NoTargetLimit;
    const double divisor = target > SmallestDivisor ? target : 1.0;
    result.percent = total / divisor * 100.0;

    result.totalText = TotalOrTargetText(DisplayedNutrientValue(nutrient, total, energyUnit));
    if (hasTarget) {
        result.targetText = TotalOrTargetText(DisplayedNutrientValue(nutrient, target, energyUnit));
        result.percentText = QString::asprintf("%d%%", RoundedInt(result.percent));
    }

    if (hasTarget && result.percent >= 1.0)
        result.bar = result.percent >= 100.0 ? TargetBar::Full : TargetBar::Partial;
    return result;
}

QString DayEnergyLine(double totalKcal, double targetKcal, int energyUnit) {
    const auto shown = [energyUnit](double kcal) {
        return FormatNumber(DisplayedNutrientValue(NutrientIndex::Energy, kcal, energyUnit), false,
                            0);
    };
    const QString unit = EnergyUnitWord(energyUnit);
    if (targetKcal <= NoTargetLimit)
        return QCoreApplication::translate("TargetComparison", "Day: %1 %2, no target")
            .arg(shown(totalKcal), unit);
    return QCoreApplication::translate("TargetComparison", "Day: %1 of %2 %3")
        .arg(shown(totalKcal), shown(targetKcal), unit);
}
