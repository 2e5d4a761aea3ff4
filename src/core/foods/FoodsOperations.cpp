#include "core/foods/FoodsOperations.h"

#include "core/base/Prompt.h"
#include "core/db/DietDb.h"
#include "core/db/ShownRecords.h"
#include "core/foods/CategoriesStore.h"
#include "core/foods/CategoryOperations.h"
#include "core/foods/FoodRecord.h"
#include "core/foods/FoodTwins.h"

#include <QCoreApplication>

#include <optional>

namespace {
const char* const kCannotAddFood = QT_TRANSLATE_NOOP("FoodsOperations", "Cannot add new food.");
const char* const kCannotUpdateFood = QT_TRANSLATE_NOOP("FoodsOperations", "Cannot update food.");
const char* const kEnterFoodsName =
    QT_TRANSLATE_NOOP("FoodsOperations", "Please enter foods name.");
const char* const kCannotRenameFoods = QT_TRANSLATE_NOOP("FoodsOperations", "Cannot rename foods.");
const char* const kCannotDeleteFoodsOfCategory =
    QT_TRANSLATE_NOOP("FoodsOperations", "Cannot delete foods from category.");
const char* const kCannotDeleteFood = QT_TRANSLATE_NOOP("FoodsOperations", "Cannot delete food.");
const char* const kCannotMoveFood =
    QT_TRANSLATE_NOOP("FoodsOperations", "Cannot move food '%s, %s' to category '%s'.");
const char* const kCannotLoadToDuplicate =
    QT_TRANSLATE_NOOP("FoodsOperations", "Cannot load food to duplicate.");
const char* const kNoUniqueCopyName =
    QT_TRANSLATE_NOOP("FoodsOperations", "Cannot create unique name to duplicate food.");
const char* const kCannotDuplicate = QT_TRANSLATE_NOOP("FoodsOperations", "Cannot duplicate food.");
const char* const kFoodNotFound = QT_TRANSLATE_NOOP("FoodsOperations", "Food not found.");
const char* const kCannotLoadFood = QT_TRANSLATE_NOOP("FoodsOperations", "Cannot load food.");

void Say(const char* text) {
    Prompt().Message(QCoreApplication::translate("FoodsOperations", text));
}
void Say(const char* format, std::initializer_list<QString> args) {
    Prompt().Message(FormatMessage(QCoreApplication::translate("FoodsOperations", format), args));
}
} // namespace

std::vector<FoodListEntry> FoodsAtRows(const std::vector<FoodListEntry>& list,
                                       const QList<int>& rows) {
    std::vector<FoodListEntry> chosen;
    for (int row : rows) {
        if (row >= 0 && row < int(list.size()))
            chosen.push_back(list[size_t(row)]);
    }
    return chosen;
}

bool WriteEditedFood(CFoodsStore& foods, int position, const CFoodRecord& food) {
    if (foods.WriteFood(position, food))
        return true;
    Say(position < 0 ? kCannotAddFood : kCannotUpdateFood);
    return false;
}

bool AddFoodCategory(CDietDb& db, const QString& name) {
    return AddCategory(db.Categories(), CategoryKind::Foods, name);
}

bool RenameFoodCategory(CDietDb& db, qint32 categoryId, const QString& oldText,
                        const QString& newText) {
    return RenameCategory(db.Categories(), CategoryKind::Foods, categoryId, oldText, newText);
}

bool RenameFoods(CDietDb& db, qint32 categoryId, const QString& categoryName,
                 const QString& oldText, const QString& newText) {
    const QString text = newText.trimmed();
    if (text.isEmpty()) {
        Say(kEnterFoodsName);
        return false;
    }
    if (text == oldText)
        return false;
    if (const std::optional<QString> twin = RenameTwinType(db, categoryId, oldText, text)) {
        Prompt().Message(FoodExistsMessage(text, *twin, categoryName));
        return false;
    }
    if (db.Foods().RenameFood(categoryId, oldText, text) <= 0) {
        Say(kCannotRenameFoods);
        return false;
    }
    return true;
}

