#include "core/storage/Volume.h"

#include "core/storage/RecordSql.h"
#include "core/storage/VolumeIndex.h"
#include "core/storage/VolumeStatements.h"

#include <algorithm>
#include <sqlite3.h>

using namespace volume_detail;

namespace {

// The texts of a record as the index holds them, and whether it is out of shape (those
// records are listed apart, in record_text_odd: found by one lookup, not a phrase of the
// full-text query). The values come from the packed BLOB through the functions of
// RecordSql.h, which give NULL (and mark the record out of shape) for a row that does not
// decode, so that a damaged row never makes a write fail; the shape is what the readers
// check before they compare a name. The index rows carry the record's database and key, so
// that a search finds a record's position without looking it up in records (whose key
// starts with the key, not the id). The triggers read NEW directly; the view gives the same
// rows for indexing a database's present records.
// record_list holds the list columns of the records in shape: their name and type, and
// beside them the keys a list sorts them by, in the table's own order, so that a category's
// list is one range of small rows, read in the order shown. The triggers' delete of it reads
// no packed value: a delete in a shell of one's own still goes through and takes its rows.
const char* const kTextIndexSchema = R"sql(
CREATE TABLE IF NOT EXISTS text_indexed(
  db INTEGER PRIMARY KEY REFERENCES databases(oid),
  name_prop INTEGER NOT NULL,
  type_prop INTEGER NOT NULL,
  prop_count INTEGER NOT NULL,
  shape BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS record_text_odd(
  oid INTEGER PRIMARY KEY,
  db INTEGER NOT NULL,
  sort_key);
CREATE TABLE IF NOT EXISTS record_list(
  db INTEGER NOT NULL,
  sort_key NOT NULL,
  name_key BLOB NOT NULL,
  type_key BLOB NOT NULL,
  oid INTEGER NOT NULL,
  name TEXT,
  type TEXT,
  PRIMARY KEY(db, sort_key, name_key, type_key, oid)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS record_list_unicode(version INTEGER NOT NULL);
CREATE VIEW IF NOT EXISTS record_text_source(oid, db, sort_key, name, type, odd) AS
SELECT r.oid, r.db, r.sort_key,
  record_value(r.props, x.name_prop), record_value(r.props, x.type_prop),
  record_out_of_shape(r.props, x.prop_count, x.shape)
FROM records r JOIN text_indexed x ON x.db = r.db;
CREATE TRIGGER IF NOT EXISTS records_text_insert AFTER INSERT ON records
WHEN NEW.db IN (SELECT db FROM text_indexed) BEGIN
  INSERT INTO record_text(rowid, name, type, db, sort_key)
    SELECT NEW.oid, record_value(NEW.props, x.name_prop), record_value(NEW.props, x.type_prop),
      NEW.db, NEW.sort_key
    FROM text_indexed x WHERE x.db = NEW.db;
  INSERT INTO record_text_odd(oid, db, sort_key)
    SELECT NEW.oid, NEW.db, NEW.sort_key FROM text_indexed x
    WHERE x.db = NEW.db AND record_out_of_shape(NEW.props, x.prop_count, x.shape);
  INSERT INTO record_list(db, sort_key, name_key, type_key, oid, name, type)
    SELECT NEW.db, NEW.sort_key, record_list_key(NEW.props, x.name_prop),
      record_list_key(NEW.props, x.type_prop), NEW.oid, record_value(NEW.props, x.name_prop),
      record_value(NEW.props, x.type_prop)
    FROM text_indexed x
    WHERE x.db = NEW.db AND NOT record_out_of_shape(NEW.props, x.prop_count, x.shape);
END;
CREATE TRIGGER IF NOT EXISTS records_text_update AFTER UPDATE OF oid, db, sort_key, props ON records
WHEN OLD.db IN (SELECT db FROM text_indexed) OR NEW.db IN (SELECT db FROM text_indexed) BEGIN
  DELETE FROM record_text WHERE rowid = OLD.oid;
  DELETE FROM record_text_odd WHERE oid = OLD.oid;
  DELETE FROM record_list WHERE db = OLD.db AND sort_key = OLD.sort_key AND oid = OLD.oid;
  INSERT INTO record_text(rowid, name, type, db, sort_key)
    SELECT NEW.oid, record_value(NEW.props, x.name_prop), record_value(NEW.props, x.type_prop),
      NEW.db, NEW.sort_key
    FROM text_indexed x WHERE x.db = NEW.db;
  INSERT INTO record_text_odd(oid, db, sort_key)
    SELECT NEW.oid, NEW.db, NEW.sort_key FROM text_indexed x
    WHERE x.db = NEW.db AND record_out_of_shape(NEW.props, x.prop_count, x.shape);
  INSERT INTO record_list(db, sort_key, name_key, type_key, oid, name, type)
    SELECT NEW.db, NEW.sort_key, record_list_key(NEW.props, x.name_prop),
      record_list_key(NEW.props, x.type_prop), NEW.oid, record_value(NEW.props, x.name_prop),
      record_value(NEW.props, x.type_prop)
    FROM text_indexed x
    WHERE x.db = NEW.db AND NOT record_out_of_shape(NEW.props, x.prop_count, x.shape);
END;
CREATE TRIGGER IF NOT EXISTS records_text_delete AFTER DELETE ON records
WHEN OLD.db IN (SELECT db FROM text_indexed) BEGIN
  DELETE FROM record_text WHERE rowid = OLD.oid;
  DELETE FROM record_text_odd WHERE oid = OLD.oid;
  DELETE FROM record_list WHERE db = OLD.db AND sort_key = OLD.sort_key AND oid = OLD.oid;
END;
CREATE TRIGGER IF NOT EXISTS databases_text_delete AFTER DELETE ON databases
WHEN OLD.oid IN (SELECT db FROM text_indexed) BEGIN
  DELETE FROM record_text WHERE db = OLD.oid;
  DELETE FROM record_text_odd WHERE db = OLD.oid;
  DELETE FROM record_list WHERE db = OLD.oid;
  DELETE FROM text_indexed WHERE db = OLD.oid;
END;
)sql";

// The list rows of every record in shape of the indexed databases (of one with ?1).
const char* const kFillListSql =
    "INSERT INTO record_list(db, sort_key, name_key, type_key, oid, name, type) "
    "SELECT r.db, r.sort_key, record_list_key(r.props, x.name_prop), "
    "record_list_key(r.props, x.type_prop), r.oid, record_value(r.props, x.name_prop), "
    "record_value(r.props, x.type_prop) "
    "FROM records r JOIN text_indexed x ON x.db = r.db "
    "WHERE NOT record_out_of_shape(r.props, x.prop_count, x.shape)";
const char* const kFillOneListSql =
    "INSERT INTO record_list(db, sort_key, name_key, type_key, oid, name, type) "
    "SELECT r.db, r.sort_key, record_list_key(r.props, x.name_prop), "
    "record_list_key(r.props, x.type_prop), r.oid, record_value(r.props, x.name_prop), "
    "record_value(r.props, x.type_prop) "
    "FROM records r JOIN text_indexed x ON x.db = r.db "
    "WHERE r.db = ?1 AND NOT record_out_of_shape(r.props, x.prop_count, x.shape)";

// The list keys fold case by the Unicode tables of the Qt the program runs on: the version
// they were made with is kept beside them, and a mount under other tables makes them again.
QByteArray NoteListUnicodeSql() {
    return "DELETE FROM record_list_unicode; INSERT INTO record_list_unicode(version) VALUES(" +
           QByteArray::number(int(QChar::currentUnicodeVersion())) + ")";
}

QByteArray ShapeBytes(const std::vector<PropType>& shape) {
    QByteArray bytes;
    for (PropType t : shape)
        bytes.append(char(quint8(t)));
    return bytes;
}

} // namespace

bool volume_detail::AddRecordList(sqlite3* db) {
    // Format 4's triggers did not keep the list: they are made again with it.
    return sqlite3_exec(db,
                        "DROP TRIGGER IF EXISTS records_text_insert;"
                        "DROP TRIGGER IF EXISTS records_text_update;"
                        "DROP TRIGGER IF EXISTS records_text_delete;"
                        "DROP TRIGGER IF EXISTS databases_text_delete;",
                        nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_exec(db, kTextIndexSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_exec(db, "DELETE FROM record_list", nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_exec(db, kFillListSql, nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_exec(db, NoteListUnicodeSql().constData(), nullptr, nullptr, nullptr) ==
               SQLITE_OK;
}

bool CVolume::CreateTextIndexSchema() {
    return Exec(kTextTableSql) && Exec(kTextIndexSchema);
}

bool CVolume::CheckListUnicode() {
    sqlite3_stmt* st = nullptr;
    bool same = false;
    bool ok = sqlite3_prepare_v2(m_db, "SELECT count(*), min(version) FROM record_list_unicode", -1,
                                 &st, nullptr) == SQLITE_OK &&
              sqlite3_step(st) == SQLITE_ROW;
    if (ok)
        same = sqlite3_column_int64(st, 0) == 1 &&
               sqlite3_column_int64(st, 1) == int(QChar::currentUnicodeVersion());
    else
        SetSqliteError();
    sqlite3_finalize(st);
    if (!ok)
        return false;
    if (same)
        return true;
    if (Exec("BEGIN IMMEDIATE") && Exec("DELETE FROM record_list") && Exec(kFillListSql) &&
        Exec(NoteListUnicodeSql().constData()) && Exec("COMMIT"))
        return true;
    const int error = m_lastError;
    const QString cause = m_lastCause;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    SetError(error, cause);
    return false;
}

bool CVolume::RebuildTextIndex() {
    // The full-text table goes whole, with whatever is left of its own tables; the lists of
    // indexed databases stay and every one of them is indexed afresh.
    return Exec("DROP TABLE IF EXISTS record_text") && CreateTextIndexSchema() &&
           Exec("DELETE FROM record_text_odd") && Exec("DELETE FROM record_list") &&
           Exec(kFillListSql) && Exec(NoteListUnicodeSql().constData()) &&
           Exec("DELETE FROM text_indexed WHERE db NOT IN (SELECT oid FROM databases)") &&
           Exec("INSERT INTO record_text(rowid, name, type, db, sort_key) "
                "SELECT oid, name, type, db, sort_key FROM record_text_source") &&
           Exec("INSERT INTO record_text_odd(oid, db, sort_key) "
                "SELECT oid, db, sort_key FROM record_text_source WHERE odd");
}

bool CVolume::IndexText(qint64 oid, const TextIndexLayout& layout) {
    if (!IsMounted()) {
        SetError(ErrorNotFound);
        return false;
    }
    const QByteArray shape = ShapeBytes(layout.shape);
    sqlite3_stmt* st = Statement(StTextLayout, "SELECT name_prop, type_prop, prop_count, shape "
                                               "FROM text_indexed WHERE db = ?1");
    if (!st)
        return false;
    {
        CStatementScope scope(st);
        sqlite3_bind_int64(st, 1, oid);
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW && sqlite3_column_int(st, 0) == layout.nameProp &&
            sqlite3_column_int(st, 1) == layout.typeProp &&
            sqlite3_column_int(st, 2) == layout.propCount &&
            QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 3)),
                       sqlite3_column_bytes(st, 3)) == shape)
            return true;
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            SetSqliteError();
            return false;
        }
    }
    if (!Savepoint())
        return false;
    const char* const steps[] = {
        "INSERT OR REPLACE INTO text_indexed(db, name_prop, type_prop, prop_count, shape) "
        "VALUES(?1, ?2, ?3, ?4, ?5)",
        "DELETE FROM record_text WHERE db = ?1",
        "DELETE FROM record_text_odd WHERE db = ?1",
        "INSERT INTO record_text(rowid, name, type, db, sort_key) "
        "SELECT oid, name, type, db, sort_key FROM record_text_source WHERE db = ?1",
        "INSERT INTO record_text_odd(oid, db, sort_key) "
        "SELECT oid, db, sort_key FROM record_text_source WHERE db = ?1 AND odd",
        "DELETE FROM record_list WHERE db = ?1",
        kFillOneListSql,
    };
    for (const char* sql : steps) {
        sqlite3_stmt* step = nullptr;
        bool ok = sqlite3_prepare_v2(m_db, sql, -1, &step, nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_bind_int64(step, 1, oid);
            if (sqlite3_bind_parameter_count(step) == 5) {
                sqlite3_bind_int(step, 2, layout.nameProp);
                sqlite3_bind_int(step, 3, layout.typeProp);
                sqlite3_bind_int(step, 4, layout.propCount);
                sqlite3_bind_blob(step, 5, shape.constData(), int(shape.size()), SQLITE_STATIC);
            }
            ok = sqlite3_step(step) == SQLITE_DONE;
        }
        if (!ok)
            SetSqliteError();
        sqlite3_finalize(step);
        if (!ok) {
            RollbackSavepoint();
            return false;
        }
    }
    return Release();
}

