/*
 * Deletes the exercise log records behind the given day-list rows and returns how many went; the
 * first mismatch or failed delete ends the run, with earlier deletions kept.
 */
#include "exercise/ExerciseOperations.h"

#include "profile/ProfileStore.h"
#include "shell/DietDb.h"
#include "shell/Prompt.h"

int DeleteExerciseRows(CDietDb& db, const std::vector<int>& rows) {
    CProfileStore& store = db.Profiles();
    const ExerciseList list = store.GetExerciseList();
    std::vector<int> positions;
    for (int row : rows)
        positions.push_back(list[size_t(row)].position);
    int deleted = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        const ExerciseSummary& summary = list[size_t(rows[k])];
        const int pos = positions[k];
        CExerciseEntry entry;
        // A position alone does not identify an exercise, so the record stored there must still
        // match its row.
        const bool same = store.ReadExerciseEntry(pos, entry) &&
                          entry.GetFileTime() == summary.dateTime &&
                          entry.GetName() == summary.name && entry.GetType() == summary.type &&
                          entry.GetDuration() == summary.duration;
        if (!same || !db.Db(DbId::Exercises).DeleteAt(pos)) {
            Prompt().Message(QStringLiteral("Cannot delete exercise."));
            break;
        }
        ++deleted;
        // Later records move down one: with positions 4, 7, 2, deleting 4 turns 7 into 6 and
        // leaves 2.
        for (size_t j = k + 1; j < positions.size(); ++j)
            if (positions[j] > pos)
                --positions[j];
    }
    return deleted;
}
