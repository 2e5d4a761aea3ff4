#include "core/menus/ItemRowStore.h"

#include "core/base/NameCase.h"
#include "core/base/Prompt.h"
#include "core/db/DietDb.h"
#include "core/foods/FoodRecord.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
const char* const kMenuWriteFailure =
    QT_TRANSLATE_NOOP("CItemRowStore", "Cannot add menu (error# %d).");
const char* const kRecipeWriteFailure =
    QT_TRANSLATE_NOOP("CItemRowStore", "Cannot add recipe (error# %d).");
// errno's EINVAL: a row of the other database's shape was handed to a write.
constexpr int kWrongRowKind = 22;

using ReadResult = CDietDb::ReadResult;
using Row = CItemRowRecord;

bool IsMember(qint32 itemType) {
    return itemType == MenuItemType::Food || itemType == MenuItemType::Recipe;
}

} // namespace

int CItemRowStore::PropertyCount() const {
    return IsMenus() ? CMenuRecord::PropertyCount : CRecipeRecord::PropertyCount;
}

int CItemRowStore::RecordCount() const {
    return m_db.RecordCount(m_id);
}

const char* CItemRowStore::WriteFailureFormat() const {
    return IsMenus() ? kMenuWriteFailure : kRecipeWriteFailure;
}

CItemRowRecord& CItemRowStore::WorkingRow() {
    if (IsMenus())
        return m_menu;
    return m_recipe;
}

const CItemRowRecord& CItemRowStore::WorkingRow() const {
    if (IsMenus())
        return m_menu;
    return m_recipe;
}

ReadResult CItemRowStore::ReadProps(int pos, CPropertyArray& props, bool report) {
    return m_db.ReadChecked(m_id, pos, PropertyCount(), props, report);
}

ReadResult CItemRowStore::ReadHead(int pos, CPropertyArray& props, bool report) {
    return m_db.ReadCheckedRange(m_id, pos, PropertyCount(), Row::ParentIdProp, Row::NameProp,
                                 props, report);
}

ReadResult CItemRowStore::ReadInto(int pos, CItemRowRecord& row, bool report) {
    CPropertyArray props;
    const ReadResult result = ReadProps(pos, props, report);
    if (result == ReadResult::Ok)
        row.SetProperties(props);
    return result;
}

bool CItemRowStore::ReadRow(int pos, CItemRowRecord& row) {
    if (row.RowPropertyCount() != PropertyCount())
        return false;
    return ReadInto(pos, row) == ReadResult::Ok;
}

bool CItemRowStore::WriteRow(int pos, const CItemRowRecord& row, int* newPos) {
    // A menu row written to Recipes (or the other way round) would leave a record that no
    // read accepts any more; refuse it as a failed write.
    if (row.RowPropertyCount() != PropertyCount()) {
        Prompt().Message(
            FormatMessage(QCoreApplication::translate("CItemRowStore", WriteFailureFormat()),
                          {QString::number(kWrongRowKind)}));
        return false;
    }
    return m_db.WriteRecord(m_id, pos, row.Properties(), WriteFailureFormat(), newPos);
}

int CItemRowStore::FirstRowOfParent(qint32 parentId) const {
    return m_db.Db(m_id).FindFirstKey(parentId);
}

int CItemRowStore::LoadInto(ItemRowList& list, qint32 parentId, const QString& name) {
    list.clear();
    int pos = FirstRowOfParent(parentId);
    if (pos < 0)
        return 0;
    const CDatabase& db = m_db.Db(m_id);
    const int count = RecordCount();
    CPropertyArray props;
    for (; pos < count && db.KeyAt(pos) == parentId && int(list.size()) < MaxListEntries; ++pos) {
        const ReadResult result = ReadHead(pos, props);
        if (result == ReadResult::WrongCount)
            break;
        if (result == ReadResult::NoRecord)
            continue;
        if (!name.isEmpty() && props.Text(Row::NameProp) != name)
            continue;
        list.push_back({pos, props.I4(Row::ParentIdProp), props.I4(Row::ItemTypeProp),
                        props.I4(Row::ItemIdProp), props.Text(Row::NameProp)});
    }
    std::stable_sort(list.begin(), list.end(), [](const ItemRowEntry& a, const ItemRowEntry& b) {
        return CompareNamesIgnoringCase(a.name, b.name) < 0;
    });
    return int(list.size());
}

