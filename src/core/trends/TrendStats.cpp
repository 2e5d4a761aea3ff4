#include "core/trends/TrendStats.h"

#include "core/diet/TargetComparison.h"
#include "core/profile/UserProfile.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

double Mean(double sum, int count) {
    return count > 0 ? sum / count : 0.0;
}

// The slope (per day) of the least-squares line through the day weights.
std::optional<double> RegressionSlope(const std::vector<WeightTrendPoint>& points) {
    if (points.size() < 2)
        return std::nullopt;
    double meanX = 0.0;
    double meanY = 0.0;
    for (const WeightTrendPoint& point : points) {
        meanX += point.day;
        meanY += point.weight;
    }
    meanX /= double(points.size());
    meanY /= double(points.size());
    double sxy = 0.0;
    double sxx = 0.0;
    for (const WeightTrendPoint& point : points) {
        sxy += (point.day - meanX) * (point.weight - meanY);
        sxx += (point.day - meanX) * (point.day - meanX);
    }
    return sxx > 0.0 ? std::optional<double>(sxy / sxx) : std::nullopt;
}

// The days with diet entries, first and last; none when there is none.
std::optional<std::pair<int, int>> LoggedSpan(const TrendLog& log) {
    const auto& logged = log.dietLogged;
    const auto first = std::find(logged.begin(), logged.end(), 1);
    if (first == logged.end())
        return std::nullopt;
    const auto last = std::find(logged.rbegin(), logged.rend(), 1);
    return std::pair{int(first - logged.begin()), int(logged.rend() - last) - 1};
}

} // namespace

DaySeries NutrientSeries(const TrendLog& log, int nutrient) {
    DaySeries series(size_t(log.DayCount()));
    if (!IsValidNutrientIndex(nutrient))
        return series;
    for (int day = 0; day < log.DayCount(); ++day) {
        if (log.dietLogged[size_t(day)])
            series[size_t(day)] = log.intake[size_t(day)][size_t(nutrient)];
    }
    return series;
}

DaySeries TrailingMean(const DaySeries& series, int window) {
    DaySeries means(series.size());
    if (window < 1)
        return means;
    double sum = 0.0;
    int count = 0;
    for (size_t day = 0; day < series.size(); ++day) {
        if (series[day]) {
            sum += *series[day];
            ++count;
        }
        if (day >= size_t(window) && series[day - size_t(window)]) {
            sum -= *series[day - size_t(window)];
            --count;
        }
        if (count > 0)
            means[day] = sum / count;
    }
    return means;
}

SeriesSummary Summarize(const DaySeries& series, double target) {
    SeriesSummary summary;
    const bool hasTarget = target > NoTargetLimit;
    int within = 0;
    double sum = 0.0;
    for (const std::optional<double>& value : series) {
        if (!value)
            continue;
        summary.min = summary.days == 0 ? *value : std::min(summary.min, *value);
        summary.max = summary.days == 0 ? *value : std::max(summary.max, *value);
        sum += *value;
        ++summary.days;
        if (hasTarget && std::abs(*value - target) <= WithinTargetShare * target)
            ++within;
    }
    summary.mean = Mean(sum, summary.days);
    if (hasTarget)
        summary.daysWithinTarget = within;
    return summary;
}

std::optional<double> WeightTrend::LastTrend() const {
    return points.empty() ? std::nullopt : std::optional<double>(points.back().trend);
}

WeightTrend ComputeWeightTrend(const std::vector<TrendWeight>& weights, double smoothing) {
    WeightTrend result;
    // The day weights: the mean of each day's weighings.
    for (size_t i = 0; i < weights.size();) {
        size_t end = i;
        double sum = 0.0;
        while (end < weights.size() && weights[end].day == weights[i].day)
            sum += weights[end++].kg;
        result.points.push_back({weights[i].day, sum / double(end - i), 0.0});
        i = end;
    }
    for (size_t i = 0; i < result.points.size(); ++i) {
        WeightTrendPoint& point = result.points[i];
        if (i == 0) {
            point.trend = point.weight;
            continue;
        }
        const WeightTrendPoint& before = result.points[i - 1];
        const int gap = point.day - before.day;
        const double share = 1.0 - std::pow(1.0 - smoothing, gap);
        point.trend = before.trend + share * (point.weight - before.trend);
    }
    if (const std::optional<double> slope = RegressionSlope(result.points))
        result.kgPerWeek = *slope * 7.0;
    return result;
}

