#pragma once
// The algorithms behind the menu and recipe commands, shared by both (their rows have one
// shape, menus/MenuRecord.h): new ids, member rows built from the add-food dialog's item,
// the members' texts and sums, the name checks, duplicating and deleting a menu or recipe
// with its members. The dialogs and views gather, ask and call these; tests call them
// without a window. The commands of the view report their failures through the prompt
// layer; the rest return what went wrong.
//
// Members (menu members, recipe ingredients) are the rows whose "Parent ID" is the id of
// the menu or recipe; their "Item ID" is the category of that menu or recipe (the meaning
// the import, the move and the menu search share), whatever category the member food or
// recipe itself is filed under.

#include "core/foods/FindTerms.h"
#include "core/menus/ItemRowStore.h"
#include "core/menus/MenuRecord.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class CDietDb;
class CFoodRecord;
class CItemRowStore;
class CNumberFormatter;

using NutrientSums = std::array<double, NutrientCount>;

// The id a new menu (on the Menus store) or recipe (on the Recipes store) of `categoryId`
// gets. The written form, NewMenuId(category, NextParentIdBase()), is kept when it fits in
// 32 bits and no row of the store uses it yet (as the id of a menu or recipe, or as the
// "Parent ID" of rows that would then join the new one). Otherwise the next free id is
// taken: one above every id in use, or, when that would not fit either, the lowest id
// above the category range (65536 on) that nothing uses. -1 only when every id is taken.
qint32 AllocateItemRowId(CDietDb& db, CItemRowStore& store, qint32 categoryId);
// True when a row of the store has `id` as its "Parent ID", or a menu or recipe row has it
// as its "Item ID".
bool IsItemRowIdInUse(CDietDb& db, CItemRowStore& store, qint64 id);
// Every id in use in the store, sorted and without repeats: the "Parent ID" of each row and
// the "Item ID" of each menu or recipe row. For callers that make many ids in a row (the
// import), which keep the list up to date with the ids they give out.
std::vector<qint64> ItemRowIdsInUse(CDietDb& db, CItemRowStore& store);
// AllocateItemRowId's rule on a known list of ids in use (`used`, sorted) and the store's
// NextParentIdBase() `base`.
qint32 ChooseItemRowId(qint32 categoryId, qint32 base, const std::vector<qint64>& used);

// Fills `row` as a member of the menu or recipe `ownerId` filed in `ownerCategory` from
// the add-food dialog's result: "Item Type" 0 for a food or 2 for a recipe (`itemFlags`
// as the dialog gives the kind), name, type, the 54 amounts of the portion, serving name
// from serving 0 and "Serving X" from its weight (the quantity).
void MemberRowFromItem(CItemRowRecord& row, qint32 ownerId, qint32 ownerCategory, int itemFlags,
                       const CFoodRecord& item);
// The item the add-food dialog edits for a member: category `itemCategory`, name, type,
// amounts, serving 0 = (serving name, weight 0).
void ItemFromMemberRow(const CItemRowRecord& row, qint32 itemCategory, CFoodRecord& item);
// The add-food dialog's kind (ItemFlags) of a member row.
int MemberItemFlags(const CItemRowRecord& row);

// The members list's texts: the name, followed by `separator` and the type when there is
// one; the quantity, "x" and the serving name ("%sx%s"), the quantity shown as 0 when it is
// zero.
QString MemberNameText(const QString& name, const QString& type, const char* separator = ", ");
// What joins a member's name and type in the store's members list: ", " for a menu's
// members, "," for a recipe's ingredients.
const char* MemberNameSeparator(const CItemRowStore& store);
QString MemberServingText(double quantity, const QString& servingName,
                          const CNumberFormatter& format);

// The sum of every amount over the member rows of `ownerId` (item type 0 or 2).
NutrientSums SumMembers(CItemRowStore& store, qint32 ownerId);
// The number of member rows of `ownerId`.
int MemberCount(CItemRowStore& store, qint32 ownerId);
// The amounts of one serving of the menu or recipe `ownerId`: the sums over its members
// divided by `serves` (how many a recipe serves; a menu is one), or nothing when it has no
// members (its amounts are then the ones it was given, typed or imported).
std::optional<NutrientSums> MemberTotals(CItemRowStore& store, qint32 ownerId, int serves = 1);
// Gives `row` the per-serving totals of the members of `ownerId` in all 54 amounts, so that
// what is stored, and later logged, is always what its members add up to; a recipe row's are
// divided by how many it serves (CRecipeRecord::GetServes). A row without members keeps its
// amounts; false then.
bool TakeMemberTotals(CItemRowStore& store, qint32 ownerId, CItemRowRecord& row);

// The position of a menu or recipe row of `categoryId` named exactly `name` other than the
// one at `exceptPos`, or -1.
int ItemNamedInCategory(CItemRowStore& store, qint32 categoryId, const QString& name,
                        int exceptPos = -1);
// The first copy name "%s_Copy%02d" (1..99) of `name` that no menu or recipe of the
// category has, cut as the row keeps names; empty when all 99 are taken.
QString CopyName(CItemRowStore& store, qint32 categoryId, const QString& name);

enum class DuplicateResult { Done, CannotLoad, NoUniqueName, CannotWrite };
// Copies the menu or recipe at `pos` under a copy name and a new id into its category,
// with a copy of each of its members. `copyName` and `copyCategory` receive the copy's.
DuplicateResult DuplicateItem(CDietDb& db, CItemRowStore& store, int pos, QString* copyName,
                              qint32* copyCategory);

// Deletes the menu or recipe row at `pos` and every member row of its id. False when the
// row could not be read or a delete failed.
bool DeleteItemAt(CItemRowStore& store, int pos);
// As DeleteItemAt for the menu or recipe of `categoryId` named exactly `name`.
bool DeleteItemByName(CItemRowStore& store, qint32 categoryId, const QString& name);

// The position of the menu or recipe row `entry` showed: the row of its category with its
// id ("Item ID") and name, or -1. Its twins (the same name, another id) are not it.
int ItemRowPosition(CItemRowStore& store, const ItemRowEntry& entry);

// Deletes the chosen menus or recipes with their members, each the very one its row showed
// (found by its id, since each delete moves the positions after it), not the first of its
// twins. `cannotDelete` stops at the first failure. The number deleted.
int DeleteItems(CItemRowStore& store, const std::vector<ItemRowEntry>& chosen,
                const char* cannotDelete);
// Moves the chosen menus or recipes into `targetId`, each the very one its row showed.
// Moving keeps their ids, so the members follow; they take the new category as "Item ID". A
// failed move says `cannotMove` (with the name and `targetName`) and the next one is tried.
// The number moved.
int MoveItems(CItemRowStore& store, const std::vector<ItemRowEntry>& chosen, qint32 targetId,
              const QString& targetName, const char* cannotMove);
// Deletes the menus or recipes of the category with their members and then the category:
// "Cannot delete foods from category." and "Cannot delete category." say what failed. True
// when the category is gone.
bool DeleteItemRowCategory(CDietDb& db, CItemRowStore& store, qint32 categoryId);

// The first menu from position `start` on whose name holds the menu term and whose members
// hold the food terms, read into `found`. -1 with "Menu not found." when there is none, or
// when it cannot be read, "Cannot load menu." after a Find next (`findNext`) and "Cannot
// load food." after a Find.
int FindNextMenu(CItemRowStore& store, int start, const FindFoodTerms& terms, bool findNext,
                 CMenuRecord& found);
