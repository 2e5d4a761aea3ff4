#pragma once
// CItemRowStore: the Menus or the Recipes database. Both hold rows of one shape (see
// menus/MenuRecord.h): a menu or recipe row under its category id, and member or ingredient
// rows under the menu id or RecipeId. One class serves both; CDietDb owns one for each.
//
// Rows are addressed by their position in the database's order ("Parent ID", then the order
// in which they were written). A write that keeps "Parent ID" keeps the row's position; a new
// row goes to the end of its parent's block; other positions may shift after a write or
// delete, so callers reload their lists afterwards.
//
// Menus only: HeaderPosition and FindMenu. On the Recipes store they find nothing (-1).

#include "core/db/DietDb.h"
#include "core/menus/MenuRecord.h"
#include "core/menus/RecipeRecord.h"
#include "core/storage/TextIndex.h"

#include <QString>
#include <vector>

class CFoodRecord;

// A row of an item row list.
struct ItemRowEntry {
    int position = -1;
    qint32 parentId = 0;
    qint32 itemType = 0;
    qint32 itemId = 0;
    QString name;
};
// At most 1024 entries, sorted by name ignoring case.
using ItemRowList = std::vector<ItemRowEntry>;

class CItemRowStore : public CStore {
public:
    // Neither list ever holds more.
    static constexpr int MaxListEntries = 1024;

    // `itemType` is the "Item Type" of a menu (1) or recipe (2) row.
    CItemRowStore(CDietDb& db, DbId id, int itemType) : m_db(db), m_id(id), m_itemType(itemType) {
        // The volume keeps a text index for the menus' names, not for the recipes'.
        if (id == DbId::Menus)
            db.SetTextIndex(DbId::Menus, TextIndex());
    }

    bool IsMenus() const { return m_id == DbId::Menus; }
    // The database of the rows, and the storage object it belongs to.
    DbId Database() const { return m_id; }
    CDietDb& Storage() const { return m_db; }
    // The "Item Type" of this database's menu or recipe rows.
    int ItemType() const { return m_itemType; }
    // The property count of every row of this database: 61 (Menus) or 62 (Recipes).
    int PropertyCount() const;
    int RecordCount() const;

    // Reads the row at `pos` into `row` or into the working row. `row` must be of this
    // database's kind (CMenuRecord for Menus, CRecipeRecord for Recipes). False, with the
    // row unchanged, when there is no such row, its property count is wrong (reported) or
    // `row` is of the other kind.
    bool ReadRow(int pos, CItemRowRecord& row);
    bool ReadRow(int pos) { return ReadRow(pos, WorkingRow()); }
    // Writes the working row (or `row`, of this database's kind) as a new row (-1) or over
    // the one at `pos`; "Cannot add menu (error# %d)." / "Cannot add recipe (error# %d)." on
    // failure. `newPos` receives its position.
    bool WriteRow(int pos, int* newPos = nullptr) { return WriteRow(pos, WorkingRow(), newPos); }
    bool WriteRow(int pos, const CItemRowRecord& row, int* newPos = nullptr);

    // The first position with this "Parent ID", or -1.
    int FirstRowOfParent(qint32 parentId) const;

    // Fills the first list with the rows of a "Parent ID" (at most 1024, by name ignoring
    // case). The count; 0 when the parent has no rows.
    int LoadRowsOfParent(qint32 parentId);
    // Fills the second list with the rows of a "Parent ID" named exactly `name` (any name
    // when empty). The count.
    int LoadRowsOfParentWithName(qint32 parentId, const QString& name);
    const ItemRowList& Rows() const { return m_rows; }
    const ItemRowList& NamedRows() const { return m_namedRows; }

    // The first position of a row of the "Parent ID" (-1 = any) named exactly `name` (empty
    // = any), or -1.
    int RowPositionByName(qint32 parentId, const QString& name);