bool DeleteFoodCategory(CDietDb& db, qint32 categoryId) {
    const bool foodsDeleted = db.Foods().DeleteFoodsOfCategory(categoryId);
    return DeleteCategoryAfterItems(db.Categories(), CategoryKind::Foods, categoryId, foodsDeleted,
                                    kCannotDeleteFoodsOfCategory) &&
           foodsDeleted;
}

namespace {

std::vector<int> PositionsOf(const std::vector<FoodListEntry>& chosen) {
    std::vector<int> positions;
    for (const FoodListEntry& entry : chosen)
        positions.push_back(entry.position);
    return positions;
}

// Reads the food at `pos` into `food`; true when it is the one `entry` showed.
bool IsShownFood(CFoodsStore& foods, int pos, const FoodListEntry& entry, CFoodRecord& food) {
    return foods.ReadFood(pos, food) && food.GetCategoryId() == entry.categoryId &&
           food.GetName() == entry.name && food.GetType() == entry.type;
}

} // namespace

int DeleteFoods(CFoodsStore& foods, const std::vector<FoodListEntry>& chosen) {
    bool failed = false;
    const int deleted = DeleteAtShownPositions(
        PositionsOf(chosen),
        [&](size_t k, int pos) {
            CFoodRecord food;
            return IsShownFood(foods, pos, chosen[k], food);
        },
        [&](int pos) { return foods.DeleteFoodAt(pos); }, failed);
    if (failed)
        Say(kCannotDeleteFood);
    return deleted;
}

int MoveFoods(CFoodsStore& foods, const std::vector<FoodListEntry>& chosen, qint32 targetId,
              const QString& targetName) {
    return RewriteAtShownPositions(PositionsOf(chosen), [&](size_t k, int pos, int& newPos) {
        const FoodListEntry& entry = chosen[k];
        if (MoveMakesTwin(foods, entry.categoryId, entry.name, entry.type, targetId)) {
            Prompt().Message(FoodExistsMessage(entry.name, entry.type, targetName));
            return RewriteStep::Passed;
        }
        CFoodRecord food;
        if (IsShownFood(foods, pos, entry, food)) {
            food.SetCategoryId(targetId);
            if (foods.WriteFood(pos, food, &newPos))
                return RewriteStep::Moved;
        }
        // A failed write has moved nothing, so the positions still to come hold.
        Say(kCannotMoveFood, {entry.name, entry.type, targetName});
        return RewriteStep::Passed;
    });
}

QString FoodCopyType(const QString& type, int n) {
    CFoodRecord cut;
    cut.SetType(QStringLiteral("%1_Copy%2").arg(type).arg(n, 2, 10, QLatin1Char('0')));
    return cut.GetType();
}

bool DuplicateFood(CFoodsStore& foods, int position) {
    CFoodRecord& food = foods.WorkingFood();
    if (!foods.ReadFood(position)) {
        Say(kCannotLoadToDuplicate);
        return false;
    }
    QString copyType;
    for (int n = 1; n <= MaxFoodCopyNumber && copyType.isEmpty(); ++n) {
        const QString candidate = FoodCopyType(food.GetType(), n);
        if (foods.FoodPosition(food.GetCategoryId(), food.GetName(), candidate) < 0)
            copyType = candidate;
    }
    if (copyType.isEmpty()) {
        Say(kNoUniqueCopyName);
        return false;
    }
    food.SetType(copyType);
    if (!foods.WriteFood(-1)) {
        Say(kCannotDuplicate);
        return false;
    }
    return true;
}

int FindNextFood(CFoodsStore& foods, int start, const FindFoodTerms& terms, CFoodRecord& found) {
    const int pos = FindFoodFrom(foods, start, terms);
    if (pos < 0) {
        Say(kFoodNotFound);
        return -1;
    }
    if (!foods.ReadFood(pos, found)) {
        Say(kCannotLoadFood);
        return -1;
    }
    return pos;
}