GoalProjection ProjectGoal(double currentKg, const QDate& today,
                           const std::optional<double>& kgPerWeek, double goalKg) {
    constexpr double kAtGoalKg = 0.1;
    constexpr double kSlowestRate = 0.01;
    constexpr double kLongestDays = 20 * 365.25;
    if (goalKg <= 0.0 || !kgPerWeek)
        return {GoalProjection::Kind::NoGoal, {}};
    if (std::abs(currentKg - goalKg) <= kAtGoalKg)
        return {GoalProjection::Kind::Reached, {}};
    if (std::abs(*kgPerWeek) < kSlowestRate)
        return {GoalProjection::Kind::NotAtThisRate, {}};
    const double days = (goalKg - currentKg) / (*kgPerWeek / 7.0);
    if (days <= 0.0 || days > kLongestDays)
        return {GoalProjection::Kind::NotAtThisRate, {}};
    // A day and a tiny bit is two days, but the rounding error of the division is none.
    return {GoalProjection::Kind::OnDate, today.addDays(qint64(std::ceil(days - 1e-9)))};
}

QString ProjectionText(const GoalProjection& projection) {
    switch (projection.kind) {
    case GoalProjection::Kind::Reached:
        return QStringLiteral("reached");
    case GoalProjection::Kind::OnDate:
        return projection.date.toString(QStringLiteral("d MMM yyyy"));
    case GoalProjection::Kind::NotAtThisRate:
        return QCoreApplication::translate("TrendStats", "not at this rate");
    case GoalProjection::Kind::NoGoal:
        break;
    }
    return QCoreApplication::translate("TrendStats", "no goal set");
}

double MaintenanceNeed(const CUserProfile& profile, const QDate& today) {
    CUserProfile keeping = profile;
    keeping.SetWeeklyRate(0.0);
    return keeping.DailyEnergyNeed(today);
}

EnergyBalance ComputeEnergyBalance(const TrendLog& log, double needKcal, const WeightTrend& trend) {
    EnergyBalance balance;
    const size_t count = size_t(log.DayCount());
    balance.eaten.resize(count);
    balance.burned.resize(count);
    balance.net.resize(count);
    double eaten = 0.0;
    double burned = 0.0;
    for (size_t day = 0; day < count; ++day) {
        const bool dietDay = log.dietLogged[day] != 0;
        if (dietDay || log.exerciseLogged[day])
            balance.burned[day] = log.burned[day];
        if (!dietDay)
            continue;
        const double kcal = log.intake[day][NutrientIndex::Energy];
        balance.eaten[day] = kcal;
        balance.net[day] = kcal - log.burned[day];
        eaten += kcal;
        burned += log.burned[day];
        ++balance.days;
    }
    balance.meanEaten = Mean(eaten, balance.days);
    balance.meanBurned = Mean(burned, balance.days);
    balance.meanNet = balance.meanEaten - balance.meanBurned;
    if (balance.days == 0)
        return balance;
    balance.meanDeficit = needKcal + balance.meanBurned - balance.meanEaten;
    const auto span = LoggedSpan(log);
    balance.spanDays = span->second - span->first + 1;
    balance.impliedKg = -balance.meanDeficit * balance.spanDays / TrendKcalPerKg;
    if (trend.kgPerWeek)
        balance.measuredKg = *trend.kgPerWeek / 7.0 * balance.spanDays;
    return balance;
}

