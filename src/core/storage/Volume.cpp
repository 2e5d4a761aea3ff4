#include "core/storage/Volume.h"

#include "core/storage/FileTime.h"
#include "core/storage/RecordCodec.h"
#include "core/storage/VolumeIndex.h"
#include "core/storage/VolumeLock.h"
#include "core/storage/VolumeStatements.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <sqlite3.h>
#include <utility>

using namespace volume_detail;

// ---------------------------------------------------------------------------------------
// CDatabase

bool CDatabase::Ready() const {
    return IsOpen() && m_index->volume->EnsureLoaded(*m_index);
}

int CDatabase::RecordCount() const {
    return Ready() ? m_index->Count() : 0;
}

qint64 CDatabase::Seek(int pos) const {
    if (!Ready() || pos < 0 || pos >= m_index->Count() || !m_index->volume->Cover(*m_index, pos))
        return 0;
    return m_index->At(pos).oid;
}

qint64 CDatabase::KeyAt(int pos) const {
    if (!Ready() || pos < 0 || pos >= m_index->Count() || !m_index->volume->Cover(*m_index, pos))
        return 0;
    return m_index->At(pos).key;
}

bool CDatabase::Read(int pos, CPropertyArray& out) const {
    const qint64 oid = Seek(pos);
    if (!oid) {
        if (m_index && m_index->volume)
            m_index->volume->SetError(CVolume::ErrorNotFound);
        return false;
    }
    int propCount = 0;
    if (m_index->volume->ReadAt(*m_index, pos, 0, std::numeric_limits<int>::max(), out, propCount))
        return true;
    // A record whose row is gone reads as a record without properties, which its reader
    // then reports as one of the wrong shape.
    if (m_index->volume->LastError() == CVolume::ErrorNotFound) {
        out.Clear();
        return true;
    }
    return false;
}

bool CDatabase::ReadRange(int pos, int first, int last, CPropertyArray& out, int& propCount) const {
    const qint64 oid = Seek(pos);
    if (!oid) {
        if (m_index && m_index->volume)
            m_index->volume->SetError(CVolume::ErrorNotFound);
        return false;
    }
    return m_index->volume->ReadAt(*m_index, pos, first, last, out, propCount);
}

bool CDatabase::ScanRange(int from, int first, int last, const RangeVisitor& visit) const {
    if (!IsOpen() || from < 0 || m_index->sortType == PropType::Text)
        return false;
    // Reads in position order go through the index's cursor, one statement over the key
    // range, so this is the scan that statement makes.
    const int count = RecordCount();
    if (from < count && !m_index->volume->Cover(*m_index, from))
        return false;
    CPropertyArray props;
    for (int pos = from; pos < count; ++pos) {
        int propCount = 0;
        if (!m_index->volume->ReadAt(*m_index, pos, first, last, props, propCount))
            return false;
        if (!visit(pos, props, propCount))
            return true;
    }
    return true;
}

bool CDatabase::Write(int pos, const CPropertyArray& props) {
    return Write(pos, props, nullptr);
}

bool CDatabase::Write(int pos, const CPropertyArray& props, int* newPos) {
    if (!Ready())
        return false;
    return m_index->volume->WriteRecord(*m_index, pos, props, newPos);
}

bool CDatabase::DeleteAt(int pos) {
    if (!Ready())
        return false;
    return m_index->volume->DeleteRecord(*m_index, pos);
}

int CDatabase::DeleteIf(int first, int end, const std::function<bool(int)>& take,
                        const std::function<void(int)>& failed) {
    if (!Ready())
        return 0;
    return m_index->volume->DeleteRecords(*m_index, first, end, take, failed);
}

int CDatabase::DeleteKeyRange(qint64 beginKey, qint64 endKey, int propCount,
                              const std::vector<PropType>& shape) {
    if (!Ready())
        return -1;
    return m_index->volume->DeleteKeyRange(*m_index, beginKey, endKey, propCount, shape);
}

