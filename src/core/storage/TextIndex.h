#pragma once
// The volume's index of record texts: for chosen databases, two text properties of every
// record (a name and a type) in an SQLite full-text table with the trigram tokenizer, kept
// by triggers on the records table (they read the packed values through RecordSql.h), so
// that it changes in the same transaction as the records. A search asks it for the records
// that may hold given parts of those texts; the caller confirms each with its own
// comparison (the index ignores only ASCII case with certainty, and the program folds case
// by Unicode). The schema is in docs/volume-format.md.

#include "core/storage/Property.h"

#include <QString>
#include <initializer_list>
#include <vector>

// What the index holds of a database's records. A record is also marked as out of shape
// (and then found by every search, so that the caller's read reports it as a scan would)
// when it has another number of properties or its first type bytes differ from `shape`.
struct TextIndexLayout {
    int nameProp = 0;
    int typeProp = 0;
    int propCount = 0;
    std::vector<PropType> shape; // the types of properties 0.. that the searches read

    bool operator==(const TextIndexLayout&) const = default;
};

// One part to look for: in the indexed name or type of a record (or in either: one term
// where the alternatives of each column would double the query), ignoring case as
// FoldedName does.
enum class TextColumn { Name = 0, Type = 1, Either = 2 };
struct TextTerm {
    TextColumn column = TextColumn::Name;
    QString text;
};
// Records that hold every term of at least one of the alternatives. Empty terms are left out.
using TextQuery = std::vector<std::vector<TextTerm>>;
// The query of a search by a name term and type terms (each folded): one alternative of the
// terms that are not empty.
TextQuery NameAndTypeQuery(const QString& name, std::initializer_list<QString> types);

// The full-text table of the index: a record's name and type, looked up by trigrams, and
// its database and key (not looked up), so that a match needs no read of the records table.
// Its row id is the record's id.
extern const char kTextTableSql[];

// The full-text query (FTS5 syntax, for the table's MATCH) that finds a superset of the
// records answering `query`. Empty when the index
// cannot narrow some alternative down (no term of it holds three characters in a row that
// it can look up, or the alternative has no term): the caller then scans.
QString TrigramMatchExpression(const TextQuery& query);

// The characters whose case-folded form is `folded` (FoldedName's rule), `folded` included,
// leaving out ASCII capitals (the index ignores ASCII case itself).
const std::vector<char32_t>& CaseVariants(char32_t folded);
