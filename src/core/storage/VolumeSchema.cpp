#include "core/storage/Volume.h"

#include "core/storage/RecordSql.h"
#include "core/storage/VolumeIndex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// Each database's record count, kept by the file itself in the transaction of every change
// (one of another program's too): opening a database reads it instead of counting the
// records.
const char* const kCountTriggers[] = {
    "CREATE TRIGGER IF NOT EXISTS records_added AFTER INSERT ON records BEGIN"
    " UPDATE databases SET records = records + 1 WHERE oid = new.db; END",
    "CREATE TRIGGER IF NOT EXISTS records_removed AFTER DELETE ON records BEGIN"
    " UPDATE databases SET records = records - 1 WHERE oid = old.db; END",
    "CREATE TRIGGER IF NOT EXISTS records_moved AFTER UPDATE OF db ON records BEGIN"
    " UPDATE databases SET records = records - 1 WHERE oid = old.db;"
    " UPDATE databases SET records = records + 1 WHERE oid = new.db; END",
};

// What a volume of this format holds, by sqlite_schema's type and name. Without the first
// two there are no records to make the rest from.
struct SchemaObject {
    const char* type;
    const char* name;
    enum Part { Records, Ids, Counts, Keys, TextIndex } part;
};
const SchemaObject kSchema[] = {
    {"table", "databases", SchemaObject::Records},
    {"table", "records", SchemaObject::Records},
    {"table", "record_ids", SchemaObject::Ids},
    {"trigger", "records_added", SchemaObject::Counts},
    {"trigger", "records_removed", SchemaObject::Counts},
    {"trigger", "records_moved", SchemaObject::Counts},
    {"index", "records_keys", SchemaObject::Keys},
    {"table", "text_indexed", SchemaObject::TextIndex},
    {"table", "record_text", SchemaObject::TextIndex},
    {"table", "record_text_data", SchemaObject::TextIndex},
    {"table", "record_text_idx", SchemaObject::TextIndex},
    {"table", "record_text_content", SchemaObject::TextIndex},
    {"table", "record_text_docsize", SchemaObject::TextIndex},
    {"table", "record_text_config", SchemaObject::TextIndex},
    {"table", "record_text_odd", SchemaObject::TextIndex},
    {"table", "record_list", SchemaObject::TextIndex},
    {"table", "record_list_unicode", SchemaObject::TextIndex},
    {"view", "record_text_source", SchemaObject::TextIndex},
    {"trigger", "records_text_insert", SchemaObject::TextIndex},
    {"trigger", "records_text_update", SchemaObject::TextIndex},
    {"trigger", "records_text_delete", SchemaObject::TextIndex},
    {"trigger", "databases_text_delete", SchemaObject::TextIndex},
};

constexpr int kApplicationId = 0x4B4C5644; // "KLVD"
constexpr int kFormatVersion = 5;
// The oldest format that is upgraded at mount (format 3's development files are not read).
constexpr int kOldestUpgradable = 4;

} // namespace

// The keys alone, in position order: the position index reads them from the end of a log
// back towards its start without reading the rows (and their packed values) themselves.
const char* const volume_detail::kKeysIndexSql =
    "CREATE INDEX IF NOT EXISTS records_keys ON records(db, sort_key, oid)";

namespace {

// True when the file's header (its first 100 bytes, as SQLite lays them out) carries this
// program's application id and format version. Such a file is a volume of this program,
// and needs no look through a connection of its own before it is mounted.
bool HeaderSaysOurs(const QByteArray& nativePath) {
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    unsigned char header[100];
    const ssize_t got = ::pread(fd, header, sizeof header, 0);
    ::close(fd);
    if (got != ssize_t(sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0)
        return false;
    auto bigEndian = [&header](int at) {
        return qint64(header[at]) << 24 | qint64(header[at + 1]) << 16 |
               qint64(header[at + 2]) << 8 | qint64(header[at + 3]);
    };
    return bigEndian(68) == kApplicationId && bigEndian(60) == kFormatVersion;
}

} // namespace

int CVolume::FormatVersion() {
    return kFormatVersion;
}

int CVolume::OldestUpgradableFormat() {
    return kOldestUpgradable;
}

bool CVolume::CheckBeforeOpening(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // SQLite keeps its journal beside the file: the folder must take new files.
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        SetErrno(errno, QFileInfo(path).absolutePath());
        return false;
    }
    if (!QFileInfo::exists(path))
        return true;
    // Opening for writing asks the system the real question (modes, read-only mounts,
    // access lists); SQLite would otherwise open a read-only file read-only and leave its
    // side files behind before the first write fails.
    const int fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        SetErrno(errno, path);
        return false;
    }
    ::close(fd);
    if (HeaderSaysOurs(native))
        return true; // checked again, as every file is, by the connection that mounts it

    // The format is looked at through a read-only connection that writes nothing and makes
    // no side files (immutable, unless a journal beside the file holds changes of its own).
    const bool hasWal = QFileInfo::exists(path + QStringLiteral("-wal"));
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(path, "/") +
                           (hasWal ? QByteArray("?mode=ro") : QByteArray("?mode=ro&immutable=1"));
    sqlite3* probe = nullptr;
    const int rc =
        sqlite3_open_v2(uri.constData(), &probe,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    bool ok = rc == SQLITE_OK;
    if (ok) {
        sqlite3_extended_result_codes(probe, 1);
        ok = CheckFormat(probe, path);
    } else {
        const int code = probe ? sqlite3_extended_errcode(probe) : rc;
        SetError(code, SqliteErrorCause(code, probe ? sqlite3_system_errno(probe) : 0, path));
    }
    sqlite3_close(probe);
    return ok;
}

