#include "core/diet/DietLog.h"

namespace {
using ReadResult = CDietDb::ReadResult;

const char* const kDietWriteFailure =
    QT_TRANSLATE_NOOP("CDietLog", "Cannot add to diet (error# %d).");
} // namespace

bool CDietLog::ReadDietEntry(int pos, CDietEntry& entry) {
    CPropertyArray props;
    if (m_log.Read(pos, props) != ReadResult::Ok)
        return false;
    return entry.SetProperties(props);
}

bool CDietLog::WriteDietEntry(int pos, const CDietEntry& entry, int* newPos) {
    return m_log.Write(pos, entry.Properties(), kDietWriteFailure, newPos);
}

DietDayList CDietLog::ReadDietDay(const QDate& date, int meal, DayTotals* totals) {
    if (totals)
        totals->fill(0.0);
    const bool oneMeal = IsValidMeal(meal);
    CPropertyArray props;
    CDietEntry entry;
    return m_log.ReadDays<DietEntrySummary>(
        date, date, MaxDietEntriesPerDay, [&](int pos, DietEntrySummary& summary) {
            const ReadResult result = m_log.Read(pos, props);
            if (result != ReadResult::Ok)
                return result;
            if (!entry.SetProperties(props) || (oneMeal && entry.GetMeal() != meal))
                return ReadResult::NoRecord;
            summary = {pos,
                       entry.GetFileTime(),
                       entry.GetItemKind(),
                       entry.GetMeal(),
                       entry.GetCategoryName(),
                       entry.GetName(),
                       entry.GetType()};
            for (int i = 0; totals && i < NutrientCount; ++i)
                (*totals)[size_t(i)] += props.R8(CDietEntry::NutrientProp(i));
            return ReadResult::Ok;
        });
}

bool CDietLog::DeleteDietEntry(const QDate& date, int meal, int kind, const QString& name,
                               const QString& type) {
    return m_log.DeleteFirstOfDay<CDietEntry>(date, [&](const CDietEntry& entry) {
        return entry.GetMeal() == meal && entry.GetItemKind() == kind && entry.GetName() == name &&
               entry.GetType() == type;
    });
}

double CDietLog::GetDayEnergyIntake(const QDate& date) const {
    return m_log.DaySum(date, CDietEntry::NutrientProp(NutrientIndex::Energy));
}

CDietLog& CDietDb::DietLog() {
    return StoreIn<CDietLog>(StoreSlot::DietLog);
}
