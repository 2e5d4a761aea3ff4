/*
 * Turns a locale's short date format into picker letters by text replacement, then scans the
 * result letter by letter into a Qt display format.
 */
#include "shell/DatePickerFormat.h"

QString DatePickerFormat(const QString& shortDateFormat) {
    QString format = shortDateFormat;
    // Shortening first keeps a month that already has two digits from growing to "MMM/" in the
    // next step.
    format.replace(QStringLiteral("MM/"), QStringLiteral("M/"));
    format.replace(QStringLiteral("M/"), QStringLiteral("MM/"));
    format.replace(QStringLiteral("/d/"), QStringLiteral("/dd/"));
    // A four-letter year becomes six letters here, which the run count in DatePickerQtFormat
    // brings back to "yyyy".
    format.replace(QStringLiteral("yy"), QStringLiteral("yyy"));
    return format;
}

QString DatePickerQtFormat(const QString& pickerFormat) {
    QString result;
    result.reserve(pickerFormat.size() + 2);
    const qsizetype n = pickerFormat.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = pickerFormat.at(i);
        if (c == QLatin1Char('\'')) {
            // Quoted text runs to the next quote (or the end) and is copied as it stands.
            const qsizetype end = pickerFormat.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? n : end + 1;
            // The quotes are copied too, so letters inside them are never taken for a year.
            result += pickerFormat.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char('y')) {
            qsizetype run = 0;
            while (i + run < n && pickerFormat.at(i + run) == QLatin1Char('y'))
                ++run;
            result += run >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy");
            i += run;
            continue;
        }
        result += c;
        ++i;
    }
    return result;
}

QString DatePickerDisplayFormat(const QLocale& locale) {
    return DatePickerQtFormat(DatePickerFormat(locale.dateFormat(QLocale::ShortFormat)));
}
