#pragma once
// How a record's property array is kept in its one row of the records table: the types as
// one byte each (the type numbers), the values as a JSON array in one text column, so that
// sqlite3's own JSON functions read a field (`props ->> 3`). Numbers are written in their
// shortest exact form, so every value comes back bit for bit; a NaN is null, an infinity
// +-1e999, a text a JSON string (lone surrogates as \u escapes) and a byte block a string of
// hex digits.

#include "storage/Property.h"

#include <QByteArray>
#include <QString>

namespace record_codec {

// The type bytes and the JSON text of `props`.
void Pack(const CPropertyArray& props, QByteArray& types, QString& values);

// Reads back what Pack wrote: the properties first..last of the record (those it has) into
// `out`, numbered by their index. `text` is the JSON text as UTF-16 of `length` units and
// `types` the type bytes. The whole text is checked: false when it does not hold exactly
// one value of each type in order (a record damaged outside the program).
bool Unpack(const char16_t* text, int length, const unsigned char* types, int typeCount, int first,
            int last, CPropertyArray& out);
// The same, from the text as UTF-8 of `length` bytes.
bool Unpack(const char* text, int length, const unsigned char* types, int typeCount, int first,
            int last, CPropertyArray& out);

} // namespace record_codec
