#include "core/weight/WeightLog.h"

namespace {
using ReadResult = CDietDb::ReadResult;

const char* const kWeightWriteFailure =
    QT_TRANSLATE_NOOP("CWeightLog", "Cannot add weight (error# %d).");
} // namespace

bool CWeightLog::ReadWeightEntry(int pos, CWeightEntry& entry) {
    return m_log.ReadEntry(pos, entry) == ReadResult::Ok;
}

bool CWeightLog::WriteWeightEntry(int pos, const CWeightEntry& entry, int* newPos) {
    return m_log.Write(pos, entry.Properties(), kWeightWriteFailure, newPos);
}

WeightList CWeightLog::ReadWeights(const QDate& from, const QDate& to) {
    // Starting at the first record of the from-day gives what a scan from position 0 gives,
    // without reading the records before the period.
    return m_log.ReadDays<WeightSummary>(
        from, to, MaxWeightEntries, [this](int pos, WeightSummary& summary) {
            summary.position = pos;
            return ReadDateAndWeight(pos, summary.dateTime, summary.weight);
        });
}

CDietDb::ReadResult CWeightLog::ReadDateAndWeight(int pos, FileTime& when, double& kg) {
    // The weight list needs two of the fifteen properties.
    CPropertyArray props;
    const ReadResult result =
        m_log.ReadRange(pos, CWeightEntry::DateTimeProp, CWeightEntry::WeightProp, props);
    if (result != ReadResult::Ok)
        return result;
    if (props.Count() != 2 || props.Type(0) != PropType::DateTime || props.Type(1) != PropType::R8)
        return ReadResult::NoRecord;
    when = props.Time(0);
    kg = props.R8(1);
    return ReadResult::Ok;
}

bool CWeightLog::DeleteWeightEntry(const QDate& date, double weight) {
    return m_log.DeleteFirstOfDay<CWeightEntry>(
        date, [weight](const CWeightEntry& entry) { return entry.GetWeight() == weight; });
}

double CWeightLog::GetWeightOnDate(const QDate& date, double startWeight) {
    // The last record not after the day is the last entry of the day in database order, or
    // else the last one before it. A damaged record there (reported) is passed over for the
    // one before it, so its value is never taken for a weight.
    for (int pos = m_log.EndOfDay(date) - 1; pos >= 0; --pos) {
        double kg = 0.0;
        FileTime when = 0;
        if (ReadDateAndWeight(pos, when, kg) == ReadResult::Ok)
            return kg;
    }
    return startWeight;
}

CWeightLog& CDietDb::WeightLog() {
    return StoreIn<CWeightLog>(StoreSlot::WeightLog);
}
