#pragma once
// The weight goal and daily targets: everything the targets dialog computes, as functions
// that work on the dialog's copy of the profile, so that the dialog only binds widgets to
// them and a test can run them without an event loop.
//
// The dialog's flow: put the edit texts into the copy (WeightFromEdits, RateFromEdit,
// TargetFromText), call the handler of the change, show the returned texts; at OK call
// AcceptTargets and show its message through the prompt layer.

#include "core/base/Prompt.h"
#include "core/profile/UserProfile.h"

#include <QDate>
#include <QString>
#include <optional>

// --- Diet types ---------------------------------------------------------------------------

enum DietType : int {
    DietVegetarian = 0,
    DietPrudent = 1,
    DietDiabetic = 2,
    DietPyramid = 3,
    DietLowCarbs = 4,
    DietZone = 5,
    DietCustom = 6,
};
inline constexpr int DietTypeCount = 7;

// "80-10-10: vegetarian" ... "00-00-00: custom"; the empty text for an unknown type.
QString DietTypeText(int type);

// Shares of the daily energy for carbohydrate, protein and fat.
struct DietShares {
    double carbohydrate = 0.0;
    double protein = 0.0;
    double fat = 0.0;
};
// The shares of types 0..5; false for the custom type and unknown types.
bool GetDietShares(int type, DietShares& out);

// Sets the energy, carbohydrate, protein, fat, fibre, sugar and saturated fat targets from
// the daily energy and the diet type, and the fixed targets of the minerals, vitamins and
// others; the user-defined nutrients keep theirs. With the custom type (or an unknown one)
// nothing changes and the result is false.
bool RecalculateNutrientTargets(CUserProfile& profile);

// --- Weights, rate and energy in the profile's units --------------------------------------

// The rate drop-down: "0.0", "0.2", ... "3.0" in the unit of the rate label.
inline constexpr int RateChoiceCount = 16;
QString RateChoiceText(int index);
double RateChoiceValue(int index);
// "kg per week:" for kilograms, "lb per week:" otherwise.
QString RateLabelText(int weightUnit);

// The texts of one weight's edits: kilograms and pounds use the first edit only; stones
// and pounds the first for whole stones and the second for the remaining pounds.
struct WeightEditTexts {
    QString first;
    QString firstUnit; // "kg", "lb" or "st"
    QString second;    // empty unless stones and pounds
    QString secondUnit;
    bool twoEdits = false;
};
WeightEditTexts WeightToEdits(double kg, int weightUnit, const CNumberFormatter& format);
// The weight in kilograms from the edits (stones read as a whole number; unreadable text 0).
double WeightFromEdits(const QString& first, const QString& second, int weightUnit);
// The weekly rate in the unit of its label, and back to kilograms per week.
QString RateToEdit(double kgPerWeek, int weightUnit, const CNumberFormatter& format);
double RateFromEdit(const QString& text, int weightUnit);

// Typed weights and rates the dialog takes into its computations: finite, not negative, a
// weight of at most MaxTypedWeightKg and a rate of at most MaxTypedRate in the unit of its
// label. None for anything else: the dialog keeps the text and OK shows the field's message
// (a wild number would otherwise make the energy and every target infinite).
inline constexpr double MaxTypedWeightKg = 1000.0;
inline constexpr double MaxTypedRate = 50.0;
std::optional<double> TypedWeight(const QString& first, const QString& second, int weightUnit);
std::optional<double> TypedRate(const QString& text, int weightUnit);
inline constexpr const char* StartWeightMessage =
    QT_TRANSLATE_NOOP("Targets", "Please enter correct start weight.");
inline constexpr const char* GoalWeightMessage =
    QT_TRANSLATE_NOOP("Targets", "Please enter correct goal weight.");
inline constexpr const char* RateMessage =
    QT_TRANSLATE_NOOP("Targets", "Please enter correct weekly rate.");
inline constexpr const char* DatesMessage =
    QT_TRANSLATE_NOOP("Targets", "Please enter correct start/goal date.");

// --- Refresh and the changes of the targets tab -------------------------------------------

// What the targets tab shows after a change.
struct TargetsTexts {
    QString dailyEnergy; // rounded half up, in the profile's energy unit
    QString energyUnit;  // "kcal" or "kJ"
    QString weeks;       // "%d wks", or empty
};

// Stores the daily energy need into the profile, sets the rate to 0 when the start and goal
// weights are equal, and gives the texts to show.
TargetsTexts RefreshTargets(CUserProfile& profile, const QDate& today = QDate::currentDate());
// The weeks text for the profile's dates, weights and rate; empty for a goal date before
// the start date.
QString WeeksText(const CUserProfile& profile);

// The start date was changed: moves the goal date to where the rate reaches the goal weight.
TargetsTexts TargetsStartDateChanged(CUserProfile& profile,
                                     const QDate& today = QDate::currentDate());
// The goal date was changed: sets the rate that reaches the goal weight on that date and,
// unless the diet type is custom, recalculates the nutrient targets from the new energy.
TargetsTexts TargetsGoalDateChanged(CUserProfile& profile,
                                    const QDate& today = QDate::currentDate());
// A weight or the rate was edited, or a rate or diet type chosen: moves the goal date to
// follow the rate and, unless the diet type is custom, recalculates the nutrient targets.
// A goal date before the start date is one the user typed and OK refuses: it stays as it
// is, so that the refusal names it instead of a date put in its place unseen.
TargetsTexts TargetsGoalChanged(CUserProfile& profile, const QDate& today = QDate::currentDate());

// The goal date for a weight difference and a rate: the start date plus
// (difference / (rate / 7) + 0.05, truncated) days. Meaningful for a rate above 0.01.
QDate GoalDateForRate(const QDate& startDate, double weightDifference, double kgPerWeek);
// Half up to a whole number (the energy shown and the energy target).
double RoundHalfUp(double value);

// --- The nutrients tab --------------------------------------------------------------------

// A target as the nutrient list shows it: zero blank, energy in the profile's unit.
QString TargetToText(const CUserProfile& profile, int nutrient);
// A typed target back in stored units (energy typed in kJ is stored in kcal; empty text 0).
double TargetFromText(const QString& text, int nutrient, int energyUnit);
// The nutrient list's column widths from the profile's slots 0 and 1; when either is below
// 20, 150 and 80.
void TargetsListColumnWidths(const CUserProfile& profile, int& nutrientWidth, int& valueWidth);

// --- OK -----------------------------------------------------------------------------------

inline constexpr double MinTargetWeightKg = 10.0;
inline constexpr double MaxTargetWeightKg = 250.0;
inline constexpr double MinDailyEnergyKcal = 1200.0;

struct TargetsAcceptResult {
    // Accepted: the copy may be handed back to the caller; `message` is then the low-energy
    // warning or empty. Otherwise `message` says what to correct and the dialog stays open.
    bool accepted = false;
    QString message;
    PromptIcon icon = PromptIcon::None;
};
// The checks of OK on the copy, after the fields were taken over; fills in the nutrient
// targets when the energy target was never set.
TargetsAcceptResult AcceptTargets(CUserProfile& profile);
// The low-energy warning for a daily energy in kcal, or the empty text.
QString LowEnergyWarning(double dailyEnergyKcal);
