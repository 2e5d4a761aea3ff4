#pragma once
// CCategoriesStore: the categories of foods, menus, recipes and exercises.

class CDietDb;

class CCategoriesStore {
public:
    explicit CCategoriesStore(CDietDb& db) : m_db(db) {}

private:
    CDietDb& m_db;
};