bool CVolume::CheckFormat(sqlite3* db, const QString& path, bool* ours) {
    if (ours)
        *ours = false;
    auto value = [&](const char* sql, qint64& out) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) {
                out = sqlite3_column_int64(st, 0);
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_OK) {
            const int code = sqlite3_extended_errcode(db);
            SetError(code, SqliteErrorCause(code, sqlite3_system_errno(db), path));
            NoteDamage();
        }
        return rc == SQLITE_OK;
    };
    qint64 appId = 0;
    qint64 version = 0;
    qint64 objects = 0;
    if (!value("PRAGMA application_id", appId) || !value("PRAGMA user_version", version) ||
        !value("SELECT count(*) FROM sqlite_master", objects))
        return false;
    const QString where = QDir::toNativeSeparators(path);
    // Only this format is read: the record rows of formats 1 and 2 are laid out otherwise.
    if (appId == kApplicationId && version == kFormatVersion) {
        if (ours)
            *ours = true;
        return true;
    }
    if (appId == 0 && version == 0 && objects == 0)
        return true; // empty: a new volume, or one whose first transaction never ended
    // An older format this program wrote is upgraded before it is mounted (VolumeUpgrade.cpp).
    if (appId == kApplicationId && version >= kOldestUpgradable && version < kFormatVersion) {
        m_upgradeFrom = int(version);
        return true;
    }
    if (appId == kApplicationId && version > kFormatVersion) {
        SetError(ErrorNotOurs, QStringLiteral("The file was written by a newer version of "
                                              "KelvraDiet (format %1; this version reads format "
                                              "%2): %3")
                                   .arg(version)
                                   .arg(kFormatVersion)
                                   .arg(where));
        return false;
    }
    if (appId == kApplicationId && version >= 1) {
        SetError(ErrorNotOurs, QStringLiteral("The file was written by an older version of "
                                              "KelvraDiet (format %1; this version reads format "
                                              "%2): %3")
                                   .arg(version)
                                   .arg(kFormatVersion)
                                   .arg(where));
        return false;
    }
    SetError(ErrorNotOurs, QStringLiteral("The file is not a KelvraDiet data file: %1").arg(where));
    return false;
}

