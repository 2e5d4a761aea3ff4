#pragma once
// The database volume: one SQLite file holding many record databases. Each database keeps
// its records sorted by property 0 and addresses them by position; an in-memory ordered
// index of (sort key, record id) per open database gives position -> record in O(1) and
// the first record of a key or day in O(log n). The index holds the last records of the
// order, and grows towards the first as earlier positions are asked for: the newest days
// of a log cost the same whatever its length. The schema is in docs/volume-format.md.
// Volume.cpp holds this surface, the writes and the deletes; VolumeIndex.cpp the position
// index and the reads by position, VolumeSchema.cpp the file's format, VolumeTextIndex.cpp
// the text index, VolumeErrors.cpp the causes in words and VolumeLock.cpp the lock.

#include "core/storage/Property.h"
#include "core/storage/TextIndex.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class CVolume;
class CVolumeLock;

struct DatabaseInfo {
    qint64 oid = 0;
    QString name;
    quint32 type = 0;
    int recordCount = 0;
};

namespace volume_detail {
// 16 bytes a record: the integer sort key (I2, I4, date-time) and the record's id. A
// database sorted on text keeps its keys beside, in DbIndex::textKeys.
struct IndexEntry {
    qint64 key = 0;
    qint64 oid = 0;
};
struct DbIndex {
    CVolume* volume = nullptr; // null once the volume is unmounted or the database deleted
    qint64 oid = 0;
    QString name;
    quint32 type = 0;
    quint16 sortProp = 0;
    PropType sortType = PropType::I4;
    // Started when the database is first used, not when it is opened: mounting and opening
    // cost the same whatever the number of records. `entries` holds the records at
    // positions base.. (the end of the order); those before base are read when asked for.
    bool loaded = false;
    int base = 0;
    std::vector<IndexEntry> entries;
    int Count() const { return base + int(entries.size()); }
    const IndexEntry& At(int pos) const { return entries[size_t(pos - base)]; }
    std::unordered_map<qint64, QString> textKeys; // record id -> key, text-sorted only
    // A scan in position order reads through one statement over the rest of the key range
    // (`cursor`, whose next row is the record at `cursorNext`) instead of one per record.
    sqlite3_stmt* cursor = nullptr;
    int cursorNext = -1;
    int lastRead = -2;
    DbIndex() = default;
    DbIndex(const DbIndex&) = delete;
    DbIndex& operator=(const DbIndex&) = delete;
    ~DbIndex();
};
} // namespace volume_detail

// A handle to an open database. Cheap to copy; all copies see the same records.
class CDatabase {
public:
    CDatabase() = default;

    bool IsOpen() const { return m_index && m_index->volume; }
    qint64 Oid() const { return m_index ? m_index->oid : 0; }
    QString Name() const { return m_index ? m_index->name : QString(); }
    quint32 Type() const { return m_index ? m_index->type : 0; }
    // The property the records sort on, and its type, as the file says.
    quint16 SortProp() const { return m_index ? m_index->sortProp : 0; }
    PropType SortType() const { return m_index ? m_index->sortType : PropType::I4; }
    void Close() { m_index.reset(); }

