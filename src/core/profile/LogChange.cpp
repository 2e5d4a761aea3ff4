#include "core/profile/LogChange.h"

#include "core/base/Prompt.h"
#include "core/profile/ProfileLog.h"
#include "core/storage/FileTime.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>

namespace {

// Every log keeps its entry's date and time in property 0.
constexpr int kDateTimeProp = 0;

QDate DayOf(const CPropertyArray& props) {
    return props.Count() > kDateTimeProp ? FileTimeDate(props.Time(kDateTimeProp)) : QDate();
}

CProfileLog LogOf(CDietDb& db, DbId id) {
    return CProfileLog(db, id, int(CDietDb::RecordShape(id).size()));
}

// The records of `from` not matched one for one by a record of `minus`.
std::vector<CPropertyArray> Without(const std::vector<CPropertyArray>& from,
                                    const std::vector<CPropertyArray>& minus) {
    std::vector<bool> used(minus.size(), false);
    std::vector<CPropertyArray> left;
    for (const CPropertyArray& record : from) {
        bool matched = false;
        for (size_t k = 0; k < minus.size() && !matched; ++k) {
            if (!used[k] && minus[k] == record) {
                used[k] = true;
                matched = true;
            }
        }
        if (!matched)
            left.push_back(record);
    }
    return left;
}

// The positions of `records` in the log, each a different record; false when one of them is
// not there as it was.
bool FindRecords(CDietDb& db, DbId id, const std::vector<CPropertyArray>& records,
                 std::vector<int>& positions) {
    const CProfileLog log = LogOf(db, id);
    std::set<int> taken;
    CPropertyArray props;
    for (const CPropertyArray& record : records) {
        const QDate day = DayOf(record);
        const PositionRange range = log.DayPositions(day, day);
        int found = -1;
        for (int pos = range.first; pos < range.end && found < 0; ++pos) {
            if (taken.count(pos) == 0 && log.Read(pos, props, false) == CDietDb::ReadResult::Ok &&
                props == record)
                found = pos;
        }
        if (found < 0)
            return false;
        taken.insert(found);
    }
    positions.assign(taken.begin(), taken.end());
    return true;
}

} // namespace

LogSnapshot TakeLogSnapshot(CDietDb& db, DbId id, const std::vector<QDate>& days) {
    LogSnapshot snapshot;
    snapshot.id = id;
    const CProfileLog log = LogOf(db, id);
    CPropertyArray props;
    for (const QDate& day : days) {
        if (!day.isValid() || snapshot.days.count(day) > 0)
            continue;
        std::vector<CPropertyArray>& records = snapshot.days[day];
        const PositionRange range = log.DayPositions(day, day);
        // A damaged record is no entry the user can have changed: it is left out.
        for (int pos = range.first; pos < range.end; ++pos)
            if (log.Read(pos, props, false) == CDietDb::ReadResult::Ok)
                records.push_back(props);
    }
    return snapshot;
}

LogChange LogChangeBetween(const LogSnapshot& before, const LogSnapshot& after) {
    LogChange change;
    change.id = before.id;
    static const std::vector<CPropertyArray> none;
    for (const auto& [day, records] : before.days) {
        const auto other = after.days.find(day);
        const std::vector<CPropertyArray>& later = other != after.days.end() ? other->second : none;
        for (CPropertyArray& record : Without(records, later))
            change.removed.push_back(std::move(record));
        for (CPropertyArray& record : Without(later, records))
            change.added.push_back(std::move(record));
    }
    return change;
}

LogChangeResult ApplyLogChange(CDietDb& db, const LogChange& change, bool forward) {
    const std::vector<CPropertyArray>& toDelete = forward ? change.removed : change.added;
    const std::vector<CPropertyArray>& toWrite = forward ? change.added : change.removed;
    std::vector<int> positions;
    if (!FindRecords(db, change.id, toDelete, positions))
        return LogChangeResult::NoLongerApplies;
    if (!db.BeginBatch())
        return LogChangeResult::Failed;
    bool ok = true;
    // From the last position down, so that the positions still to delete stay where they are.
    for (auto pos = positions.rbegin(); ok && pos != positions.rend(); ++pos)
        ok = db.DeleteRecord(change.id, *pos);
    if (!ok)
        Prompt().Message(db.ErrorMessage("Cannot delete record. Error=%d"));
    for (size_t k = 0; ok && k < toWrite.size(); ++k)
        ok = db.WriteRecord(change.id, -1, toWrite[k], "Cannot add record (error# %d).");
    if (!ok) {
        db.RollbackBatch();
        return LogChangeResult::Failed;
    }
    if (!db.CommitBatch()) {
        Prompt().Message(db.ErrorMessage("Cannot save the change (error# %d)."));
        return LogChangeResult::Failed;
    }
    return LogChangeResult::Done;
}

QString LogChangeRefusal(bool forward) {
    return forward
               ? QCoreApplication::translate("LogChange",
                                             "Cannot redo: the entries have been changed since.")
               : QCoreApplication::translate("LogChange",
                                             "Cannot undo: the entries have been changed since.");
}