bool CVolume::HoldTextIndex(const Index& index) {
    if (std::find(m_textLookedAt.begin(), m_textLookedAt.end(), index.oid) != m_textLookedAt.end())
        return true;
    sqlite3_stmt* st = Statement(StTextLayout, "SELECT name_prop, type_prop, prop_count, shape "
                                               "FROM text_indexed WHERE db = ?1");
    if (!st)
        return false;
    HeldTextIndex held;
    held.db = index.oid;
    {
        CStatementScope scope(st);
        sqlite3_bind_int64(st, 1, index.oid);
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) {
            m_textLookedAt.push_back(index.oid);
            return true; // not indexed
        }
        if (rc != SQLITE_ROW) {
            SetSqliteError();
            return false;
        }
        held.nameProp = sqlite3_column_int(st, 0);
        held.typeProp = sqlite3_column_int(st, 1);
        held.propCount = sqlite3_column_int(st, 2);
        held.shape = QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 3)),
                                sqlite3_column_bytes(st, 3));
    }
    // The noted records: their id and key, so that the fill reads each by its row.
    // With them, the columns the indexes take, made from the record as it was written: the
    // fill then decodes no record again.
    if (!Exec("CREATE TEMP TABLE IF NOT EXISTS kelvra_text_held("
              "oid INTEGER PRIMARY KEY, db INTEGER NOT NULL, sort_key, name, type, "
              "name_key BLOB, type_key BLOB, odd INTEGER NOT NULL)"))
        return false;
    sqlite3_stmt* take = nullptr;
    bool ok = sqlite3_prepare_v2(m_db, "DELETE FROM text_indexed WHERE db = ?1", -1, &take,
                                 nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_int64(take, 1, index.oid);
        ok = sqlite3_step(take) == SQLITE_DONE;
    }
    if (!ok)
        SetSqliteError();
    sqlite3_finalize(take);
    if (!ok)
        return false;
    m_textLookedAt.push_back(index.oid);
    m_textHeld.push_back(std::move(held));
    return true;
}

