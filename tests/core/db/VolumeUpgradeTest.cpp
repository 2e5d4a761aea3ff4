// A volume of format 4 made by this program is upgraded when it is mounted: every record is
// as it was, the text index and the list equal the records, the old file is kept in the
// backups folder beside the volume, the user is told once, and a kill at any moment of the
// upgrade leaves a volume that mounts with every record.

#include "core/db/DietDb.h"
#include "core/db/VolumeBackup.h"
#include "core/foods/FoodsStore.h"
#include "core/profile/ProfileStore.h"
#include "core/storage/Volume.h"
#include "core/storage/VolumeCopy.h"
#include "support/FormatFourVolume.h"
#include "support/ScriptedPrompt.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

namespace {

qint64 QueryInt(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        value = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
}

// Three records of the database's layout, each of its own values: the texts name the
// record (mixed case, so that the list has an order to keep), the numbers derive from it.
void WriteRecordsOf(CDietDb& db, DbId id, int keyBase) {
    const std::vector<PropType>& shape = CDietDb::RecordShape(id);
    ASSERT_FALSE(shape.empty());
    for (int n = 0; n < 3; ++n) {
        CPropertyArray r(shape);
        for (int i = 0; i < r.Count(); ++i) {
            switch (shape[size_t(i)]) {
            case PropType::I2:
            case PropType::I4:
                r.At(i).integer = i == 0 ? keyBase + n % 2 : n + i;
                break;
            case PropType::DateTime:
                r.SetTime(i, FileTime(132000000000000000LL + qint64(n) * 864000000000LL));
                break;
            case PropType::R8:
                r.SetR8(i, n * 1.25 + i);
                break;
            case PropType::Text:
                r.SetText(i, QStringLiteral("%1 Item %2 p%3").arg(n % 2 ? "b" : "B").arg(n).arg(i));
                break;
            case PropType::Blob:
                r.SetBlob(i, QByteArray(8 + n, char('a' + n)));
                break;
            }
        }
        ASSERT_TRUE(db.Db(id).Write(-1, r)) << int(id);
    }
}

// A volume of today with records of every kind: foods, categories, menus and their
// members, recipes and their ingredients, the exercise library, nutrient names, a profile
// with its settings blocks and its three logs.
void FillEveryKind(const QString& path) {
    CDietDb db(path);
    ASSERT_TRUE(db.OpenSharedDatabases());
    ASSERT_TRUE(db.Profiles().OpenProfileDatabases(QStringLiteral("Ann"), false));
    // (The nutrient names are the program's own, written when the volume was first opened.)
    for (DbId id : {DbId::Foods, DbId::Menus, DbId::Recipes, DbId::Exlib, DbId::Categories,
                    DbId::Diet, DbId::Weight, DbId::Exercises})
        WriteRecordsOf(db, id, 1);
    for (qint32 key : {262144, 65536, 1048576}) {
        CPropertyArray block({PropType::I4, PropType::I4, PropType::Text});
        block.SetI4(0, key);
        block.SetI4(1, 1);
        block.SetText(2, QStringLiteral("100 200 300"));
        ASSERT_TRUE(db.Db(DbId::Profile).Write(-1, block));
    }
}

// The index and the list hold one row for each record they index, naming it.
void ExpectIndexEqualsRecords(const QString& path) {
    const qint64 indexed =
        QueryInt(path, "SELECT count(*) FROM records r JOIN text_indexed x ON x.db = r.db");
    EXPECT_GT(indexed, 0);
    EXPECT_EQ(QueryInt(path, "SELECT count(*) FROM record_text"), indexed);
    EXPECT_EQ(QueryInt(path, "SELECT count(*) FROM record_list"), indexed);
    EXPECT_EQ(QueryInt(path, "SELECT count(*) FROM record_text t WHERE NOT EXISTS (SELECT 1 FROM "
                             "records r WHERE r.oid = t.rowid AND r.db = t.db AND "
                             "r.sort_key = t.sort_key)"),
              0);
    EXPECT_EQ(QueryInt(path, "SELECT count(*) FROM record_list l WHERE NOT EXISTS (SELECT 1 FROM "
                             "records r WHERE r.oid = l.oid AND r.db = l.db AND "
                             "r.sort_key = l.sort_key)"),
              0);
}

// The lines of one list that the other does not hold, for a failure's message.
std::string Difference(const QStringList& a, const QStringList& b) {
    QStringList only;
    for (const QString& line : a)
        if (!b.contains(line))
            only << QStringLiteral("- ") + line.left(120);
    for (const QString& line : b)
        if (!a.contains(line))
            only << QStringLiteral("+ ") + line.left(120);
    return only.join(QLatin1Char('\n')).toStdString();
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

TEST(VolumeUpgrade, AFormatFourVolumeIsUpgradedWithEveryRecordAndTheOldFileKept) {
    CTempVolume vol;
    FillEveryKind(vol.Path());
    ASSERT_TRUE(WriteAsFormatFour(vol.Path()));
    ASSERT_EQ(QueryInt(vol.Path(), "PRAGMA user_version"), 4);
    const QStringList records = VolumeRecordLines(vol.Path());
    ASSERT_GT(records.size(), 30);

    CScriptedPrompt prompt;
    {
        CDietDb db(vol.Path());
        ASSERT_TRUE(db.OpenSharedDatabases())
            << prompt.Texts().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(db.Profiles().OpenProfileDatabases(QStringLiteral("Ann"), true));
        // Every food found by its name and listed, through the index and the list.
        CFoodsStore& foods = db.Foods();
        EXPECT_GE(foods.FindFood(0, QStringLiteral("item 1 p1"), {}, {}, {}), 0);
        const std::vector<FoodListEntry> list = foods.ReadFoodList(1);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].name, QStringLiteral("B Item 0 p1"));
        EXPECT_EQ(list[1].name, QStringLiteral("B Item 2 p1"));
    }
    ASSERT_EQ(prompt.Texts().size(), 1);
    EXPECT_TRUE(prompt.Texts()[0].contains(QStringLiteral("upgraded")));
    EXPECT_EQ(QueryInt(vol.Path(), "PRAGMA user_version"), CVolume::FormatVersion());
    const QStringList after = VolumeRecordLines(vol.Path());
    EXPECT_EQ(after, records) << Difference(records, after);
    ExpectIndexEqualsRecords(vol.Path());

