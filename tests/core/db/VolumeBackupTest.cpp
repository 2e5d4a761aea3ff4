// Backups: a copy equals the volume record for record, damaged or foreign files are refused
// at restore with the volume unchanged, a restore replaces the data and keeps the copy made
// before it, a kill during restores leaves a whole volume, and the automatic copies keep the
// newest five.

#include "core/db/VolumeBackup.h"
#include "core/profile/ProfileStore.h"
#include "support/ScriptedPrompt.h"
#include "support/TestSupport.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <csignal>

namespace {

void AddFoods(CDietDb& db, int count, const QString& name) {
    ASSERT_TRUE(db.BeginBatch());
    for (int i = 0; i < count; ++i) {
        CPropertyArray food(CDietDb::RecordShape(DbId::Foods));
        food.SetI4(0, i % 4);
        food.SetText(1, name + QString::number(i));
        food.SetR8(3, i * 1.5);
        ASSERT_TRUE(db.Db(DbId::Foods).Write(-1, food));
    }
    ASSERT_TRUE(db.CommitBatch());
}

// Every record of every database, in position order.
QList<CPropertyArray> AllRecords(const QString& path) {
    QList<CPropertyArray> all;
    CDietDb db(path);
    if (!db.OpenSharedDatabases())
        return all;
    for (const DatabaseInfo& info : db.Volume().Enumerate(0)) {
        CDatabase handle = db.Volume().Open(info.name);
        CPropertyArray r;
        for (int pos = 0; pos < handle.RecordCount(); ++pos)
            if (handle.Read(pos, r))
                all << r;
    }
    return all;
}

qint64 FoodCount(const QString& path) {
    VolumeCounts counts;
    return CountVolume(path, counts) ? counts.recordsByDatabase[QStringLiteral("Foods")] : -1;
}

} // namespace

TEST(VolumeBackup, ABackupEqualsTheVolumeRecordForRecordWhileItIsOpen) {
    CTempVolume vol;
    auto db = vol.OpenDb();
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Profiles().OpenProfileDatabases(QStringLiteral("Ann"), false));
    AddFoods(*db, 40, QStringLiteral("food "));
    const QString backup = QDir(vol.Folder()).filePath(DefaultBackupFileName(QDate(2026, 12, 18)));
    EXPECT_TRUE(backup.endsWith(QStringLiteral("/KelvraDiet-backup-2026-12-18.db")));
    QString cause;
    ASSERT_TRUE(CopyVolumeChecked(vol.Path(), backup, &cause)) << cause.toStdString();
    // The program goes on writing to the volume it had open all along.
    AddFoods(*db, 1, QStringLiteral("later "));
    db.reset();

    VolumeCounts counts;
    ASSERT_TRUE(CheckVolumeFile(backup, counts, &cause)) << cause.toStdString();
    EXPECT_EQ(counts.recordsByDatabase[QStringLiteral("Foods")], 40);
    EXPECT_EQ(counts.recordsByDatabase.count(QStringLiteral("Ann_Diet")), 1u);
    QList<CPropertyArray> original = AllRecords(vol.Path());
    ASSERT_FALSE(original.isEmpty());
    // All but the food written after the backup.
    const auto later = std::find_if(original.begin(), original.end(), [](const CPropertyArray& r) {
        return r.Count() > 1 && r.Type(1) == PropType::Text &&
               r.Text(1) == QStringLiteral("later 0");
    });
    ASSERT_NE(later, original.end());
    original.erase(later);
    EXPECT_TRUE(AllRecords(backup) == original);
}

