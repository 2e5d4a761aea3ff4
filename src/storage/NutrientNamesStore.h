#pragma once
// CNutrientNamesStore: the display names of the 54 nutrients.

class CDietDb;

class CNutrientNamesStore {
public:
    explicit CNutrientNamesStore(CDietDb& db) : m_db(db) {}

    // Run when the database has been opened: rebuilds it to the default names unless it
    // holds exactly one record per nutrient.
    bool CheckAndRebuild();

private:
    CDietDb& m_db;
};
