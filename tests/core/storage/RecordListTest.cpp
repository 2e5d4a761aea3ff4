// The volume's list of the indexed databases: its keys order names as the program's
// comparison without case does, and a key's rows come in the order a stable sort of its
// records by name and type gives, through writes, moves, deletes and batches; a key with a
// record out of shape is left to the records.

#include "core/base/NameCase.h"
#include "core/storage/RecordSql.h"
#include "core/storage/Volume.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

int Sign(int v) {
    return (v > 0) - (v < 0);
}

const TextIndexLayout kLayout{1, 2, 3, {PropType::I4, PropType::Text, PropType::Text}};

CPropertyArray Item(qint32 key, const QString& name, const QString& type) {
    CPropertyArray r({PropType::I4, PropType::Text, PropType::Text});
    r.SetI4(0, key);
    r.SetText(1, name);
    r.SetText(2, type);
    return r;
}

struct Row {
    int pos;
    QString name;
    QString type;
    bool operator==(const Row&) const = default;
};

// What the list must give: the key's records read one by one, stably sorted.
std::vector<Row> SortedScan(const CDatabase& db, qint32 key) {
    std::vector<Row> rows;
    CPropertyArray r;
    for (int pos = 0; pos < db.RecordCount(); ++pos)
        if (db.KeyAt(pos) == key && db.Read(pos, r))
            rows.push_back({pos, r.Text(1), r.Text(2)});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        const int byName = CompareNamesIgnoringCase(a.name, b.name);
        return byName != 0 ? byName < 0 : CompareNamesIgnoringCase(a.type, b.type) < 0;
    });
    return rows;
}

std::vector<Row> Listed(const CDatabase& db, qint32 key, bool* answered = nullptr) {
    std::vector<Row> rows;
    const bool ok = db.VisitListRows(key, [&rows](int pos, QString& name, QString& type) {
        rows.push_back({pos, name, type});
        return true;
    });
    if (answered)
        *answered = ok;
    return rows;
}

// The rows `sql` gives from the file at `path`, each row's columns joined (BLOBs in hex).
QStringList SqlRows(const QString& path, const char* sql) {
    QStringList rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList columns;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const QByteArray bytes(static_cast<const char*>(sqlite3_column_blob(st, c)),
                                       sqlite3_column_bytes(st, c));
                columns << QString::number(sqlite3_column_type(st, c)) +
                               QString::fromLatin1(bytes.toHex());
            }
            rows << columns.join(QLatin1Char('|'));
        }
    } else {
        rows << QStringLiteral("cannot read: ") + QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

bool SqlExec(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
                                    nullptr) == SQLITE_OK &&
                    sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

class RecordList : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_volume.Mount(m_dir.filePath(QStringLiteral("v.db"))));
        ASSERT_TRUE(m_volume.Create(QStringLiteral("Items"), 0, 0, PropType::I4));
        m_db = m_volume.Open(QStringLiteral("Items"));
        ASSERT_TRUE(m_db.IsOpen());
        ASSERT_TRUE(m_volume.IndexText(m_db.Oid(), kLayout));
    }
    void Write(qint32 key, const QString& name, const QString& type = QString()) {
        ASSERT_TRUE(m_db.Write(-1, Item(key, name, type)));
    }
    void ExpectListEqualsScan(qint32 key) {
        bool answered = false;
        const std::vector<Row> listed = Listed(m_db, key, &answered);
        EXPECT_TRUE(answered);
        EXPECT_EQ(listed, SortedScan(m_db, key));
    }

    QString Path() const { return m_dir.filePath(QStringLiteral("v.db")); }

    QTemporaryDir m_dir;
    CVolume m_volume;
    CDatabase m_db;
};

} // namespace

