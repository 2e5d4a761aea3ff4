#include "core/foods/CategoryOperations.h"

#include "core/base/Prompt.h"

#include <QCoreApplication>

namespace {
const char* const kCategoryExists =
    QT_TRANSLATE_NOOP("CategoryOperations", "Category '%s' already exists.");
const char* const kCannotCreateCategory =
    QT_TRANSLATE_NOOP("CategoryOperations", "Cannot create new category");
const char* const kEnterCategoryName =
    QT_TRANSLATE_NOOP("CategoryOperations", "Please enter category name.");
const char* const kCannotDeleteCategory =
    QT_TRANSLATE_NOOP("CategoryOperations", "Cannot delete category.");

void Say(const char* text) {
    Prompt().Message(QCoreApplication::translate("CategoryOperations", text));
}
} // namespace

bool AddCategory(CCategoriesStore& categories, CategoryKind kind, const QString& name) {
    if (categories.PositionByName(kind, name) >= 0) {
        Prompt().Message(FormatMessage(
            QCoreApplication::translate("CategoryOperations", kCategoryExists), {name}));
        return false;
    }
    CCategoryRecord record;
    record.SetName(name);
    if (!categories.AddOrUpdateCategory(kind, record)) {
        Say(kCannotCreateCategory);
        return false;
    }
    return true;
}

bool RenameCategory(CCategoriesStore& categories, CategoryKind kind, qint32 categoryId,
                    const QString& oldText, const QString& newText) {
    const QString text = newText.trimmed();
    if (text.isEmpty()) {
        Say(kEnterCategoryName);
        return false;
    }
    if (text == oldText)
        return false;
    if (categories.PositionByName(kind, text) >= 0) {
        Prompt().Message(FormatMessage(
            QCoreApplication::translate("CategoryOperations", kCategoryExists), {text}));
        return false;
    }
    // By its id: the list's positions may have moved since the caller looked.
    CCategoryRecord record;
    const int pos = categories.PositionById(kind, categoryId);
    if (pos < 0 || !categories.ReadCategory(pos, record))
        return false;
    record.SetName(text);
    categories.AddOrUpdateCategory(kind, record);
    return true;
}

bool DeleteCategoryAfterItems(CCategoriesStore& categories, CategoryKind kind, qint32 categoryId,
                              bool itemsDeleted, const char* cannotDeleteItems) {
    if (!itemsDeleted)
        Say(cannotDeleteItems);
    const int pos = categories.PositionById(kind, categoryId);
    if (pos < 0 || !categories.DeleteCategoryAt(pos)) {
        Say(kCannotDeleteCategory);
        return false;
    }
    return true;
}
