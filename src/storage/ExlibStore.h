#pragma once
// CExlibStore: the exercise library.

class CDietDb;

class CExlibStore {
public:
    explicit CExlibStore(CDietDb& db) : m_db(db) {}

private:
    CDietDb& m_db;
};
