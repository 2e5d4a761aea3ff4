#include "core/exercise/ExerciseOperations.h"

#include "core/base/Prompt.h"
#include "core/db/DietDb.h"
#include "core/db/ShownRecords.h"
#include "core/exercise/ExerciseLog.h"
#include "core/profile/LogRows.h"

#include <QCoreApplication>

namespace {
const char* const kCannotDelete =
    QT_TRANSLATE_NOOP("ExerciseOperations", "Cannot delete exercise.");
} // namespace

int DeleteExerciseRows(CDietDb& db, const ExerciseList& list, const std::vector<int>& rows) {
    CExerciseLog& store = db.ExerciseLog();
    const std::optional<std::vector<int>> positions = PositionsOfRows(list, rows);
    if (!positions) {
        Prompt().Message(QCoreApplication::translate("ExerciseOperations", kCannotDelete));
        return 0;
    }
    bool failed = false;
    const int deleted = DeleteShownRecords(
        db, DbId::Exercises, *positions,
        [&](size_t k, int pos) {
            const ExerciseSummary& summary = list[size_t(rows[k])];
            CExerciseEntry entry;
            return store.ReadExerciseEntry(pos, entry) && entry.GetFileTime() == summary.dateTime &&
                   entry.GetName() == summary.name && entry.GetType() == summary.type &&
                   entry.GetDuration() == summary.duration;
        },
        failed);
    if (failed)
        Prompt().Message(QCoreApplication::translate("ExerciseOperations", kCannotDelete));
    return deleted;
}
