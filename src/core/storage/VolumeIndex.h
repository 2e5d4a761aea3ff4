#pragma once
// Internal to the volume (core/storage): the order of a database's position index, which
// the writes and the text index's searches place records by.

#include "core/storage/Volume.h"

namespace volume_detail {

// Position order: by key, then by record id. `aText` is the text key of `a` (text-sorted
// databases only).
bool EntryLess(const DbIndex& index, const IndexEntry& a, const QString* aText,
               const IndexEntry& b);

// The sort key of a record: its property numbered like the database's sort property (the
// text of a text key into `text`).
IndexEntry KeyOf(const DbIndex& index, const CPropertyArray& props, qint64 oid, QString& text);

// The index of the keys alone (format 5 on): CREATE INDEX IF NOT EXISTS records_keys.
extern const char* const kKeysIndexSql;

// Format 5's step on a volume of format 4 (in the transaction open on `db`, which has the
// functions of RecordSql.h): the list table, filled from the records, and the text index's
// triggers that keep it.
bool AddRecordList(sqlite3* db);

} // namespace volume_detail