ExpenditureEstimate EstimateExpenditure(const TrendLog& log, const WeightTrend& trend) {
    ExpenditureEstimate estimate;
    double eaten = 0.0;
    for (int day = 0; day < log.DayCount(); ++day) {
        if (!log.dietLogged[size_t(day)])
            continue;
        eaten += log.intake[size_t(day)][NutrientIndex::Energy];
        ++estimate.days;
    }
    estimate.meanIntake = Mean(eaten, estimate.days);
    if (!trend.points.empty())
        estimate.weighedSpan = trend.points.back().day - trend.points.front().day;
    if (estimate.days < MinExpenditureDays) {
        estimate.reason =
            QCoreApplication::translate("TrendStats",
                                        "It needs diet entries on %1 days of the range at least.")
                .arg(MinExpenditureDays);
        return estimate;
    }
    if (!trend.kgPerWeek || estimate.weighedSpan < MinExpenditureDays) {
        estimate.reason =
            QCoreApplication::translate("TrendStats",
                                        "It needs weighings at least %1 days apart in the range.")
                .arg(MinExpenditureDays);
        return estimate;
    }
    estimate.kgPerWeek = *trend.kgPerWeek;
    estimate.kcalPerDay = estimate.meanIntake - estimate.kgPerWeek / 7.0 * TrendKcalPerKg;
    estimate.valid = true;
    return estimate;
}

std::vector<NutrientGap> NutrientGaps(const TrendLog& log, const std::vector<int>& nutrients,
                                      const NutrientAmounts& targets) {
    std::vector<NutrientGap> gaps;
    int days = 0;
    NutrientAmounts sums{};
    for (int day = 0; day < log.DayCount(); ++day) {
        if (!log.dietLogged[size_t(day)])
            continue;
        ++days;
        for (size_t i = 0; i < sums.size(); ++i)
            sums[i] += log.intake[size_t(day)][i];
    }
    if (days == 0)
        return gaps;
    for (int nutrient : nutrients) {
        if (!IsValidNutrientIndex(nutrient))
            continue;
        NutrientGap gap;
        gap.nutrient = nutrient;
        gap.mean = sums[size_t(nutrient)] / days;
        gap.target = targets[size_t(nutrient)];
        if (gap.target > NoTargetLimit)
            gap.percent = 100.0 * gap.mean / gap.target;
        gaps.push_back(gap);
    }
    std::stable_sort(gaps.begin(), gaps.end(), [](const NutrientGap& a, const NutrientGap& b) {
        if (a.percent.has_value() != b.percent.has_value())
            return a.percent.has_value();
        return a.percent && *a.percent < *b.percent;
    });
    return gaps;
}

std::vector<RankedFood> TopFoods(const TrendLog& log, int nutrient, int count) {
    std::vector<RankedFood> ranked;
    if (!IsValidNutrientIndex(nutrient) || count <= 0)
        return ranked;
    double total = 0.0;
    for (const FoodContribution& food : log.foods) {
        const double amount = food.amounts[size_t(nutrient)];
        total += amount;
        if (amount > 0.0)
            ranked.push_back({food.name, amount, 0.0});
    }
    const size_t kept = std::min(ranked.size(), size_t(count));
    std::partial_sort(ranked.begin(), ranked.begin() + qsizetype(kept), ranked.end(),
                      [](const RankedFood& a, const RankedFood& b) {
                          return a.amount > b.amount || (a.amount == b.amount && a.name < b.name);
                      });
    ranked.resize(kept);
    for (RankedFood& food : ranked)
        food.share = total > 0.0 ? food.amount / total : 0.0;
    return ranked;
}

std::vector<RankedFood> RichestFoods(const std::vector<TableFood>& foods, int nutrient, int count) {
    std::vector<RankedFood> ranked;
    if (!IsValidNutrientIndex(nutrient) || nutrient == NutrientIndex::Energy || count <= 0)
        return ranked;
    constexpr double kLeastKcal = 1.0;
    for (const TableFood& food : foods) {
        const double kcal = food.values[NutrientIndex::Energy];
        const double amount = food.values[size_t(nutrient)];
        if (kcal >= kLeastKcal && amount > 0.0)
            ranked.push_back({food.name, 100.0 * amount / kcal, 0.0});
    }
    const size_t kept = std::min(ranked.size(), size_t(count));
    std::partial_sort(ranked.begin(), ranked.begin() + qsizetype(kept), ranked.end(),
                      [](const RankedFood& a, const RankedFood& b) {
                          return a.amount > b.amount || (a.amount == b.amount && a.name < b.name);
                      });
    ranked.resize(kept);
    return ranked;
}
