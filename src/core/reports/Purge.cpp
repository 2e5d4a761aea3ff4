#include "core/reports/Purge.h"

#include "core/base/DatePickerFormat.h"
#include "core/base/Prompt.h"
#include "core/diet/DietLog.h"
#include "core/exercise/ExerciseLog.h"
#include "core/weight/WeightLog.h"

#include <QCoreApplication>
#include <QStringList>

PurgeOptions DefaultPurgeOptions(const QDate& today) {
    PurgeOptions options;
    options.begin = today;
    options.end = today;
    return options;
}

PurgeCounts CountPurgeEntries(CDietDb& db, const PurgeOptions& options) {
    // The only place that asks the logs how many entries a range holds.
    const QDate& from = options.begin;
    const QDate& to = options.end;
    PurgeCounts counts;
    if (options.diet)
        counts.diet = db.DietLog().DietEntriesInDays(from, to);
    if (options.weights)
        counts.weights = db.WeightLog().WeightEntriesInDays(from, to);
    if (options.exercises)
        counts.exercises = db.ExerciseLog().ExerciseEntriesInDays(from, to);
    return counts;
}

bool PurgeWouldRemove(const PurgeCounts& counts) {
    return counts.diet > 0 || counts.weights > 0 || counts.exercises > 0;
}

QString PurgeQuestionText(const PurgeOptions& options, const PurgeCounts& counts,
                          const QString& pickerFormat, const QLocale& locale) {
    const QString begin = DateText(options.begin, pickerFormat, locale);
    const QString days = options.begin == options.end
                             ? QCoreApplication::translate("Purge", "on %1").arg(begin)
                             : QCoreApplication::translate("Purge", "from %1 to %2")
                                   .arg(begin, DateText(options.end, pickerFormat, locale));
    const struct {
        bool checked;
        const char* name;
        int count;
    } logs[] = {{options.diet, QT_TRANSLATE_NOOP("Purge", "Diet"), counts.diet},
                {options.weights, QT_TRANSLATE_NOOP("Purge", "Weights"), counts.weights},
                {options.exercises, QT_TRANSLATE_NOOP("Purge", "Exercises"), counts.exercises}};
    QStringList parts;
    for (const auto& log : logs) {
        if (!log.checked)
            continue;
        QString part = QStringLiteral("%1: %2")
                           .arg(QCoreApplication::translate("Purge", log.name))
                           .arg(log.count);
        // The first names its unit and the days; the others read on from it.
        if (parts.isEmpty())
            part += (log.count == 1 ? QCoreApplication::translate("Purge", " entry ")
                                    : QCoreApplication::translate("Purge", " entries ")) +
                    days;
        parts << part;
    }
    const QString losses =
        parts.isEmpty()
            ? QCoreApplication::translate("Purge", "No log is chosen: nothing will be removed.")
            : parts.join(QStringLiteral("; "));
    return QCoreApplication::translate("Purge", PurgeConfirmText) + QStringLiteral("\n\n") + losses;
}

PurgeCounts PurgeLogs(CDietDb& db, const PurgeOptions& options) {
    PurgeCounts counts;
    if (options.diet)
        counts.diet = db.DietLog().PurgeDiet(options.begin, options.end);
    if (options.weights)
        counts.weights = db.WeightLog().PurgeWeights(options.begin, options.end);
    if (options.exercises)
        counts.exercises = db.ExerciseLog().PurgeExercises(options.begin, options.end);
    return counts;
}

QString PurgeCountsText(const PurgeCounts& counts) {
    return FormatMessage(
        QCoreApplication::translate(
            "Purge", "Total purged:\n\nDiet entries: %d\nWeight entries: %d\nExercises: %d\n\n"),
        {QString::number(counts.diet), QString::number(counts.weights),
         QString::number(counts.exercises)});
}
