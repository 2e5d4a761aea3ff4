#pragma once
// Helpers of the benchmarks: a plain SQL connection to the same volume file, so that every
// figure is set against a direct indexed SQLite query fetching the same rows in the same run.

#include <QString>
#include <sqlite3.h>

class CPlainSql {
public:
    explicit CPlainSql(const QString& path);
    ~CPlainSql();
    CPlainSql(const CPlainSql&) = delete;
    CPlainSql& operator=(const CPlainSql&) = delete;

    sqlite3* Handle() const { return m_db; }
    sqlite3_stmt* Prepare(const char* sql);
    // The object id of a database by name.
    qint64 DatabaseOid(const QString& name);
    // Steps a prepared statement to its end, touching every column, and resets it; gives the
    // number of rows.
    int Drain(sqlite3_stmt* st);

private:
    sqlite3* m_db = nullptr;
};
