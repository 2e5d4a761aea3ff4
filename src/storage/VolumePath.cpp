/*
 * Chooses the volume's path on each call: the tests' path if set, else the program's folder if
 * writable, else the per-user data folder.
 */
#include "storage/VolumePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Empty means that no test path is set.
QString g_testPath;

bool IsWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}
} // namespace

void SetVolumePathForTests(const QString& path) {
    g_testPath = path;
}

QString VolumePath() {
    if (!g_testPath.isEmpty())
        return g_testPath;
    static const QString fileName = QStringLiteral("KelvraDietDb.db");
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (!programFolder.isEmpty() && IsWritableFolder(programFolder))
        return QDir(programFolder).filePath(fileName);
    // Only the path is put together here; the folder itself is not created.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dataFolder).filePath(fileName);
}