bool CVolume::CreateSchema() {
    sqlite3_busy_timeout(m_db, 2000);
    // The text index's triggers read the packed values through these.
    if (!record_sql::RegisterFunctions(m_db)) {
        SetSqliteError();
        return false;
    }
    // Checked again on this connection, before the first write: the file may have changed
    // since the look before opening.
    bool ours = false;
    if (!CheckFormat(m_db, m_path, &ours))
        return false;
    // A new file keeps its text as UTF-8: the record values are packed with every lone
    // surrogate escaped, and database names are profile names, which have none.
    if (!Exec("PRAGMA encoding = 'UTF-8'"))
        return false;
    // No memory map: it kept tens of megabytes of the file resident from the start, and day
    // loads, food lists and weight periods measured the same (within 5%) without it.
    if (!Exec("PRAGMA journal_mode = WAL") || !Exec("PRAGMA synchronous = FULL") ||
        !Exec("PRAGMA cache_size = -32768") ||
        // Statement journals and the sorter of a bulk statement stay in memory instead of a
        // temporary file written and read back per statement.
        !Exec("PRAGMA temp_store = MEMORY"))
        return false;
    // A volume of this format has its tables: the header marks are written in the
    // transaction that makes them. Mounting it writes nothing (no commit to wait for, and
    // nothing in the journal to copy back when it is unmounted).
    if (ours)
        return CheckSchema() && CheckListUnicode();
    // Only the look before opening may find an older format; the upgrade has been made then.
    if (m_upgradeFrom != 0) {
        SetError(ErrorNotOurs, QStringLiteral("The file was not upgraded to this version's "
                                              "format: %1")
                                   .arg(QDir::toNativeSeparators(m_path)));
        return false;
    }
    return Exec("BEGIN IMMEDIATE") &&
           Exec("CREATE TABLE IF NOT EXISTS databases("
                " oid INTEGER PRIMARY KEY,"
                " name TEXT NOT NULL UNIQUE COLLATE NOCASE,"
                " type INTEGER NOT NULL,"
                " sort_prop INTEGER NOT NULL,"
                " sort_type INTEGER NOT NULL,"
                " records INTEGER NOT NULL DEFAULT 0)") &&
           // The rows are kept in position order (a database's records, by key, equal keys
           // in the order written): a day, a category or a period is one run of rows, read
           // without a second lookup per record, and no index repeats the keys.
           Exec("CREATE TABLE IF NOT EXISTS records("
                " oid INTEGER NOT NULL,"
                " db INTEGER NOT NULL REFERENCES databases(oid),"
                " sort_key NOT NULL,"
                " props BLOB NOT NULL,"
                " PRIMARY KEY(db, sort_key, oid)) WITHOUT ROWID") &&
           // The id the next record gets: ids grow, so that equal keys keep the order in
           // which their records were first written.
           Exec("CREATE TABLE IF NOT EXISTS record_ids(next INTEGER NOT NULL)") &&
           Exec("INSERT INTO record_ids SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM record_ids)") &&
           Exec(kCountTriggers[0]) && Exec(kCountTriggers[1]) && Exec(kCountTriggers[2]) &&
           Exec(volume_detail::kKeysIndexSql) && CreateTextIndexSchema() &&
           Exec(QByteArray("INSERT INTO record_list_unicode(version) SELECT " +
                           QByteArray::number(int(QChar::currentUnicodeVersion())) +
                           " WHERE NOT EXISTS (SELECT 1 FROM record_list_unicode)")
                    .constData()) &&
           Exec(QByteArray("PRAGMA application_id = " + QByteArray::number(kApplicationId))
                    .constData()) &&
           Exec(QByteArray("PRAGMA user_version = " + QByteArray::number(kFormatVersion))
                    .constData()) &&
           Exec("COMMIT");
}

bool CVolume::CheckSchema() {
    // sqlite_schema only: a few dozen rows, read on every mount.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT type, name FROM sqlite_schema", -1, &st, nullptr) !=
        SQLITE_OK) {
        SetSqliteError();
        return false;
    }
    QSet<QString> present;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        present.insert(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) +
            QLatin1Char(' ') +
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
    if (rc != SQLITE_DONE)
        SetSqliteError();
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        return false;
    bool recordsLost = false;
    bool idsLost = false;
    bool countsLost = false;
    bool keysLost = false;
    bool textIndexLost = false;
    for (const SchemaObject& object : kSchema) {
        if (present.contains(QLatin1String(object.type) + QLatin1Char(' ') +
                             QLatin1String(object.name)))
            continue;
        recordsLost |= object.part == SchemaObject::Records;
        idsLost |= object.part == SchemaObject::Ids;
        countsLost |= object.part == SchemaObject::Counts;
        keysLost |= object.part == SchemaObject::Keys;
        textIndexLost |= object.part == SchemaObject::TextIndex;
    }
    if (recordsLost) {
        SetError(ErrorDamaged, SqliteErrorCause(SQLITE_CORRUPT, 0, m_path));
        return false;
    }
    if (!idsLost && !countsLost && !keysLost && !textIndexLost)
        return true;
    return MendSchema(textIndexLost, countsLost);
}

bool CVolume::MendSchema(bool textIndexLost, bool countsLost) {
    // All of it made again from the records, in one transaction: the counts and the text
    // index would otherwise fall behind every write from now on without a word. The ids
    // start after the highest one in the file, so that equal keys keep their order.
    bool ok = Exec("BEGIN IMMEDIATE") &&
              Exec("CREATE TABLE IF NOT EXISTS record_ids(next INTEGER NOT NULL)") &&
              Exec("INSERT INTO record_ids SELECT coalesce(max(oid), 0) + 1 FROM records "
                   "WHERE NOT EXISTS (SELECT 1 FROM record_ids)") &&
              Exec(volume_detail::kKeysIndexSql);
    if (ok && countsLost)
        ok = Exec(kCountTriggers[0]) && Exec(kCountTriggers[1]) && Exec(kCountTriggers[2]) &&
             Exec("UPDATE databases SET records = "
                  "(SELECT count(*) FROM records r WHERE r.db = databases.oid)");
    if (ok && textIndexLost)
        ok = RebuildTextIndex();
    if (ok && Exec("COMMIT"))
        return true;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    // What cannot be made again (the full-text index's own tables in pieces) leaves a file
    // that is damaged.
    SetError(ErrorDamaged, SqliteErrorCause(SQLITE_CORRUPT, 0, m_path));
    return false;
}
