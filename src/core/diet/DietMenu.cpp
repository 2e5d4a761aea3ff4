#include "core/diet/DietMenu.h"

#include "core/base/Prompt.h"
#include "core/db/DietDb.h"
#include "core/diet/DietEntry.h"
#include "core/foods/CategoriesStore.h"
#include "core/foods/CategoryOperations.h"
#include "core/foods/ItemKind.h"
#include "core/menus/ItemRowCommands.h"
#include "core/menus/ItemRowStore.h"
#include "core/menus/MenuRecord.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

const char* const kNoEntries =
    QT_TRANSLATE_NOOP("DietMenu", "There are no entries to save as a menu.");
const char* const kHoldsAMenu = QT_TRANSLATE_NOOP(
    "DietMenu", "Menu '%s' cannot be part of another menu. Select foods and recipes only.");
const char* const kNoCategory = QT_TRANSLATE_NOOP("DietMenu", "There is no category selected.");
const char* const kEnterName = QT_TRANSLATE_NOOP("DietMenu", "Please enter menu name");
const char* const kNameTaken =
    QT_TRANSLATE_NOOP("DietMenu", "Menu '%s' already exists in category '%s'.");
const char* const kCannotSave = QT_TRANSLATE_NOOP("DietMenu", "Cannot save the entries as a menu.");
const char* const kOneServing = "1 serving";

SaveAsMenuResult Refuse(SaveAsMenuResult result, const char* format,
                        std::initializer_list<QString> args = {}) {
    Prompt().Message(FormatMessage(QCoreApplication::translate("DietMenu", format), args));
    return result;
}

void MemberFromEntry(const CDietEntry& entry, qint32 menuId, qint32 categoryId,
                     CMenuRecord& member) {
    member.Clear();
    member.SetParentId(menuId);
    member.SetItemType(entry.GetItemKind() == ItemKind::Recipe ? MenuItemType::Recipe
                                                               : MenuItemType::Food);
    member.SetItemId(categoryId);
    member.SetName(entry.GetName());
    member.SetType(entry.GetType());
    for (int i = 0; i < NutrientCount; ++i)
        member.SetNutrientValue(i, entry.GetNutrientValue(i));
    member.SetServingName(entry.GetServingName());
    member.SetServingX(entry.GetQuantity());
}

// The refusals that do not depend on the category; Saved when there is none.
SaveAsMenuResult RefuseEntriesOrName(const std::vector<CDietEntry>& entries, const QString& name) {
    if (entries.empty())
        return Refuse(SaveAsMenuResult::NoEntries, kNoEntries);
    for (const CDietEntry& entry : entries)
        if (entry.GetItemKind() == ItemKind::Menu)
            return Refuse(SaveAsMenuResult::HoldsAMenu, kHoldsAMenu, {entry.GetName()});
    CMenuRecord menu;
    menu.SetName(name.trimmed());
    if (menu.GetName().isEmpty())
        return Refuse(SaveAsMenuResult::NoName, kEnterName);
    return SaveAsMenuResult::Saved;
}

} // namespace

SaveAsMenuResult SaveEntriesAsMenuIn(CDietDb& db, const std::vector<CDietEntry>& entries,
                                     const QString& categoryName, const QString& name,
                                     int* menuPosition) {
    const QString category = categoryName.trimmed();
    CCategoriesStore& categories = db.Categories();
    int categoryPos = categories.PositionByName(CategoryKind::Menus, category);
    if (categoryPos < 0) {
        if (category.isEmpty())
            return Refuse(SaveAsMenuResult::NoCategory, kNoCategory);
        if (const SaveAsMenuResult refused = RefuseEntriesOrName(entries, name);
            refused != SaveAsMenuResult::Saved)
            return refused;
        if (!AddCategory(categories, CategoryKind::Menus, category))
            return SaveAsMenuResult::CannotWrite; // AddCategory said why
        categoryPos = categories.PositionByName(CategoryKind::Menus, category);
        if (categoryPos < 0)
            return Refuse(SaveAsMenuResult::CannotWrite, kCannotSave);
    }
    return SaveEntriesAsMenu(db, entries, categories.IdAt(categoryPos), name, menuPosition);
}

SaveAsMenuResult SaveEntriesAsMenu(CDietDb& db, const std::vector<CDietEntry>& entries,
                                   qint32 categoryId, const QString& name, int* menuPosition) {
    if (const SaveAsMenuResult refused = RefuseEntriesOrName(entries, name);
        refused != SaveAsMenuResult::Saved)
        return refused;
    const int categoryPos = db.Categories().PositionById(CategoryKind::Menus, categoryId);
    if (categoryPos < 0)
        return Refuse(SaveAsMenuResult::NoCategory, kNoCategory);
    CMenuRecord menu;
    menu.SetName(name.trimmed()); // as the row keeps it, which is what the check compares
    CItemRowStore& menus = db.Menus();
    if (ItemNamedInCategory(menus, categoryId, menu.GetName()) >= 0)
        return Refuse(SaveAsMenuResult::NameTaken, kNameTaken,
                      {name.trimmed(), db.Categories().NameAt(categoryPos)});

    const qint32 menuId = AllocateItemRowId(db, menus, categoryId);
    if (menuId < 0)
        return Refuse(SaveAsMenuResult::CannotWrite, kCannotSave);
    menu.SetParentId(categoryId);
    menu.SetItemType(MenuItemType::Menu);
    menu.SetItemId(menuId);
    menu.SetServingName(QString::fromLatin1(kOneServing));
    menu.SetServingX(1.0);
    NutrientSums totals{};
    for (const CDietEntry& entry : entries)
        for (int i = 0; i < NutrientCount; ++i)
            totals[size_t(i)] += entry.GetNutrientValue(i);
    for (int i = 0; i < NutrientCount; ++i)
        menu.SetNutrientValue(i, totals[size_t(i)]);

    if (!db.BeginBatch())
        return Refuse(SaveAsMenuResult::CannotWrite, kCannotSave);
    bool written = true;
    CMenuRecord member;
    for (size_t k = 0; written && k < entries.size(); ++k) {
        MemberFromEntry(entries[k], menuId, categoryId, member);
        written = menus.WriteRow(-1, member);
    }
    int position = -1;
    written = written && menus.WriteRow(-1, menu, &position);
    if (!written) {
        db.RollbackBatch();
        return Refuse(SaveAsMenuResult::CannotWrite, kCannotSave);
    }
    if (!db.CommitBatch())
        return Refuse(SaveAsMenuResult::CannotWrite, kCannotSave);
    // The menu row is written last, so no later write has moved it.
    if (menuPosition)
        *menuPosition = position;
    return SaveAsMenuResult::Saved;
}