int CDatabase::LowerBound(qint64 key) const {
    if (!Ready() || !m_index->volume->CoverWhile(
                        *m_index, [key](const IndexEntry& first) { return first.key >= key; }))
        return 0;
    const auto& v = m_index->entries;
    auto it = std::lower_bound(v.begin(), v.end(), key,
                               [](const IndexEntry& e, qint64 k) { return e.key < k; });
    return m_index->base + int(it - v.begin());
}

bool CDatabase::VisitTextMatches(int from, const TextQuery& query,
                                 const std::function<bool(int)>& visit) const {
    if (!Ready() || !m_index->volume->TextIndexUsed())
        return false;
    return m_index->volume->VisitTextMatches(*m_index, from, query, visit);
}

bool CDatabase::VisitListRows(qint64 key, const ListRowVisitor& visit) const {
    if (!Ready())
        return false;
    return m_index->volume->VisitListRows(*m_index, key, visit);
}

bool CDatabase::VisitTextRows(const TextQuery& query, const TextRowVisitor& visit) const {
    if (!Ready() || !m_index->volume->TextIndexUsed())
        return false;
    return m_index->volume->VisitTextMatches(*m_index, 0, query, nullptr, &visit);
}

int CDatabase::Search(int from, const TextQuery& query,
                      const std::function<int(int pos)>& look) const {
    from = qMax(from, 0);
    int found = -1;
    if (VisitTextMatches(from, query, [&](int pos) {
            const int result = look(pos);
            found = result == SearchGoOn ? -1 : result;
            return result == SearchGoOn;
        }))
        return found;
    const int count = RecordCount();
    for (int pos = from; pos < count; ++pos) {
        const int result = look(pos);
        if (result != SearchGoOn)
            return result;
    }
    return -1;
}

int CDatabase::FindFirstKey(qint64 key) const {
    const int pos = LowerBound(key);
    if (pos >= RecordCount() || pos < m_index->base || m_index->At(pos).key != key)
        return -1;
    return pos;
}

int CDatabase::FindFirstDay(qint64 day) const {
    if (!Ready() || !m_index->volume->CoverWhile(*m_index, [day](const IndexEntry& first) {
            return FileTimeDay(first.key) >= day;
        }))
        return -1;
    const auto& v = m_index->entries;
    auto it = std::lower_bound(v.begin(), v.end(), day, [](const IndexEntry& e, qint64 d) {
        return FileTimeDay(e.key) < d;
    });
    if (it == v.end() || FileTimeDay(it->key) != day)
        return -1;
    return m_index->base + int(it - v.begin());
}

int CDatabase::FindFirstDay(const QDate& date) const {
    return FindFirstDay(FileTimeDay(date));
}

// ---------------------------------------------------------------------------------------
// CVolume

CVolume::CVolume() : m_statements(StCount, nullptr) {}

CVolume::~CVolume() {
    Unmount();
}

