#include "core/storage/VolumeCopy.h"

#include "core/storage/TextIndex.h"

#include "core/storage/Volume.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

constexpr int kApplicationId = 0x4B4C5644;

// A connection that closes itself.
class CConnection {
public:
    ~CConnection() { sqlite3_close(m_db); }
    sqlite3*& Handle() { return m_db; }
    sqlite3* operator->() const = delete;
    operator sqlite3*() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

QString CauseOf(sqlite3* db, int rc, const QString& path) {
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    return SqliteErrorCause(code, db ? sqlite3_system_errno(db) : 0, path);
}

// Opens a volume file for reading only. Without a journal beside it the file is opened as
// immutable: nothing is written and no side file is made, also in a folder that cannot be
// written (the program's folder of a system-wide install).
// The URI that opens `path` only for reading.
QByteArray ReadingUri(const QString& path) {
    // Immutable only where nobody can be writing: a folder that cannot be written, with no
    // journal beside the file. Elsewhere the file may be the volume this program has open.
    const bool hasWal = QFileInfo::exists(path + QStringLiteral("-wal"));
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const bool frozen = !hasWal && ::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) != 0;
    return "file:" + QUrl::toPercentEncoding(path, "/") +
           (frozen ? QByteArray("?mode=ro&immutable=1") : QByteArray("?mode=ro"));
}

bool OpenForReading(const QString& path, CConnection& db, QString* cause) {
    if (!QFileInfo::exists(path)) {
        if (cause)
            *cause = ErrnoCause(ENOENT, path);
        return false;
    }
    const QByteArray uri = ReadingUri(path);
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
    // An older format that a mount upgrades is copied and checked as it is (a backup of it
    // can be restored, and the upgrade's copy is made from it).
    if (appId != kApplicationId || version < CVolume::OldestUpgradableFormat() ||
        version > CVolume::FormatVersion()) {
        if (cause)
            *cause = QStringLiteral("The file is not a KelvraDiet data file of a format this "
                                    "version reads: %1")
                         .arg(QDir::toNativeSeparators(path));
        return false;
    }
    counts = VolumeCounts();
    sqlite3_stmt* st = nullptr;
    bool ok =
        sqlite3_prepare_v2(db,
                           "SELECT d.name, (SELECT count(*) FROM records r WHERE r.db = d.oid) "
                           "FROM databases d",
                           -1, &st, nullptr) == SQLITE_OK;
    int rc = SQLITE_DONE;
    while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const QString name =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        const qint64 records = sqlite3_column_int64(st, 1);
        counts.recordsByDatabase[name] = records;
        counts.records += records;
        ++counts.databases;
    }
    sqlite3_finalize(st);
    ok = ok && rc == SQLITE_DONE;
    if (!ok && cause)
        *cause = CauseOf(db, SQLITE_ERROR, path);
    return ok;
}

