#include "core/exercise/ExercisesGraphLayout.h"

#include "core/exercise/ExerciseLog.h"
#include "core/foods/Units.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A rectangle given by its left-top corner and its right-bottom corner, both ends of the
// right and bottom edges outside it.
QRect RectFromTo(int left, int top, int right, int bottom) {
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

// A day value as the graph shows it: kcal, or kJ rounded.
double Shown(double kcal, int energyUnit) {
    return energyUnit == EnergyKj ? KcalToKj(kcal) + 0.5 : kcal;
}

} // namespace

ExercisesWeek LoadExercisesWeek(const CExerciseLog& exercises, const DayEnergyIntake& intake,
                                const QDate& last, double dailyTargetKcal) {
    ExercisesWeek week;
    for (int k = 0; k < GraphDays; ++k) {
        ExercisesGraphDay& day = week[size_t(k)];
        day.date = last.addDays(k - (GraphDays - 1));
        day.burned = exercises.GetDayEnergyBurned(day.date);
        day.surplus = intake(day.date) - dailyTargetKcal;
    }
    return week;
}

QString ExercisesGraphTitle(double burnedKcal, double surplusKcal, int energyUnit) {
    const double burned = Shown(burnedKcal, energyUnit);
    const double surplus = Shown(surplusKcal, energyUnit);
    // Nothing eaten above the target has no share to give: 0%.
    int percent = surplus != 0.0 ? TruncateToInt(burned / surplus * 100.0) : 0;
    if (percent < 0)
        percent = 0;
    return QCoreApplication::translate("ExercisesGraphLayout", "Total energy burned: %1/%2/%3%")
        .arg(TruncateToInt(burned))
        .arg(TruncateToInt(surplus))
        .arg(percent);
}

double ExercisesScaleMax(const ExercisesWeek& week, double dailyTargetKcal, int energyUnit) {
    double m = 0.0;
    for (const ExercisesGraphDay& day : week)
        m = std::max({m, day.burned, day.surplus});
    if (m < 0.1)
        m = dailyTargetKcal;
    if (energyUnit == EnergyKj)
        m = KcalToKj(m) + 0.5;
    if (m > 100)
        m = (TruncateToInt(m) / 100 + 1) * 100.0;
    else if (m > 10)
        m = (TruncateToInt(m) / 10 + 1) * 10.0;
    return m;
}

QString GraphWeekdayName(const QDate& date) {
    static const char* const names[] = {QT_TRANSLATE_NOOP("ExercisesGraphLayout", "Mon"),
                                        QT_TRANSLATE_NOOP("ExercisesGraphLayout", "Tue"),
                                        QT_TRANSLATE_NOOP("ExercisesGraphLayout", "Wed"),
                                        QT_TRANSLATE_NOOP("ExercisesGraphLayout", "Thu"),
                                        QT_TRANSLATE_NOOP("ExercisesGraphLayout", "Fri"),
                                        QT_TRANSLATE_NOOP("ExercisesGraphLayout", "Sat"),
                                        QT_TRANSLATE_NOOP("ExercisesGraphLayout", "Sun")};
    const int day = date.dayOfWeek();
    return day >= 1 && day <= 7
               ? QCoreApplication::translate("ExercisesGraphLayout", names[day - 1])
               : QString();
}

ExercisesGraphGeometry ComputeExercisesGraph(const ExercisesWeek& week, double dailyTargetKcal,
                                             int energyUnit, int width, int height, int textHeight,
                                             const std::function<int(const QString&)>& textWidth) {
    ExercisesGraphGeometry g;
    const int w = width;
    const int h = textHeight;
    const int H = height;
    g.width = w;
    g.height = H;
    const ExercisesGraphDay& shown = week[GraphDays - 1];
    g.title = ExercisesGraphTitle(shown.burned, shown.surplus, energyUnit);
    g.titleRect = RectFromTo(1, 1, w, h + 1);
    g.chart = 4 * h < H;
    if (!g.chart)
        return g;

    const double m = ExercisesScaleMax(week, dailyTargetKcal, energyUnit);
    g.scaleMax = m;
    g.margin = textWidth(QString::number(TruncateToInt(m))) + 4;
    g.step = (w - g.margin) / double(GraphDays);
    g.dottedTop = h + 2;
    g.titleSeparator = QLine(0, h + 2, w, h + 2);
    g.daySeparator = QLine(g.margin, 3 * h + 2, w, 3 * h + 2);
    const int top = 3 * h + 2;
    g.chartTop = top;

    // A scale of 0 (no target and nothing logged) draws no bars rather than dividing by it.
    const double scale = m > 0 ? (H - top - 3) / m : 0.0;
    // Positions are computed from their index, not summed, so the last one lands exactly.
    auto columnX = [&](int k) { return g.margin + k * double(w - g.margin) / GraphDays; };
    for (int k = 0; k < GraphDays && columnX(k) + 1 < w; ++k) {
        const double x = columnX(k);
        const ExercisesGraphDay& day = week[size_t(k)];
        ExercisesGraphColumn column;
        column.date = day.date;
        const int left = TruncateToInt(x);
        const int right = TruncateToInt(columnX(k + 1));
        column.lineX = left;
        column.labelRect = RectFromTo(left + 1, h + 3, right - 1, 3 * h + 1);
        column.dayText = QString::number(day.date.day());
        column.weekdayText = GraphWeekdayName(day.date);
        column.weekend = day.date.dayOfWeek() >= 6;
        const double burned = Shown(day.burned, energyUnit);
        const double surplus = Shown(day.surplus, energyUnit);
        column.bar = RectFromTo(left + 3, H - 1 - TruncateToInt(scale * burned), right - 2, H - 1);
        if (scale * surplus > 1) {
            const int y = TruncateToInt(scale * surplus);
            column.mark = RectFromTo(left + 3, H - y - 2, right - 2, H - y);
        }
        g.columns.push_back(column);
    }

    const int rows = (H - top) / 18 + 1;
    const double rowHeight = (H - top) / double(rows);
    const double valueStep = m / rows;
    for (int row = 0;; ++row) {
        const double y = top + double(row) * (H - top) / rows;
        if (y > H)
            break;
        ExercisesGraphGridRow grid;
        grid.y = TruncateToInt(y);
        grid.label = QString::number(TruncateToInt(m - row * valueStep));
        grid.labelRect =
            RectFromTo(0, TruncateToInt(y - rowHeight + 1), g.margin - 2, TruncateToInt(y));
        g.gridRows.push_back(grid);
    }
    return g;
}
