#include "core/storage/VolumeIndex.h"

#include "core/base/NameCase.h"
#include "core/storage/RecordCodec.h"
#include "core/storage/VolumeStatements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sqlite3.h>

using namespace volume_detail;

namespace {

// How many records a scan's cursor steps over without reading them (a scan that passes by
// other categories) before it is started again at the record wanted.
constexpr int kCursorSkip = 64;

bool IsIntegerType(PropType t) {
    return t == PropType::I2 || t == PropType::I4 || t == PropType::DateTime;
}

} // namespace

bool volume_detail::EntryLess(const DbIndex& index, const IndexEntry& a, const QString* aText,
                              const IndexEntry& b) {
    if (index.sortType == PropType::Text) {
        const auto bText = index.textKeys.find(b.oid);
        const int c = CompareNamesIgnoringCase(
            *aText, bText == index.textKeys.end() ? QString() : bText->second);
        if (c != 0)
            return c < 0;
    } else if (a.key != b.key) {
        return a.key < b.key;
    }
    return a.oid < b.oid;
}

IndexEntry volume_detail::KeyOf(const DbIndex& index, const CPropertyArray& props, qint64 oid,
                                QString& text) {
    IndexEntry e;
    e.oid = oid;
    text.clear();
    for (int i = 0; i < props.Count(); ++i) {
        const CProperty& p = props.At(i);
        if (p.number != index.sortProp)
            continue;
        if (IsIntegerType(p.type))
            e.key = p.integer;
        else if (p.type == PropType::R8)
            e.key = std::isfinite(p.real) ? qint64(p.real) : 0;
        else if (p.type == PropType::Text)
            text = p.text;
        break;
    }
    return e;
}

volume_detail::DbIndex::~DbIndex() {
    sqlite3_finalize(cursor);
}

void CVolume::ForgetEntries(Index& index) {
    if (index.cursor)
        sqlite3_reset(index.cursor);
    index.cursorNext = -1;
    index.lastRead = -2;
    index.loaded = false;
    index.base = 0;
    index.entries.clear();
    index.textKeys.clear();
}

bool CVolume::LoadIndex(Index& index) {
    ForgetEntries(index);
    // Text keys sort without regard to case here and by their bytes in SQL: such a
    // database (the program makes none) is read whole and sorted.
    if (index.sortType == PropType::Text)
        return LoadAllEntries(index);
    sqlite3_stmt* st = Statement(StCountRecords, "SELECT records FROM databases WHERE oid = ?1");
    if (!st)
        return false;
    CStatementScope scope(st);
    sqlite3_bind_int64(st, 1, index.oid);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) {
        if (rc == SQLITE_DONE)
            SetError(ErrorNotFound);
        else
            SetSqliteError();
        return false;
    }
    const qint64 count = sqlite3_column_int64(st, 0);
    // A count that cannot be right (the file was changed by hand) is found out by reading
    // every entry.
    if (count < 0 || count > std::numeric_limits<int>::max())
        return LoadAllEntries(index);
    index.base = int(count);
    index.loaded = true;
    return true;
}

bool CVolume::Cover(Index& index, int pos) {
    while (pos < index.base)
        if (!ExtendFront(index))
            return false;
    return true;
}

bool CVolume::CoverWhile(Index& index, const std::function<bool(const IndexEntry&)>& after) {
    while (index.base > 0 && (index.entries.empty() || after(index.entries.front())))
        if (!ExtendFront(index))
            return false;
    return true;
}

