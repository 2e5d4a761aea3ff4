#include "core/diet/DietOperations.h"

#include "core/base/Prompt.h"
#include "core/db/DietDb.h"
#include "core/db/ShownRecords.h"
#include "core/diet/DietEntry.h"
#include "core/diet/DietItem.h"
#include "core/diet/DietLog.h"
#include "core/foods/FoodRecord.h"
#include "core/profile/LogRows.h"

#include <QCoreApplication>

namespace {
const char* const kCannotAdd = QT_TRANSLATE_NOOP("DietOperations", "Cannot add entry.");
const char* const kCannotDelete = QT_TRANSLATE_NOOP("DietOperations", "Cannot delete entry.");
const char* const kCannotDuplicate = QT_TRANSLATE_NOOP("DietOperations", "Cannot duplicate entry.");
const char* const kCannotMove = QT_TRANSLATE_NOOP("DietOperations", "Cannot move entry.");

void Message(const char* text) {
    Prompt().Message(QCoreApplication::translate("DietOperations", text), PromptIcon::None);
}
} // namespace

bool ReadDietRow(CDietDb& db, const DietDayList& list, int row, int& position, CDietEntry& entry,
                 CFoodRecord& item) {
    CDietLog& store = db.DietLog();
    if (row < 0 || row >= int(list.size()))
        return false;
    position = list[size_t(row)].position;
    if (!store.ReadDietEntry(position, entry))
        return false;
    ItemFromEntry(db.Categories(), entry, item);
    return true;
}

bool AddDietEntry(CDietDb& db, const QDate& date, const QTime& time, int meal, int kind,
                  const CFoodRecord& item) {
    CDietEntry entry;
    EntryFromItem(db.Categories(), entry, date, time, meal, kind, item);
    return db.DietLog().WriteDietEntry(-1, entry);
}

bool UpdateDietEntry(CDietDb& db, int position, const CDietEntry& original, const QTime& time,
                     const CFoodRecord& item) {
    CDietEntry entry;
    EntryFromItem(db.Categories(), entry, original.GetDate(), time, original.GetMeal(),
                  original.GetItemKind(), item);
    if (db.DietLog().WriteDietEntry(position, entry))
        return true;
    Message(kCannotAdd);
    return false;
}

int DeleteDietRows(CDietDb& db, const DietDayList& list, const std::vector<int>& rows) {
    CDietLog& store = db.DietLog();
    const std::optional<std::vector<int>> positions = PositionsOfRows(list, rows);
    if (!positions) {
        Message(kCannotDelete);
        return 0;
    }
    bool failed = false;
    const int deleted = DeleteShownRecords(
        db, DbId::Diet, *positions,
        [&](size_t k, int pos) {
            const DietEntrySummary& summary = list[size_t(rows[k])];
            CDietEntry entry;
            return store.ReadDietEntry(pos, entry) && entry.GetFileTime() == summary.dateTime &&
                   entry.GetMeal() == summary.meal && entry.GetItemKind() == summary.itemKind &&
                   entry.GetName() == summary.name && entry.GetType() == summary.type;
        },
        failed);
    if (failed)
        Message(kCannotDelete);
    return deleted;
}

int MoveDietRows(CDietDb& db, const DietDayList& list, const std::vector<int>& rows,
                 const QDateTime& when, int meal) {
    CDietLog& store = db.DietLog();
    const std::optional<std::vector<int>> positions = PositionsOfRows(list, rows);
    if (!positions) {
        Message(kCannotMove);
        return 0;
    }
    // What to move is settled before the first write, so that each write can be checked
    // against the entry its row showed.
    std::vector<CDietEntry> originals(positions->size());
    size_t readable = 0;
    while (readable < positions->size() &&
           store.ReadDietEntry((*positions)[readable], originals[readable]))
        ++readable;
    const FileTime target = FileTimeFrom(when);
    const int moved = RewriteAtShownPositions(
        {positions->begin(), positions->begin() + std::ptrdiff_t(readable)},
        [&](size_t k, int pos, int& newPos) {
            CDietEntry working;
            if (!store.ReadDietEntry(pos, working) || !(working == originals[k]))
                return RewriteStep::Stop;
            working.SetFileTime(target);
            working.SetMeal(meal);
            return store.WriteDietEntry(pos, working, &newPos) ? RewriteStep::Moved
                                                               : RewriteStep::Stop;
        });
    // The entries before an unreadable one are moved, then it is reported.
    if (moved < int(positions->size()))
        Message(kCannotMove);
    return moved;
}

bool DuplicateDietRow(CDietDb& db, const DietDayList& list, int row) {
    CDietLog& store = db.DietLog();
    CDietEntry entry;
    if (row < 0 || row >= int(list.size()) ||
        !store.ReadDietEntry(list[size_t(row)].position, entry) ||
        !store.WriteDietEntry(-1, entry)) {
        Message(kCannotDuplicate);
        return false;
    }
    return true;
}