    // The old file, whole, in the backups folder beside the volume.
    const QString backups = QDir(vol.Folder()).filePath(QStringLiteral("backups"));
    const QStringList kept = FilesIn(backups);
    ASSERT_EQ(kept.size(), 1);
    const QString old = QDir(backups).filePath(kept[0]);
    EXPECT_TRUE(prompt.Texts()[0].contains(QDir::toNativeSeparators(old)));
    EXPECT_EQ(QueryInt(old, "PRAGMA user_version"), 4);
    EXPECT_EQ(VolumeRecordLines(old), records);
    // Nothing of the upgrade is left beside the volume.
    for (const QString& name : FilesIn(vol.Folder()))
        EXPECT_FALSE(name.contains(QStringLiteral("upgrade"))) << name.toStdString();

    // Told once: the next mount finds this format.
    prompt.Clear();
    {
        CDietDb db(vol.Path());
        ASSERT_TRUE(db.OpenSharedDatabases());
    }
    EXPECT_TRUE(prompt.Texts().isEmpty());
    EXPECT_EQ(FilesIn(backups).size(), 1);
}

TEST(VolumeUpgrade, WritesAfterTheUpgradeKeepTheIndexAndTheListEqualToTheRecords) {
    CTempVolume vol;
    FillEveryKind(vol.Path());
    ASSERT_TRUE(WriteAsFormatFour(vol.Path()));
    CScriptedPrompt prompt;
    {
        CDietDb db(vol.Path());
        ASSERT_TRUE(db.OpenSharedDatabases());
        CFoodsStore& foods = db.Foods();
        ASSERT_TRUE(foods.ReadFood(0));
        foods.WorkingFood().SetName(QStringLiteral("a renamed food"));
        ASSERT_TRUE(foods.WriteFood(0));
        ASSERT_TRUE(foods.DeleteFoodAt(foods.RecordCount() - 1));
        WriteRecordsOf(db, DbId::Foods, 1);
        const std::vector<FoodListEntry> list = foods.ReadFoodList(1);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list[0].name, QStringLiteral("a renamed food"));
    }
    ExpectIndexEqualsRecords(vol.Path());
}

