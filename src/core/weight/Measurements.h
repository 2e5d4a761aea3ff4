#pragma once
// The body measurements a weight entry keeps after its weight, described slot by slot in one
// table: what each is called, the unit it is kept in and whether the user enters it. The edit
// dialog, the weight list and the report walk this table instead of knowing the slots.

#include "core/db/RecordLayouts.h"

#include <QString>
#include <array>

// The measurement slots of an entry. A zero value means nothing was measured.
namespace MeasurementSlot {
enum Value : int {
    Chest = 0,
    Waist,
    Hips,
    Bicep,
    Forearm,
    Thigh,
    Calf,
    BodyFat,
    User1, // User1..User5 are not edited and stay 0
    User2,
    User3,
    User4,
    User5,
};
} // namespace MeasurementSlot
inline constexpr int MeasurementSlotCount = Layout::MeasurementCount;

inline constexpr bool IsValidMeasurementSlot(int slot) {
    return slot >= 0 && slot < MeasurementSlotCount;
}

enum class MeasurementUnit {
    Length,  // kept in centimetres; shown and typed in centimetres or inches
    Percent, // kept as typed
    None,    // never shown, so it has no unit
};

struct MeasurementInfo {
    // The column name. A length's ends in a blank, after which the views put the unit;
    // the others carry their unit in the name.
    const char* name;
    const char* caption;   // the label of its field in the edit dialog
    const char* fieldName; // the object name of that field
    MeasurementUnit unit;
    // Entered in the edit dialog and shown in the weight list and the report.
    bool edited;
};

inline constexpr std::array<MeasurementInfo, MeasurementSlotCount> MeasurementTable = {{
    {"Chest ", QT_TRANSLATE_NOOP("CWeightEditDlg", "Chest:"), "chestEdit", MeasurementUnit::Length,
     true},
    {"Waist ", QT_TRANSLATE_NOOP("CWeightEditDlg", "Waist:"), "waistEdit", MeasurementUnit::Length,
     true},
    {"Hips ", QT_TRANSLATE_NOOP("CWeightEditDlg", "Hips:"), "hipsEdit", MeasurementUnit::Length,
     true},
    {"Bicep ", QT_TRANSLATE_NOOP("CWeightEditDlg", "Bicep:"), "bicepEdit", MeasurementUnit::Length,
     true},
    {"Forearm ", QT_TRANSLATE_NOOP("CWeightEditDlg", "Forearm:"), "forearmEdit",
     MeasurementUnit::Length, true},
    {"Thigh ", QT_TRANSLATE_NOOP("CWeightEditDlg", "Thigh:"), "thighEdit", MeasurementUnit::Length,
     true},
    {"Calf ", QT_TRANSLATE_NOOP("CWeightEditDlg", "Calf:"), "calfEdit", MeasurementUnit::Length,
     true},
    {"Body fat(%)", QT_TRANSLATE_NOOP("CWeightEditDlg", "B.Fat:"), "bodyFatEdit",
     MeasurementUnit::Percent, true},
    {"User 1", "", "", MeasurementUnit::None, false},
    {"User 2", "", "", MeasurementUnit::None, false},
    {"User 3", "", "", MeasurementUnit::None, false},
    {"User 4", "", "", MeasurementUnit::None, false},
    {"User 5", "", "", MeasurementUnit::None, false},
}};
static_assert(MeasurementTable.size() == size_t(Layout::MeasurementCount));

// What a slot outside 0..12 is, named "Invalid index".
inline constexpr MeasurementInfo InvalidMeasurement = {"Invalid index", "", "",
                                                       MeasurementUnit::None, false};

constexpr const MeasurementInfo& Measurement(int slot) {
    return IsValidMeasurementSlot(slot) ? MeasurementTable[size_t(slot)] : InvalidMeasurement;
}

constexpr int CountEditedMeasurements() {
    int count = 0;
    for (const MeasurementInfo& m : MeasurementTable)
        count += m.edited ? 1 : 0;
    return count;
}
// The edited slots come first: the dialog's field k, and the list column after the weight
// change k, are slot k.
inline constexpr int EditedMeasurementCount = CountEditedMeasurements();

// The slot's name as the table gives it; "Invalid index" outside 0..12.
QString MeasurementSlotName(int slot);
// The slot's list column and report field title: a length's name with `lengthUnit` in
// brackets ("Chest (cm)"), any other slot's name alone.
QString MeasurementTitle(int slot, const QString& lengthUnit);
// The unit shown beside the slot's field: `lengthUnit` for a length, "%" for a percentage,
// nothing otherwise.
QString MeasurementUnitText(int slot, const QString& lengthUnit);

// A stored value in the unit the user sees it in: a length in inches when `inches`, every
// other value as stored.
double MeasurementForDisplay(int slot, double stored, bool inches);
// The other way: a typed value as it is stored (a length typed in inches in centimetres).
double MeasurementFromDisplay(int slot, double shown, bool inches);
