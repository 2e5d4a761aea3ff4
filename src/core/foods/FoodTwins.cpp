#include "core/foods/FoodTwins.h"

#include "core/base/Prompt.h"
#include "core/db/DietDb.h"
#include "core/foods/FoodsStore.h"

#include <QCoreApplication>

QString FoodExistsMessage(const QString& name, const QString& type, const QString& categoryName) {
    return FormatMessage(
        QCoreApplication::translate("FoodTwins", "Food '%s, %s' already exists in category '%s'."),
        {name, type, categoryName});
}

std::optional<QString> RenameTwinType(CDietDb& db, qint32 categoryId, const QString& oldName,
                                      const QString& newName) {
    CFoodsStore& foods = db.Foods();
    // Most new names are not in the category yet: then no twin is possible.
    if (oldName == newName || foods.FoodPosition(categoryId, newName, QString()) < 0)
        return std::nullopt;
    // A list of its own: the storage object's food list is what the view shows.
    for (const FoodListEntry& entry : foods.ReadFoodList(categoryId, oldName)) {
        if (foods.FoodPosition(categoryId, newName, entry.type) >= 0)
            return entry.type;
    }
    return std::nullopt;
}

bool MoveMakesTwin(CFoodsStore& foods, qint32 fromCategoryId, const QString& name,
                   const QString& type, qint32 targetCategoryId) {
    return fromCategoryId != targetCategoryId &&
           foods.FoodPosition(targetCategoryId, name, type) >= 0;
}
