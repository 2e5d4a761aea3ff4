#pragma once
// CSettingsStore: the settings records of the active profile's database.

class CDietDb;

class CSettingsStore {
public:
    explicit CSettingsStore(CDietDb& db) : m_db(db) {}

private:
    CDietDb& m_db;
};
