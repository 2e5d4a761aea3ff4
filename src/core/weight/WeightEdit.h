#pragma once
// What the weight edit dialog shows and reads back, as functions on the entry and the
// profile's units, so that the dialog only binds its fields to them and a test can run them
// without a window.

#include "core/profile/UserProfile.h"
#include "core/weight/WeightEntry.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>

// The dialog edits the EditedMeasurementCount measurements (Measurements.h), field k slot k:
// the first half in its left column, the rest in its right one.

// The lightest and heaviest weight the dialog accepts, in kilograms.
inline constexpr double MinEntryWeightKg = 1.0;
inline constexpr double MaxEntryWeightKg = 1000.0;
inline constexpr const char* WrongWeightMessage =
    QT_TRANSLATE_NOOP("WeightEdit", "Please enter correct weight.");

// The texts of the dialog's fields.
struct WeightEditFields {
    QDate date;
    QTime time;
    QString weight;     // kilograms, pounds or whole stones
    QString weightUnit; // "kg", "lb" or "st"
    QString pounds;     // the remaining pounds; empty unless stones and pounds
    QString poundsUnit; // "lb" with stones and pounds
    bool twoWeightFields = false;
    std::array<QString, EditedMeasurementCount> measurements; // zero is empty
    QString lengthUnit;                                       // "cm" or "in"
};

// The fields for `entry` in the profile's units and decimal places. A zero weight is shown as
// a number; a measurement within 0.0001 of zero as empty text.
WeightEditFields WeightEditFieldsFor(const CWeightEntry& entry, const CUserProfile& profile);

// Takes the fields back into `entry`: the date and time, then the weight in kilograms. A
// weight outside 1..1000 kg (also empty or unreadable text) gives false and
// `WrongWeightMessage`, leaving the measurements unread. Otherwise the measurements are
// stored in centimetres (typed inches x 2.54), body fat as typed, empty or unreadable text
// as 0.
bool ReadWeightEditFields(const WeightEditFields& fields, const CUserProfile& profile,
                          CWeightEntry& entry, QString* message);
