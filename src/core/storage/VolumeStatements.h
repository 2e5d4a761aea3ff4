#pragma once
// Internal to the volume (core/storage): the cached statements of a mounted volume, by id,
// and the helpers every part of the volume binds and reads them with.

#include <QString>
#include <sqlite3.h>

namespace volume_detail {

enum StatementId {
    StOpenDb,
    StCreateDb,
    StEnumAll,
    StEnumType,
    StCountDb,
    StLoadIndex,
    StLoadIndexBefore,
    StNextOid,
    StReadNextOid,
    StCountRecords,
    StReadRecord,
    StInsertRecord,
    StUpdateRecord,
    StDeleteRecord,
    StDeleteKeyRange,
    StKeptInKeyRange,
    StDeleteDbRecords,
    StDeleteDb,
    StRenameDb,
    StTextLayout,
    StTextMatch,
    StTextMatchRows,
    StTextHoldNote,
    StListState,
    StListRows,
    StListMatch,
    StCount
};

// Resets a cached statement when the scope ends, whatever path leaves it.
class CStatementScope {
public:
    explicit CStatementScope(sqlite3_stmt* st) : m_st(st) {}
    ~CStatementScope() {
        if (m_st) {
            sqlite3_reset(m_st);
            sqlite3_clear_bindings(m_st);
        }
    }
    CStatementScope(const CStatementScope&) = delete;
    CStatementScope& operator=(const CStatementScope&) = delete;

private:
    sqlite3_stmt* m_st;
};

// Binds a text value as UTF-16, so that any QString is stored unit for unit.
inline int BindText(sqlite3_stmt* st, int col, const QString& text) {
    // SQLite takes a leading U+FEFF or U+FFFE of UTF-16 text for a byte-order mark (dropping
    // it, or reading the rest with its bytes swapped), so such a text goes in as UTF-8.
    if (text.startsWith(QChar(0xfeff)) || text.startsWith(QChar(0xfffe))) {
        const QByteArray utf8 = text.toUtf8();
        return sqlite3_bind_text(st, col, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    return sqlite3_bind_text16(st, col, text.utf16(), int(text.size() * sizeof(char16_t)),
                               SQLITE_TRANSIENT);
}

inline QString ColumnText(sqlite3_stmt* st, int col) {
    const void* data = sqlite3_column_text16(st, col);
    const int bytes = sqlite3_column_bytes16(st, col);
    if (!data)
        return QString();
    return QString(reinterpret_cast<const QChar*>(data), bytes / int(sizeof(char16_t)));
}

} // namespace volume_detail
