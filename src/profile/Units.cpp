#include "profile/Units.h"

#include <QLocale>
#include <QtGlobal>
#include <cmath>
#include <iterator>
#include <limits>

QString FormatNumber(double value, bool blankZero, int decimals) {
    // The stored decimal places come from a file; anything outside 0..4 would ask for
    // an absurd (or, negative, a default) precision.
    const int d = qBound(MinDecimalPlaces, decimals, MaxDecimalPlaces);
    if (value >= -0.0001 && value <= 0.0001) {
        if (blankZero)
            return QString();
        value = 0.0;
    }
    // Fixed notation in a field of d + 7 that is then trimmed: the padding never survives,
    // so the plain fixed text is the result. Qt's conversion ignores the C locale, so the
    // point is always '.'.
    return QString::number(value, 'f', d);
}

CNumberFormatter::CNumberFormatter(int decimals)
    : m_decimals(qBound(MinDecimalPlaces, decimals, MaxDecimalPlaces)) {}

namespace {

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Length of the number at `start`: [sign]digits[.digits][e[sign]digits], with at least one
// digit in the mantissa; 0 when there is none.
int NumberPrefixLength(const QString& text, int start, bool allowFraction) {
    int i = start;
    const int n = int(text.size());
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (!allowFraction)
        return digits ? i - start : 0;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (!digits)
        return 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        if (j < n && IsDigit(text[j])) {
            while (j < n && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - start;
}

int SkipBlanks(const QString& text) {
    int i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}

} // namespace

double ReadNumberText(const QString& text) {
    const int start = SkipBlanks(text);
    const int len = NumberPrefixLength(text, start, true);
    if (!len)
        return 0.0;
    bool ok = false;
    // toDouble reads the C form whatever the locale; the prefix scan has already taken
    // the only form we accept (no "inf", "nan" or hexadecimal).
    const double value = text.mid(start, len).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

int ReadIntegerText(const QString& text) {
    const int start = SkipBlanks(text);
    const int len = NumberPrefixLength(text, start, false);
    if (!len)
        return 0;
    bool ok = false;
    const double value = text.mid(start, len).toDouble(&ok);
    return ok ? TruncateToInt(value) : 0;
}

int TruncateToInt(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

namespace {

struct UnitNames {
    const char* plural;
    const char* singular;
    const char* shortName;
};

const UnitNames kHeightNames[] = {
    {"Inches", "Inch", "in"},
    {"Centimeters", "Centimeter", "cm"},
    {"Feets", "Feet", "ft"},
};

const UnitNames kWeightNames[] = {
    {"Pounds", "Pound", "lb"},
    {"Kilograms", "Kilogram", "kg"},
    {"Stones", "Stone", "st"},
    {"st,lb", "st,lb", "st,lb"},
};

const char* const kEnergyNames[] = {"kcal", "kJ"};

template <size_t N>
QString PickName(const UnitNames (&table)[N], int index, bool shortForm, bool plural) {
    if (index < 0 || index >= int(N))
        return QString();
    const UnitNames& names = table[index];
    if (shortForm)
        return QString::fromLatin1(names.shortName);
    return QString::fromLatin1(plural ? names.plural : names.singular);
}

} // namespace

QString HeightUnitName(int index, bool shortForm, bool plural) {
    return PickName(kHeightNames, index, shortForm, plural);
}

QString WeightUnitName(int index, bool shortForm, bool plural) {
    return PickName(kWeightNames, index, shortForm, plural);
}

QString EnergyUnitName(int unit, bool, bool) {
    if (unit < 0 || unit >= int(std::size(kEnergyNames)))
        return QString();
    return QString::fromLatin1(kEnergyNames[unit]);
}

DefaultUnits DefaultUnitsFor(const QLocale& locale) {
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Liberia:
    case QLocale::Myanmar:
        return {HeightFeetInches, WeightPounds};
    default:
        return {HeightCentimeters, WeightKilograms};
    }
}
