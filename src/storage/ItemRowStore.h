#pragma once
// CItemRowStore: the Menus or the Recipes database (their rows share one layout).

#include "storage/DietDb.h"

class CItemRowStore {
public:
    // `itemType` is the "Item Type" of a menu (1) or recipe (2) row.
    CItemRowStore(CDietDb& db, DbId id, int itemType) : m_db(db), m_id(id), m_itemType(itemType) {}

private:
    CDietDb& m_db;
    DbId m_id;
    int m_itemType;
};
