#include "core/profile/ProfileLog.h"

#include "core/base/Prompt.h"

namespace {
const char* const kDeleteFailure =
    QT_TRANSLATE_NOOP("CProfileLog", "Cannot delete record. Error=%d");

// The half-open range of sort keys [begin, end) that covers the days from..to. False for an
// invalid date. Day numbers are clamped far beyond any real date so that the tick products
// cannot overflow.
bool DayKeys(const QDate& from, const QDate& to, FileTime& begin, FileTime& end) {
    if (!from.isValid() || !to.isValid())
        return false;
    constexpr qint64 kDayLimit = 10'000'000;
    const qint64 first = std::clamp(FileTimeDay(from), -kDayLimit, kDayLimit);
    const qint64 last = std::clamp(FileTimeDay(to), -kDayLimit, kDayLimit);
    begin = first * FileTimeTicksPerDay;
    end = (last + 1) * FileTimeTicksPerDay;
    return true;
}
} // namespace

PositionRange CProfileLog::DayPositions(const QDate& from, const QDate& to) const {
    // The first position is the first record of the from-day (what a binary search for the
    // first record of a day gives) and `end` the first record of a later day.
    FileTime begin = 0;
    FileTime end = 0;
    if (!DayKeys(from, to, begin, end) || end <= begin)
        return {};
    const CDatabase& db = m_db.Db(m_id);
    return {db.LowerBound(begin), db.LowerBound(end)};
}

int CProfileLog::EndOfDay(const QDate& date) const {
    FileTime begin = 0;
    FileTime end = 0;
    if (!DayKeys(date, date, begin, end))
        return -1;
    return m_db.Db(m_id).LowerBound(end);
}

int CProfileLog::EntriesInDays(const QDate& from, const QDate& to) const {
    const PositionRange range = DayPositions(from, to);
    return std::max(0, range.end - range.first);
}

CProfileLog::ReadResult CProfileLog::Read(int pos, CPropertyArray& props, bool report) const {
    return m_db.ReadChecked(m_id, pos, m_propertyCount, props, report);
}

CProfileLog::ReadResult CProfileLog::ReadRange(int pos, int first, int last, CPropertyArray& props,
                                               bool report) const {
    return m_db.ReadCheckedRange(m_id, pos, m_propertyCount, first, last, props, report);
}

bool CProfileLog::Write(int pos, const CPropertyArray& props, const char* failureFormat,
                        int* newPos) {
    return m_db.WriteRecord(m_id, pos, props, failureFormat, newPos);
}

double CProfileLog::DaySum(const QDate& date, int property) const {
    const PositionRange day = DayPositions(date, date);
    double sum = 0.0;
    CPropertyArray props;
    for (int pos = day.first; pos < day.end; ++pos) {
        // Only the one property is read: a week graph sums seven days of entries.
        const ReadResult result = ReadRange(pos, property, property, props, false);
        if (result == ReadResult::WrongCount)
            break;
        if (result == ReadResult::Ok && props.Count() == 1 && props.Type(0) == PropType::R8)
            sum += props.R8(0);
    }
    return sum;
}

bool CProfileLog::DeleteAt(int pos) {
    if (m_db.DeleteRecord(m_id, pos))
        return true;
    ReportDeleteFailure();
    return false;
}

void CProfileLog::ReportDeleteFailure() const {
    Prompt().Message(m_db.ErrorMessage(kDeleteFailure));
}

int CProfileLog::Purge(const QDate& from, const QDate& to) {
    FileTime begin = 0;
    FileTime end = 0;
    if (!DayKeys(from, to, begin, end) || end <= begin)
        return 0;
    // One statement for the whole range: all or nothing, and one durable commit (or a part
    // of the caller's batch). The count check of the readers is its condition, so a damaged
    // record stays.
    const int deleted = m_db.DeleteCheckedInKeys(m_id, begin, end, m_propertyCount);
    if (deleted < 0) {
        ReportDeleteFailure();
        return 0;
    }
    return deleted;
}