void CVolume::NoteHeldTextWrite(const Index& index, const IndexEntry& entry,
                                const QByteArray& packed, bool rewrite) {
    const auto held = std::find_if(m_textHeld.begin(), m_textHeld.end(),
                                   [&index](const HeldTextIndex& h) { return h.db == index.oid; });
    if (held == m_textHeld.end())
        return;
    held->rewrites |= rewrite;
    if (held->noteLost)
        return;
    // The record is written already: a note that cannot be made leaves the write standing and
    // the database's index to be made from its records at the fill.
    sqlite3_stmt* st =
        Statement(StTextHoldNote, "INSERT OR REPLACE INTO temp.kelvra_text_held(oid, db, sort_key, "
                                  "name, type, name_key, type_key, odd) "
                                  "VALUES(?3, ?1, ?2, ?4, ?5, ?6, ?7, ?8)");
    if (!st) {
        held->noteLost = true;
        return;
    }
    CStatementScope scope(st);
    BindRow(st, 1, index, entry);
    const bool odd = record_sql::BindListColumns(
        st, 4, reinterpret_cast<const unsigned char*>(packed.constData()), int(packed.size()),
        held->nameProp, held->typeProp, held->propCount, held->shape);
    sqlite3_bind_int(st, 8, odd ? 1 : 0);
    if (sqlite3_step(st) != SQLITE_DONE)
        held->noteLost = true;
}

