#pragma once
// SQL functions that read a record's packed properties (RecordCodec), for the volume's own
// triggers and views: the text index takes a record's name and type from them. They exist
// only on a connection that registered them; in another program's connection the tables
// read as ever, and a write that would fire the index's triggers fails as a whole (the
// index cannot fall behind the records). The functions are listed in docs/volume-format.md.

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace record_sql {

// Registers on `db`, as deterministic and innocuous (safe in the schema's triggers and
// views):
//   record_value(props, i)   property i of the packed record: an integer, a real, a text
//                            (UTF-8; half a surrogate pair becomes U+FFFD) or a BLOB; NULL
//                            when the record has no property i or does not decode.
//   record_out_of_shape(props, count, shape)
//                            1 when the record does not decode, has another number of
//                            properties than `count` or its first types are not the type
//                            numbers of the BLOB `shape` (one byte each); 0 otherwise.
//   record_list_key(props, i)
//                            ListKey of text property i as a BLOB; NULL when the record has
//                            no text property i or does not decode.
// False when SQLite refused one of them.
bool RegisterFunctions(sqlite3* db);

// The key a list sorts a name by: its UTF-16 units with case folded as
// CompareNamesIgnoringCase folds them (a unit at a time; the low half of a surrogate pair as
// the folded pair's), big-endian, so that comparing two keys byte by byte (SQLite's BLOB
// order) orders the names as that comparison does.
QByteArray ListKey(const QString& text);

// What record_out_of_shape gives for the packed record `data`.
bool OutOfShape(const unsigned char* data, int size, qint64 count, const QByteArray& shape);

// Binds, from parameter `col` on, what record_value and record_list_key give for the packed
// record `data` and its properties `nameProp` and `typeProp`: the name, the type, the name's
// key, the type's key (each left NULL where the function gives NULL); gives what
// record_out_of_shape gives for `count` and `shape`. A batch makes the list and find index
// columns of a record so while it writes it, reading it once and never again.
bool BindListColumns(sqlite3_stmt* st, int col, const unsigned char* data, int size, int nameProp,
                     int typeProp, qint64 count, const QByteArray& shape);

} // namespace record_sql
