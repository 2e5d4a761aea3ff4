#pragma once
// CFoodsStore: the Foods database: foods, their lists and searches.

class CDietDb;

class CFoodsStore {
public:
    explicit CFoodsStore(CDietDb& db) : m_db(db) {}

private:
    CDietDb& m_db;
};
