#include "core/exercise/ExerciseLog.h"

namespace {
using ReadResult = CDietDb::ReadResult;

const char* const kExerciseWriteFailure =
    QT_TRANSLATE_NOOP("CExerciseLog", "Cannot add exercise (error# %d).");
} // namespace

bool CExerciseLog::ReadExerciseEntry(int pos, CExerciseEntry& entry) {
    return m_log.ReadEntry(pos, entry) == ReadResult::Ok;
}

bool CExerciseLog::WriteExerciseEntry(int pos, const CExerciseEntry& entry, int* newPos) {
    return m_log.Write(pos, entry.Properties(), kExerciseWriteFailure, newPos);
}

ExerciseList CExerciseLog::ReadExercises(const QDate& date) {
    CExerciseEntry entry;
    return m_log.ReadDays<ExerciseSummary>(
        date, date, MaxExercisesPerDay, [&](int pos, ExerciseSummary& summary) {
            const ReadResult result = m_log.ReadEntry(pos, entry);
            if (result == ReadResult::Ok)
                summary = {pos,
                           entry.GetFileTime(),
                           entry.GetCategoryName(),
                           entry.GetName(),
                           entry.GetType(),
                           entry.GetDuration(),
                           entry.GetEnergy()};
            return result;
        });
}

bool CExerciseLog::DeleteExerciseEntry(const QDate& date, const QString& name, const QString& type,
                                       double duration) {
    return m_log.DeleteFirstOfDay<CExerciseEntry>(date, [&](const CExerciseEntry& entry) {
        return entry.GetName() == name && entry.GetType() == type &&
               entry.GetDuration() == duration;
    });
}

double CExerciseLog::GetDayEnergyBurned(const QDate& date) const {
    return m_log.DaySum(date, CExerciseEntry::EnergyProp);
}

CExerciseLog& CDietDb::ExerciseLog() {
    return StoreIn<CExerciseLog>(StoreSlot::ExerciseLog);
}
