#pragma once
#include "core/db/RecordLayouts.h"
// The nutrient table: the 54 nutrient slots every food, menu and recipe row, diet entry and
// target carries, in one fixed order, with their default display names and short names,
// and the energy unit rule (energy is always stored in kcal).

#include <QString>

// The number of nutrient slots every food, menu and recipe row, diet entry and target holds.
inline constexpr int NutrientCount = Layout::NutrientCount;
// Slots 0..33 are the fixed nutrients; 34..53 are the twenty the user names.
inline constexpr int StandardNutrientCount = 34;
inline constexpr int UserNutrientCount = NutrientCount - StandardNutrientCount;

// The slots by name. The enumerators convert to int, so NutrientIndex::Energy can be given
// wherever a nutrient index is taken; the namespace keeps the short names out of the
// global scope.
namespace NutrientIndex {
enum Slot : int {
    Energy = 0,
    Protein,
    TotalLipid,
    Carbohydrate,
    TotalDietaryFiber,
    Alcohol,
    Sugar,
    Ash,
    Water,
    Calcium,
    Iron,
    Magnesium,
    Phosphorus,
    Potassium,
    Sodium,
    Zinc,
    Copper,
    Manganese,
    Selenium,
    VitaminC,
    Thiamin,
    Riboflavin,
    Niacin,
    PantothenicAcid,
    VitaminB6,
    Folate,
    VitaminB12,
    VitaminA,
    VitaminE,
    VitaminD,
    SaturatedFattyAcid,
    MonounsaturatedFattyAcids,
    PolyunsaturatedFattyAcids,
    Cholesterol,
    UserDefined1,
    UserDefined2,
    UserDefined3,
    UserDefined4,
    UserDefined5,
    UserDefined6,
    UserDefined7,
    UserDefined8,
    UserDefined9,
    UserDefined10,
    UserDefined11,
    UserDefined12,
    UserDefined13,
    UserDefined14,
    UserDefined15,
    UserDefined16,
    UserDefined17,
    UserDefined18,
    UserDefined19,
    UserDefined20,
};
static_assert(UserDefined20 + 1 == NutrientCount);
static_assert(UserDefined1 == StandardNutrientCount);
} // namespace NutrientIndex

inline constexpr bool IsValidNutrientIndex(int index) {
    return index >= 0 && index < NutrientCount;
}
// Only these slots take names chosen by the user.
inline constexpr bool IsUserDefinedNutrient(int index) {
    return index >= StandardNutrientCount && index < NutrientCount;
}

// The default display name of a slot (what the nutrient names store is rebuilt from).
// Slot 0 is "Energy "; its stored name gets the unit word appended (EnergyDisplayName).
// An empty text outside 0..53.
QString DefaultNutrientName(int index);
// The same name in English, as a volume stores it and files name it: the volume and its
// files read the same whatever language the program spoke when they were written.
QString StoredNutrientName(int index);
// The fixed short name of slots 0..33; an empty text for any other index (the short name
// of a user-defined slot is its current display name, which the names store knows).
QString StandardShortName(int index);
// What a short name lookup gives for an index outside 0..53.
inline constexpr const char* InvalidNutrientIndexText =
    QT_TRANSLATE_NOOP("CNutrientNamesStore", "Invalid index");

// Energy units of the profile.
inline constexpr int EnergyUnitKcal = 0;
inline constexpr int EnergyUnitKj = 1;
inline constexpr double KjPerKcal = 4.18;
// 1 / 4.18, the factor a value typed in kJ is stored with.
inline constexpr double KcalPerKj = 0.23923444976076558;

// "kcal" or "kJ" (any unit other than kJ is kcal).
QString EnergyUnitWord(int energyUnit);
// The display name of slot 0 for a unit word: "Energy (kcal)", "Energy (kJ)".
QString EnergyDisplayName(const QString& unitWord);
// The same in English, as stored and written to files.
QString StoredEnergyName(const QString& unitWord);

// A stored value of slot `index` as shown in `energyUnit`: energy in kJ is x 4.18, every
// other slot as stored.
double DisplayedNutrientValue(int index, double stored, int energyUnit);
// A value typed for slot `index` in `energyUnit` as it is stored: energy typed in kJ is
// x 0.23923444976076558, every other slot as typed.
double StoredNutrientValue(int index, double typed, int energyUnit);

// The range of a nutrient value typed in a dialog (an amount, a value per 100 g or a daily
// target, in the unit shown): no amount is negative, and no food holds more than a million
// of any unit, so a wild number cannot make totals infinite.
inline constexpr double MinTypedNutrientValue = 0.0;
inline constexpr double MaxTypedNutrientValue = 1000000.0;
// The message for a typed nutrient value out of that range, naming the nutrient by its
// display name: "Please enter correct value for %s.".
QString NutrientValueMessage(const QString& displayName);
