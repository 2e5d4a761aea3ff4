/*
 * Counts what a volume file holds, and copies a volume so that the copy is checked before it gets
 * its final name. CopyVolumeChecked counts the source through a read-only connection, lets
 * SQLite's backup interface fill a ".part" file beside the target, then runs an integrity check
 * and the same counts on it. Only a copy with equal counts is renamed, so an earlier failure
 * leaves an existing target as it was. Reasons for a failure go into `cause`, which may be null.
 */
#include "storage/VolumeCopy.h"

#include "storage/Volume.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Compared with the application_id in the file's header, a number SQLite reserves for marking a
// file as one program's own.
constexpr int kApplicationId = 0x4B4C5644;

// A connection that closes itself.
class CConnection {
public:
    // SQLite wants a handle closed even after a failed open, and ignores a null one, so no test is
    // needed.
    ~CConnection() { sqlite3_close(m_db); }
    // A reference, so that sqlite3_open_v2 can store the new handle in it.
    sqlite3*& Handle() { return m_db; }
    sqlite3* operator->() const = delete;
    operator sqlite3*() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// The connection's own extended error is preferred; `rc` counts only when there is no handle to
// ask.
QString CauseOf(sqlite3* db, int rc, const QString& path) {
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    return SqliteErrorCause(code, db ? sqlite3_system_errno(db) : 0, path);
}

// Opens a volume file for reading only. Without a journal beside it the file is opened as
// immutable: nothing is written and no side file is made, also in a folder that cannot be
// written (the program's folder of a system-wide install).
bool OpenForReading(const QString& path, CConnection& db, QString* cause) {
    if (!QFileInfo::exists(path)) {
        if (cause)
            *cause = ErrnoCause(ENOENT, path);
        return false;
    }
    // Commits may still be only in the -wal file, and an immutable open would ignore them.
    const bool hasWal = QFileInfo::exists(path + QStringLiteral("-wal"));
    // Encoding keeps a '?', '#' or '%' in the path from being read as URI syntax: "a#1.db" becomes
    // "a%231.db".
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(path, "/") +
                           (hasWal ? QByteArray("?mode=ro") : QByteArray("?mode=ro&immutable=1"));
    const int rc = sqlite3_open_v2(uri.constData(), &db.Handle(),
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        if (cause)
            *cause = CauseOf(db, rc, path);
        return false;
    }
    sqlite3_extended_result_codes(db, 1);
    return true;
}

// Reads the first column of the first row; `out` keeps its old value on failure. Finalizing a
// statement that was never prepared does nothing.
bool QueryInt(sqlite3* db, const char* sql, qint64& out) {
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
              sqlite3_step(st) == SQLITE_ROW;
    if (ok)
        out = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return ok;
}

bool Counts(sqlite3* db, const QString& path, VolumeCounts& counts, QString* cause) {
    qint64 appId = 0;
    qint64 version = 0;
    if (!QueryInt(db, "PRAGMA application_id", appId) ||
        !QueryInt(db, "PRAGMA user_version", version)) {
        if (cause)
            *cause = CauseOf(db, SQLITE_ERROR, path);
        return false;
    }
    // Tested before the tables are queried, so a foreign SQLite file gets this message and not an
    // SQL error.
    if (appId != kApplicationId || version != CVolume::FormatVersion()) {
        if (cause)
            *cause = QStringLiteral("The file is not a KelvraDiet data file of a format this "
                                    "version reads: %1")
                         .arg(QDir::toNativeSeparators(path));
        return false;
    }
    // `types` has one byte for each property, so the summed lengths count the properties: records
    // of 3 and 5 give 8. coalesce makes the null sum of an empty table 0.
    if (!QueryInt(db, "SELECT count(*) FROM databases", counts.databases) ||
        !QueryInt(db, "SELECT count(*) FROM records", counts.records) ||
        !QueryInt(db, "SELECT coalesce(sum(length(types)), 0) FROM records", counts.properties)) {
        if (cause)
            *cause = CauseOf(db, SQLITE_ERROR, path);
        return false;
    }
    return true;
}

// The check gives the single row "ok" for a sound file, else rows naming the problems, so the
// first row decides. A query that fails leaves `result` empty and counts as damage.
bool IntegrityOk(sqlite3* db, const QString& path, QString* cause) {
    sqlite3_stmt* st = nullptr;
    QString result;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (result == QLatin1String("ok"))
        return true;
    if (cause)
        *cause = QStringLiteral("The file is damaged: %1").arg(QDir::toNativeSeparators(path));
    return false;
}

} // namespace

bool CountVolume(const QString& path, VolumeCounts& counts, QString* cause) {
    CConnection db;
    return OpenForReading(path, db, cause) && Counts(db, path, counts, cause);
}

bool CopyVolumeChecked(const QString& from, const QString& to, QString* cause) {
    CConnection source;
    VolumeCounts expected;
    if (!OpenForReading(from, source, cause) || !Counts(source, from, expected, cause))
        return false;

    const QString part = to + QStringLiteral(".part");
    // Side files left by an interrupted copy could otherwise be taken as belonging to the new part
    // file.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(part + QLatin1String(suffix));
    auto fail = [&](const QString& why) {
        if (cause)
            *cause = why;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(part + QLatin1String(suffix));
        return false;
    };
    {
        // Lives only to the end of this block, so the connection is closed before the file is
        // renamed.
        CConnection copy;
        const QByteArray native = QDir::toNativeSeparators(part).toUtf8();
        int rc = sqlite3_open_v2(native.constData(), &copy.Handle(),
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK)
            return fail(CauseOf(copy, rc, to));
        sqlite3_extended_result_codes(copy, 1);
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        if (!backup)
            return fail(CauseOf(copy, SQLITE_ERROR, to));
        // -1 copies all pages in one call, so success is SQLITE_DONE, not SQLITE_OK.
        rc = sqlite3_backup_step(backup, -1);
        // Frees the backup after an error too; the step's own result stays in `rc` for the test
        // below.
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            return fail(rc == SQLITE_FULL ? QStringLiteral("The disk is full.")
                                          : CauseOf(copy, rc, to));
        // The copy keeps the original's journal mode; a checkpoint puts every page into the
        // file itself before it is checked and renamed.
        sqlite3_wal_checkpoint_v2(copy, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        VolumeCounts found;
        if (!IntegrityOk(copy, to, cause) || !Counts(copy, to, found, cause))
            return fail(cause ? *cause : QString());
        if (found.databases != expected.databases || found.records != expected.records ||
            found.properties != expected.properties)
            return fail(QStringLiteral("The copy does not hold what the original holds: %1")
                            .arg(QDir::toNativeSeparators(to)));
    }
    // The check passed: the copy takes its place in one step.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(to).constData()) != 0)
        return fail(ErrnoCause(errno, to));
    for (const char* suffix : {"-wal", "-shm"})
        QFile::remove(part + QLatin1String(suffix));
    return true;
}