bool CVolume::Mount(const QString& path) {
    if (IsMounted())
        Unmount();
    m_damageError = 0;
    m_damageCause.clear();
    m_upgradeFrom = 0;
    m_upgradedFrom = 0;
    m_oldFormatCopy.clear();
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    errno = 0;
    if (!QDir().mkpath(folder)) {
        SetErrno(errno ? errno : EACCES, folder);
        return false;
    }

    // The lock comes first: while it is held no other storage object, in this process or
    // another, has the file open, so the checks below may open and close it freely.
    std::unique_ptr<CVolumeLock> lock = TakeLock(path);
    if (!lock)
        return false;
    if (!CheckBeforeOpening(path) || (m_upgradeFrom != 0 && !UpgradeFormat(path))) {
        lock->Abandon();
        return false;
    }

    sqlite3* db = nullptr;
    const QByteArray utf8 = QDir::toNativeSeparators(path).toUtf8();
    int rc =
        sqlite3_open_v2(utf8.constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        SetError(code, SqliteErrorCause(code, db ? sqlite3_system_errno(db) : 0, path));
        sqlite3_close(db);
        lock->Abandon();
        return false;
    }
    sqlite3_extended_result_codes(db, 1);
    // Until the file is known to be ours, closing must not write into it (a checkpoint).
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_db = db;
    m_path = path;
    if (!CreateSchema()) {
        const int error = m_lastError;
        const QString cause = m_lastCause;
        Unmount();
        lock->Abandon();
        SetError(error, cause);
        return false;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    m_lock = std::move(lock);
    return true;
}

std::unique_ptr<CVolumeLock> CVolume::TakeLock(const QString& path) {
    std::unique_ptr<CVolumeLock> kept = std::move(m_keptLock);
    const bool same = kept && m_keptLockPath == path;
    m_keptLockPath.clear();
    if (same)
        return kept;
    kept.reset();
    auto lock = std::make_unique<CVolumeLock>();
    const QString lockPath = path + QStringLiteral(".lock");
    if (lock->Acquire(lockPath))
        return lock;
    if (errno == EWOULDBLOCK)
        SetError(ErrorLocked, ErrnoCause(EWOULDBLOCK, path));
    else if (errno == ELOOP || errno == EMLINK)
        SetError(errno, QStringLiteral("The lock file is a link or not a file of its own, "
                                       "which KelvraDiet does not use: %1")
                            .arg(QDir::toNativeSeparators(lockPath)));
    else
        SetErrno(errno, lockPath);
    return nullptr;
}

bool CVolume::Unmount() {
    const bool holdLock = std::exchange(m_holdLockAcrossUnmount, false);
    if (!m_db)
        return true;
    InvalidateAll();
    for (sqlite3_stmt*& st : m_statements) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    if (m_batchDepth > 0) {
        Exec("ROLLBACK");
        m_batchDepth = 0;
        m_nextOidUnsaved = false;
        ForgetHeldTextIndexes();
    }
    const int rc = sqlite3_close(m_db);
    m_db = nullptr;
    m_nextOid = 0;
    if (holdLock && m_lock) {
        m_lock->KeepFile();
        m_keptLock = std::move(m_lock);
        m_keptLockPath = m_path;
    }
    m_path.clear();
    m_lock.reset();
    if (rc != SQLITE_OK) {
        SetError(rc, SqliteErrorCause(rc, 0, QString()));
        return false;
    }
    return true;
}

bool CVolume::Exec(const char* sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK) {
        SetSqliteError();
        return false;
    }
    return true;
}

sqlite3_stmt* CVolume::Statement(int id, const char* sql) {
    sqlite3_stmt*& st = m_statements[size_t(id)];
    if (!st &&
        sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
        SetSqliteError();
        st = nullptr;
    }
    return st;
}

CDatabase CVolume::Open(const QString& name) {
    CDatabase handle;
    if (!IsMounted()) {
        SetError(ErrorNotFound);
        return handle;
    }
    sqlite3_stmt* st = Statement(
        StOpenDb, "SELECT oid, name, type, sort_prop, sort_type FROM databases WHERE name = ?1");
    if (!st)
        return handle;
    CStatementScope scope(st);
    BindText(st, 1, name);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) {
        if (rc == SQLITE_DONE)
            SetError(ErrorNotFound);
        else
            SetSqliteError();
        return handle;
    }
    const qint64 oid = sqlite3_column_int64(st, 0);
    auto found = m_open.find(oid);
    if (found != m_open.end()) {
        if (auto existing = found->second.lock(); existing && existing->volume) {
            handle.m_index = existing;
            return handle;
        }
    }
    auto index = std::make_shared<Index>();
    index->oid = oid;
    index->name = ColumnText(st, 1);
    index->type = quint32(sqlite3_column_int64(st, 2));
    index->sortProp = quint16(sqlite3_column_int(st, 3));
    index->sortType = PropType(sqlite3_column_int(st, 4));
    sqlite3_reset(st);
    index->volume = this;
    m_open[oid] = index;
    handle.m_index = index;
    return handle;
}