namespace {

// The index rows of the noted records, from their notes. Every note is of a record written
// in the batch (a note is made after its row, and a delete fills the index first).
const char* const kFillFromNotes[] = {
    "INSERT INTO record_list(db, sort_key, name_key, type_key, oid, name, type) "
    "SELECT db, sort_key, name_key, type_key, oid, name, type "
    "FROM temp.kelvra_text_held WHERE db = ?1 AND NOT odd",
    "INSERT INTO record_text(rowid, name, type, db, sort_key) "
    "SELECT oid, name, type, db, sort_key FROM temp.kelvra_text_held WHERE db = ?1",
    "INSERT INTO record_text_odd(oid, db, sort_key) "
    "SELECT oid, db, sort_key FROM temp.kelvra_text_held WHERE db = ?1 AND odd",
};
// Only a record that was there before the batch can have index rows to take out first; a
// new record's id was never given before.
const char* const kTakeRewritten[] = {
    "DELETE FROM record_text WHERE rowid IN (SELECT oid FROM temp.kelvra_text_held "
    "WHERE db = ?1)",
    "DELETE FROM record_text_odd WHERE oid IN (SELECT oid FROM temp.kelvra_text_held "
    "WHERE db = ?1)",
    // A record written over may have had its list row under another key: the rows of
    // the database are looked through once for the ids noted.
    "DELETE FROM record_list WHERE db = ?1 AND oid IN (SELECT oid FROM "
    "temp.kelvra_text_held WHERE db = ?1)",
};
// A database whose notes are not all there: its index made again from its records.
const char* const kIndexFromRecords[] = {
    "DELETE FROM record_text WHERE db = ?1",
    "DELETE FROM record_text_odd WHERE db = ?1",
    "INSERT INTO record_text(rowid, name, type, db, sort_key) "
    "SELECT oid, name, type, db, sort_key FROM record_text_source WHERE db = ?1",
    "INSERT INTO record_text_odd(oid, db, sort_key) "
    "SELECT oid, db, sort_key FROM record_text_source WHERE db = ?1 AND odd",
    "DELETE FROM record_list WHERE db = ?1",
    kFillOneListSql,
};

} // namespace