// The full-text index's own check (its index against the texts it holds), which SQLite's
// integrity check does not make: it reads the index's blocks as blobs. The check needs a
// table it can write to, so it runs on a copy of the index's tables in memory; the file
// `db` has open is attached only for reading.
bool TextIndexOk(sqlite3* db) {
    const char* file = sqlite3_db_filename(db, "main");
    if (!file)
        return false;
    CConnection memory;
    if (sqlite3_open_v2(":memory:", &memory.Handle(),
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK)
        return false;
    sqlite3_stmt* attach = nullptr;
    const QByteArray uri = ReadingUri(QString::fromUtf8(file));
    bool ok = sqlite3_prepare_v2(memory, "ATTACH DATABASE ?1 AS volume", -1, &attach, nullptr) ==
              SQLITE_OK;
    if (ok) {
        sqlite3_bind_text(attach, 1, uri.constData(), int(uri.size()), SQLITE_STATIC);
        ok = sqlite3_step(attach) == SQLITE_DONE;
    }
    sqlite3_finalize(attach);
    static const char* const kSteps[] = {
        kTextTableSql,
        "DELETE FROM record_text_data",
        "DELETE FROM record_text_config",
        "INSERT INTO record_text_config SELECT * FROM volume.record_text_config",
        "INSERT INTO record_text_data SELECT * FROM volume.record_text_data",
        "INSERT INTO record_text_idx SELECT * FROM volume.record_text_idx",
        "INSERT INTO record_text_content SELECT * FROM volume.record_text_content",
        "INSERT INTO record_text_docsize SELECT * FROM volume.record_text_docsize",
        "INSERT INTO record_text(record_text) VALUES('integrity-check')",
    };
    for (const char* sql : kSteps)
        if (ok)
            ok = sqlite3_exec(memory, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    return ok;
}

// How far a file is checked. A file taken in from outside (a backup chosen for a restore) is
// checked Whole: SQLite's integrity check, which also compares every index with its table,
// and the text index against the records. A copy this program has just made through the
// backup API is checked as Copied: the backup API writes the pages of one consistent
// snapshot of the original unchanged, so what the whole check adds (indexes against tables,
// the text index against the texts) are properties of the original, which the copy has
// exactly as the original has them; what can go wrong in the copy itself (a page lost or
// garbled on its way to the disk, a file cut short) breaks the pages' own structure, which
// SQLite's quick check reads on every page, or the record counts, which are compared with
// the original's. A copy of an unsound original is refused when it is restored.
enum class CheckDepth { Whole, Copied };

bool IntegrityOk(sqlite3* db, const QString& path, QString* cause,
                 CheckDepth depth = CheckDepth::Whole) {
    sqlite3_stmt* st = nullptr;
    QString result;
    const char* sql = depth == CheckDepth::Whole ? "PRAGMA integrity_check" : "PRAGMA quick_check";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (depth == CheckDepth::Copied && result == QLatin1String("ok"))
        return true;
    // The text index is a table of its own, which SQLite's check does not compare with the
    // records: it must hold one row for every record of the databases it indexes.
    qint64 indexSound = 0;
    if (result == QLatin1String("ok") &&
        QueryInt(db,
                 "SELECT (SELECT count(*) FROM record_text) = (SELECT count(*) FROM records "
                 "WHERE db IN (SELECT db FROM text_indexed)) AND NOT EXISTS (SELECT 1 FROM "
                 "record_text t WHERE NOT EXISTS (SELECT 1 FROM records r WHERE r.db = t.db "
                 "AND r.sort_key = t.sort_key AND r.oid = t.rowid))",
                 indexSound) &&
        indexSound == 1 && TextIndexOk(db))
        return true;
    if (cause)
        *cause = QCoreApplication::translate("VolumeCopy", "The file is damaged: %1")
                     .arg(QDir::toNativeSeparators(path));
    return false;
}

} // namespace

bool CountVolume(const QString& path, VolumeCounts& counts, QString* cause) {
    CConnection db;
    return OpenForReading(path, db, cause) && Counts(db, path, counts, cause);
}

bool CheckVolumeFile(const QString& path, VolumeCounts& counts, QString* cause) {
    CConnection db;
    return OpenForReading(path, db, cause) && Counts(db, path, counts, cause) &&
           IntegrityOk(db, path, cause);
}

bool CopyVolumeChecked(const QString& from, const QString& to, QString* cause,
                       const CopyProgress& progress) {
    CConnection source;
    VolumeCounts expected;
    if (!OpenForReading(from, source, cause) || !Counts(source, from, expected, cause))
        return false;

    const QString part = to + QStringLiteral(".part");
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
        // In steps, so that the window can show how far it is and the user can stop it.
        constexpr int kPagesPerStep = 2048;
        bool cancelled = false;
        do {
            rc = sqlite3_backup_step(backup, progress ? kPagesPerStep : -1);
            const int total = sqlite3_backup_pagecount(backup);
            if (progress && rc == SQLITE_OK && total > 0)
                cancelled =
                    !progress(int(qint64(total - sqlite3_backup_remaining(backup)) * 80 / total));
        } while (rc == SQLITE_OK && !cancelled);
        sqlite3_backup_finish(backup);
        if (cancelled)
            return fail(QCoreApplication::translate("VolumeCopy", "The copy was cancelled."));
        if (rc != SQLITE_DONE)
            return fail(rc == SQLITE_FULL
                            ? QCoreApplication::translate("VolumeCopy", "The disk is full.")
                            : CauseOf(copy, rc, to));
        // A copy is one file of its own, without a journal beside it (the program sets its
        // own journal mode when it opens a volume).
        if (sqlite3_exec(copy, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            return fail(CauseOf(copy, SQLITE_ERROR, to));
    }
    if (progress && !progress(85))
        return fail(QCoreApplication::translate("VolumeCopy", "The copy was cancelled."));
    {
        // Checked as it will be read: through a connection of its own that only reads.
        CConnection check;
        VolumeCounts found;
        QString why;
        if (!OpenForReading(part, check, &why) ||
            !IntegrityOk(check, to, &why, CheckDepth::Copied) || !Counts(check, to, found, &why))
            return fail(why);
        if (!(found == expected))
            return fail(QCoreApplication::translate(
                            "VolumeCopy", "The copy does not hold what the original holds: %1")
                            .arg(QDir::toNativeSeparators(to)));
    }
    // The check passed: the copy takes its place in one step.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(to).constData()) != 0)
        return fail(ErrnoCause(errno, to));
    for (const char* suffix : {"-wal", "-shm"})
        QFile::remove(part + QLatin1String(suffix));
    if (progress)
        progress(100);
    return true;
}
