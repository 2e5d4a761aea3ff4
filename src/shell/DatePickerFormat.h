#pragma once
// The display format of every date picker: the locale's short date format with months and
// days in two digits and the year in full.

#include <QLocale>
#include <QString>

// The picker rules on a short date format written in picker letters (d, M, y, where "yyy"
// is the year in full): every "MM/" becomes "M/", then every "M/" becomes "MM/",
// every "/d/" becomes "/dd/" and every "yy" becomes "yyy". "d/M/yy" gives "d/MM/yyy".
QString DatePickerFormat(const QString& shortDateFormat);

// A format in picker letters written in Qt's (QDateEdit::setDisplayFormat). A run
// of three or more "y" is the year in full ("yyyy"), one or two the last two digits ("yy");
// day and month letters mean the same in both and pass unchanged, as does quoted text.
QString DatePickerQtFormat(const QString& pickerFormat);

// The QDateEdit display format for a locale: its short date format (Qt's letters, which
// read the same as picker letters for d, M and yy) through both functions above. A format
// whose year already has four letters keeps a four-letter year; month names stay names.
QString DatePickerDisplayFormat(const QLocale& locale = QLocale::system());
