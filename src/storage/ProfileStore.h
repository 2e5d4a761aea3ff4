#pragma once
// CProfileStore: the active profile's databases and its diet, weight and exercise logs.

class CDietDb;

class CProfileStore {
public:
    explicit CProfileStore(CDietDb& db) : m_db(db) {}

private:
    CDietDb& m_db;
};
