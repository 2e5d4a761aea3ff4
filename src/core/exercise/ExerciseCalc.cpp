#include "core/exercise/ExerciseCalc.h"

#include "core/base/Prompt.h"
#include "core/exercise/ExlibStore.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {
const char* const kNoCategorySelected =
    QT_TRANSLATE_NOOP("ExerciseCalc", "There is no category selected.");
const char* const kEnterName = QT_TRANSLATE_NOOP("ExerciseCalc", "Please enter exercise name");
const char* const kEnterType = QT_TRANSLATE_NOOP("ExerciseCalc", "Please enter exercise type");
const char* const kAlreadyExists =
    QT_TRANSLATE_NOOP("ExerciseCalc", "Exercise '%s, %s' already exists in category '%s'.");
const char* const kEnterEnergy =
    QT_TRANSLATE_NOOP("ExerciseCalc", "Please enter exercise energy value");

QString Text(const char* text) {
    return QCoreApplication::translate("ExerciseCalc", text);
}
} // namespace

// --- The exercise dialog's energy ---------------------------------------------------------

int DurationFromBoxes(const QString& hours, const QString& minutes) {
    const qint64 total = qint64(ReadIntegerText(hours)) * 60 + ReadIntegerText(minutes);
    return int(std::clamp<qint64>(total, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

EnergyRescale EnergyRescale::ForEntry(const CExerciseEntry& entry) {
    EnergyRescale rescale;
    if (!entry.GetName().isEmpty() && entry.GetDuration() > 0 && entry.GetEnergy() > 0) {
        rescale.active = true;
        rescale.duration = entry.GetDuration();
        rescale.energy = entry.GetEnergy();
    }
    return rescale;
}

double ExerciseEnergyFor(const CExlibRecord& picked, const EnergyRescale& rescale, int minutes,
                         double weightKg) {
    if (rescale.active && rescale.duration > 0)
        return minutes / rescale.duration * rescale.energy;
    if (picked.GetName().isEmpty())
        return 0.0;
    if (picked.GetEnergyPerMinute() > 0)
        return minutes * picked.GetEnergyPerMinute() + 0.5;
    if (picked.GetMet() > 0)
        return minutes * weightKg * picked.GetMet() * MetFactor + 0.5;
    return 0.0;
}

QString ComputedEnergyText(double kcal, int energyUnit) {
    if (!(kcal > 0))
        return QString();
    return QString::number(TruncateToInt(EnergyForDisplay(kcal, energyUnit)));
}

QString StoredEnergyText(double kcal, int energyUnit) {
    return QString::number(TruncateToInt(EnergyForDisplay(kcal, energyUnit)));
}

// --- The exercises list -------------------------------------------------------------------

QString ExerciseNameText(const QString& name, const QString& type) {
    return type.isEmpty() ? name : name + QLatin1Char(',') + type;
}

QString ExerciseTimeText(double minutes) {
    const int whole = TruncateToInt(minutes);
    return QStringLiteral("%1:%2")
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString ExerciseEnergyText(double kcal, int energyUnit) {
    if (!(kcal > 0))
        return QString();
    const int shown =
        energyUnit == EnergyKj ? TruncateToInt(KcalToKj(kcal) + 0.5) : TruncateToInt(kcal);
    return QString::number(shown);
}

QString ExerciseEnergyTitle(int energyUnit) {
    return QCoreApplication::translate("ExerciseCalc", "Energy burned(%1)")
        .arg(EnergyUnitName(energyUnit));
}

// --- The library list and dialog ----------------------------------------------------------

QString ExlibEnergyText(const CExlibRecord& exercise, int energyUnit,
                        const CNumberFormatter& formatter) {
    if (exercise.GetEnergyPerMinute() > 0)
        return formatter.Format(EnergyForDisplay(exercise.GetEnergyPerMinute(), energyUnit), true) +
               QLatin1Char(' ') + ExlibUnitLabel(false, energyUnit);
    if (exercise.GetMet() > 0)
        return formatter.Format(exercise.GetMet(), true);
    return QString();
}

QString ExlibUnitLabel(bool met, int energyUnit) {
    if (met)
        return QString();
    return energyUnit == EnergyKj ? QStringLiteral("kJ/min") : QStringLiteral("kcal/min");
}

ExlibEnergyField ExlibEnergyOnOpen(const CExlibRecord& exercise, int metDefault, int energyUnit,
                                   const CNumberFormatter& formatter) {
    ExlibEnergyField field;
    if (exercise.GetEnergyPerMinute() > 0) {
        field.text =
            formatter.Format(EnergyForDisplay(exercise.GetEnergyPerMinute(), energyUnit), false);
        field.met = false;
    } else if (exercise.GetMet() > 0) {
        field.text = formatter.Format(exercise.GetMet(), false);
        field.met = true;
    } else {
        field.met = metDefault == 1;
    }
    field.unitLabel = ExlibUnitLabel(field.met, energyUnit);
    return field;
}

int ExlibOwnPosition(CExlibStore& library, const CExlibRecord& exercise) {
    if (exercise.GetName().isEmpty() || exercise.GetType().isEmpty())
        return -1;
    return library.FindExlibRecord(exercise.GetCategoryId(), exercise.GetName(),
                                   exercise.GetType());
}

QString ApplyExlibFields(CExlibStore& library, int ownPosition, const ExlibDlgFields& fields,
                         int energyUnit, CExlibRecord& exercise, ExerciseField* fault) {
    const auto refuse = [fault](ExerciseField field, const QString& message) {
        if (fault)
            *fault = field;
        return message;
    };
    if (fault)
        *fault = ExerciseField::None;
    if (!fields.categorySelected)
        return refuse(ExerciseField::Category, Text(kNoCategorySelected));
    exercise.SetCategoryId(fields.categoryId);
    const QString name = fields.name.trimmed();
    if (name.isEmpty())
        return refuse(ExerciseField::Name, Text(kEnterName));
    exercise.SetName(name);
    const QString type = fields.type.trimmed();
    if (type.isEmpty())
        return refuse(ExerciseField::Type, Text(kEnterType));
    exercise.SetType(type);
    // Case matters: "Running" and "running" are two exercises.
    const int found =
        library.FindExlibRecord(exercise.GetCategoryId(), exercise.GetName(), exercise.GetType());
    if (found >= 0 && found != ownPosition)
        return refuse(ExerciseField::Name,
                      FormatMessage(QCoreApplication::translate("ExerciseCalc", kAlreadyExists),
                                    {exercise.GetName(), exercise.GetType(), fields.categoryName}));
    const QString energy = fields.energy.trimmed();
    if (energy.isEmpty())
        return refuse(ExerciseField::Energy, Text(kEnterEnergy));
    const double value = ReadNumberText(energy);
    if (fields.met) {
        exercise.SetMet(value);
        exercise.SetEnergyPerMinute(0.0);
    } else {
        exercise.SetEnergyPerMinute(EnergyFromInput(value, energyUnit));
        exercise.SetMet(0.0);
    }
    return QString();
}

// --- The exercise dialog's OK -------------------------------------------------------------

QString ApplyExerciseFields(const ExerciseDlgFields& fields, int energyUnit, CExerciseEntry& entry,
                            ExerciseField* fault) {
    if (fault)
        *fault = ExerciseField::None;
    entry.SetDateTime(fields.date, fields.time);
    entry.SetCategoryName(fields.categoryName);
    const QString name = fields.name.trimmed();
    const QString type = fields.type.trimmed();
    if (name.isEmpty() || type.isEmpty()) {
        if (fault)
            *fault = name.isEmpty() ? ExerciseField::Name : ExerciseField::Type;
        return Text(name.isEmpty() ? kEnterName : kEnterType);
    }
    entry.SetName(name);
    entry.SetType(type);
    entry.SetDuration(DurationFromBoxes(fields.hours, fields.minutes));
    entry.SetEnergy(EnergyFromInput(ReadNumberText(fields.energy), energyUnit));
    return QString();
}
