#include "core/db/VolumeBackup.h"

#include "core/base/Prompt.h"
#include "core/db/DietDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const kAutomaticPrefix = "KelvraDietDb-";

// Makes a rename in `folder` durable: the new directory entry is on the disk when this
// returns.
void SyncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Copies a kill stopped half way (a checked copy is written as "<name>.part" and renamed when
// it passed): nothing else would ever remove them, and each may be as large as the volume.
void RemoveUnfinished(const QString& folder, const QStringList& patterns) {
    QStringList withJournals;
    for (const QString& pattern : patterns)
        withJournals << pattern << pattern + QStringLiteral("-journal");
    const QDir dir(folder);
    for (const QString& name : dir.entryList(withJournals, QDir::Files | QDir::System))
        QFile::remove(dir.filePath(name));
}

QString AutomaticPartPattern() {
    return QCoreApplication::translate("VolumeBackup", kAutomaticPrefix) +
           QStringLiteral("*.db.part");
}

void PruneAutomaticBackups(const QString& folder) {
    RemoveUnfinished(folder, {AutomaticPartPattern()});
    // The names hold the date and time, so their order is the order they were made in.
    QStringList copies = QDir(folder).entryList(
        {QCoreApplication::translate("VolumeBackup", kAutomaticPrefix) + QStringLiteral("*.db")},
        QDir::Files, QDir::Name);
    while (copies.size() > AutomaticBackupsKept)
        QFile::remove(QDir(folder).filePath(copies.takeFirst()));
}

} // namespace

void RemoveUnfinishedCopies(const QString& volumePath, const QString& folder) {
    RemoveUnfinished(folder, {AutomaticPartPattern()});
    const QFileInfo volume(volumePath);
    const QString name = volume.fileName();
    RemoveUnfinished(volume.absolutePath(),
                     {name + QStringLiteral(".restore"), name + QStringLiteral(".restore.part"),
                      QStringLiteral("KelvraDietDb-before-restore-*.db.part")});
}

QString DefaultBackupFileName(const QDate& date) {
    return QStringLiteral("KelvraDiet-backup-%1.db")
        .arg(date.toString(QStringLiteral("yyyy-MM-dd")));
}

QString AutomaticBackupFolder() {
    // Beside the volume, so that a portable install keeps its copies with it.
    return QDir(VolumeFolder()).filePath(QStringLiteral("backups"));
}

bool MakeAutomaticBackup(const QString& volumePath, QString* cause, QString* made) {
    return MakeAutomaticBackup(volumePath, AutomaticBackupFolder(), QDateTime::currentDateTime(),
                               cause, made);
}

bool MakeAutomaticBackup(const QString& volumePath, const QString& folder, const QDateTime& now,
                         QString* cause, QString* made) {
    errno = 0;
    if (!QDir().mkpath(folder)) {
        if (cause)
            *cause = ErrnoCause(errno ? errno : EACCES, folder);
        return false;
    }
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString path =
        QDir(folder).filePath(QCoreApplication::translate("VolumeBackup", kAutomaticPrefix) +
                              stamp + QStringLiteral(".db"));
    // Two copies in one millisecond keep both, in order.
    for (int n = 1; QFileInfo::exists(path); ++n)
        path =
            QDir(folder).filePath(QCoreApplication::translate("VolumeBackup", kAutomaticPrefix) +
                                  stamp + QStringLiteral("-%1.db").arg(n, 3, 10, QLatin1Char('0')));
    if (!CopyVolumeChecked(volumePath, path, cause))
        return false;
    PruneAutomaticBackups(folder);
    if (made)
        *made = path;
    return true;
}

QString BeforeRestorePath(const QString& volumePath, const QDateTime& now) {
    return QDir(QFileInfo(volumePath).absolutePath())
        .filePath(QStringLiteral("KelvraDietDb-before-restore-%1.db")
                      .arg(now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"))));
}

bool RestoreVolume(CDietDb& db, const QString& backup, const QString& before, QString* cause,
                   const CopyProgress& progress) {
    const QString volume = db.VolumeFile();
    VolumeCounts counts;
    if (!CheckVolumeFile(backup, counts, cause))
        return false;
    const auto half = [&progress](int offset) -> CopyProgress {
        if (!progress)
            return {};
        return [&progress, offset](int percent) { return progress(offset + percent / 2); };
    };
    if (!CopyVolumeChecked(volume, before, cause, half(0)))
        return false;
    // The new volume is complete and checked beside the old one before the old one closes.
    const QString incoming = volume + QStringLiteral(".restore");
    if (!CopyVolumeChecked(backup, incoming, cause, half(50)))
        return false;

    // The lock stays held through the swap: another copy of the program must not mount the
    // file while it is replaced, and this one must be able to mount the new file after.
    db.Volume().HoldLockAcrossUnmount();
    db.CloseAll();
    // A journal left beside the old file would be applied to the new one.
    if (QFileInfo::exists(volume + QStringLiteral("-wal"))) {
        QFile::remove(incoming);
        if (cause)
            *cause = QCoreApplication::translate("VolumeBackup",
                                                 "The volume could not be closed cleanly: %1")
                         .arg(QDir::toNativeSeparators(volume));
        db.OpenSharedDatabases();
        return false;
    }
    if (std::rename(QFile::encodeName(incoming).constData(),
                    QFile::encodeName(volume).constData()) != 0) {
        if (cause)
            *cause = ErrnoCause(errno, volume);
        QFile::remove(incoming);
        db.OpenSharedDatabases();
        return false;
    }
    SyncFolder(QFileInfo(volume).absolutePath());
    QFile::remove(volume + QStringLiteral("-shm"));
    if (!db.OpenSharedDatabases()) {
        // The backup is the volume now, whatever kept it from being opened: saying that the
        // restore failed would send the user to restore again over it.
        if (cause)
            *cause = QStringLiteral("The data was restored from %1, but it could not be opened "
                                    "again: %2")
                         .arg(QDir::toNativeSeparators(backup), db.Volume().LastErrorCause());
        return false;
    }
    return true;
}

namespace {
constexpr const char* kCopyBeforeChangeFailedText = QT_TRANSLATE_NOOP(
    "VolumeBackup",
    "The copy of your data that is kept before this command could not be made, so nothing "
    "was changed.\n");
} // namespace

bool MakeCopyBeforeChange(const QString& volumePath) {
    QString cause;
    bool made = false;
    {
        CWaitCursor wait;
        made = MakeAutomaticBackup(volumePath, &cause);
    }
    if (!made)
        Prompt().Message(QCoreApplication::translate("VolumeBackup", kCopyBeforeChangeFailedText) +
                             cause,
                         PromptIcon::Stop);
    return made;
}
