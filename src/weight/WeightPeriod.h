#pragma once
// The periods of the weight view and the program's date text. Everything here is plain
// calendar arithmetic on the view's current date, so the view only asks and shows.

#include <QDate>
#include <QDateTime>
#include <QString>

// The period drop-down of the weight view, in list order.
enum WeightPeriod : int {
    PeriodAll = 0,
    PeriodTarget,
    PeriodThisWeek,
    PeriodOneWeek,
    PeriodTwoWeeks,
    PeriodThisMonth,
    PeriodOneMonth,
    PeriodTwoMonths,
    PeriodThreeMonths,
    PeriodFourMonths,
    PeriodFiveMonths,
    PeriodSixMonths,
    PeriodThisYear,
    PeriodOneYear,
};
inline constexpr int WeightPeriodCount = 14;

// "All", "Target", "This week" ... "One year"; the empty text outside 0..13.
QString WeightPeriodLabel(int period);

// The days of a month as the periods count them: February always has 28.
int PeriodDaysInMonth(int month);

// A period's days, both ends included.
struct DateRange {
    QDate from;
    QDate to;
};

// The "All" range: 1 January 1900 to 1 January 2100.
DateRange AllWeightsRange();

// The days of `period` around the current day `day`. "Target" runs from the profile's start
// date to its goal date. An unknown period gives "All". "One year" on 29 February starts on
// 1 March of the year before.
DateRange WeightPeriodRange(int period, const QDate& day, const QDate& startDate,
                            const QDate& goalDate);

// The program's date text: the date part of `when` written in a date picker format (picker
// letters, see DatePickerFormat) with the numbers filled in: every run of three or more "y"
// is the last two digits of the year, "MM" and "dd" the month and day in two digits. For what
// those rules leave open we write a single "d" or "M" as the plain number, "MMM"/"MMMM" as
// the month's short or long name in `locale`, and a run of one or two "y" as two digits too.
// Quoted text is copied without its quotes. 15 March 2006 with "MM/dd/yyy" gives 03/15/06.
QString DateText(const QDateTime& when, const QString& pickerFormat,
                 const QLocale& locale = QLocale::system());
QString DateText(const QDate& date, const QString& pickerFormat,
                 const QLocale& locale = QLocale::system());
// With the picker format of the system locale.
QString DateText(const QDateTime& when);