int CItemRowStore::LoadRowsOfParent(qint32 parentId) {
    return LoadInto(m_rows, parentId, QString());
}

int CItemRowStore::LoadRowsOfParentWithName(qint32 parentId, const QString& name) {
    return LoadInto(m_namedRows, parentId, name);
}

int CItemRowStore::RowPositionByName(qint32 parentId, const QString& name) {
    const bool anyParent = parentId < 0;
    int pos = 0;
    if (!anyParent) {
        pos = FirstRowOfParent(parentId);
        if (pos < 0)
            return -1;
    }
    const CDatabase& db = m_db.Db(m_id);
    const int count = RecordCount();
    CPropertyArray props;
    for (; pos < count; ++pos) {
        if (!anyParent && db.KeyAt(pos) != parentId)
            break;
        const ReadResult result = ReadHead(pos, props);
        if (result == ReadResult::WrongCount)
            return -1;
        if (result == ReadResult::NoRecord)
            continue;
        if (name.isEmpty() || props.Text(Row::NameProp) == name)
            return pos;
    }
    return -1;
}

int CItemRowStore::HeaderPosition(qint32 itemId, qint32 parentId) {
    if (!IsMenus())
        return -1;
    int pos = FirstRowOfParent(parentId);
    if (pos < 0)
        return -1;
    const CDatabase& db = m_db.Db(m_id);
    const int count = RecordCount();
    CPropertyArray props;
    for (; pos < count && db.KeyAt(pos) == parentId; ++pos) {
        const ReadResult result = ReadHead(pos, props);
        if (result == ReadResult::WrongCount)
            return -1;
        if (result == ReadResult::NoRecord)
            continue;
        if (props.I4(Row::ItemTypeProp) == MenuItemType::Menu &&
            props.I4(Row::ItemIdProp) == itemId)
            return pos;
    }
    return -1;
}

int CItemRowStore::FindMenu(int start, const QString& menuTerm, const QString& food1,
                            const QString& food2, const QString& food3) {
    if (!IsMenus())
        return -1;
    start = qMax(start, 0);
    const QString menu = FoldedName(menuTerm);
    const QString foods[] = {FoldedName(food1), FoldedName(food2), FoldedName(food3)};
    const bool anyFoodTerm = std::any_of(std::begin(foods), std::end(foods),
                                         [](const QString& term) { return !term.isEmpty(); });
    // The result for one row (properties 0..3), or -1.
    auto match = [&](const CPropertyArray& props) {
        const qint32 itemType = props.I4(Row::ItemTypeProp);
        const QString name = FoldedName(props.Text(Row::NameProp));
        if (itemType == MenuItemType::Menu)
            return -2; // decided by the caller, which knows the row's position
        if (!IsMember(itemType) || !anyFoodTerm)
            return -1;
        if (!std::all_of(std::begin(foods), std::end(foods),
                         [&name](const QString& term) { return FoldedContains(name, term); }))
            return -1;
        // The member's "Parent ID" is its menu id and its "Item ID" the menu's category. A
        // menu row before the start was found by an earlier search: go on past it.
        const int header = HeaderPosition(props.I4(Row::ParentIdProp), props.I4(Row::ItemIdProp));
        return header >= start ? header : -1;
    };
    auto result = [&](int pos, const CPropertyArray& props) {
        const int found = match(props);
        if (found != -2)
            return found;
        return !menu.isEmpty() && FoldedName(props.Text(Row::NameProp)).contains(menu) ? pos : -1;
    };

    // The result for a row read with its property count; false when the search ends.
    int found = -1;
    auto visitRow = [&](int pos, const CPropertyArray& props, int propCount) {
        // A damaged row is reported and never matches; the search goes on past it.
        if (propCount != PropertyCount()) {
            CDietDb::ReportWrongCount(pos, propCount, PropertyCount());
            return true;
        }
        if (props.Count() != Row::NameProp + 1)
            return true;
        found = result(pos, props);
        return found < 0;
    };
    const CDatabase& db = m_db.Db(m_id);
    CPropertyArray props;

    // The index gives the menu rows that may hold the menu term and the members that may
    // hold the food terms (and every damaged row), in position order.
    TextQuery query;
    if (!menu.isEmpty())
        query.push_back({{TextColumn::Name, menu}});
    if (anyFoodTerm) {
        std::vector<TextTerm> members;
        for (const QString& term : foods)
            if (!term.isEmpty())
                members.push_back({TextColumn::Name, term});
        query.push_back(members);
    }
    if (!query.empty() && db.VisitTextMatches(start, query, [&](int pos) {
            int propCount = 0;
            if (db.ReadRange(pos, Row::ParentIdProp, Row::NameProp, props, propCount))
                return visitRow(pos, props, propCount);
            ReadHead(pos, props); // reports what the read found
            return true;
        }))
        return found;

    // One statement over the whole database when the volume can; else row by row.
    found = -1;
    if (db.ScanRange(start, Row::ParentIdProp, Row::NameProp, visitRow))
        return found;
    const int count = RecordCount();
    for (int pos = start; pos < count; ++pos) {
        if (ReadHead(pos, props) != ReadResult::Ok)
            continue;
        found = result(pos, props);
        if (found >= 0)
            return found;
    }
    return -1;
}