TEST(VolumeUpgrade, TheKeptOldFileOutlivesTheAutomaticCopiesRotationAndRestores) {
    CTempVolume vol;
    FillEveryKind(vol.Path());
    ASSERT_TRUE(WriteAsFormatFour(vol.Path()));
    const QStringList records = VolumeRecordLines(vol.Path());
    const QString backups = QDir(vol.Folder()).filePath(QStringLiteral("backups"));
    CScriptedPrompt prompt;
    {
        CDietDb db(vol.Path());
        ASSERT_TRUE(db.OpenSharedDatabases());
    }
    const QStringList kept = FilesIn(backups);
    ASSERT_EQ(kept.size(), 1);
    const QString old = QDir(backups).filePath(kept[0]);
    EXPECT_TRUE(old.endsWith(QStringLiteral(".db")));

    // Six automatic copies after it: the rotation keeps five of them, and the old file.
    const QDateTime now = QDateTime::currentDateTime().addDays(1);
    for (int n = 0; n < AutomaticBackupsKept + 1; ++n) {
        QString cause;
        ASSERT_TRUE(MakeAutomaticBackup(vol.Path(), backups, now.addSecs(n), &cause))
            << cause.toStdString();
    }
    const QStringList after = FilesIn(backups);
    EXPECT_EQ(after.size(), AutomaticBackupsKept + 1) << after.join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(QFileInfo::exists(old));
    EXPECT_EQ(QueryInt(old, "PRAGMA user_version"), 4);
    EXPECT_EQ(VolumeRecordLines(old), records);

    // Restore takes it (and the volume it becomes is upgraded when it is mounted again).
    auto db = std::make_unique<CDietDb>(vol.Path());
    ASSERT_TRUE(db->OpenSharedDatabases());
    QString cause;
    ASSERT_TRUE(
        RestoreVolume(*db, old, QDir(vol.Folder()).filePath(QStringLiteral("b.db")), &cause))
        << cause.toStdString();
    db.reset();
    EXPECT_EQ(VolumeRecordLines(vol.Path()), records);
    EXPECT_TRUE(QFileInfo::exists(old));
}

TEST(VolumeUpgrade, AFileThatCannotBeKeptIsLeftAsItWasAndRefused) {
    CTempVolume vol;
    FillEveryKind(vol.Path());
    ASSERT_TRUE(WriteAsFormatFour(vol.Path()));
    const QStringList records = VolumeRecordLines(vol.Path());
    // A plain file where the backups folder would be: the old file cannot be kept.
    QFile blocker(QDir(vol.Folder()).filePath(QStringLiteral("backups")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CScriptedPrompt prompt;
    {
        CDietDb db(vol.Path());
        EXPECT_FALSE(db.OpenSharedDatabases());
    }
    ASSERT_FALSE(prompt.Texts().isEmpty());
    EXPECT_TRUE(prompt.Texts()[0].contains(QStringLiteral("could not be upgraded")));
    EXPECT_EQ(QueryInt(vol.Path(), "PRAGMA user_version"), 4);
    EXPECT_EQ(VolumeRecordLines(vol.Path()), records);
}

TEST(VolumeUpgrade, AKilledUpgradeLeavesAVolumeThatMountsWithEveryRecord) {
    CTempVolume vol;
    const QString format4 = QDir(vol.Folder()).filePath(QStringLiteral("format4.db"));
    FillEveryKind(format4);
    ASSERT_TRUE(WriteAsFormatFour(format4));
    const QStringList records = VolumeRecordLines(format4);
    // Each round kills the child after another number of upgrades, so that the kill lands
    // at another moment of one; whichever it is, the volume must mount with every record.
    for (int round = 1; round <= 4; ++round) {
        QProcess child;
        child.start(QStringLiteral(KELVRA_STORAGE_CHILD),
                    {QStringLiteral("upgrade"), vol.Path(), format4});
        ASSERT_TRUE(child.waitForStarted());
        int lines = 0;
        while (lines < round && child.waitForReadyRead(60000))
            lines += int(child.readAllStandardOutput().count('\n'));
        ASSERT_GE(lines, round);
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();

        CScriptedPrompt prompt;
        {
            CDietDb db(vol.Path());
            ASSERT_TRUE(db.OpenSharedDatabases())
                << prompt.Texts().join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_EQ(QueryInt(vol.Path(), "PRAGMA user_version"), CVolume::FormatVersion());
        EXPECT_EQ(VolumeRecordLines(vol.Path()), records) << "round " << round;
        ExpectIndexEqualsRecords(vol.Path());
        VolumeCounts counts;
        QString cause;
        EXPECT_TRUE(CheckVolumeFile(vol.Path(), counts, &cause)) << cause.toStdString();
    }
}