    // Menus only: the position of the menu row with this menu id ("Item ID") among the rows
    // of category `parentId`, or -1.
    int HeaderPosition(qint32 itemId, qint32 parentId);
    // Menus only: from `start` on, the first menu row whose name contains `menuTerm`, or
    // the menu row of the first member whose name contains every non-empty food term; all
    // compared ignoring case. A member counts only when at least one food term is given and
    // its menu row lies at or after `start`. -1 when nothing matches.
    int FindMenu(int start, const QString& menuTerm, const QString& food1, const QString& food2,
                 const QString& food3);

    // What the volume's text index keeps of the Menus database, for FindMenu.
    static TextIndexLayout TextIndex();

    // Moves the menu or recipe named exactly `name` in category `categoryId` to
    // `newCategoryId`, and gives its members that category as "Item ID"; its id stays. False
    // when there is no such row or a write failed.
    bool Move(qint32 categoryId, const QString& name, qint32 newCategoryId);
    // As Move, for the menu or recipe row at `pos`. False when it is none (a member row) or
    // cannot be read, or a write failed.
    bool MoveAt(int pos, qint32 newCategoryId);
    // Sets "Item ID" of every row of "Parent ID" `id` to `categoryId`. False when a row could
    // not be read or written (the rows before it are updated).
    bool SetMembersCategory(qint32 id, qint32 categoryId);
    // Adds a copy of every row of "Parent ID" `oldId` under `newId`. False when a row could
    // not be read or written (the rows read before it are copied).
    bool CopyMembers(qint32 oldId, qint32 newId);

    bool DeleteRowAt(int pos);
    // Deletes the first row that RowPositionByName finds. True when one was deleted, and also
    // when the given parent (not -1) has no rows at all.
    bool DeleteRow(qint32 parentId, const QString& name);
    // Deletes every member row (item type 0 or 2) of "Parent ID" `id`. False when a delete
    // failed or a row could not be read; true otherwise, also when there are none.
    bool DeleteMembers(qint32 id);
    // Deletes every menu or recipe of the category with all its members. False when a
    // delete failed or a row could not be read.
    bool DeleteItemsOfCategory(qint32 categoryId);

    // The base of a new menu id or RecipeId: the "Parent ID" of the last row + 1, or 1 when
    // the database is empty.
    qint32 NextParentIdBase() const;

    // Reads the row at `pos` and turns it into `food`: category id = "Parent ID", name,
    // type, the 54 nutrients, serving 0 = ("Serving name", weight "Serving X", 1 for a
    // recipe, whose "Serving X" holds how many it serves); everything else cleared. False (and
    // `food` unchanged) when the row cannot be read.
    bool AsFood(int pos, CFoodRecord& food);

    // The row an operation given no record reads into or writes from: the menu record on
    // the Menus store, the recipe record on the Recipes store.
    CItemRowRecord& WorkingRow();
    const CItemRowRecord& WorkingRow() const;
    CMenuRecord& WorkingMenu() { return m_menu; }
    CRecipeRecord& WorkingRecipe() { return m_recipe; }

private:
    CDietDb::ReadResult ReadInto(int pos, CItemRowRecord& row, bool report = true);
    // Reads the row at `pos` with the count check; its properties go to `props`.
    CDietDb::ReadResult ReadProps(int pos, CPropertyArray& props, bool report = true);
    // As ReadProps, reading only the ids and the name (properties 0..3, at their own
    // numbers): what the lists and scans look at.
    CDietDb::ReadResult ReadHead(int pos, CPropertyArray& props, bool report = true);
    int LoadInto(ItemRowList& list, qint32 parentId, const QString& name);
    const char* WriteFailureFormat() const;

    CDietDb& m_db;
    DbId m_id;
    int m_itemType;
    CMenuRecord m_menu;
    CRecipeRecord m_recipe;
    ItemRowList m_rows;
    ItemRowList m_namedRows;
};
