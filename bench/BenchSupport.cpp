#include "BenchSupport.h"

#include <QDir>
#include <benchmark/benchmark.h>

CPlainSql::CPlainSql(const QString& path) {
    // Read-only and without the lock file: the program's own connection holds the lock.
    sqlite3_open_v2(QDir::toNativeSeparators(path).toUtf8().constData(), &m_db,
                    SQLITE_OPEN_READONLY, nullptr);
    // The same page cache and memory map as the program's own connection, so that the two
    // sides differ only in how they find and read the rows.
    sqlite3_exec(m_db, "PRAGMA mmap_size = 268435456; PRAGMA cache_size = -32768", nullptr, nullptr,
                 nullptr);
}

CPlainSql::~CPlainSql() {
    sqlite3_close(m_db);
}

sqlite3_stmt* CPlainSql::Prepare(const char* sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    return st;
}

qint64 CPlainSql::DatabaseOid(const QString& name) {
    sqlite3_stmt* st = Prepare("SELECT oid FROM databases WHERE name = ?1");
    sqlite3_bind_text16(st, 1, name.utf16(), int(name.size() * 2), SQLITE_TRANSIENT);
    qint64 oid = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
    sqlite3_finalize(st);
    return oid;
}

int CPlainSql::Drain(sqlite3_stmt* st) {
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        const int columns = sqlite3_column_count(st);
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text16(st, c));
            else
                benchmark::DoNotOptimize(sqlite3_column_double(st, c));
        }
    }
    sqlite3_reset(st);
    return rows;
}

QString PlainColumnText(sqlite3_stmt* st, int col) {
    const void* data = sqlite3_column_text16(st, col);
    if (!data)
        return QString();
    return QString(reinterpret_cast<const QChar*>(data),
                   sqlite3_column_bytes16(st, col) / int(sizeof(char16_t)));
}
