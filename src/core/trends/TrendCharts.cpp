#include "core/trends/TrendCharts.h"

#include "core/diet/TargetComparison.h"
#include "core/foods/Units.h"

#include <QCoreApplication>

namespace {

DaySeries Converted(const DaySeries& series, double factor) {
    DaySeries converted(series.size());
    for (size_t day = 0; day < series.size(); ++day) {
        if (series[day])
            converted[day] = *series[day] * factor;
    }
    return converted;
}

double EnergyFactor(int energyUnit) {
    return DisplayedNutrientValue(NutrientIndex::Energy, 1.0, energyUnit);
}

} // namespace

QString UnitOfNutrientName(const QString& displayName) {
    const QString name = displayName.trimmed();
    if (!name.endsWith(QLatin1Char(')')))
        return QString();
    const qsizetype open = name.lastIndexOf(QLatin1Char('('));
    return open < 0 ? QString() : name.mid(open + 1, name.size() - open - 2).trimmed();
}

ChartInput NutrientChart(const TrendLog& log, int nutrient, const QString& displayName,
                         double target, int energyUnit) {
    ChartInput input;
    input.first = log.first;
    input.dayCount = log.DayCount();
    input.includeZero = true;
    const bool energy = nutrient == NutrientIndex::Energy;
    const double factor = energy ? EnergyFactor(energyUnit) : 1.0;
    input.unit = energy ? EnergyUnitWord(energyUnit) : UnitOfNutrientName(displayName);
    input.decimals = energy ? 0 : 1;
    const DaySeries daily = Converted(NutrientSeries(log, nutrient), factor);
    input.series.push_back({QCoreApplication::translate("TrendCharts", "Daily"), SeriesStyle::Bars,
                            ChartColor::Primary, daily, false});
    input.series.push_back(
        {QCoreApplication::translate("TrendCharts", "%1-day mean").arg(NutrientMeanDays),
         SeriesStyle::Line, ChartColor::Mean, TrailingMean(daily, NutrientMeanDays), false});
    if (target > NoTargetLimit)
        input.references.push_back({QCoreApplication::translate("TrendCharts", "Target"),
                                    target * factor, ChartColor::Target, true});
    return input;
}

double WeightInUnit(double kg, int weightUnit) {
    return weightUnit == WeightKilograms ? kg : KgToPounds(kg);
}

QString WeightUnitWord(int weightUnit) {
    return weightUnit == WeightKilograms ? QStringLiteral("kg") : QStringLiteral("lb");
}

ChartInput WeightChart(const TrendLog& log, const WeightTrend& trend, double goalKg,
                       int weightUnit) {
    ChartInput input;
    input.first = log.first;
    input.dayCount = log.DayCount();
    input.unit = WeightUnitWord(weightUnit);
    input.decimals = 1;
    DaySeries weights(size_t(log.DayCount()));
    DaySeries trendLine(size_t(log.DayCount()));
    for (const WeightTrendPoint& point : trend.points) {
        if (point.day < 0 || point.day >= log.DayCount())
            continue;
        weights[size_t(point.day)] = WeightInUnit(point.weight, weightUnit);
        trendLine[size_t(point.day)] = WeightInUnit(point.trend, weightUnit);
    }
    input.series.push_back({QCoreApplication::translate("TrendCharts", "Weight"),
                            SeriesStyle::Points, ChartColor::Primary, weights, false});
    input.series.push_back(
        {QCoreApplication::translate("TrendCharts", "Trend (smoothed %1 % a day)")
             .arg(int(WeightTrendSmoothing * 100 + 0.5)),
         SeriesStyle::Line, ChartColor::Mean, trendLine, true});
    // The legend names the goal's weight: it is drawn only when it lies on the axis.
    if (goalKg > 0.0) {
        const double goal = WeightInUnit(goalKg, weightUnit);
        input.references.push_back({QCoreApplication::translate("TrendCharts", "Goal %1 %2")
                                        .arg(FormatTrendValue(goal, 1), input.unit),
                                    goal, ChartColor::Target, false});
    }
    return input;
}

ChartInput EnergyChart(const EnergyBalance& balance, const QDate& first, double targetKcal,
                       int energyUnit) {
    ChartInput input;
    input.first = first;
    input.dayCount = int(balance.eaten.size());
    input.includeZero = true;
    input.unit = EnergyUnitWord(energyUnit);
    input.decimals = 0;
    const double factor = EnergyFactor(energyUnit);
    input.series.push_back({QCoreApplication::translate("TrendCharts", "Eaten"), SeriesStyle::Bars,
                            ChartColor::Primary, Converted(balance.eaten, factor), false});
    input.series.push_back({QCoreApplication::translate("TrendCharts", "Burned"), SeriesStyle::Bars,
                            ChartColor::Secondary, Converted(balance.burned, factor), false});
    input.series.push_back({QCoreApplication::translate("TrendCharts", "Eaten - burned"),
                            SeriesStyle::Line, ChartColor::Tertiary, Converted(balance.net, factor),
                            false});
    if (targetKcal > NoTargetLimit)
        input.references.push_back({QCoreApplication::translate("TrendCharts", "Energy target"),
                                    targetKcal * factor, ChartColor::Target, true});
    return input;
}

ChartInput ExpenditureChart(const EnergyBalance& balance, const QDate& first,
                            const ExpenditureEstimate& estimate, double needKcal, double targetKcal,
                            int energyUnit) {
    ChartInput input;
    input.first = first;
    input.dayCount = int(balance.eaten.size());
    input.includeZero = true;
    input.unit = EnergyUnitWord(energyUnit);
    input.decimals = 0;
    const double factor = EnergyFactor(energyUnit);
    const DaySeries eaten = Converted(balance.eaten, factor);
    input.series.push_back({QCoreApplication::translate("TrendCharts", "Eaten"), SeriesStyle::Bars,
                            ChartColor::Primary, eaten, false});
    input.series.push_back(
        {QCoreApplication::translate("TrendCharts", "%1-day mean").arg(NutrientMeanDays),
         SeriesStyle::Line, ChartColor::Mean, TrailingMean(eaten, NutrientMeanDays), false});
    if (estimate.valid)
        input.references.push_back({QCoreApplication::translate("TrendCharts", "Spent (estimate)"),
                                    estimate.kcalPerDay * factor, ChartColor::Tertiary, true});
    if (needKcal > NoTargetLimit)
        input.references.push_back({QCoreApplication::translate("TrendCharts", "Computed need"),
                                    needKcal * factor, ChartColor::Secondary, true});
    if (targetKcal > NoTargetLimit)
        input.references.push_back({QCoreApplication::translate("TrendCharts", "Energy target"),
                                    targetKcal * factor, ChartColor::Target, true});
    return input;
}