bool CVolume::RunForDatabase(const char* sql, qint64 db) {
    sqlite3_stmt* step = nullptr;
    bool ok = sqlite3_prepare_v2(m_db, sql, -1, &step, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_int64(step, 1, db);
        ok = sqlite3_step(step) == SQLITE_DONE;
    }
    if (!ok)
        SetSqliteError();
    sqlite3_finalize(step);
    return ok;
}

bool CVolume::FillHeldTextIndexes() {
    if (m_textHeld.empty())
        return true;
    for (const HeldTextIndex& held : m_textHeld) {
        // The database's layout goes back first, so that the triggers index its writes again.
        sqlite3_stmt* layout = nullptr;
        bool ok = sqlite3_prepare_v2(m_db,
                                     "INSERT INTO text_indexed(db, name_prop, type_prop, "
                                     "prop_count, shape) VALUES(?1, ?2, ?3, ?4, ?5)",
                                     -1, &layout, nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_bind_int64(layout, 1, held.db);
            sqlite3_bind_int(layout, 2, held.nameProp);
            sqlite3_bind_int(layout, 3, held.typeProp);
            sqlite3_bind_int(layout, 4, held.propCount);
            sqlite3_bind_blob(layout, 5, held.shape.constData(), int(held.shape.size()),
                              SQLITE_STATIC);
            ok = sqlite3_step(layout) == SQLITE_DONE;
        }
        if (!ok)
            SetSqliteError();
        sqlite3_finalize(layout);
        // The batch cannot commit without its index: the caller's failure rolls it back.
        if (!ok)
            return false;
        const auto run = [this, &held](const auto& steps) {
            for (const char* sql : steps)
                if (!RunForDatabase(sql, held.db))
                    return false;
            return true;
        };
        if (held.noteLost ? !run(kIndexFromRecords)
                          : (held.rewrites && !run(kTakeRewritten)) || !run(kFillFromNotes))
            return false;
    }
    // Without a condition SQLite empties the table at once instead of row by row.
    if (!Exec("DELETE FROM temp.kelvra_text_held"))
        return false;
    ForgetHeldTextIndexes();
    return true;
}

void CVolume::ForgetHeldTextIndexes() {
    m_textHeld.clear();
    m_textLookedAt.clear();
}