bool CVolume::Create(const QString& name, quint32 type, quint16 sortProp, PropType sortType) {
    if (!IsMounted()) {
        SetError(ErrorNotFound);
        return false;
    }
    StopCursors();
    sqlite3_stmt* st =
        Statement(StCreateDb,
                  "INSERT INTO databases(name, type, sort_prop, sort_type) VALUES(?1, ?2, ?3, ?4)");
    if (!st)
        return false;
    CStatementScope scope(st);
    BindText(st, 1, name);
    sqlite3_bind_int64(st, 2, type);
    sqlite3_bind_int(st, 3, sortProp);
    sqlite3_bind_int(st, 4, int(sortType));
    if (sqlite3_step(st) != SQLITE_DONE) {
        SetSqliteError();
        return false;
    }
    return true;
}

std::vector<DatabaseInfo> CVolume::Enumerate(quint32 type) const {
    std::vector<DatabaseInfo> result;
    if (!IsMounted())
        return result;
    auto* self = const_cast<CVolume*>(this);
    sqlite3_stmt* st =
        type == 0
            ? self->Statement(StEnumAll, "SELECT oid, name, type FROM databases ORDER BY oid")
            : self->Statement(StEnumType,
                              "SELECT oid, name, type FROM databases WHERE type = ?1 ORDER BY oid");
    if (!st)
        return result;
    {
        CStatementScope scope(st);
        if (type != 0)
            sqlite3_bind_int64(st, 1, type);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            DatabaseInfo info;
            info.oid = sqlite3_column_int64(st, 0);
            info.name = ColumnText(st, 1);
            info.type = quint32(sqlite3_column_int64(st, 2));
            result.push_back(std::move(info));
        }
        if (rc != SQLITE_DONE)
            self->SetSqliteError();
    }
    for (DatabaseInfo& info : result) {
        auto open = m_open.find(info.oid);
        if (open != m_open.end())
            if (auto index = open->second.lock(); index && index->loaded) {
                info.recordCount = index->Count();
                continue;
            }
        sqlite3_stmt* count =
            self->Statement(StCountDb, "SELECT records FROM databases WHERE oid = ?1");
        if (!count)
            continue;
        CStatementScope scope(count);
        sqlite3_bind_int64(count, 1, info.oid);
        if (sqlite3_step(count) == SQLITE_ROW)
            info.recordCount = sqlite3_column_int(count, 0);
    }
    return result;
}

bool CVolume::DeleteDatabase(qint64 oid) {
    if (!IsMounted() || !Savepoint())
        return false;
    const std::pair<int, const char*> steps[] = {
        {StDeleteDbRecords, "DELETE FROM records WHERE db = ?1"},
        {StDeleteDb, "DELETE FROM databases WHERE oid = ?1"},
    };
    bool deleted = false;
    for (const auto& [id, sql] : steps) {
        sqlite3_stmt* st = Statement(id, sql);
        if (!st) {
            RollbackSavepoint();
            return false;
        }
        CStatementScope scope(st);
        sqlite3_bind_int64(st, 1, oid);
        if (sqlite3_step(st) != SQLITE_DONE) {
            SetSqliteError();
            RollbackSavepoint();
            return false;
        }
        deleted = id == StDeleteDb && sqlite3_changes(m_db) > 0;
    }
    if (!deleted) {
        RollbackSavepoint();
        SetError(ErrorNotFound);
        return false;
    }
    if (!Release())
        return false;
    auto open = m_open.find(oid);
    if (open != m_open.end()) {
        if (auto index = open->second.lock()) {
            sqlite3_finalize(index->cursor);
            index->cursor = nullptr;
            index->volume = nullptr;
            index->base = 0;
            index->entries.clear();
        }
        m_open.erase(open);
    }
    return true;
}