    int RecordCount() const;
    // The id of the record at `pos`, 0 when there is none (a failed seek).
    qint64 Seek(int pos) const;
    // Integer sort key of the record at `pos` (0 when there is none).
    qint64 KeyAt(int pos) const;
    // Reads every property of the record at `pos`; false when there is no such record or
    // the read failed. `out` receives the properties as stored, whatever their count.
    bool Read(int pos, CPropertyArray& out) const;
    // Reads only the properties first..last of the record at `pos` (those it has), and the
    // number of properties the record holds into `propCount` (what Read would give): for
    // scans that look at a few fields of many records. out.At(k) is property first + k.
    bool ReadRange(int pos, int first, int last, CPropertyArray& out, int& propCount) const;
    // The properties first..last of every record from position `from` on, in position
    // order, read through one statement: `visit(pos, props, propCount)` is called for each
    // record (props.At(k) is property first + k) until it returns false. For scans that look
    // at a few fields of a whole database. Integer sort keys only. False when a read failed:
    // the caller then reads record by record. `visit` must not write to the volume.
    using RangeVisitor = std::function<bool(int pos, const CPropertyArray& props, int propCount)>;
    bool ScanRange(int from, int first, int last, const RangeVisitor& visit) const;
    // Writes the whole array as a new record (pos -1) or over the record at `pos`. The
    // record is placed by its property 0. Atomic and durable when it returns true.
    bool Write(int pos, const CPropertyArray& props);
    // Writes as Write() does and gives the new position of the record.
    bool Write(int pos, const CPropertyArray& props, int* newPos);
    bool DeleteAt(int pos);
    // Deletes, among the records at first..end-1, each one for which `take(pos)` is true:
    // what DeleteAt on each of them gives, in one pass over the index instead of moving it
    // once per record (a purge of years). `take` is asked in position order, with the
    // positions as they were before the call. A record that cannot be deleted stays, and
    // `failed` is called with the error number for it once the index is in order again.
    // The number deleted.
    int DeleteIf(int first, int end, const std::function<bool(int pos)>& take,
                 const std::function<void(int error)>& failed);
    // Deletes, in one statement, every record whose integer key lies in [beginKey, endKey)
    // and that has `propCount` properties whose first ones are of the types in `shape` (a
    // record that does not decode or is of another shape stays), and cuts the position index
    // in one pass. Atomic: inside a batch it is part of the batch's transaction, outside one
    // it is its own durable commit. The number deleted, or -1 when nothing could be deleted
    // (LastError() tells why). Integer sort keys only.
    int DeleteKeyRange(qint64 beginKey, qint64 endKey, int propCount,
                       const std::vector<PropType>& shape);
    // The positions from `from` on, in position order, of the records the volume's text
    // index (CVolume::IndexText) gives for `query`: a superset of those whose indexed texts
    // hold the terms, and every record out of shape. `visit(pos)` is called for each until
    // it returns false; the caller confirms each with its own comparison. A query the
    // trigrams cannot narrow down (short terms) is answered from the folded keys of the
    // volume's list. False when the index cannot answer (this database has none, the index
    // is switched off, an alternative has no terms, a read failed): the caller then scans,
    // also when some positions were visited already (visit had passed over them).
    bool VisitTextMatches(int from, const TextQuery& query,
                          const std::function<bool(int pos)>& visit) const;
    // As VisitTextMatches from position 0, handing over the indexed name and type of each
    // record as well (empty, with `outOfShape` true, for a record out of shape), so that a
    // search that looks only at those texts reads no record.
    using TextRowVisitor =
        std::function<bool(int pos, const QString& name, const QString& type, bool outOfShape)>;
    bool VisitTextRows(const TextQuery& query, const TextRowVisitor& visit) const;
    // The records whose integer key is `key`, in list order: by their indexed name, then
    // type, each compared as CompareNamesIgnoringCase compares them, then by position (the
    // order a stable sort of the key's records by name and type gives). `visit(pos, name,
    // type)` is called for each, with the texts the volume's list holds (a text that held
    // half a surrogate pair holds U+FFFD there instead: the caller reads such a record
    // itself), until it returns false. Read from the volume's list of the indexed databases:
    // neither the records nor their packed values are read, and nothing is sorted. False,
    // before any visit, when the list cannot answer (the database has no text index, a
    // record of the key is out of shape or does not decode, a read failed): the caller then
    // reads the records.
    using ListRowVisitor = std::function<bool(int pos, QString& name, QString& type)>;
    bool VisitListRows(qint64 key, const ListRowVisitor& visit) const;
    // A search from `from` on: `look(pos)` gives the position found, -1 to end the search,
    // or SearchGoOn. The records the text index gives for `query` are looked at when it can
    // answer, else every record; the first position found, or -1.
    static constexpr int SearchGoOn = -2;
    int Search(int from, const TextQuery& query, const std::function<int(int pos)>& look) const;
    // First position whose integer key equals `key`, or -1.
    int FindFirstKey(qint64 key) const;
    // First position whose date-time key lies on `day` (see FileTimeDay), or -1.
    int FindFirstDay(qint64 day) const;
    int FindFirstDay(const QDate& date) const;
    // First position whose key is not less than `key` (the record count when none).
    int LowerBound(qint64 key) const;

private:
    friend class CVolume;
    // Open, with the position index loaded (it is, from the first call on).
    bool Ready() const;
    std::shared_ptr<volume_detail::DbIndex> m_index;
};