namespace {

// The matches of the full-text query in the database, as two statements: positions only, or
// with the texts. FTS5 keeps record_text's columns in its own content table
// (record_text_content: c0 name, c1 type, c2 db, c3 sort_key, under the row id); a MATCH
// that reads a column looks each match up there with a statement of its own, several times
// the cost of the query. The query here hands over only the row ids and joins them to the
// content rows in one statement. Then, as before, the records out of shape, and a row
// without a record id when the database is indexed at all.
const char* const kTextMatchSql =
    "SELECT c.id, c.c3, 0 FROM (SELECT rowid AS id FROM record_text WHERE record_text MATCH ?1) "
    "m CROSS JOIN record_text_content c ON c.id = m.id WHERE c.c2 = ?2 "
    "UNION ALL SELECT oid, sort_key, 1 FROM record_text_odd WHERE db = ?2 "
    "UNION ALL SELECT NULL, NULL, 0 FROM text_indexed WHERE db = ?2";
const char* const kTextMatchRowsSql =
    "SELECT c.id, c.c3, 0, c.c0, c.c1 FROM (SELECT rowid AS id FROM record_text "
    "WHERE record_text MATCH ?1) m CROSS JOIN record_text_content c ON c.id = m.id "
    "WHERE c.c2 = ?2 "
    "UNION ALL SELECT oid, sort_key, 1, NULL, NULL FROM record_text_odd WHERE db = ?2 "
    "UNION ALL SELECT NULL, NULL, 0, NULL, NULL FROM text_indexed WHERE db = ?2";

// A text column as ColumnText reads it. Most names are ASCII: those are widened from the
// UTF-8 bytes as they are, without SQLite's translation to UTF-16 and its buffer.
QString MatchText(sqlite3_stmt* st, int col) {
    const auto* bytes = sqlite3_column_text(st, col);
    const int size = sqlite3_column_bytes(st, col);
    if (!bytes || size == 0 ||
        std::any_of(bytes, bytes + size, [](unsigned char b) { return b >= 0x80; }))
        return ColumnText(st, col);
    return QString::fromLatin1(reinterpret_cast<const char*>(bytes), size);
}

// The order of an index of integer keys (VisitTextMatches reads no other): EntryLess's.
bool IntegerEntryLess(const IndexEntry& a, const IndexEntry& b) {
    return a.key != b.key ? a.key < b.key : a.oid < b.oid;
}

} // namespace

bool CVolume::VisitTextMatches(Index& index, int from, const TextQuery& query,
                               const std::function<bool(int)>& visit,
                               const CDatabase::TextRowVisitor* rows) {
    if (index.sortType == PropType::Text || !FillHeldTextIndexes())
        return false;
    const QString expression = TrigramMatchExpression(query);
    if (expression.isEmpty())
        return !rows && VisitListMatches(index, from, query, visit);
    // The positions from `from` on must be in memory (the index is read from its end).
    if (!EnsureLoaded(index) || !Cover(index, std::max(from, 0)))
        return false;
    // One statement (one read of the file); the index rows carry each record's key, so the
    // records table is not read.
    sqlite3_stmt* st = rows ? Statement(StTextMatchRows, kTextMatchRowsSql)
                            : Statement(StTextMatch, kTextMatchSql);
    if (!st)
        return false;
    // Each match: its entry, and where its texts are (when the caller asked for them). A
    // record out of shape, which may also have matched, is handed over as out of shape.
    struct Match {
        IndexEntry entry;
        int text; // in `texts`, -1 for none
        bool odd;
    };
    std::vector<Match> matches;
    std::vector<std::pair<QString, QString>> texts;
    bool indexed = false;
    {
        CStatementScope scope(st);
        BindText(st, 1, expression);
        sqlite3_bind_int64(st, 2, index.oid);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            if (sqlite3_column_type(st, 0) == SQLITE_NULL) {
                indexed = true;
                continue;
            }
            const bool odd = sqlite3_column_int(st, 2) != 0;
            int text = -1;
            if (rows && !odd) {
                text = int(texts.size());
                texts.emplace_back(MatchText(st, 3), MatchText(st, 4));
            }
            matches.push_back(
                {{sqlite3_column_int64(st, 1), sqlite3_column_int64(st, 0)}, text, odd});
        }
        if (rc != SQLITE_DONE) {
            SetSqliteError();
            return false;
        }
    }
    if (!indexed)
        return false;
    // The rows come in the tables' order; in the index's order (the one the program hands
    // out) each is found by a search from the one before.
    std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        return IntegerEntryLess(a.entry, b.entry);
    });
    const auto& entries = index.entries;
    auto at = entries.begin();
    std::vector<std::pair<int, size_t>> found; // position, match
    found.reserve(matches.size());
    for (size_t k = 0; k < matches.size(); ++k) {
        const IndexEntry& entry = matches[k].entry;
        // Before the entries held: a position before `from`.
        if (!entries.empty() && IntegerEntryLess(entry, entries.front()))
            continue;
        at = std::lower_bound(at, entries.end(), entry, IntegerEntryLess);
        // A row the index does not have where its key says (a key of another SQL type
        // written by another program): the scan knows better.
        if (at == entries.end() || at->oid != entry.oid)
            return false;
        const int pos = index.base + int(at - entries.begin());
        if (pos >= from)
            found.emplace_back(pos, k);
    }
    if (!rows) {
        int last = -1;
        for (const auto& [pos, k] : found) {
            if (pos == last)
                continue;
            last = pos;
            if (!visit(pos))
                break;
        }
        return true;
    }
    for (size_t k = 0; k < found.size(); ++k) {
        const auto [pos, m] = found[k];
        Match& match = matches[m];
        // An odd record also found by the query is handed over once, as out of shape.
        if (k + 1 < found.size() && found[k + 1].first == pos) {
            matches[found[k + 1].second].odd = matches[found[k + 1].second].odd || match.odd;
            continue;
        }
        const bool odd = match.odd || match.text < 0;
        const QString none;
        if (!(*rows)(pos, odd ? none : texts[size_t(match.text)].first,
                     odd ? none : texts[size_t(match.text)].second, odd))
            break;
    }
    return true;
}