bool CVolume::RenameDatabases(const std::vector<std::pair<qint64, QString>>& renames) {
    if (!IsMounted() || !Savepoint())
        return false;
    sqlite3_stmt* st = Statement(StRenameDb, "UPDATE databases SET name = ?2 WHERE oid = ?1");
    if (!st) {
        RollbackSavepoint();
        return false;
    }
    // Names are unique: going through a name no database can have first lets the new names
    // take old ones of the same group ("A" -> "A_Diet" while "A_Diet" -> "A_Diet_Diet").
    for (const bool final : {false, true}) {
        for (const auto& [oid, name] : renames) {
            CStatementScope scope(st);
            sqlite3_bind_int64(st, 1, oid);
            BindText(st, 2, final ? name : QStringLiteral("\x01renaming %1").arg(oid));
            if (sqlite3_step(st) != SQLITE_DONE) {
                SetSqliteError();
                RollbackSavepoint();
                return false;
            }
            if (sqlite3_changes(m_db) == 0) {
                RollbackSavepoint();
                SetError(ErrorNotFound);
                return false;
            }
        }
    }
    if (!Release())
        return false;
    for (const auto& [oid, name] : renames) {
        auto open = m_open.find(oid);
        if (open != m_open.end())
            if (auto index = open->second.lock())
                index->name = name;
    }
    return true;
}

bool CVolume::Savepoint() {
    StopCursors();
    return FillHeldTextIndexes() && Exec("SAVEPOINT kelvra_write");
}

bool CVolume::Release() {
    // Outside a batch this is the commit; with synchronous=FULL it is durable on return.
    if (Exec("RELEASE kelvra_write"))
        return true;
    const int error = m_lastError;
    const QString cause = m_lastCause;
    RollbackSavepoint();
    SetError(error, cause);
    return false;
}

void CVolume::RollbackSavepoint() {
    const int error = m_lastError;
    // The statement that failed has not been reset yet, and SQLite refuses to release a
    // savepoint while a statement is in progress: the transaction would then stay open, every
    // later write would go into it and be lost when the volume closes.
    for (sqlite3_stmt* st = sqlite3_next_stmt(m_db, nullptr); st; st = sqlite3_next_stmt(m_db, st))
        if (sqlite3_stmt_busy(st))
            sqlite3_reset(st);
    const QString cause = m_lastCause;
    sqlite3_exec(m_db, "ROLLBACK TO kelvra_write; RELEASE kelvra_write", nullptr, nullptr, nullptr);
    SetError(error, cause);
}

