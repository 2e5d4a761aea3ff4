#pragma once
// CDietEntry: one row of a profile's diet log, held in memory while it is shown, edited or
// written. Its values live directly in the 62-property array that the diet database stores.
// An entry keeps its own copy of what it shows: the nutrient amounts are those of the portion
// eaten, computed once when the entry was saved.

#include "core/foods/ItemKind.h"
#include "core/foods/NutrientTable.h"
#include "core/storage/FileTime.h"
#include "core/storage/Property.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The six meals of a day, stored as a signed 32-bit index.
namespace Meal {
enum Value : int {
    Breakfast = 0,
    MorningSnack = 1,
    Lunch = 2,
    AfternoonSnack = 3,
    Dinner = 4,
    EveningSnack = 5,
};
} // namespace Meal
inline constexpr int MealCount = 6;
// No meal filter: what the diet view's "All" tab passes to storage.
inline constexpr int AllMeals = -1;
// The diet view's tab index of "All".
inline constexpr int AllMealsTab = 6;

inline constexpr bool IsValidMeal(int meal) {
    return meal >= 0 && meal < MealCount;
}
// "Breakfast" ... "Evening snack"; the empty text for any other value.
QString MealLabel(int meal);
// The diet view's tab texts: "B", "M", "L", "A", "D", "E" and "All" (tab 6); else empty.
QString MealTabText(int tab);
// The letters that choose the six meals' tabs with Alt, in meal order: each tab's own letter
// in the program's language, or B, M, L, A, D, E when a translation's letters are not six
// different single letters (Alt and one key cannot choose a tab of two letters).
QStringList MealKeyLetters();

class CDietEntry {
public:
    // The diet record layout. It is a file format: numbers and types never change.
    static constexpr int PropertyCount = Layout::DietProps;
    static constexpr int DateTimeProp = 0;     // date-time
    static constexpr int MealProp = 1;         // I4
    static constexpr int ItemKindProp = 2;     // I4
    static constexpr int CategoryNameProp = 3; // text
    static constexpr int NameProp = 4;         // text
    static constexpr int TypeProp = 5;         // text
    // R8, the portion's amount of each NutrientIndex.
    static constexpr int NutrientProp(int index) { return 6 + index; }
    static constexpr int ServingNameProp = 60; // text
    static constexpr int QuantityProp = 61;    // R8

    // Every text holds at most 64 characters; a longer one is kept as its first 60 and "...".
    static constexpr int MaxTextChars = 64;

    // Date and time zero, meal 0, kind 0, empty texts, every amount and the quantity 0.
    CDietEntry();
    virtual ~CDietEntry() = default;
    CDietEntry(const CDietEntry&) = default;
    CDietEntry& operator=(const CDietEntry&) = default;
    CDietEntry(CDietEntry&&) = default;
    CDietEntry& operator=(CDietEntry&&) = default;

    void Clear();

    // The stored date-time ticks (local wall-clock time as entered).
    FileTime GetFileTime() const { return m_props.Time(DateTimeProp); }
    void SetFileTime(FileTime ticks) { m_props.SetTime(DateTimeProp, ticks); }
    QDateTime GetDateTime() const { return FileTimeToDateTime(GetFileTime()); }
    QDate GetDate() const { return FileTimeDate(GetFileTime()); }
    QTime GetTime() const { return FileTimeTime(GetFileTime()); }
    // To the second. An invalid date stores date and time zero.
    void SetDateTime(int year, int month, int day, int hour, int minute, int second);
    void SetDateTime(const QDate& date, const QTime& time);

    qint32 GetMeal() const { return m_props.I4(MealProp); }
    void SetMeal(qint32 meal) { m_props.SetI4(MealProp, meal); }
    qint32 GetItemKind() const { return m_props.I4(ItemKindProp); }
    void SetItemKind(qint32 kind) { m_props.SetI4(ItemKindProp, kind); }
    const QString& GetCategoryName() const { return m_props.Text(CategoryNameProp); }
    void SetCategoryName(const QString& name);
    const QString& GetName() const { return m_props.Text(NameProp); }
    void SetName(const QString& name);
    const QString& GetType() const { return m_props.Text(TypeProp); }
    void SetType(const QString& type);

    // An index outside 0..53 never touches the entry: the getter gives 0 and, through `ok`,
    // false; the setter gives false. Telling the user is left to the caller.
    double GetNutrientValue(int index, bool* ok = nullptr) const;
    bool SetNutrientValue(int index, double value);

    const QString& GetServingName() const { return m_props.Text(ServingNameProp); }
    void SetServingName(const QString& name);
    double GetQuantity() const { return m_props.R8(QuantityProp); }
    void SetQuantity(double quantity) { m_props.SetR8(QuantityProp, quantity); }

    // The record as stored.
    const CPropertyArray& Properties() const { return m_props; }
    // Takes the values of a diet record, cutting texts to their limit. A record of another
    // property count leaves the entry unchanged and gives false; a property of another type
    // is taken as zero.
    bool SetProperties(const CPropertyArray& props);

    bool operator==(const CDietEntry& other) const { return m_props == other.m_props; }

private:
    CPropertyArray m_props;
};