bool CVolume::VisitListRows(Index& index, qint64 key, const CDatabase::ListRowVisitor& visit) {
    if (index.sortType == PropType::Text || !FillHeldTextIndexes())
        return false;
    // The key's positions must be in memory: the list rows are placed by their ids.
    if (!CoverWhile(index, [key](const IndexEntry& e) { return e.key >= key; }))
        return false;
    const auto& v = index.entries;
    const auto from = std::lower_bound(v.begin(), v.end(), key,
                                       [](const IndexEntry& e, qint64 k) { return e.key < k; });
    const auto to = std::upper_bound(from, v.end(), key,
                                     [](qint64 k, const IndexEntry& e) { return k < e.key; });
    sqlite3_stmt* state =
        Statement(StListState, "SELECT (SELECT count(*) FROM text_indexed WHERE db = ?1), "
                               "(SELECT count(*) FROM record_text_odd WHERE db = ?1 AND "
                               "sort_key = ?2)");
    if (!state)
        return false;
    {
        CStatementScope scope(state);
        sqlite3_bind_int64(state, 1, index.oid);
        sqlite3_bind_int64(state, 2, key);
        if (sqlite3_step(state) != SQLITE_ROW) {
            SetSqliteError();
            return false;
        }
        // A record out of shape is the caller's to report, as its read of the records does.
        if (sqlite3_column_int64(state, 0) != 1 || sqlite3_column_int64(state, 1) != 0)
            return false;
    }
    if (from == to)
        return true;
    sqlite3_stmt* st = Statement(StListRows, "SELECT oid, name, type FROM record_list "
                                             "WHERE db = ?1 AND sort_key = ?2 "
                                             "ORDER BY name_key, type_key, oid");
    if (!st)
        return false;
    struct ListRow {
        int pos;
        QString name;
        QString type;
    };
    std::vector<ListRow> rows;
    rows.reserve(size_t(to - from));
    {
        CStatementScope scope(st);
        sqlite3_bind_int64(st, 1, index.oid);
        sqlite3_bind_int64(st, 2, key);
        auto text = [st](int col) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)),
                                     sqlite3_column_bytes(st, col));
        };
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            // Records of one key lie in the order of their ids.
            const qint64 oid = sqlite3_column_int64(st, 0);
            const auto at = std::lower_bound(
                from, to, oid, [](const IndexEntry& e, qint64 id) { return e.oid < id; });
            if (at == to || at->oid != oid)
                return false;
            rows.push_back({index.base + int(at - v.begin()), text(1), text(2)});
        }
        if (rc != SQLITE_DONE) {
            SetSqliteError();
            return false;
        }
    }
    // A list that does not hold every record of the key (a row changed by another program)
    // leaves the answer to the records.
    if (rows.size() != size_t(to - from))
        return false;
    for (ListRow& row : rows)
        if (!visit(row.pos, row.name, row.type))
            break;
    return true;
}

