#include "core/diet/DietCopy.h"

#include "core/base/Prompt.h"
#include "core/db/DietDb.h"
#include "core/diet/DietEntry.h"
#include "core/diet/DietLog.h"

#include <QCoreApplication>

#include <vector>

int CopyDietEntries(CDietDb& db, const QDate& from, int meal, const QDate& to, int toMeal) {
    const auto fail = [] {
        Prompt().Message(QCoreApplication::translate("DietCopy", "Cannot copy entries."),
                         PromptIcon::None);
        return -1;
    };
    if (!to.isValid() || (IsValidMeal(meal) && !IsValidMeal(toMeal)))
        return fail();
    CDietLog& log = db.DietLog();
    // Every copy is read before the first write, which moves the positions of the day.
    std::vector<CDietEntry> copies;
    for (const DietEntrySummary& summary : log.ReadDietDay(from, meal)) {
        CDietEntry entry;
        if (!log.ReadDietEntry(summary.position, entry))
            return fail();
        entry.SetDateTime(to, entry.GetTime());
        if (IsValidMeal(meal))
            entry.SetMeal(toMeal);
        copies.push_back(entry);
    }
    if (copies.empty())
        return 0;
    if (!db.BeginBatch())
        return fail();
    for (const CDietEntry& entry : copies) {
        if (!log.WriteDietEntry(-1, entry)) {
            db.RollbackBatch();
            return fail();
        }
    }
    if (!db.CommitBatch())
        return fail();
    return int(copies.size());
}