bool CVolume::ExtendFront(Index& index) {
    // Twice as many as are held, so that reading back to the first record costs about what
    // reading every entry at once would.
    constexpr int kFirstRead = 512;
    const int wanted = std::min(index.base, std::max(kFirstRead, int(index.entries.size())));
    sqlite3_stmt* st =
        Statement(StLoadIndexBefore, "SELECT oid, sort_key FROM records INDEXED BY records_keys "
                                     "WHERE db = ?1 AND (sort_key, oid) < (?2, ?3) "
                                     "ORDER BY sort_key DESC, oid DESC LIMIT ?4");
    if (!st)
        return false;
    std::vector<IndexEntry> before;
    before.reserve(size_t(wanted) + 1);
    int rc;
    {
        CStatementScope scope(st);
        sqlite3_bind_int64(st, 1, index.oid);
        const IndexEntry end =
            index.entries.empty()
                ? IndexEntry{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()}
                : index.entries.front();
        sqlite3_bind_int64(st, 2, end.key);
        sqlite3_bind_int64(st, 3, end.oid);
        // One more than the count leaves: the first record must have none before it.
        sqlite3_bind_int(st, 4, wanted == index.base ? wanted + 1 : wanted);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            before.push_back({sqlite3_column_int64(st, 1), sqlite3_column_int64(st, 0)});
    }
    if (rc != SQLITE_DONE) {
        SetSqliteError();
        return false;
    }
    std::reverse(before.begin(), before.end());
    const auto less = [&index](const IndexEntry& a, const IndexEntry& b) {
        return EntryLess(index, a, nullptr, b);
    };
    // Keys of another SQL type (written by another program) order otherwise in SQL, and a
    // count changed by hand does not match the rows: either way every entry is read.
    const bool ordered =
        std::is_sorted(before.begin(), before.end(), less) &&
        (before.empty() || index.entries.empty() || less(before.back(), index.entries.front()));
    if (int(before.size()) != wanted || !ordered)
        return LoadAllEntries(index);
    index.entries.insert(index.entries.begin(), before.begin(), before.end());
    index.base -= wanted;
    return true;
}

bool CVolume::LoadAllEntries(Index& index) {
    ForgetEntries(index);
    // The index of the keys holds them in position order already (integer keys), without
    // the rows' packed values.
    sqlite3_stmt* st = Statement(StLoadIndex, "SELECT oid, sort_key FROM records INDEXED BY "
                                              "records_keys WHERE db = ?1 ORDER BY sort_key, oid");
    if (!st)
        return false;
    CStatementScope scope(st);
    sqlite3_bind_int64(st, 1, index.oid);
    const bool textKeys = index.sortType == PropType::Text;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        IndexEntry e;
        e.oid = sqlite3_column_int64(st, 0);
        if (textKeys)
            index.textKeys[e.oid] = ColumnText(st, 1);
        else
            e.key = sqlite3_column_int64(st, 1);
        index.entries.push_back(e);
    }
    if (rc != SQLITE_DONE) {
        index.entries.clear();
        index.textKeys.clear();
        SetSqliteError();
        return false;
    }
    // Keys written by another program may be of another SQL type, which SQL orders
    // otherwise.
    if (!textKeys && !std::is_sorted(index.entries.begin(), index.entries.end(),
                                     [&index](const IndexEntry& a, const IndexEntry& b) {
                                         return EntryLess(index, a, nullptr, b);
                                     }))
        std::sort(index.entries.begin(), index.entries.end(),
                  [&index](const IndexEntry& a, const IndexEntry& b) {
                      return EntryLess(index, a, nullptr, b);
                  });
    if (textKeys)
        std::sort(index.entries.begin(), index.entries.end(),
                  [&index](const IndexEntry& a, const IndexEntry& b) {
                      return EntryLess(index, a, &index.textKeys[a.oid], b);
                  });
    index.loaded = true;
    return true;
}

void CVolume::BindRow(sqlite3_stmt* st, int col, const Index& index, const IndexEntry& entry) {
    sqlite3_bind_int64(st, col, index.oid);
    if (index.sortType == PropType::Text) {
        const auto text = index.textKeys.find(entry.oid);
        BindText(st, col + 1, text == index.textKeys.end() ? QString() : text->second);
    } else {
        sqlite3_bind_int64(st, col + 1, entry.key);
    }
    sqlite3_bind_int64(st, col + 2, entry.oid);
}

bool CVolume::ReadRecordRange(const Index& index, const IndexEntry& entry, int first, int last,
                              CPropertyArray& out, int& propCount) {
    sqlite3_stmt* st = Statement(
        StReadRecord, "SELECT props FROM records WHERE db = ?1 AND sort_key = ?2 AND oid = ?3");
    if (!st)
        return false;
    CStatementScope scope(st);
    BindRow(st, 1, index, entry);
    out.Clear();
    propCount = 0;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) {
        SetError(ErrorNotFound);
        return false;
    }
    if (rc != SQLITE_ROW) {
        SetSqliteError();
        return false;
    }
    return UnpackColumns(st, 0, first, last, out, propCount);
}