namespace {

// True when `key` holds `part` at a whole unit (the keys are UTF-16 units, two bytes each).
bool KeyContains(QByteArrayView key, const QByteArray& part) {
    for (qsizetype at = key.indexOf(part); at >= 0; at = key.indexOf(part, at + 1))
        if (at % 2 == 0)
            return true;
    return false;
}

} // namespace

bool CVolume::VisitListMatches(Index& index, int from, const TextQuery& query,
                               const std::function<bool(int)>& visit) {
    // Each term as a list key. A term with half of a surrogate pair in it is left to the
    // scan: the list folds such a pair's high half differently from FoldedName. So is a
    // query with an alternative of no terms, which every record answers.
    struct KeyTerm {
        int column;
        QByteArray key;
    };
    std::vector<std::vector<KeyTerm>> alternatives;
    for (const std::vector<TextTerm>& terms : query) {
        if (terms.empty())
            return false;
        std::vector<KeyTerm>& keys = alternatives.emplace_back();
        for (const TextTerm& term : terms) {
            if (std::any_of(term.text.begin(), term.text.end(),
                            [](QChar c) { return c.isSurrogate(); }))
                return false;
            keys.push_back({int(term.column), record_sql::ListKey(term.text)});
        }
    }
    if (alternatives.empty() || !EnsureLoaded(index) || !Cover(index, std::max(from, 0)))
        return false;
    // The folded keys of every record in shape, the records out of shape, and a row without
    // a record id when the database is indexed at all: one read of small rows, no record
    // decoded. A record whose keys hold every term of an alternative may match (a key folds
    // as FoldedName folds, unit by unit); one that does not, cannot.
    sqlite3_stmt* st =
        Statement(StListMatch, "SELECT oid, sort_key, name_key, type_key, 0 FROM record_list "
                               "WHERE db = ?1 "
                               "UNION ALL SELECT oid, sort_key, NULL, NULL, 1 FROM record_text_odd "
                               "WHERE db = ?1 "
                               "UNION ALL SELECT NULL, NULL, NULL, NULL, 0 FROM text_indexed "
                               "WHERE db = ?1");
    if (!st)
        return false;
    const auto less = [&index](const IndexEntry& a, const IndexEntry& b) {
        return EntryLess(index, a, nullptr, b);
    };
    auto blob = [st](int col) {
        return QByteArrayView(static_cast<const char*>(sqlite3_column_blob(st, col)),
                              sqlite3_column_bytes(st, col));
    };
    std::vector<int> positions;
    bool indexed = false;
    {
        CStatementScope scope(st);
        sqlite3_bind_int64(st, 1, index.oid);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            if (sqlite3_column_type(st, 0) == SQLITE_NULL) {
                indexed = true;
                continue;
            }
            if (sqlite3_column_int(st, 4) == 0) {
                const QByteArrayView keys[] = {blob(2), blob(3)};
                const bool may = std::any_of(
                    alternatives.begin(), alternatives.end(), [&keys](const auto& terms) {
                        return std::all_of(terms.begin(), terms.end(), [&keys](const KeyTerm& t) {
                            if (t.column == int(TextColumn::Either))
                                return KeyContains(keys[0], t.key) || KeyContains(keys[1], t.key);
                            return KeyContains(keys[t.column], t.key);
                        });
                    });
                if (!may)
                    continue;
            }
            const IndexEntry entry{sqlite3_column_int64(st, 1), sqlite3_column_int64(st, 0)};
            if (!index.entries.empty() && less(entry, index.entries.front()))
                continue;
            const auto at =
                std::lower_bound(index.entries.begin(), index.entries.end(), entry, less);
            // A row the index does not have where its key says: the scan knows better.
            if (at == index.entries.end() || at->oid != entry.oid)
                return false;
            const int pos = index.base + int(at - index.entries.begin());
            if (pos >= from)
                positions.push_back(pos);
        }
        if (rc != SQLITE_DONE) {
            SetSqliteError();
            return false;
        }
    }
    if (!indexed)
        return false;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (int pos : positions)
        if (!visit(pos))
            break;
    return true;
}
