/*
 * Works on menus and recipes through one set of functions; the store passed in decides which
 * database and item type they act on. A menu or recipe row has its category as "Parent ID" and its
 * own id as "Item ID", while a member row has its owner's id as "Parent ID". Most lookups
 * therefore walk one block of rows with equal "Parent ID" and tell the rows apart by item type.
 * Positions shift when rows are added, deleted or moved, so the commands on several items look up
 * each row again just before they change it.
 */
#include "core/menus/ItemRowCommands.h"

#include "core/base/Prompt.h"
#include "core/db/DietDb.h"
#include "core/foods/CategoryOperations.h"
#include "core/foods/FoodRecord.h"
#include "core/foods/ItemKind.h"
#include "core/foods/Units.h"
#include "core/menus/ItemRowStore.h"
#include "core/menus/RecipeRecord.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Held in 64 bits so that an id one past the 32-bit range can be computed and compared without
// wrapping.
constexpr qint64 kLargestId = std::numeric_limits<qint32>::max();
// Category ids are small (the Categories database holds at most 256 records); ids of
// menus and recipes made by the rule always lie above this, so a free id is sought there
// too, where it can never be taken for a category.
constexpr qint64 kFirstIdAboveCategories = 65536;
constexpr int kMaxCopyNumber = 99;

DbId DbOf(const CItemRowStore& store) {
    return store.IsMenus() ? DbId::Menus : DbId::Recipes;
}

// Category ids and item ids share the "Parent ID" key, so a block may hold rows of either sort.
// This test keeps menu and recipe rows out of the member sums and counts.
bool IsMember(qint32 itemType) {
    return itemType == MenuItemType::Food || itemType == MenuItemType::Recipe;
}

// A row record of the store's kind.
std::unique_ptr<CItemRowRecord> NewRow(const CItemRowStore& store) {
    // The kind must match the store: ReadRow and WriteRow refuse a record whose property count
    // differs from the store's.
    if (store.IsMenus())
        return std::make_unique<CMenuRecord>();
    return std::make_unique<CRecipeRecord>();
}

// Calls `visit(pos, row)` for each readable row of "Parent ID" `parentId`, in position
// order, while it returns true.
template <class Visit> void ForEachRowOfParent(CItemRowStore& store, qint32 parentId, Visit visit) {
    int pos = store.FirstRowOfParent(parentId);
    if (pos < 0)
        return;
    // One record is reused for the whole walk, so a visitor must copy what it wants to keep. The
    // row count is also taken once, so a visitor must not add or delete rows.
    auto row = NewRow(store);
    for (const int count = store.RecordCount(); pos < count; ++pos) {
        // An unreadable row ends the walk, and the rows after it in the block are not visited.
        if (!store.ReadRow(pos, *row))
            return; // storage has reported a damaged row
        if (row->GetParentId() != parentId)
            return;
        if (!visit(pos, *row))
            return;
    }
}

// Every id in use in the store, sorted: the "Parent ID" of each row and the "Item ID" of
// each menu or recipe row.
std::vector<qint64> IdsInUse(CDietDb& db, CItemRowStore& store) {
    const CDatabase& data = db.Db(DbOf(store));
    std::vector<qint64> ids;
    // The list grows with the rows read rather than being sized by the stored count, which
    // a damaged volume may give far above the rows there are.
    data.KeyAt(0);
    const int count = data.RecordCount();
    CPropertyArray props;
    for (int pos = 0; pos < count; ++pos) {
        // The key comes from the index, so the "Parent ID" of a row counts as used even when its
        // properties cannot be read.
        ids.push_back(data.KeyAt(pos));
        int propCount = 0;
        // Only the two neighbouring properties are read: index 0 is the item type, index 1 the
        // "Item ID". For member rows the "Item ID" is a category, so it is not collected.
        if (data.ReadRange(pos, CItemRowRecord::ItemTypeProp, CItemRowRecord::ItemIdProp, props,
                           propCount) &&
            props.Count() == 2 && props.I4(0) == store.ItemType())
            ids.push_back(props.I4(1));
    }
    // ChooseItemRowId needs this order for its binary search, for taking the last entry as the
    // highest id and for its gap search.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Adds the amounts of every member row of `ownerId` to `sums`; the number of members.
int SumMembersInto(CItemRowStore& store, qint32 ownerId, NutrientSums& sums) {
    // The count is returned because sums of zero cannot tell an owner without members from one
    // whose members add up to nothing.
    int members = 0;
    ForEachRowOfParent(store, ownerId, [&](int, const CItemRowRecord& row) {
        if (IsMember(row.GetItemType())) {
            ++members;
            for (int i = 0; i < NutrientCount; ++i)
                sums[size_t(i)] += row.GetNutrientValue(i);
        }
        return true;
    });
    return members;
}

} // namespace