TEST(ListKey, OrdersNamesAsTheComparisonWithoutCase) {
    // Pairs where case, accents, prefixes, other scripts and characters outside the BMP
    // (a surrogate pair, alone or with its case) decide the order.
    const QString names[] = {
        QString(),
        QStringLiteral("a"),
        QStringLiteral("A"),
        QStringLiteral("ab"),
        QStringLiteral("AB "),
        QStringLiteral("Apple"),
        QStringLiteral("apple pie"),
        QStringLiteral("Äpfel"),
        QStringLiteral("äpfel"),
        QStringLiteral("Ölbaum"),
        QStringLiteral("zebra"),
        QStringLiteral("_under"),
        QStringLiteral("[x]"),
        QStringLiteral("Straße"),
        QStringLiteral("STRASSE"),
        QStringLiteral("Ωmega"),
        QStringLiteral("ωmega"),
        QStringLiteral("Kelvin \u212a"),
        QStringLiteral("kelvin k"),
        QStringLiteral("\U00010400 deseret"),
        QStringLiteral("\U00010428 deseret"),
        QStringLiteral("\U0001F34E apple"),
        QStringLiteral("\uffff"),
        QString(QChar(0xd801)) + QStringLiteral("lone"),
        QString(QChar(0xdc00)) + QStringLiteral("lone"),
        QStringLiteral("9 lives"),
    };
    for (const QString& a : names)
        for (const QString& b : names) {
            const QByteArray ka = record_sql::ListKey(a);
            const QByteArray kb = record_sql::ListKey(b);
            const int bytes =
                Sign(std::lexicographical_compare(
                         reinterpret_cast<const unsigned char*>(ka.constData()),
                         reinterpret_cast<const unsigned char*>(ka.constData()) + ka.size(),
                         reinterpret_cast<const unsigned char*>(kb.constData()),
                         reinterpret_cast<const unsigned char*>(kb.constData()) + kb.size())
                         ? -1
                     : ka == kb ? 0
                                : 1);
            EXPECT_EQ(bytes, Sign(CompareNamesIgnoringCase(a, b)))
                << a.toStdString() << " / " << b.toStdString();
        }
}

TEST_F(RecordList, AKeysRowsComeInTheOrderOfAStableSortByNameAndType) {
    const QString names[] = {QStringLiteral("pear"),      QStringLiteral("Apple"),
                             QStringLiteral("apple"),     QStringLiteral("Äpfel"),
                             QStringLiteral("APPLE"),     QStringLiteral("banana"),
                             QStringLiteral("apple pie"), QString()};
    int n = 0;
    for (const QString& name : names) {
        Write(7, name, n % 2 ? QStringLiteral("Raw") : QStringLiteral("raw"));
        Write(3, name, QStringLiteral("other key"));
        ++n;
    }
    Write(7, QStringLiteral("apple"), QStringLiteral("Baked"));
    ExpectListEqualsScan(7);
    ExpectListEqualsScan(3);
    EXPECT_TRUE(Listed(m_db, 5).empty());
}

TEST_F(RecordList, TheListFollowsWritesMovesDeletesAndBatches) {
    for (int i = 0; i < 40; ++i)
        Write(i % 3, QStringLiteral("Item %1").arg(39 - i), QStringLiteral("t%1").arg(i % 4));
    // Renamed, moved to another key, deleted.
    CPropertyArray r;
    ASSERT_TRUE(m_db.Read(5, r));
    r.SetText(1, QStringLiteral("aaa first now"));
    ASSERT_TRUE(m_db.Write(5, r));
    ASSERT_TRUE(m_db.Read(2, r));
    r.SetI4(0, 2);
    ASSERT_TRUE(m_db.Write(2, r));
    ASSERT_TRUE(m_db.DeleteAt(0));
    // Written, written over and moved inside a batch: the list is filled once for it.
    ASSERT_TRUE(m_volume.BeginBatch());
    Write(1, QStringLiteral("in a batch"));
    ASSERT_TRUE(m_db.Read(3, r));
    r.SetI4(0, 0);
    r.SetText(1, QStringLiteral("moved in a batch"));
    ASSERT_TRUE(m_db.Write(3, r));
    for (qint32 key = 0; key < 3; ++key)
        ExpectListEqualsScan(key);
    ASSERT_TRUE(m_volume.CommitBatch());
    for (qint32 key = 0; key < 3; ++key)
        ExpectListEqualsScan(key);
    // A batch taken back takes its rows of the list with it.
    ASSERT_TRUE(m_volume.BeginBatch());
    Write(1, QStringLiteral("taken back"));
    m_volume.RollbackBatch();
    for (qint32 key = 0; key < 3; ++key)
        ExpectListEqualsScan(key);
}

TEST_F(RecordList, AKeyWithARecordOutOfShapeIsLeftToTheRecords) {
    Write(1, QStringLiteral("fine"));
    Write(2, QStringLiteral("fine too"));
    CPropertyArray odd({PropType::I4, PropType::I4, PropType::Text});
    odd.SetI4(0, 1);
    ASSERT_TRUE(m_db.Write(-1, odd));
    bool answered = true;
    EXPECT_TRUE(Listed(m_db, 1, &answered).empty());
    EXPECT_FALSE(answered);
    ExpectListEqualsScan(2);
}

