#pragma once
// How a day total of one nutrient is set against its daily target: the three texts the
// nutrient list shows (total/target/percent, "1234/" "2000/" "62%") and the state of its
// bar. Both values are given as stored (energy in kcal); the texts show energy in the
// profile's unit, while the percentage, a ratio, is the same in either unit.

#include <QString>

// A target of this much or less counts as no target.
inline constexpr double NoTargetLimit = 0.001;
// Targets up to this are too small to divide by: the percentage is taken against 1.
inline constexpr double SmallestDivisor = 0.01;

enum class TargetBar {
    Empty,   // no target, or less than 1 % of it: all yellow
    Partial, // green on yellow, filled to percent / 100 of the width
    Full,    // the target is reached: all red
};

struct TargetComparison {
    QString totalText;    // "%3.1f/" or "%d/"
    QString targetText;   // the same rule; empty without a target
    QString percentText;  // "%d%"; empty without a target
    double percent = 0.0; // unrounded
    TargetBar bar = TargetBar::Empty;

    // The filled part of a bar `width` pixels wide, in whole pixels.
    int FilledWidth(int width) const;
};

// "%3.1f/" for 0.1 <= value < 10, else the value rounded half up as "%d/" (2.5 gives 3,
// -2.5 gives -2, -3 stays -3; values beyond the int range are held at its ends).
QString TotalOrTargetText(double value);

TargetComparison CompareWithTarget(int nutrient, double total, double target, int energyUnit);

// The line that keeps the whole day's energy in view while the bars show one meal:
// "Day: 1840 of 2200 kcal", or "Day: 1840 kcal, no target" without one; whole numbers in
// the profile's energy unit. Both values as stored (kcal).
QString DayEnergyLine(double totalKcal, double targetKcal, int energyUnit);
