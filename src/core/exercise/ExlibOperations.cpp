#include "core/exercise/ExlibOperations.h"

#include "core/base/Prompt.h"
#include "core/db/DietDb.h"
#include "core/db/ShownRecords.h"
#include "core/foods/CategoryOperations.h"

#include <QCoreApplication>

namespace {
const char* const kEnterExerciseName =
    QT_TRANSLATE_NOOP("ExlibOperations", "Please enter exercise name.");
const char* const kCannotRename = QT_TRANSLATE_NOOP("ExlibOperations", "Cannot rename exercise.");
const char* const kCannotDelete = QT_TRANSLATE_NOOP("ExlibOperations", "Cannot delete exercise.");
const char* const kCannotDeleteExercisesOfCategory =
    QT_TRANSLATE_NOOP("ExlibOperations", "Cannot delete exercises from category.");

void Say(const char* text) {
    Prompt().Message(QCoreApplication::translate("ExlibOperations", text));
}
} // namespace

bool RenameExercises(CExlibStore& library, qint32 categoryId, const QString& oldText,
                     const QString& newText) {
    const QString text = newText.trimmed();
    if (text.isEmpty()) {
        Say(kEnterExerciseName);
        return false;
    }
    if (text == oldText)
        return false;
    if (library.RenameExlib(categoryId, oldText, text) <= 0) {
        Say(kCannotRename);
        return false;
    }
    return true;
}

int DeleteExercises(CExlibStore& library, const std::vector<ExlibListEntry>& chosen) {
    std::vector<int> positions;
    for (const ExlibListEntry& entry : chosen)
        positions.push_back(entry.position);
    bool failed = false;
    const int deleted = DeleteAtShownPositions(
        std::move(positions),
        [&](size_t k, int pos) {
            CExlibRecord record;
            return library.ReadExlibRecord(pos, record) &&
                   record.GetCategoryId() == chosen[k].categoryId &&
                   record.GetName() == chosen[k].name && record.GetType() == chosen[k].type;
        },
        [&](int pos) { return library.DeleteExlibAt(pos); }, failed);
    if (failed)
        Say(kCannotDelete);
    return deleted;
}

bool DeleteExerciseCategory(CDietDb& db, qint32 categoryId) {
    const bool exercisesDeleted = db.Exlib().DeleteExlibCategory(categoryId);
    return DeleteCategoryAfterItems(db.Categories(), CategoryKind::Exercises, categoryId,
                                    exercisesDeleted, kCannotDeleteExercisesOfCategory);
}