TEST_F(RecordList, ADatabaseWithoutATextIndexHasNoList) {
    ASSERT_TRUE(m_volume.Create(QStringLiteral("Plain"), 0, 0, PropType::I4));
    CDatabase plain = m_volume.Open(QStringLiteral("Plain"));
    ASSERT_TRUE(plain.Write(-1, Item(1, QStringLiteral("x"), QString())));
    bool answered = true;
    Listed(plain, 1, &answered);
    EXPECT_FALSE(answered);
}

TEST_F(RecordList, ABatchMakesTheRowsTheTriggersMake) {
    // Names whose keys or texts are easy to get wrong: case, accents, ß, the Kelvin sign, a
    // supplementary character in both cases, lone surrogates, nothing; and a record out of
    // shape. Key 1 is written record by record (the triggers), key 2 in a batch.
    const QString hi(QChar(0xD801));
    const QString lo(QChar(0xDC28));
    const QString names[] = {QStringLiteral("Apple"),
                             QStringLiteral("crème BRÛLÉE"),
                             QStringLiteral("Straße"),
                             QStringLiteral("\u212Aale"),
                             QStringLiteral("\U00010400 and \U00010428"),
                             QStringLiteral("lone ") + hi,
                             lo + QStringLiteral(" lone"),
                             QString()};
    auto writeAll = [&](qint32 key) {
        for (const QString& name : names)
            Write(key, name, name.toUpper());
        CPropertyArray odd({PropType::I4, PropType::I4, PropType::Text});
        odd.SetI4(0, key);
        odd.SetText(2, QStringLiteral("odd"));
        ASSERT_TRUE(m_db.Write(-1, odd));
    };
    writeAll(1);
    ASSERT_TRUE(m_volume.BeginBatch());
    writeAll(2);
    ASSERT_TRUE(m_volume.CommitBatch());
    // Each key's rows in the order of its records, without the key and the ids.
    const QString secondKey = SqlRows(Path(), "SELECT 2").value(0);
    auto rowsOf = [&](const char* sql) {
        QStringList byKey[2];
        for (const QString& row : SqlRows(Path(), sql)) {
            const qsizetype bar = row.indexOf(QLatin1Char('|'));
            byKey[row.left(bar) == secondKey ? 1 : 0] << row.mid(bar + 1);
        }
        EXPECT_EQ(byKey[0].size(), qsizetype(std::size(names)) + 1) << sql;
        EXPECT_EQ(byKey[0], byKey[1]) << sql;
    };
    rowsOf("SELECT sort_key, name_key, type_key, name, type FROM (SELECT sort_key, oid, "
           "name_key, type_key, name, type FROM record_list UNION ALL SELECT sort_key, oid, "
           "'odd', NULL, NULL, NULL FROM record_text_odd) ORDER BY sort_key, oid");
    rowsOf("SELECT sort_key, name, type FROM record_text ORDER BY sort_key, rowid");
}

TEST_F(RecordList, AnotherUnicodeVersionMakesTheKeysAgainAtMount) {
    for (int i = 0; i < 12; ++i)
        Write(i % 2, QStringLiteral("%1 item %2").arg(i % 3 ? "b" : "B").arg(11 - i));
    m_volume.Unmount();
    const char* const current = "SELECT version FROM record_list_unicode";
    const QStringList made = SqlRows(Path(), current);
    ASSERT_EQ(made.size(), 1);
    // Keys as other tables would have made them (every name keyed alike, one row gone).
    const char* const otherKeys = "UPDATE record_list SET name_key = x'00', type_key = x'00'; "
                                  "DELETE FROM record_list WHERE oid = (SELECT min(oid) FROM "
                                  "record_list)";
    const char* const count = "SELECT count(*) FROM record_list";
    ASSERT_TRUE(SqlExec(Path(), otherKeys));
    const QStringList shortCount = SqlRows(Path(), count);

    // The same version: the keys are not made again at every mount.
    ASSERT_TRUE(m_volume.Mount(Path()));
    m_volume.Unmount();
    EXPECT_EQ(SqlRows(Path(), count), shortCount);

    // Another version: made again from the records, the version noted.
    ASSERT_TRUE(SqlExec(Path(), "UPDATE record_list_unicode SET version = version + 1"));
    ASSERT_TRUE(m_volume.Mount(Path()));
    m_db = m_volume.Open(QStringLiteral("Items"));
    ASSERT_TRUE(m_db.IsOpen());
    ExpectListEqualsScan(0);
    ExpectListEqualsScan(1);
    EXPECT_EQ(SqlRows(Path(), count), SqlRows(Path(), "SELECT 12"));
    EXPECT_EQ(SqlRows(Path(), current), made);
}