bool CVolume::WriteRecord(Index& index, int pos, const CPropertyArray& props, int* newPos) {
    qint64 oid = 0;
    if (pos >= 0) {
        if (pos < index.Count() && !Cover(index, pos))
            return false;
        oid = pos < index.Count() ? index.At(pos).oid : 0;
        if (!oid) {
            SetError(ErrorNotFound);
            return false;
        }
    }
    QString textKey;
    IndexEntry entry = KeyOf(index, props, oid, textKey);
    // The record's new place must lie among the entries held, and they are read before the
    // row is written (after it, reading them would find the row itself).
    if (!CoverWhile(index, [&entry](const IndexEntry& first) { return first.key >= entry.key; }))
        return false;
    // Inside a batch the write is one statement of the batch's transaction, all or nothing
    // by itself (a savepoint per record cost more than the write), and the next record id
    // goes into the file once, when the batch commits.
    const bool inBatch = m_batchDepth > 0;
    if (inBatch)
        StopCursors();
    else if (!Savepoint())
        return false;
    if (inBatch && !HoldTextIndex(index))
        return false;

    auto fail = [this, inBatch]() {
        SetSqliteError();
        if (!inBatch)
            RollbackSavepoint();
        return false;
    };
    auto bindKey = [&](sqlite3_stmt* st, int col) {
        if (index.sortType == PropType::Text)
            BindText(st, col, textKey);
        else
            sqlite3_bind_int64(st, col, entry.key);
    };

    QByteArray packed;
    record_codec::Pack(props, packed);
    auto bindRecord = [&](sqlite3_stmt* st) {
        bindKey(st, 2);
        // Never a null pointer: an empty record is an empty BLOB, not NULL.
        sqlite3_bind_blob(st, 3, packed.constData(), int(packed.size()), SQLITE_STATIC);
    };
    // A statement that cannot be prepared, or no id to give, has said why already.
    auto refuse = [this, inBatch]() {
        if (!inBatch)
            RollbackSavepoint();
        return false;
    };
    qint64 nextOid = 0;
    if (oid == 0) {
        sqlite3_stmt* st = Statement(
            StInsertRecord, "INSERT INTO records(db, sort_key, props, oid) VALUES(?1, ?2, ?3, ?4)");
        if (!st)
            return refuse();
        sqlite3_stmt* next = Statement(StNextOid, "UPDATE record_ids SET next = ?1");
        if (!next || !NextOid(oid))
            return refuse();
        entry.oid = oid;
        CStatementScope scope(st);
        sqlite3_bind_int64(st, 1, index.oid);
        bindRecord(st);
        sqlite3_bind_int64(st, 4, oid);
        if (sqlite3_step(st) != SQLITE_DONE)
            return fail();
        if (inBatch)
            NoteHeldTextWrite(index, entry, packed, false);
        nextOid = oid + 1;
        if (inBatch) {
            m_nextOidUnsaved = true;
        } else {
            CStatementScope nextScope(next);
            sqlite3_bind_int64(next, 1, nextOid);
            if (sqlite3_step(next) != SQLITE_DONE)
                return fail();
        }
    } else {
        sqlite3_stmt* st =
            Statement(StUpdateRecord, "UPDATE records SET sort_key = ?2, props = ?3 WHERE db = ?4 "
                                      "AND sort_key = ?5 AND oid = ?6");
        if (!st)
            return refuse();
        entry.oid = oid;
        CStatementScope scope(st);
        bindRecord(st);
        BindRow(st, 4, index, index.At(pos));
        if (sqlite3_step(st) != SQLITE_DONE)
            return fail();
        if (inBatch)
            NoteHeldTextWrite(index, entry, packed, true);
    }
    if (!inBatch && !Release())
        return false;
    if (nextOid)
        m_nextOid = nextOid;

    // The file holds the record now; bring the index up to date.
    if (pos >= 0)
        index.entries.erase(index.entries.begin() + (pos - index.base));
    if (index.sortType == PropType::Text)
        index.textKeys.erase(entry.oid);
    auto at = std::upper_bound(
        index.entries.begin(), index.entries.end(), entry,
        [&](const IndexEntry& a, const IndexEntry& b) { return EntryLess(index, a, &textKey, b); });
    at = index.entries.insert(at, entry);
    if (index.sortType == PropType::Text)
        index.textKeys[entry.oid] = textKey;
    if (newPos)
        *newPos = index.base + int(at - index.entries.begin());
    return true;
}

bool CVolume::DeleteRecord(Index& index, int pos) {
    if (pos < 0 || pos >= index.Count()) {
        SetError(ErrorNotFound);
        return false;
    }
    if (!Cover(index, pos) || !DeleteRecordRows(index, index.At(pos)))
        return false;
    index.entries.erase(index.entries.begin() + (pos - index.base));
    return true;
}

int CVolume::DeleteRecords(Index& index, int first, int end, const std::function<bool(int)>& take,
                           const std::function<void(int)>& failed) {
    first = std::max(first, 0);
    end = std::min(end, index.Count());
    if (first >= end || !Cover(index, first))
        return 0;
    // Every record is looked at before the first is deleted, so that the reads run as one
    // scan over the range.
    std::vector<char> taken(size_t(end - first), 0);
    for (int pos = first; pos < end; ++pos)
        taken[size_t(pos - first)] = take(pos) ? 1 : 0;
    std::vector<char> gone(size_t(end - first), 0);
    // Each failure with its cause: the callback reports it as a single delete would.
    std::vector<std::pair<int, QString>> errors;
    int deleted = 0;
    for (int pos = first; pos < end; ++pos) {
        if (!taken[size_t(pos - first)])
            continue;
        if (DeleteRecordRows(index, index.At(pos))) {
            gone[size_t(pos - first)] = 1;
            ++deleted;
        } else
            errors.emplace_back(m_lastError, m_lastCause);
    }
    // (`take` may have read records before `first`: the entries are counted from base.)
    const int base = index.base;
    auto kept = index.entries.begin() + (first - base);
    for (int pos = first; pos < end; ++pos)
        if (!gone[size_t(pos - first)])
            *kept++ = std::move(index.entries[size_t(pos - base)]);
    index.entries.erase(kept, index.entries.begin() + (end - base));
    for (const auto& [error, cause] : errors) {
        SetError(error, cause);
        if (failed)
            failed(error);
    }
    return deleted;
}

