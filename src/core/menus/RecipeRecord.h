#pragma once
// CRecipeRecord: one row of the Recipes database, a recipe or one of its ingredients. It is
// the row shape of the Menus database (CItemRowRecord) plus the instructions, 62 properties.
//
// The recipes of a category are the rows whose "Parent ID" is the category id (item type 2,
// "Item ID" the recipe's RecipeId, "Serving X" 1.0); the ingredients of a recipe are the rows
// whose "Parent ID" is its RecipeId (item type 0 for a food, 2 for a recipe). As with menus,
// an ingredient row's "Item ID" names the category of the recipe it belongs to.

#include "core/menus/MenuRecord.h"

#include <QString>

// The number that ties ingredient rows to their recipe: the recipe row's "Item ID" and each
// ingredient row's "Parent ID". It never changes after the recipe is created.
using RecipeId = qint32;

// The id of a new recipe: `parentIdBase` + 65536 x the category id, where the base is
// CItemRowStore::NextParentIdBase() (the last "Parent ID" of the Recipes database + 1, or 1
// when it is empty). In 64 bits, as NewMenuId(): AllocateItemRowId() takes another id when
// this one does not fit or is taken.
qint64 NewRecipeId(qint32 categoryId, qint32 parentIdBase);

class CRecipeRecord : public CItemRowRecord {
public:
    static constexpr int PropertyCount = CommonPropertyCount + 1;
    static constexpr int InstructionsProp = 61; // text
    // Instructions hold at most 2048 characters; a longer text is kept as its first 2044
    // and "...".
    static constexpr int MaxInstructionsChars = 2048;

    // How many people the recipe row serves: its amounts are the ingredients' total divided
    // by it. Kept in the recipe row's "Serving X", which every recipe row written before
    // held as 1.0 (a recipe is always picked as one serving), so an older volume reads as
    // serving 1 and the record layout stays as it was. Ingredient rows keep their quantity
    // there: these two are meaningful on a recipe row only.
    static constexpr int MinServes = 1;
    static constexpr int MaxServes = 999;
    // The stored number when it is a whole number of MinServes..MaxServes, else 1.
    int GetServes() const;
    // `serves` limited to MinServes..MaxServes.
    void SetServes(int serves);
    static bool IsValidServes(double serves);

    CRecipeRecord();

    const QString& GetInstructions() const { return m_props.Text(InstructionsProp); }
    void SetInstructions(const QString& text);

    // "User defined 1" .. "User defined 20", the names the CSV header gives the
    // user-defined nutrients; `k` counts from 0. The empty text outside 0..19.
    static const QString& DefaultUserNutrientName(int k);
};