bool IsItemRowIdInUse(CDietDb& db, CItemRowStore& store, qint64 id) {
    // Checked before the narrowing below, where a larger id would turn into some other 32-bit
    // value and be looked up as that.
    if (id < std::numeric_limits<qint32>::min() || id > kLargestId)
        return false;
    // The key lookup comes first because it is cheap; the "Item ID" is not the sort key, so
    // finding it takes a pass over every row.
    if (store.FirstRowOfParent(qint32(id)) >= 0)
        return true;
    const CDatabase& data = db.Db(DbOf(store));
    CPropertyArray props;
    for (int pos = 0, count = data.RecordCount(); pos < count; ++pos) {
        int propCount = 0;
        if (data.ReadRange(pos, CItemRowRecord::ItemTypeProp, CItemRowRecord::ItemIdProp, props,
                           propCount) &&
            props.Count() == 2 && props.I4(0) == store.ItemType() && props.I4(1) == id)
            return true;
    }
    return false;
}

std::vector<qint64> ItemRowIdsInUse(CDietDb& db, CItemRowStore& store) {
    return IdsInUse(db, store);
}

qint32 ChooseItemRowId(qint32 categoryId, qint32 base, const std::vector<qint64>& used) {
    // A last "Parent ID" at the very end of the range gives a base that has wrapped.
    if (base >= 1) {
        const qint64 written = NewMenuId(categoryId, base);
        if (written >= 1 && written <= kLargestId &&
            !std::binary_search(used.begin(), used.end(), written))
            return qint32(written);
    }
    // With no ids, or none above 65535, this gives 65536; with 70000 as the highest it gives
    // 70001. With 2147483647 in use it gives 2147483648, which does not fit, and the gap search
    // below takes over.
    const qint64 above = std::max(used.empty() ? 0 : used.back() + 1, kFirstIdAboveCategories);
    if (above <= kLargestId)
        return qint32(above);
    qint64 candidate = kFirstIdAboveCategories;
    // With 5, 65536, 65537, 65540 and 2147483647 in use, 5 is skipped, the next two raise the
    // candidate to 65538, and 65540 lies beyond it, so 65538 is free.
    for (qint64 id : used) {
        if (id < candidate)
            continue;
        if (id > candidate)
            break;
        ++candidate;
    }
    // When every id from 65536 up is taken, the candidate ends one past the largest id and the
    // answer is -1.
    return candidate <= kLargestId ? qint32(candidate) : -1;
}

qint32 AllocateItemRowId(CDietDb& db, CItemRowStore& store, qint32 categoryId) {
    const qint32 base = store.NextParentIdBase();
    // The written form is usually free: one look for it spares reading every id.
    if (base >= 1) {
        const qint64 written = NewMenuId(categoryId, base);
        if (written >= 1 && written <= kLargestId && !IsItemRowIdInUse(db, store, written))
            return qint32(written);
    }
    // Base 0 makes ChooseItemRowId skip the written form, which was already found unusable here.
    return ChooseItemRowId(categoryId, 0, IdsInUse(db, store));
}

void MemberRowFromItem(CItemRowRecord& row, qint32 ownerId, qint32 ownerCategory, int itemFlags,
                       const CFoodRecord& item) {
    row.Clear();
    row.SetParentId(ownerId);
    // An exact comparison, not a bit test: every other value of the flags makes a food row.
    row.SetItemType(itemFlags == ItemFlags::Recipe ? MenuItemType::Recipe : MenuItemType::Food);
    row.SetItemId(ownerCategory);
    row.SetName(item.GetName());
    row.SetType(item.GetType());
    for (int i = 0; i < NutrientCount; ++i)
        row.SetNutrientValue(i, item.GetNutrientValue(i));
    row.SetServingName(item.GetServingNameW(0));
    row.SetServingX(item.GetServingWeight(0));
}