bool CVolume::DeleteRecordRows(const Index& index, const IndexEntry& entry) {
    // One statement, and SQLite makes every statement all or nothing (its triggers with it):
    // outside a batch it is its own durable commit, inside one it needs no savepoint.
    StopCursors();
    if (!FillHeldTextIndexes())
        return false;
    sqlite3_stmt* st = Statement(
        StDeleteRecord, "DELETE FROM records WHERE db = ?1 AND sort_key = ?2 AND oid = ?3");
    if (!st)
        return false;
    CStatementScope scope(st);
    BindRow(st, 1, index, entry);
    if (sqlite3_step(st) != SQLITE_DONE) {
        SetSqliteError();
        return false;
    }
    return true;
}

int CVolume::DeleteKeyRange(Index& index, qint64 beginKey, qint64 endKey, int propCount,
                            const std::vector<PropType>& shape) {
    if (index.sortType == PropType::Text) {
        SetError(SQLITE_MISUSE);
        return -1;
    }
    if (beginKey >= endKey)
        return 0;
    // The positions of the range must be held before the rows go.
    if (!CoverWhile(index, [beginKey](const IndexEntry& e) { return e.key >= beginKey; }))
        return -1;
    const auto keyLess = [](const IndexEntry& e, qint64 k) { return e.key < k; };
    const auto& v = index.entries;
    const int first =
        index.base + int(std::lower_bound(v.begin(), v.end(), beginKey, keyLess) - v.begin());
    const int end =
        index.base + int(std::lower_bound(v.begin(), v.end(), endKey, keyLess) - v.begin());
    if (first >= end)
        return 0;
    StopCursors();
    if (!FillHeldTextIndexes())
        return -1;
    // The shape rule of the readers as an SQL condition (record_out_of_shape decodes the
    // whole row, as every read does): one statement for the whole range, all or nothing.
    sqlite3_stmt* st =
        Statement(StDeleteKeyRange, "DELETE FROM records WHERE db = ?1 AND sort_key >= ?2 AND "
                                    "sort_key < ?3 AND NOT record_out_of_shape(props, ?4, ?5)");
    if (!st)
        return -1;
    QByteArray shapeBytes;
    for (PropType t : shape)
        shapeBytes.append(char(quint8(t)));
    int deleted = 0;
    {
        CStatementScope scope(st);
        sqlite3_bind_int64(st, 1, index.oid);
        sqlite3_bind_int64(st, 2, beginKey);
        sqlite3_bind_int64(st, 3, endKey);
        sqlite3_bind_int(st, 4, propCount);
        sqlite3_bind_blob(st, 5, shapeBytes.constData(), int(shapeBytes.size()), SQLITE_STATIC);
        if (sqlite3_step(st) != SQLITE_DONE) {
            // Its cause is kept for the message, as a single delete's is.
            SetSqliteError();
            return -1;
        }
        deleted = sqlite3_changes(m_db);
    }
    if (deleted > 0 && !CutIndex(index, first, end, beginKey, endKey, deleted))
        ForgetEntries(index);
    return deleted;
}

