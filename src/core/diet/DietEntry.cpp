#include "core/diet/DietEntry.h"

#include <QCoreApplication>

#include <vector>

namespace {

static_assert(CDietEntry::NutrientProp(NutrientCount - 1) + 1 == CDietEntry::ServingNameProp);
static_assert(CDietEntry::QuantityProp + 1 == CDietEntry::PropertyCount);

const int kTextProps[] = {CDietEntry::CategoryNameProp, CDietEntry::NameProp, CDietEntry::TypeProp,
                          CDietEntry::ServingNameProp};
} // namespace

QString MealLabel(int meal) {
    static const char* const labels[MealCount] = {
        QT_TRANSLATE_NOOP("CDietEntry", "Breakfast"),
        QT_TRANSLATE_NOOP("CDietEntry", "Morning snack"),
        QT_TRANSLATE_NOOP("CDietEntry", "Lunch"),
        QT_TRANSLATE_NOOP("CDietEntry", "Afternoon snack"),
        QT_TRANSLATE_NOOP("CDietEntry", "Dinner"),
        QT_TRANSLATE_NOOP("CDietEntry", "Evening snack")};
    return IsValidMeal(meal) ? QCoreApplication::translate("CDietEntry", labels[meal]) : QString();
}

QString MealTabText(int tab) {
    static const char* const tabs[MealCount + 1] = {
        // The first letters of the meals' names, as short as the tabs are narrow.
        QT_TRANSLATE_NOOP("CDietEntry", "B"),  QT_TRANSLATE_NOOP("CDietEntry", "M"),
        QT_TRANSLATE_NOOP("CDietEntry", "L"),  QT_TRANSLATE_NOOP("CDietEntry", "A"),
        QT_TRANSLATE_NOOP("CDietEntry", "D"),  QT_TRANSLATE_NOOP("CDietEntry", "E"),
        QT_TRANSLATE_NOOP("CDietEntry", "All")};
    return tab >= 0 && tab <= AllMealsTab ? QCoreApplication::translate("CDietEntry", tabs[tab])
                                          : QString();
}

QStringList MealKeyLetters() {
    QStringList letters;
    for (int tab = 0; tab < MealCount; ++tab) {
        const QString letter = MealTabText(tab).toUpper();
        if (letter.size() != 1 || !letter.at(0).isLetter() || letters.contains(letter))
            return {QStringLiteral("B"), QStringLiteral("M"), QStringLiteral("L"),
                    QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("E")};
        letters << letter;
    }
    return letters;
}

CDietEntry::CDietEntry() : m_props(RecordLayout(DbId::Diet)) {}

void CDietEntry::Clear() {
    m_props.ZeroValues();
}

void CDietEntry::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

void CDietEntry::SetDateTime(const QDate& date, const QTime& time) {
    // Only whole seconds are kept, as the pickers give them.
    const QTime seconds =
        time.isValid() ? QTime(time.hour(), time.minute(), time.second()) : QTime(0, 0);
    SetFileTime(date.isValid() ? FileTimeFrom(date, seconds) : 0);
}

void CDietEntry::SetCategoryName(const QString& name) {
    m_props.SetText(CategoryNameProp, FitText64(name));
}

void CDietEntry::SetName(const QString& name) {
    m_props.SetText(NameProp, FitText64(name));
}

void CDietEntry::SetType(const QString& type) {
    m_props.SetText(TypeProp, FitText64(type));
}

void CDietEntry::SetServingName(const QString& name) {
    m_props.SetText(ServingNameProp, FitText64(name));
}

double CDietEntry::GetNutrientValue(int index, bool* ok) const {
    const bool valid = IsValidNutrientIndex(index);
    if (ok)
        *ok = valid;
    return valid ? m_props.R8(NutrientProp(index)) : 0.0;
}

bool CDietEntry::SetNutrientValue(int index, double value) {
    if (!IsValidNutrientIndex(index))
        return false;
    m_props.SetR8(NutrientProp(index), value);
    return true;
}

bool CDietEntry::SetProperties(const CPropertyArray& props) {
    if (props.Count() != PropertyCount)
        return false;
    m_props.ZeroValues();
    m_props.CopyValuesFrom(props);
    for (int prop : kTextProps)
        m_props.SetText(prop, FitText64(m_props.Text(prop)));
    return true;
}