void ItemFromMemberRow(const CItemRowRecord& row, qint32 itemCategory, CFoodRecord& item) {
    item.Clear();
    item.SetCategoryId(itemCategory);
    item.SetName(row.GetName());
    item.SetType(row.GetType());
    for (int i = 0; i < NutrientCount; ++i)
        item.SetNutrientValue(i, row.GetNutrientValue(i));
    item.SetServingName(0, row.GetServingName());
    // The row's quantity is not carried over. Passing this item straight back to MemberRowFromItem
    // would store a "Serving X" of 0, so the weight has to be set in between.
    item.SetServingWeight(0, 0.0);
}

int MemberItemFlags(const CItemRowRecord& row) {
    return row.GetItemType() == MenuItemType::Recipe ? ItemFlags::Recipe : ItemFlags::Food;
}

QString MemberNameText(const QString& name, const QString& type, const char* separator) {
    if (type.isEmpty())
        return name;
    return name + QString::fromLatin1(separator) + type;
}

const char* MemberNameSeparator(const CItemRowStore& store) {
    return store.IsMenus() ? ", " : ",";
}

QString MemberServingText(double quantity, const QString& servingName,
                          const CNumberFormatter& format) {
    return format.Format(quantity, false) + QLatin1Char('x') + servingName;
}

NutrientSums SumMembers(CItemRowStore& store, qint32 ownerId) {
    NutrientSums sums{};
    SumMembersInto(store, ownerId, sums);
    return sums;
}

int MemberCount(CItemRowStore& store, qint32 ownerId) {
    int count = 0;
    ForEachRowOfParent(store, ownerId, [&count](int, const CItemRowRecord& row) {
        count += IsMember(row.GetItemType()) ? 1 : 0;
        return true;
    });
    return count;
}

std::optional<NutrientSums> MemberTotals(CItemRowStore& store, qint32 ownerId, int serves) {
    NutrientSums sums{};
    if (SumMembersInto(store, ownerId, sums) == 0)
        return std::nullopt;
    // A count of 0 or less is treated like 1, which also avoids dividing by zero. A sum of 600
    // with 4 serves becomes 150.
    if (serves > 1)
        for (double& sum : sums)
            sum /= serves;
    return sums;
}

bool TakeMemberTotals(CItemRowStore& store, qint32 ownerId, CItemRowRecord& row) {
    // A menu row, or a row that is not a recipe record, counts as one serving.
    const auto* recipe = store.IsMenus() ? nullptr : dynamic_cast<const CRecipeRecord*>(&row);
    const std::optional<NutrientSums> totals =
        MemberTotals(store, ownerId, recipe ? recipe->GetServes() : 1);
    if (!totals)
        return false;
    for (int i = 0; i < NutrientCount; ++i)
        row.SetNutrientValue(i, (*totals)[size_t(i)]);
    return true;
}

int ItemNamedInCategory(CItemRowStore& store, qint32 categoryId, const QString& name,
                        int exceptPos) {
    int found = -1;
    ForEachRowOfParent(store, categoryId, [&](int pos, const CItemRowRecord& row) {
        // The comparison is exact, including case. `exceptPos` lets a row keep its own name
        // without clashing with itself.
        if (pos != exceptPos && row.GetItemType() == store.ItemType() && row.GetName() == name)
            found = pos;
        return found < 0;
    });
    return found;
}

QString CopyName(CItemRowStore& store, qint32 categoryId, const QString& name) {
    CMenuRecord cut;
    for (int n = 1; n <= kMaxCopyNumber; ++n) {
        // "Soup" gives "Soup_Copy01", then "Soup_Copy02". Each candidate passes through a record's
        // SetName, so the name checked is the one a stored row would have.
        cut.SetName(QStringLiteral("%1_Copy%2").arg(name).arg(n, 2, 10, QLatin1Char('0')));
        if (ItemNamedInCategory(store, categoryId, cut.GetName()) < 0)
            return cut.GetName();
    }
    return QString();
}