bool CVolume::CutIndex(Index& index, int first, int end, qint64 beginKey, qint64 endKey,
                       int deleted) {
    // What is left of the range is what the shape rule kept (damaged records, rarely any):
    // read back in position order, it takes the range's place in the index.
    sqlite3_stmt* st =
        Statement(StKeptInKeyRange, "SELECT oid, sort_key FROM records WHERE db = ?1 AND "
                                    "sort_key >= ?2 AND sort_key < ?3 ORDER BY sort_key, oid");
    if (!st)
        return false;
    std::vector<IndexEntry> kept;
    {
        CStatementScope scope(st);
        sqlite3_bind_int64(st, 1, index.oid);
        sqlite3_bind_int64(st, 2, beginKey);
        sqlite3_bind_int64(st, 3, endKey);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            kept.push_back({sqlite3_column_int64(st, 1), sqlite3_column_int64(st, 0)});
        if (rc != SQLITE_DONE)
            return false;
    }
    // Keys of another SQL type (written by another program) would not be where the index
    // has them: then the whole index is read again.
    if (int(kept.size()) + deleted != end - first)
        return false;
    auto from = index.entries.begin() + (first - index.base);
    auto to = index.entries.begin() + (end - index.base);
    if (!std::includes(from, to, kept.begin(), kept.end(),
                       [&index](const IndexEntry& a, const IndexEntry& b) {
                           return EntryLess(index, a, nullptr, b);
                       }))
        return false;
    from = std::copy(kept.begin(), kept.end(), from);
    index.entries.erase(from, to);
    return true;
}

bool CVolume::NextOid(qint64& oid) {
    if (m_nextOid == 0) {
        sqlite3_stmt* st = Statement(StReadNextOid, "SELECT max(next) FROM record_ids");
        if (!st)
            return false;
        CStatementScope scope(st);
        if (sqlite3_step(st) != SQLITE_ROW) {
            SetSqliteError();
            return false;
        }
        m_nextOid = std::max<qint64>(1, sqlite3_column_int64(st, 0));
    }
    // The next id is stored with the record: the last id there is has none after it, and
    // wrapping round would hand out the ids of records that exist.
    if (m_nextOid == std::numeric_limits<qint64>::max()) {
        SetError(ErrorNoIdsLeft, QStringLiteral("The file has no record ids left for new "
                                                "records: %1")
                                     .arg(QDir::toNativeSeparators(m_path)));
        return false;
    }
    oid = m_nextOid;
    return true;
}

bool CVolume::BeginBatch() {
    if (!IsMounted())
        return false;
    StopCursors();
    if (m_batchDepth == 0 && !Exec("BEGIN IMMEDIATE"))
        return false;
    ++m_batchDepth;
    return true;
}

bool CVolume::CommitBatch() {
    if (m_batchDepth == 0)
        return false;
    if (--m_batchDepth > 0)
        return true;
    StopCursors();
    if (FillHeldTextIndexes() && SaveNextOid() && Exec("COMMIT"))
        return true;
    RollbackTransaction();
    return false;
}

bool CVolume::SaveNextOid() {
    if (!m_nextOidUnsaved)
        return true;
    sqlite3_stmt* st = Statement(StNextOid, "UPDATE record_ids SET next = ?1");
    if (!st)
        return false;
    CStatementScope scope(st);
    sqlite3_bind_int64(st, 1, m_nextOid);
    if (sqlite3_step(st) != SQLITE_DONE) {
        SetSqliteError();
        return false;
    }
    m_nextOidUnsaved = false;
    return true;
}

void CVolume::RollbackBatch() {
    if (m_batchDepth == 0)
        return;
    m_batchDepth = 0;
    StopCursors();
    RollbackTransaction();
}

void CVolume::RollbackTransaction() {
    // The batch is lost as a whole: the indexes must forget its records too. The failure that
    // ended it stays the one reported.
    const int error = m_lastError;
    const QString cause = m_lastCause;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_nextOidUnsaved = false;
    ForgetHeldTextIndexes();
    ReloadOpenIndexes();
    SetError(error, cause);
}
