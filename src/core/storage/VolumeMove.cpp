#include "core/storage/VolumeMove.h"

#include "core/storage/Volume.h"
#include "core/storage/VolumeCopy.h"
#include "core/storage/VolumeLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace {
// Removes `path` when it is there; false with the cause when it stays.
bool RemoveIfThere(const QString& path, QString* cause) {
    // Asked first: a folder that cannot be written refuses even a name it does not hold.
    if (!QFileInfo::exists(path))
        return true;
    if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
        return true;
    *cause = ErrnoCause(errno, path);
    return false;
}
} // namespace

VolumeMoveResult MoveVolumeChecked(const QString& from, const QString& to) {
    VolumeMoveResult result;
    const QString lockPath = from + QStringLiteral(".lock");
    CVolumeLock lock;
    if (!lock.Acquire(lockPath) && errno == EWOULDBLOCK) {
        result.cause = QCoreApplication::translate("VolumeMove", "Another program has %1 open.")
                           .arg(QDir::toNativeSeparators(from));
        return result;
    }
    // A lock that cannot be taken for another reason is a folder that cannot be written:
    // no program can mount the file there either.
    const QString folder = QFileInfo(to).absolutePath();
    if (!QDir().mkpath(folder)) {
        result.cause = ErrnoCause(EACCES, folder);
        lock.Abandon();
        return result;
    }
    if (!CopyVolumeChecked(from, to, &result.cause)) {
        lock.Abandon();
        return result;
    }
    result.moved = true;
    result.cause.clear();
    bool removed = true;
    for (const char* suffix : {"-wal", "-shm", ""})
        removed = removed && RemoveIfThere(from + QLatin1String(suffix), &result.cause);
    if (removed) {
        // The lock file goes last, while it is still held.
        QFile::remove(lockPath);
    }
    result.earlierRemoved = removed;
    return result;
}
