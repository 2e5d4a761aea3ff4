// A second process on a volume, for the tests that need one:
//   kelvra_storage_child mount <volume>       exit 0 when the mount succeeded, 3 when refused
//   kelvra_storage_child burst <volume> <db>  writes records until killed, printing the
//                                             number of each write after it returned
//   kelvra_storage_child restore <volume> <a> <b>  restores a, b, a, b ... until killed,
//                                             printing a line after each restore
//   kelvra_storage_child upgrade <volume> <old>  puts a copy of the volume <old> (of an
//                                             older format) in place of <volume> and
//                                             mounts it (which upgrades it), again and again
//                                             until killed, printing a line after each
//   kelvra_storage_child lock <volume>        holds the volume's write lock, past the
//                                             program's own lock file, from the line
//                                             "locked" until its input ends
#include "core/db/DietDb.h"
#include "core/db/VolumeBackup.h"
#include "core/storage/Volume.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <sqlite3.h>

namespace {

CPropertyArray BurstRecord(int n) {
    // A record whose properties all derive from n, so the parent can check it is whole.
    CPropertyArray r({PropType::I4, PropType::Text, PropType::R8, PropType::Blob});
    r.SetI4(0, n);
    r.SetText(1, QStringLiteral("record %1 ").arg(n).repeated(20));
    r.SetR8(2, n * 0.5);
    r.SetBlob(3, QByteArray(1000, char('a' + n % 26)));
    return r;
}

// Another program writing to the file at the moment: every write of the program waits its
// busy time, then fails with SQLITE_BUSY.
int HoldWriteLock(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return 4;
    }
    std::printf("locked\n");
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (mode == QLatin1String("upgrade") && argc >= 4) {
        const QString old = QString::fromLocal8Bit(argv[3]);
        const QString next = path + QStringLiteral(".next");
        for (int n = 0;; ++n) {
            // Put in place with one rename, so that a kill never leaves half a copy.
            QFile::remove(next);
            if (!QFile::copy(old, next) || std::rename(QFile::encodeName(next).constData(),
                                                       QFile::encodeName(path).constData()) != 0)
                return 4;
            CDietDb db(path);
            if (!db.OpenSharedDatabases())
                return 3;
            std::printf("%d\n", n);
            std::fflush(stdout);
        }
    }
    if (mode == QLatin1String("restore") && argc >= 5) {
        CDietDb db(path);
        if (!db.OpenSharedDatabases())
            return 3;
        for (int n = 0;; ++n) {
            const QString backup = QString::fromLocal8Bit(argv[3 + n % 2]);
            if (!RestoreVolume(db, backup, path + QStringLiteral(".before")))
                return 5;
            std::printf("%d\n", n);
            std::fflush(stdout);
        }
    }
    if (mode == QLatin1String("lock"))
        return HoldWriteLock(path);
    CVolume volume;
    if (!volume.Mount(path))
        return 3;
    if (mode == QLatin1String("mount"))
        return 0;
    if (mode == QLatin1String("burst") && argc >= 4) {
        CDatabase db = volume.Open(QString::fromLocal8Bit(argv[3]));
        if (!db.IsOpen())
            return 4;
        for (int n = 0;; ++n) {
            if (!db.Write(-1, BurstRecord(n)))
                return 5;
            std::printf("%d\n", n);
            std::fflush(stdout);
        }
    }
    return 2;
}