TextIndexLayout CItemRowStore::TextIndex() {
    const std::vector<PropType>& shape = CDietDb::RecordShape(DbId::Menus);
    return {Row::NameProp, Row::TypeProp, CMenuRecord::PropertyCount,
            std::vector<PropType>(shape.begin(), shape.begin() + Row::NameProp + 1)};
}

bool CItemRowStore::Move(qint32 categoryId, const QString& name, qint32 newCategoryId) {
    int pos = FirstRowOfParent(categoryId);
    if (pos < 0)
        return false;
    const CDatabase& db = m_db.Db(m_id);
    const int count = RecordCount();
    CPropertyArray props;
    for (; pos < count && db.KeyAt(pos) == categoryId; ++pos) {
        const ReadResult result = ReadProps(pos, props);
        if (result == ReadResult::WrongCount)
            return false;
        if (result == ReadResult::NoRecord)
            continue;
        if (props.I4(Row::ItemTypeProp) == m_itemType && props.Text(Row::NameProp) == name)
            return MoveAt(pos, newCategoryId);
    }
    return false;
}

bool CItemRowStore::MoveAt(int pos, qint32 newCategoryId) {
    CPropertyArray props;
    if (ReadProps(pos, props) != ReadResult::Ok || props.I4(Row::ItemTypeProp) != m_itemType)
        return false;
    const qint32 id = props.I4(Row::ItemIdProp);
    props.SetI4(Row::ParentIdProp, newCategoryId);
    if (!m_db.WriteRecord(m_id, pos, props, WriteFailureFormat()))
        return false;
    // A move whose members keep the old category is not complete: the search would no
    // longer find the menu through them.
    return SetMembersCategory(id, newCategoryId);
}

bool CItemRowStore::SetMembersCategory(qint32 id, qint32 categoryId) {
    // Members are taken by position while walking their parent's block, not found again by
    // name: two members of one name are then both updated. Rewriting "Item ID" leaves the
    // sort key alone, so every row keeps its position and the block stays as it was.
    int pos = FirstRowOfParent(id);
    if (pos < 0)
        return true;
    const CDatabase& db = m_db.Db(m_id);
    const int count = RecordCount();
    CPropertyArray props;
    for (; pos < count && db.KeyAt(pos) == id; ++pos) {
        const ReadResult result = ReadProps(pos, props);
        if (result == ReadResult::WrongCount)
            return false;
        if (result == ReadResult::NoRecord)
            continue;
        props.SetI4(Row::ItemIdProp, categoryId);
        if (!m_db.WriteRecord(m_id, pos, props, WriteFailureFormat()))
            return false;
    }
    return true;
}

bool CItemRowStore::CopyMembers(qint32 oldId, qint32 newId) {
    // The rows are read in full before the first copy is written: the copies are new rows
    // that shift positions (or, with newId == oldId, join the very block being read), so
    // walking the block while writing could skip or repeat rows. Working from the contents
    // also copies two members of one name once each.
    std::vector<CPropertyArray> members;
    bool complete = true;
    int pos = FirstRowOfParent(oldId);
    if (pos >= 0) {
        const CDatabase& db = m_db.Db(m_id);
        const int count = RecordCount();
        for (; pos < count && db.KeyAt(pos) == oldId; ++pos) {
            CPropertyArray props;
            const ReadResult result = ReadProps(pos, props);
            if (result == ReadResult::WrongCount) {
                complete = false;
                break;
            }
            if (result == ReadResult::NoRecord)
                continue;
            members.push_back(std::move(props));
        }
    }
    for (CPropertyArray& props : members) {
        props.SetI4(Row::ParentIdProp, newId);
        if (!m_db.WriteRecord(m_id, -1, props, WriteFailureFormat()))
            return false;
    }
    return complete;
}