bool CVolume::ReadAt(Index& index, int pos, int first, int last, CPropertyArray& out,
                     int& propCount) {
    const bool inOrder = pos == index.lastRead + 1 || (index.cursor && pos >= index.cursorNext &&
                                                       pos < index.cursorNext + kCursorSkip);
    index.lastRead = pos;
    // Text keys sort differently in SQL (NOCASE) and in the index; no database of the
    // program has them, and they are read record by record.
    if (!inOrder || index.sortType == PropType::Text || !StepCursorTo(index, pos))
        return ReadRecordRange(index, index.At(pos), first, last, out, propCount);
    out.Clear();
    if (!UnpackColumns(index.cursor, 1, first, last, out, propCount)) {
        StopCursors();
        return false;
    }
    ++index.cursorNext;
    return true;
}

bool CVolume::StepCursorTo(Index& index, int pos) {
    const qint64 oid = index.At(pos).oid;
    // A scan that comes back, or one far ahead of the cursor, starts it again at `pos`.
    if (!index.cursor || index.cursorNext < 0 || pos < index.cursorNext ||
        pos >= index.cursorNext + kCursorSkip) {
        if (!index.cursor &&
            sqlite3_prepare_v3(m_db,
                               "SELECT oid, props FROM records WHERE db = ?1 AND "
                               "(sort_key, oid) >= (?2, ?3) ORDER BY sort_key, oid",
                               -1, SQLITE_PREPARE_PERSISTENT, &index.cursor,
                               nullptr) != SQLITE_OK) {
            index.cursor = nullptr;
            return false;
        }
        sqlite3_reset(index.cursor);
        sqlite3_bind_int64(index.cursor, 1, index.oid);
        sqlite3_bind_int64(index.cursor, 2, index.At(pos).key);
        sqlite3_bind_int64(index.cursor, 3, oid);
        index.cursorNext = pos;
    }
    // Steps over the records a scan passes by (those of another category) without reading
    // them; the row at `pos` must be the record the index has there.
    while (index.cursorNext <= pos) {
        if (sqlite3_step(index.cursor) != SQLITE_ROW) {
            sqlite3_reset(index.cursor);
            index.cursorNext = -1;
            return false;
        }
        if (index.cursorNext < pos)
            ++index.cursorNext;
        else
            break;
    }
    if (sqlite3_column_int64(index.cursor, 0) != oid) {
        sqlite3_reset(index.cursor);
        index.cursorNext = -1;
        return false;
    }
    return true;
}

void CVolume::StopCursors() {
    for (auto& [oid, weak] : m_open)
        if (auto index = weak.lock()) {
            if (index->cursor)
                sqlite3_reset(index->cursor);
            index->cursorNext = -1;
            index->lastRead = -2;
        }
}

bool CVolume::UnpackColumns(sqlite3_stmt* st, int col, int first, int last, CPropertyArray& out,
                            int& propCount) {
    // Column col: the packed properties (a record without any is an empty BLOB).
    const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(st, col));
    const int size = sqlite3_column_bytes(st, col);
    if (sqlite3_column_type(st, col) != SQLITE_BLOB ||
        !record_codec::Unpack(data, size, first, last, out, propCount)) {
        out.Clear();
        propCount = 0;
        SetError(SQLITE_CORRUPT, SqliteErrorCause(SQLITE_CORRUPT, 0, m_path));
        NoteDamage();
        return false;
    }
    return true;
}

void CVolume::ReloadOpenIndexes() {
    m_nextOid = 0; // read again: the ids given out in the lost batch are free again
    // Each is loaded again when next used.
    for (auto& [oid, weak] : m_open)
        if (auto index = weak.lock()) {
            index->loaded = false;
            index->base = 0;
            index->entries.clear();
            index->textKeys.clear();
        }
}

void CVolume::InvalidateAll() {
    for (auto& [oid, weak] : m_open)
        if (auto index = weak.lock()) {
            sqlite3_finalize(index->cursor);
            index->cursor = nullptr;
            index->volume = nullptr;
            index->base = 0;
            index->entries.clear();
        }
    m_open.clear();
}