class CVolume {
public:
    CVolume();
    ~CVolume();
    CVolume(const CVolume&) = delete;
    CVolume& operator=(const CVolume&) = delete;

    // Opens the volume file, creating its folder and the file when absent. Only one
    // process at a time mounts a volume: a lock on the file beside it (path + ".lock") is
    // held while mounted, and the system releases it when the process ends, however it
    // ends. A file is used only when it is empty or carries this program's application id
    // and a format version this program knows; it is checked, and so is whether it can be
    // written, before anything is written to it, so that a refused file (and its folder) is
    // left exactly as it was.
    // A volume of this format is checked for the tables and triggers it must hold; one whose
    // text index or triggers are gone is mended (they are made again from the records, and
    // so are the record counts), one without its records is refused as damaged.
    bool Mount(const QString& path);
    bool Unmount();
    // The next Unmount keeps holding the lock, and the next Mount of the same path takes it
    // over: no other process can mount the file in between, while it is replaced under its
    // name. Any other Mount, or the end of this object, lets it go.
    void HoldLockAcrossUnmount() { m_holdLockAcrossUnmount = true; }
    bool IsMounted() const { return m_db != nullptr; }
    QString Path() const { return m_path; }

    // Opens a database by name (names compare without regard to ASCII case). An invalid
    // handle when there is none; LastError() then tells why.
    CDatabase Open(const QString& name);
    // Creates a database; false when one of that name exists or the write failed.
    bool Create(const QString& name, quint32 type, quint16 sortProp, PropType sortType);
    // Databases of a type (0 = every database), in creation order.
    std::vector<DatabaseInfo> Enumerate(quint32 type) const;
    bool DeleteDatabase(qint64 oid);
    // Gives databases new names, all in one transaction: either every one is renamed or
    // none is. False when a name is in use by a database not renamed here.
    bool RenameDatabases(const std::vector<std::pair<qint64, QString>>& renames);

    // Keeps the texts of database `oid` that `layout` names in the volume's text index, from
    // now on and in the same transaction as every write of its records (the index is in the
    // file, so it stays so until the database is deleted). Indexes its present records when
    // the database had no index or one of another layout; nothing to do otherwise.
    bool IndexText(qint64 oid, const TextIndexLayout& layout);
    // Whether searches use the text index (they do unless switched off, for comparisons).
    void SetTextIndexUsed(bool used) { m_textIndexUsed = used; }
    bool TextIndexUsed() const { return m_textIndexUsed; }

    // Writes between BeginBatch and CommitBatch share one transaction: for bulk loads,
    // where one durable commit at the end is what is wanted.
    bool BeginBatch();
    bool CommitBatch();
    // Ends the batch and drops every write made in it: the whole transaction, so when
    // batches nest, the outer one's too (its CommitBatch then fails).
    void RollbackBatch();

    // The error number of the last failed call: a SQLite extended result code or an errno.
    int LastError() const { return m_lastError; }
    // The cause of the last failure in words, for a line under the message that shows the
    // number ("The disk is full.", "Permission denied: <path>").
    QString LastErrorCause() const { return m_lastCause; }
    // True once a read or write found the file damaged (SQLITE_CORRUPT or SQLITE_NOTADB)
    // since the volume was mounted.
    bool DamageSeen() const { return m_damageError != 0; }
    // The error number and cause of the first such failure.
    int DamageError() const { return m_damageError; }
    QString DamageCause() const { return m_damageCause; }
    // The format version of the volume files this program writes and reads.
    static int FormatVersion();
    // The oldest format a volume may have and still be mounted: a volume of a format from it
    // up to FormatVersion() is upgraded when it is mounted. The upgrade is made on a checked
    // copy beside the file, checked again, and takes the file's place with one rename; the
    // file as it was is kept first (KeepOldFormat). A kill at any moment leaves the old file
    // under its name, or the upgraded one.
    static int OldestUpgradableFormat();
    // Keeps a copy of the volume file `path` (of an older format) before it is upgraded:
    // true with the copy's path in `kept`, or false with the cause (the mount then fails and
    // the file stays as it was). Without one, a checked copy goes into the folder `backups`
    // beside the volume.
    using KeepOldFormat = std::function<bool(const QString& path, QString* cause, QString* kept)>;
    void SetKeepOldFormat(KeepOldFormat keep) { m_keepOldFormat = std::move(keep); }
    // After a Mount that upgraded the file: the format it had (0 when it had this one) and
    // where the file as it was is kept.
    int UpgradedFrom() const { return m_upgradedFrom; }
    QString OldFormatCopy() const { return m_oldFormatCopy; }