bool CItemRowStore::DeleteRowAt(int pos) {
    return m_db.DeleteRecord(m_id, pos);
}

bool CItemRowStore::DeleteRow(qint32 parentId, const QString& name) {
    if (parentId >= 0 && FirstRowOfParent(parentId) < 0)
        return true;
    const int pos = RowPositionByName(parentId, name);
    return pos >= 0 && DeleteRowAt(pos);
}

bool CItemRowStore::DeleteMembers(qint32 id) {
    int pos = FirstRowOfParent(id);
    if (pos < 0)
        return true;
    const CDatabase& db = m_db.Db(m_id);
    CPropertyArray props;
    // After a delete the next row has moved into `pos`, so the position stays.
    while (pos < RecordCount() && db.KeyAt(pos) == id) {
        const ReadResult result = ReadHead(pos, props);
        if (result == ReadResult::WrongCount)
            return false;
        if (result == ReadResult::Ok && IsMember(props.I4(Row::ItemTypeProp))) {
            if (!DeleteRowAt(pos))
                return false;
            continue;
        }
        ++pos;
    }
    return true;
}

bool CItemRowStore::DeleteItemsOfCategory(qint32 categoryId) {
    // Deleting a menu's members may shift the category's block, so each round starts again
    // from the category's first row.
    CPropertyArray props;
    for (;;) {
        int pos = FirstRowOfParent(categoryId);
        if (pos < 0)
            return true;
        const CDatabase& db = m_db.Db(m_id);
        bool deleted = false;
        for (; pos < RecordCount() && db.KeyAt(pos) == categoryId; ++pos) {
            const ReadResult result = ReadHead(pos, props);
            if (result == ReadResult::WrongCount)
                return false;
            if (result == ReadResult::NoRecord || props.I4(Row::ItemTypeProp) != m_itemType)
                continue;
            const qint32 id = props.I4(Row::ItemIdProp);
            if (!DeleteRowAt(pos) || !DeleteMembers(id))
                return false;
            deleted = true;
            break;
        }
        if (!deleted)
            return true;
    }
}

qint32 CItemRowStore::NextParentIdBase() const {
    const CDatabase& db = m_db.Db(m_id);
    const int last = RecordCount() - 1;
    if (last < 0 || db.Seek(last) == 0)
        return 1;
    // The index holds every row's "Parent ID" (its sort key), also that of a row whose
    // properties cannot be used; taking it from there means a damaged last row cannot
    // make the next id start again at 1, where it would join the rows of an existing menu.
    return qint32(db.KeyAt(last) + 1);
}

bool CItemRowStore::AsFood(int pos, CFoodRecord& food) {
    CMenuRecord menu;
    CRecipeRecord recipe;
    CItemRowRecord& row = IsMenus() ? static_cast<CItemRowRecord&>(menu) : recipe;
    if (ReadInto(pos, row) != ReadResult::Ok)
        return false;
    food.Clear();
    food.SetCategoryId(row.GetParentId());
    food.SetName(row.GetName());
    food.SetType(row.GetType());
    for (int i = 0; i < NutrientCount; ++i)
        food.SetNutrientValue(i, row.GetNutrientValue(i));
    food.SetServingName(0, row.GetServingName());
    // A recipe row's "Serving X" holds how many it serves; as an item it is one serving.
    food.SetServingWeight(0, IsMenus() ? row.GetServingX() : 1.0);
    return true;
}

// Menus and recipes are two stores of one kind, told apart by their database and "Item Type".
CItemRowStore& CDietDb::Menus() {
    return StoreIn<CItemRowStore>(StoreSlot::Menus, DbId::Menus, 1);
}

CItemRowStore& CDietDb::Recipes() {
    return StoreIn<CItemRowStore>(StoreSlot::Recipes, DbId::Recipes, 2);
}