DuplicateResult DuplicateItem(CDietDb& db, CItemRowStore& store, int pos, QString* copyName,
                              qint32* copyCategory) {
    auto row = NewRow(store);
    if (!store.ReadRow(pos, *row))
        return DuplicateResult::CannotLoad;
    // The name and the new id are both settled before the first write, so a failure in either
    // leaves the store unchanged.
    const QString name = CopyName(store, row->GetParentId(), row->GetName());
    if (name.isEmpty())
        return DuplicateResult::NoUniqueName;
    // Kept before the record takes the new id, since the members are still filed under the old
    // one.
    const qint32 oldId = row->GetItemId();
    const qint32 newId = AllocateItemRowId(db, store, row->GetParentId());
    if (newId < 0)
        return DuplicateResult::CannotWrite;
    row->SetName(name);
    row->SetItemId(newId);
    // Position -1 adds a new row. From here on `pos` may point to another row and is not used
    // again.
    if (!store.WriteRow(-1, *row))
        return DuplicateResult::CannotWrite;
    if (copyName)
        *copyName = name;
    if (copyCategory)
        *copyCategory = row->GetParentId();
    // The copies keep "Item ID": the copy is filed in the same category as the original.
    return store.CopyMembers(oldId, newId) ? DuplicateResult::Done : DuplicateResult::CannotWrite;
}

bool DeleteItemAt(CItemRowStore& store, int pos) {
    auto row = NewRow(store);
    if (!store.ReadRow(pos, *row))
        return false;
    // Read before the delete, because the members can only be found through this id. If deleting
    // the row fails, the members are left alone.
    const qint32 id = row->GetItemId();
    return store.DeleteRowAt(pos) && store.DeleteMembers(id);
}

bool DeleteItemByName(CItemRowStore& store, qint32 categoryId, const QString& name) {
    const int pos = ItemNamedInCategory(store, categoryId, name);
    return pos >= 0 && DeleteItemAt(store, pos);
}

int ItemRowPosition(CItemRowStore& store, const ItemRowEntry& entry) {
    int found = -1;
    ForEachRowOfParent(store, entry.parentId, [&](int pos, const CItemRowRecord& row) {
        // The id separates items of one name, and the name is compared as well, so a row renamed
        // since it was listed is not found.
        if (row.GetItemType() == store.ItemType() && row.GetItemId() == entry.itemId &&
            row.GetName() == entry.name)
            found = pos;
        return found < 0;
    });
    return found;
}

int DeleteItems(CItemRowStore& store, const std::vector<ItemRowEntry>& chosen,
                const char* cannotDelete) {
    int deleted = 0;
    for (const ItemRowEntry& entry : chosen) {
        // Found again by its id each time: deleting the members before it has moved it.
        const int pos = ItemRowPosition(store, entry);
        if (pos < 0 || !DeleteItemAt(store, pos)) {
            Prompt().Message(QCoreApplication::translate("ItemRowCommands", cannotDelete));
            // Items deleted before the failure stay deleted and are counted in the result.
            break;
        }
        ++deleted;
    }
    return deleted;
}

int MoveItems(CItemRowStore& store, const std::vector<ItemRowEntry>& chosen, qint32 targetId,
              const QString& targetName, const char* cannotMove) {
    int moved = 0;
    for (const ItemRowEntry& entry : chosen) {
        const int pos = ItemRowPosition(store, entry);
        // MoveAt also returns false when the row was moved but a member could not be updated; such
        // an item gets the message and is not counted.
        if (pos >= 0 && store.MoveAt(pos, targetId))
            ++moved;
        else
            Prompt().Message(
                FormatMessage(QCoreApplication::translate("ItemRowCommands", cannotMove),
                              {entry.name, targetName}));
    }
    return moved;
}

bool DeleteItemRowCategory(CDietDb& db, CItemRowStore& store, qint32 categoryId) {
    // The outcome is passed on rather than tested here, so that DeleteCategoryAfterItems handles
    // both the items and the category.
    const bool itemsDeleted = store.DeleteItemsOfCategory(categoryId);
    return DeleteCategoryAfterItems(db.Categories(),
                                    store.IsMenus() ? CategoryKind::Menus : CategoryKind::Recipes,
                                    categoryId, itemsDeleted, "Cannot delete foods from category.");
}

int FindNextMenu(CItemRowStore& store, int start, const FindFoodTerms& terms, bool findNext,
                 CMenuRecord& found) {
    // FindMenu searches only the Menus store; with a Recipes store it returns -1, which ends in
    // "Menu not found."
    const int pos = store.FindMenu(start, terms.name, terms.type1, terms.type2, terms.type3);
    if (pos < 0) {
        Prompt().Message(QCoreApplication::translate("ItemRowCommands", "Menu not found."));
        return -1;
    }
    if (!store.ReadRow(pos, found)) {
        Prompt().Message(findNext
                             ? QCoreApplication::translate("ItemRowCommands", "Cannot load menu.")
                             : QCoreApplication::translate("ItemRowCommands", "Cannot load food."));
        return -1;
    }
    return pos;
}