TEST(VolumeBackup, ADamagedOrForeignBackupIsRefusedAndTheVolumeIsUnchanged) {
    CTempVolume vol;
    auto db = vol.OpenDb();
    ASSERT_TRUE(db);
    AddFoods(*db, 30, QStringLiteral("food "));
    const QString good = QDir(vol.Folder()).filePath(QStringLiteral("good.db"));
    ASSERT_TRUE(CopyVolumeChecked(vol.Path(), good));
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = goodFile.readAll();

    struct Case {
        const char* what;
        QByteArray content;
    };
    // Bytes flipped where they matter: the head of the records table's first page (the
    // middle of the file may be free space of a page, which no check can miss).
    qint64 recordsPage = 0;
    qint64 pageSize = 0;
    {
        sqlite3* copy = nullptr;
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_open_v2(good.toUtf8().constData(), &copy, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        if (sqlite3_prepare_v2(copy, "SELECT rootpage FROM sqlite_schema WHERE name = 'records'",
                               -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            recordsPage = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        if (sqlite3_prepare_v2(copy, "PRAGMA page_size", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            pageSize = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(copy);
    }
    ASSERT_GT(recordsPage, 1);
    const qsizetype damaged = qsizetype((recordsPage - 1) * pageSize);
    ASSERT_LT(damaged + 64, bytes.size());
    QByteArray flipped = bytes;
    for (qsizetype i = damaged; i < damaged + 64; ++i)
        flipped[i] = char(~flipped[i]);
    QFile foreign(TestDataPath(QStringLiteral("foreign-volume/Recipes.sqlite")));
    ASSERT_TRUE(foreign.open(QIODevice::ReadOnly));
    const Case cases[] = {
        {"truncated", bytes.left(bytes.size() / 2)},
        {"bytes flipped", flipped},
        {"another program's file", foreign.readAll()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString bad = QDir(vol.Folder()).filePath(QStringLiteral("bad.db"));
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        const QString before = QDir(vol.Folder()).filePath(QStringLiteral("before.db"));
        QString cause;
        EXPECT_FALSE(RestoreVolume(*db, bad, before, &cause));
        EXPECT_FALSE(cause.isEmpty());
        EXPECT_FALSE(QFile::exists(before)) << "nothing was begun";
        EXPECT_TRUE(db->Db(DbId::Foods).IsOpen());
        EXPECT_EQ(db->RecordCount(DbId::Foods), 30);
    }
}

TEST(VolumeBackup, ARestoreReplacesTheDataAndKeepsTheCopyMadeBeforeIt) {
    CTempVolume vol;
    auto db = vol.OpenDb();
    ASSERT_TRUE(db);
    AddFoods(*db, 10, QStringLiteral("old "));
    const QString backup = QDir(vol.Folder()).filePath(QStringLiteral("backup.db"));
    ASSERT_TRUE(CopyVolumeChecked(vol.Path(), backup));
    AddFoods(*db, 5, QStringLiteral("new "));

    const QString before =
        BeforeRestorePath(vol.Path(), QDateTime(QDate(2026, 12, 18), QTime(9, 5, 7)));
    EXPECT_EQ(QFileInfo(before).fileName(),
              QStringLiteral("KelvraDietDb-before-restore-2026-12-18-090507.db"));
    QString cause;
    ASSERT_TRUE(RestoreVolume(*db, backup, before, &cause)) << cause.toStdString();
    EXPECT_EQ(db->RecordCount(DbId::Foods), 10);
    EXPECT_EQ(FoodCount(before), 15);
    EXPECT_FALSE(QFile::exists(vol.Path() + QStringLiteral(".restore")));
    // The restored volume is the program's own again: it writes and reopens.
    AddFoods(*db, 1, QStringLiteral("after "));
    db.reset();
    EXPECT_EQ(FoodCount(vol.Path()), 11);
}

TEST(VolumeBackup, AKillDuringRestoresLeavesTheOldOrTheNewVolumeWhole) {
    CTempVolume vol;
    QString a;
    QString b;
    {
        auto db = vol.OpenDb();
        ASSERT_TRUE(db);
        AddFoods(*db, 20, QStringLiteral("a "));
        a = QDir(vol.Folder()).filePath(QStringLiteral("a.db"));
        ASSERT_TRUE(CopyVolumeChecked(vol.Path(), a));
        AddFoods(*db, 7, QStringLiteral("b "));
        b = QDir(vol.Folder()).filePath(QStringLiteral("b.db"));
        ASSERT_TRUE(CopyVolumeChecked(vol.Path(), b));
    }
    // The child restores a, b, a, b ... until killed, at a different point each round.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        child.start(QStringLiteral(KELVRA_STORAGE_CHILD),
                    {QStringLiteral("restore"), vol.Path(), a, b});
        ASSERT_TRUE(child.waitForStarted());
        int restored = 0;
        while (restored < round * 2 && child.waitForReadyRead(30000))
            restored += child.readAllStandardOutput().count('\n');
        ASSERT_GE(restored, round * 2);
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();
        CScriptedPrompt prompt;
        auto db = vol.OpenDb();
        ASSERT_TRUE(db) << prompt.Texts().join('|').toStdString();
        const int foods = db->RecordCount(DbId::Foods);
        EXPECT_TRUE(foods == 20 || foods == 27) << foods;
    }
}

TEST(VolumeBackup, AutomaticCopiesKeepTheNewestFive) {
    CTempVolume vol;
    {
        auto db = vol.OpenDb();
        ASSERT_TRUE(db);
        AddFoods(*db, 3, QStringLiteral("food "));
    }
    const QString folder = QDir(vol.Folder()).filePath(QStringLiteral("backups"));
    const QDateTime first(QDate(2026, 1, 1), QTime(8, 0));
    QStringList made;
    for (int i = 0; i < 7; ++i) {
        QString path;
        QString cause;
        ASSERT_TRUE(MakeAutomaticBackup(vol.Path(), folder, first.addSecs(i * 3600), &cause, &path))
            << cause.toStdString();
        made << QFileInfo(path).fileName();
    }
    EXPECT_EQ(made.first(), QStringLiteral("KelvraDietDb-20260101-080000-000.db"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), made.mid(2));
    EXPECT_EQ(FoodCount(QDir(folder).filePath(made.last())), 3);

    // A copy that cannot be made leaves nothing and says why.
    QString cause;
    EXPECT_FALSE(MakeAutomaticBackup(QDir(vol.Folder()).filePath(QStringLiteral("gone.db")), folder,
                                     first.addDays(1), &cause));
    EXPECT_FALSE(cause.isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), made.mid(2));
}

namespace {

// The first page of the b-tree `name` (a table or an index) in a closed volume file, and its
// page size; 0 when there is none.
std::pair<qint64, qint64> RootPage(const QString& path, const QString& name) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    qint64 page = 0;
    qint64 pageSize = 0;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        const QByteArray utf8 = name.toUtf8();
        if (sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?1", -1, &st,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
            if (sqlite3_step(st) == SQLITE_ROW)
                page = sqlite3_column_int64(st, 0);
        }
        sqlite3_finalize(st);
        if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            pageSize = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return {page, pageSize};
}

} // namespace

// The copy made before a command is checked page by page: an original whose pages are
// garbled gives no copy (and the command does not run), also where the garbled pages are not
// read to count the records, and nothing is left in the backups folder.
TEST(VolumeBackup, ACopyOfADamagedVolumeIsRefusedAndLeavesNothing) {
    CTempVolume vol;
    {
        auto db = vol.OpenDb();
        ASSERT_TRUE(db);
        AddFoods(*db, 400, QStringLiteral("a food with a longer name "));
    }
    QFile volumeFile(vol.Path());
    ASSERT_TRUE(volumeFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = volumeFile.readAll();
    volumeFile.close();

    struct Case {
        const char* what;
        QString tree; // whose first page's head is garbled; none: the file is cut short
        bool countsReadable;
    };
    const Case cases[] = {
        {"the find index's texts garbled", QStringLiteral("record_text_content"), true},
        {"the record ids garbled", QStringLiteral("record_ids"), true},
        {"the records table's first page garbled", QStringLiteral("records"), false},
        {"the file cut short", QString(), false},
    };
    const QString folder = QDir(vol.Folder()).filePath(QStringLiteral("backups"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray damaged = bytes;
        if (c.tree.isEmpty()) {
            damaged.truncate(bytes.size() / 2);
        } else {
            const auto [page, pageSize] = RootPage(vol.Path(), c.tree);
            ASSERT_GT(page, 1);
            const qsizetype at = qsizetype((page - 1) * pageSize);
            ASSERT_LT(at + 64, damaged.size());
            for (qsizetype i = at; i < at + 64; ++i)
                damaged[i] = char(~damaged[i]);
        }
        const QString source = QDir(vol.Folder()).filePath(QStringLiteral("damaged.db"));
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        if (c.countsReadable) {
            // What refuses it is the check of the copy, not the reading of the original.
            VolumeCounts counts;
            ASSERT_TRUE(CountVolume(source, counts));
            EXPECT_EQ(counts.recordsByDatabase[QStringLiteral("Foods")], 400);
        }
        QString cause;
        QString made;
        EXPECT_FALSE(MakeAutomaticBackup(source, folder, QDateTime(QDate(2026, 2, 1), QTime(9, 0)),
                                         &cause, &made));
        EXPECT_FALSE(cause.isEmpty());
        EXPECT_TRUE(made.isEmpty());
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
    }
}
