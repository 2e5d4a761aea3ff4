// The upgrade of a volume of an older format to this one, before it is mounted. The file
// itself is never written: the step is made on a checked copy beside it, which is checked
// again and then takes the file's name with one rename, so that a kill at any moment
// leaves the old file (whole, under its name) or the upgraded one.

#include "core/storage/Volume.h"

#include "core/storage/RecordSql.h"
#include "core/storage/VolumeCopy.h"
#include "core/storage/VolumeIndex.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

using namespace volume_detail;

namespace {

const char* const kUpgradeSuffix = ".upgrade";

void RemoveUpgradeLeftovers(const QString& upgraded) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm", ".part", ".part-journal"})
        QFile::remove(upgraded + QLatin1String(suffix));
}

// Copies the journal beside `path` into it (the file is not mounted: the caller holds its
// lock), so that the file alone is the volume. The upgraded copy takes its name, and must
// not find the old file's journal beside it.
bool SettleJournal(const QString& path, QString* cause) {
    const QString wal = path + QStringLiteral("-wal");
    if (!QFileInfo::exists(wal))
        return true;
    sqlite3* db = nullptr;
    const QByteArray native = QFile::encodeName(path);
    int rc = sqlite3_open_v2(native.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        *cause = SqliteErrorCause(db ? sqlite3_extended_errcode(db) : rc,
                                  db ? sqlite3_system_errno(db) : 0, path);
    // The last connection to close removes the journal once it is in the file.
    sqlite3_close(db);
    if (rc == SQLITE_OK && QFileInfo::exists(wal)) {
        *cause = QStringLiteral("The journal beside the file could not be written into it: %1")
                     .arg(QDir::toNativeSeparators(wal));
        return false;
    }
    return rc == SQLITE_OK;
}

// Format 5's step, on the copy at `path`, in one transaction.
bool StepToListFormat(const QString& path, int version, QString* cause) {
    sqlite3* db = nullptr;
    const QByteArray native = QFile::encodeName(path);
    int rc = sqlite3_open_v2(native.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    bool ok =
        rc == SQLITE_OK && record_sql::RegisterFunctions(db) &&
        sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok)
        ok = AddRecordList(db) &&
             sqlite3_exec(db, kKeysIndexSql, nullptr, nullptr, nullptr) == SQLITE_OK &&
             sqlite3_exec(
                 db, QByteArray("PRAGMA user_version = " + QByteArray::number(version)).constData(),
                 nullptr, nullptr, nullptr) == SQLITE_OK &&
             sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok)
        *cause = SqliteErrorCause(db ? sqlite3_extended_errcode(db) : rc,
                                  db ? sqlite3_system_errno(db) : 0, path);
    if (sqlite3_close(db) != SQLITE_OK && ok) {
        *cause = SqliteErrorCause(SQLITE_IOERR, 0, path);
        ok = false;
    }
    return ok;
}

// The copy of the old file a volume keeps without a KeepOldFormat of its caller's. Its name
// is not one of the automatic copies' ("<base>-<date>.db"), whose rotation would delete it
// once five newer copies were made; it ends in .db, so Restore opens it as any copy.
bool KeepInBackupsFolder(const QString& path, int version, QString* cause, QString* kept) {
    const QString folder = QFileInfo(path).absoluteDir().filePath(QStringLiteral("backups"));
    errno = 0;
    if (!QDir().mkpath(folder)) {
        *cause = ErrnoCause(errno ? errno : EACCES, folder);
        return false;
    }
    const QString base = QFileInfo(path).completeBaseName();
    // What a copy stopped by a kill left (nothing else would remove it).
    const QDir dir(folder);
    const QString part = base + QStringLiteral(".format-*.db.part");
    for (const QString& name :
         dir.entryList({part, part + QStringLiteral("-journal")}, QDir::Files | QDir::System))
        QFile::remove(dir.filePath(name));
    const QString stem =
        QStringLiteral("%1.format-%2-%3")
            .arg(base)
            .arg(version)
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString copy = dir.filePath(stem + QStringLiteral(".db"));
    for (int n = 1; QFileInfo::exists(copy); ++n)
        copy = dir.filePath(stem + QStringLiteral("-%1.db").arg(n));
    if (!CopyVolumeChecked(path, copy, cause))
        return false;
    *kept = copy;
    return true;
}

bool SyncFolder(const QString& path) {
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool CVolume::UpgradeFormat(const QString& path) {
    const int from = m_upgradeFrom;
    QString cause;
    auto fail = [&](const QString& upgraded) {
        if (!upgraded.isEmpty())
            RemoveUpgradeLeftovers(upgraded);
        SetError(ErrorNotOurs, QStringLiteral("The file of an older version of KelvraDiet "
                                              "(format %1) could not be upgraded to this "
                                              "version's format (%2); it is left as it was.\n%3")
                                   .arg(from)
                                   .arg(FormatVersion())
                                   .arg(cause));
        return false;
    };
    if (!SettleJournal(path, &cause))
        return fail(QString());
    VolumeCounts before;
    if (!CountVolume(path, before, &cause))
        return fail(QString());
    QString kept;
    const bool keptOld = m_keepOldFormat ? m_keepOldFormat(path, &cause, &kept)
                                         : KeepInBackupsFolder(path, from, &cause, &kept);
    if (!keptOld)
        return fail(QString());
    // What a killed upgrade left is made again from the old file.
    const QString upgraded = path + QLatin1String(kUpgradeSuffix);
    RemoveUpgradeLeftovers(upgraded);
    if (!CopyVolumeChecked(path, upgraded, &cause) ||
        !StepToListFormat(upgraded, FormatVersion(), &cause))
        return fail(upgraded);
    VolumeCounts after;
    if (!CheckVolumeFile(upgraded, after, &cause))
        return fail(upgraded);
    if (!(after == before)) {
        cause = QStringLiteral("The upgraded copy does not hold what the file holds: %1")
                    .arg(QDir::toNativeSeparators(upgraded));
        return fail(upgraded);
    }
    // The old file's journal has gone into it (SettleJournal) and nothing has opened it
    // since: the upgraded copy alone takes its name.
    if (std::rename(QFile::encodeName(upgraded).constData(), QFile::encodeName(path).constData()) !=
        0) {
        cause = ErrnoCause(errno, path);
        return fail(upgraded);
    }
    SyncFolder(path);
    RemoveUpgradeLeftovers(upgraded);
    m_upgradeFrom = 0;
    m_upgradedFrom = from;
    m_oldFormatCopy = kept;
    return true;
}