    // Error numbers of our own, in the errno range.
    static constexpr int ErrorNotFound = 2;   // ENOENT: no such database or record
    static constexpr int ErrorLocked = 16;    // EBUSY: another process holds the volume
    static constexpr int ErrorNoMemory = 7;   // SQLITE_NOMEM: the volume ran out of memory
    static constexpr int ErrorNotOurs = 26;   // SQLITE_NOTADB: a file of another program or version
    static constexpr int ErrorDamaged = 11;   // SQLITE_CORRUPT: the file lacks what it must hold
    static constexpr int ErrorNoIdsLeft = 13; // SQLITE_FULL: every record id has been given out

private:
    friend class CDatabase;
    using Index = volume_detail::DbIndex;
    using IndexEntry = volume_detail::IndexEntry;

    sqlite3_stmt* Statement(int id, const char* sql);
    bool Exec(const char* sql);
    bool CheckBeforeOpening(const QString& path);
    // `ours`: the file is a volume of this format (not an empty file).
    bool CheckFormat(sqlite3* db, const QString& path, bool* ours = nullptr);
    bool CreateSchema();
    // Upgrades the file at `path`, of format m_upgradeFrom, to this format (VolumeUpgrade.cpp).
    bool UpgradeFormat(const QString& path);
    // The tables, view and triggers of a volume of this format, mended where they can be
    // made again from the records (VolumeSchema.cpp).
    bool CheckSchema();
    bool MendSchema(bool textIndexLost, bool countsLost);
    // The lock for mounting `path`: the one held across an unmount for that path, else a
    // new one; null (with the error set) when another process holds it.
    std::unique_ptr<CVolumeLock> TakeLock(const QString& path);
    // Starts the index: the record count, no entries yet (text keys: every entry).
    // Drops what an index holds of its database (it is read again when next used).
    void ForgetEntries(Index& index);
    bool LoadIndex(Index& index);
    bool LoadAllEntries(Index& index);
    bool CreateTextIndexSchema();
    // Makes the list's keys again, in one transaction, when the Unicode version they were
    // made with is not the one the program runs with (its case folding may differ).
    bool CheckListUnicode();
    // Indexes every record of the indexed databases again, in the transaction open.
    bool RebuildTextIndex();
    // Inside a batch, the text index of a database written to is held back: its row of
    // text_indexed is taken out (so the triggers pass its writes by) and each record written
    // is noted, once its row is written, in a temporary table with its index columns, made
    // from its packed value while it is at hand (NoteHeldTextWrite); FillHeldTextIndexes puts the
    // row back and indexes the noted records with one statement per table, before anything reads or
    // changes the index otherwise and before the batch commits. All of it is in the batch's
    // transaction, so a batch that does not commit leaves the index as it was, and one that does
    // leaves it equal to the records.
    bool HoldTextIndex(const Index& index);
    void NoteHeldTextWrite(const Index& index, const IndexEntry& entry, const QByteArray& packed,
                           bool rewrite);
    bool FillHeldTextIndexes();
    // Runs `sql` with ?1 bound to the database `db`, to its end.
    bool RunForDatabase(const char* sql, qint64 db);
    void ForgetHeldTextIndexes();
    // With `rows`, each match is handed to it with its texts instead of to `visit`.
    bool VisitTextMatches(Index& index, int from, const TextQuery& query,
                          const std::function<bool(int)>& visit,
                          const CDatabase::TextRowVisitor* rows = nullptr);
    bool VisitListRows(Index& index, qint64 key, const CDatabase::ListRowVisitor& visit);
    // VisitTextMatches for a query the trigrams cannot narrow down (a term of one or two
    // characters): the candidates are found in the folded keys of record_list.
    bool VisitListMatches(Index& index, int from, const TextQuery& query,
                          const std::function<bool(int)>& visit);
    bool EnsureLoaded(Index& index) { return index.loaded || LoadIndex(index); }
    // Reads the entries before `base` until the index holds `pos`, or until the first
    // entry held is not `after` (every entry from the answer on is then held).
    bool Cover(Index& index, int pos);
    bool CoverWhile(Index& index, const std::function<bool(const IndexEntry&)>& after);
    bool ExtendFront(Index& index);
    // Binds the row of `entry` (its database, key and id) to parameters col..col + 2.
    static void BindRow(sqlite3_stmt* st, int col, const Index& index, const IndexEntry& entry);
    bool ReadRecordRange(const Index& index, const IndexEntry& entry, int first, int last,
                         CPropertyArray& out, int& propCount);
    // Reads the record at `pos` of `index` (an existing position): through the index's
    // cursor when the reads go in position order, else by its row (database, key, id). Gives
    // ReadRecordRange's result.
    bool ReadAt(Index& index, int pos, int first, int last, CPropertyArray& out, int& propCount);
    bool StepCursorTo(Index& index, int pos);
    // Ends every open scan: before each write (a pending read must not hold back a commit,
    // and positions move) and whenever an index is loaded again.
    void StopCursors();
    // Decodes the type bytes and values of a record row; a row that does not decode is
    // reported as damage (SQLITE_CORRUPT).
    bool UnpackColumns(sqlite3_stmt* st, int col, int first, int last, CPropertyArray& out,
                       int& propCount);
    bool WriteRecord(Index& index, int pos, const CPropertyArray& props, int* newPos);
    bool DeleteRecord(Index& index, int pos);
    bool DeleteRecordRows(const Index& index, const IndexEntry& entry);
    // The id the next new record gets (read from the file once, then kept).
    bool NextOid(qint64& oid);
    // Writes the id the next record gets, when a batch gave out ids, before it commits.
    bool SaveNextOid();
    int DeleteRecords(Index& index, int first, int end, const std::function<bool(int)>& take,
                      const std::function<void(int)>& failed);
    int DeleteKeyRange(Index& index, qint64 beginKey, qint64 endKey, int propCount,
                       const std::vector<PropType>& shape);
    // Puts the records still in [beginKey, endKey) in place of the index's positions
    // first..end-1; false when what is left does not fit there (the index is then read again
    // when next used).
    bool CutIndex(Index& index, int first, int end, qint64 beginKey, qint64 endKey, int deleted);
    bool Savepoint();
    bool Release();
    void RollbackSavepoint();
    // Rolls the batch's transaction back (the batch is over already).
    void RollbackTransaction();
    void ReloadOpenIndexes();
    void InvalidateAll();
    void SetError(int code);
    void SetError(int code, const QString& cause);
    void SetErrno(int error, const QString& path);
    void SetSqliteError();

