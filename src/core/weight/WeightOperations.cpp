#include "core/weight/WeightOperations.h"

#include "core/base/Prompt.h"
#include "core/db/DietDb.h"
#include "core/db/ShownRecords.h"
#include "core/profile/LogRows.h"

#include <QCoreApplication>

namespace {
const char* const kCannotDelete = QT_TRANSLATE_NOOP("WeightOperations", "Cannot delete weight.");
} // namespace

int DeleteWeightRows(CDietDb& db, const WeightList& list, const std::vector<int>& rows) {
    CWeightLog& store = db.WeightLog();
    const std::optional<std::vector<int>> positions = PositionsOfRows(list, rows);
    if (!positions) {
        Prompt().Message(QCoreApplication::translate("WeightOperations", kCannotDelete));
        return 0;
    }
    bool failed = false;
    const int deleted = DeleteShownRecords(
        db, DbId::Weight, *positions,
        [&](size_t k, int pos) {
            const WeightSummary& summary = list[size_t(rows[k])];
            CWeightEntry entry;
            return store.ReadWeightEntry(pos, entry) && entry.GetFileTime() == summary.dateTime &&
                   entry.GetWeight() == summary.weight;
        },
        failed);
    if (failed)
        Prompt().Message(QCoreApplication::translate("WeightOperations", kCannotDelete));
    return deleted;
}
