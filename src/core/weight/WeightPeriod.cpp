#include "core/weight/WeightPeriod.h"

#include "core/base/DatePickerFormat.h"

#include <QCoreApplication>
#include <QLocale>

QString WeightPeriodLabel(int period) {
    static const char* const labels[WeightPeriodCount] = {
        QT_TRANSLATE_NOOP("WeightPeriod", "All"),
        QT_TRANSLATE_NOOP("WeightPeriod", "Target"),
        QT_TRANSLATE_NOOP("WeightPeriod", "This week"),
        QT_TRANSLATE_NOOP("WeightPeriod", "One week"),
        QT_TRANSLATE_NOOP("WeightPeriod", "Two weeks"),
        QT_TRANSLATE_NOOP("WeightPeriod", "This month"),
        QT_TRANSLATE_NOOP("WeightPeriod", "One month"),
        QT_TRANSLATE_NOOP("WeightPeriod", "2 months"),
        QT_TRANSLATE_NOOP("WeightPeriod", "3 months"),
        QT_TRANSLATE_NOOP("WeightPeriod", "4 months"),
        QT_TRANSLATE_NOOP("WeightPeriod", "5 months"),
        QT_TRANSLATE_NOOP("WeightPeriod", "6 months"),
        QT_TRANSLATE_NOOP("WeightPeriod", "This year"),
        QT_TRANSLATE_NOOP("WeightPeriod", "One year")};
    if (period < 0 || period >= WeightPeriodCount)
        return QString();
    return QCoreApplication::translate("WeightPeriod", labels[period]);
}

int PeriodDaysInMonth(int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? days[month - 1] : 30;
}

DateRange AllWeightsRange() {
    return {QDate(1900, 1, 1), QDate(2100, 1, 1)};
}

namespace {

// Sunday 1 ... Saturday 7 (Qt counts Monday 1 ... Sunday 7).
int SundayBasedDayOfWeek(const QDate& day) {
    return day.dayOfWeek() % 7 + 1;
}

DateRange DaysEndingOn(const QDate& day, int daysBack) {
    return {day.addDays(-daysBack), day};
}

} // namespace

DateRange WeightPeriodRange(int period, const QDate& day, const QDate& startDate,
                            const QDate& goalDate) {
    switch (period) {
    case PeriodTarget:
        return {startDate, goalDate};
    case PeriodThisWeek: {
        const QDate from = day.addDays(-(SundayBasedDayOfWeek(day) - 1));
        return {from, from.addDays(6)};
    }
    case PeriodOneWeek:
        return DaysEndingOn(day, 6);
    case PeriodTwoWeeks:
        return DaysEndingOn(day, 13);
    case PeriodThisMonth: {
        const QDate from = day.addDays(-(day.day() - 1));
        return {from, from.addDays(PeriodDaysInMonth(day.month()) - 1)};
    }
    case PeriodOneMonth:
        return DaysEndingOn(day, PeriodDaysInMonth(day.month()) - 1);
    case PeriodTwoMonths:
        return DaysEndingOn(day, 61);
    case PeriodThreeMonths:
        return DaysEndingOn(day, 92);
    case PeriodFourMonths:
        return DaysEndingOn(day, 122);
    case PeriodFiveMonths:
        return DaysEndingOn(day, 153);
    case PeriodSixMonths:
        return DaysEndingOn(day, 183);
    case PeriodThisYear:
        return {QDate(day.year(), 1, 1), QDate(day.year(), 12, 31)};
    case PeriodOneYear:
        // Qt moves 29 February of the year before to the 28th; the day after is 1 March.
        return {day.addYears(-1).addDays(1), day};
    default:
        return AllWeightsRange();
    }
}