    sqlite3* m_db = nullptr;
    QString m_path;
    std::unique_ptr<CVolumeLock> m_lock;
    std::unique_ptr<CVolumeLock> m_keptLock; // held across an unmount, for m_keptLockPath
    QString m_keptLockPath;
    bool m_holdLockAcrossUnmount = false;
    int m_upgradeFrom = 0; // the older format the look before opening found
    int m_upgradedFrom = 0;
    QString m_oldFormatCopy;
    KeepOldFormat m_keepOldFormat;
    std::map<qint64, std::weak_ptr<Index>> m_open;
    std::vector<sqlite3_stmt*> m_statements;
    int m_batchDepth = 0;
    qint64 m_nextOid = 0;
    bool m_nextOidUnsaved = false; // a batch gave out ids that record_ids does not hold yet
    bool m_textIndexUsed = true;
    struct HeldTextIndex {
        qint64 db = 0;
        int nameProp = 0;
        int typeProp = 0;
        int propCount = 0;
        QByteArray shape;
        bool rewrites = false; // a record there before the batch was written over
        bool noteLost = false; // a write could not be noted: the database is indexed anew
    };
    std::vector<HeldTextIndex> m_textHeld; // held back in the running batch
    std::vector<qint64> m_textLookedAt;    // databases whose index the batch has looked up
    int m_lastError = 0;
    QString m_lastCause;
    int m_damageError = 0;
    QString m_damageCause;
    void NoteDamage();
};

// The cause of a failure in words. `sqliteCode` is a SQLite (extended) result code and
// `systemErrno` the errno behind it (0 when unknown); `path` the file concerned.
QString SqliteErrorCause(int sqliteCode, int systemErrno, const QString& path);
QString ErrnoCause(int error, const QString& path);
