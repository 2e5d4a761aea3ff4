#include "core/storage/RecordSql.h"

#include "core/storage/RecordCodec.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace record_sql {
namespace {

const unsigned char* PackedArg(sqlite3_value* v, int& size) {
    size = sqlite3_value_bytes(v);
    return static_cast<const unsigned char*>(sqlite3_value_blob(v));
}

// Property `index` of the packed record, read as record_value reads it: false when the
// record has no such property or does not decode.
bool PropertyAt(const unsigned char* data, int size, sqlite3_int64 index, CProperty& p) {
    if (index < 0 || index >= 0xffff)
        return false;
    CPropertyArray props;
    int count = 0;
    if (!record_codec::Unpack(data, size, int(index), int(index), props, count) || props.IsEmpty())
        return false;
    p = props.At(0);
    return true;
}

void RecordValue(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) != SQLITE_BLOB || sqlite3_value_type(argv[1]) != SQLITE_INTEGER)
        return; // NULL
    int size = 0;
    const unsigned char* data = PackedArg(argv[0], size);
    CProperty p;
    if (!PropertyAt(data, size, sqlite3_value_int64(argv[1]), p))
        return;
    switch (p.type) {
    case PropType::I2:
    case PropType::I4:
    case PropType::DateTime:
        sqlite3_result_int64(ctx, p.integer);
        break;
    case PropType::R8:
        sqlite3_result_double(ctx, p.real);
        break;
    case PropType::Text: {
        const QByteArray utf8 = p.text.toUtf8();
        sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case PropType::Blob:
        sqlite3_result_blob(ctx, p.blob.constData(), int(p.blob.size()), SQLITE_TRANSIENT);
        break;
    }
}

// record_value's answer for `p`, bound to parameter `col`.
void BindValue(sqlite3_stmt* st, int col, const CProperty& p) {
    switch (p.type) {
    case PropType::I2:
    case PropType::I4:
    case PropType::DateTime:
        sqlite3_bind_int64(st, col, p.integer);
        break;
    case PropType::R8:
        sqlite3_bind_double(st, col, p.real);
        break;
    case PropType::Text: {
        const QByteArray utf8 = p.text.toUtf8();
        sqlite3_bind_text(st, col, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case PropType::Blob:
        sqlite3_bind_blob(st, col, p.blob.constData(), int(p.blob.size()), SQLITE_TRANSIENT);
        break;
    }
}

// record_list_key's answer for `p`, bound to parameter `col`.
void BindListKey(sqlite3_stmt* st, int col, const CProperty& p) {
    if (p.type != PropType::Text)
        return;
    const QByteArray key = ListKey(p.text);
    sqlite3_bind_blob(st, col, key.isEmpty() ? "" : key.constData(), int(key.size()),
                      SQLITE_TRANSIENT);
}

void RecordOutOfShape(sqlite3_context* ctx, int, sqlite3_value** argv) {
    int size = 0;
    const unsigned char* data = PackedArg(argv[0], size);
    const QByteArray shape(static_cast<const char*>(sqlite3_value_blob(argv[2])),
                           sqlite3_value_bytes(argv[2]));
    const bool odd = sqlite3_value_type(argv[0]) != SQLITE_BLOB ||
                     OutOfShape(data, size, sqlite3_value_int64(argv[1]), shape);
    sqlite3_result_int(ctx, odd ? 1 : 0);
}

void RecordListKey(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) != SQLITE_BLOB || sqlite3_value_type(argv[1]) != SQLITE_INTEGER)
        return;
    int size = 0;
    const unsigned char* data = PackedArg(argv[0], size);
    CProperty p;
    if (!PropertyAt(data, size, sqlite3_value_int64(argv[1]), p) || p.type != PropType::Text)
        return;
    const QByteArray key = ListKey(p.text);
    // An empty name keys as an empty BLOB, never NULL.
    sqlite3_result_blob(ctx, key.isEmpty() ? "" : key.constData(), int(key.size()),
                        SQLITE_TRANSIENT);
}

} // namespace

QByteArray ListKey(const QString& text) {
    QByteArray key;
    key.resize(text.size() * 2);
    char* out = key.data();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t unit = text[i].unicode();
        // QString's comparison without case folds a high surrogate only together with the
        // low one after it, and gives the low half of the folded pair there; a high one is
        // compared as it is.
        if (QChar::isLowSurrogate(unit) && i > 0 && QChar::isHighSurrogate(text[i - 1].unicode())) {
            const char32_t folded =
                QChar::toCaseFolded(QChar::surrogateToUcs4(text[i - 1].unicode(), unit));
            unit =
                QChar::requiresSurrogates(folded) ? QChar::lowSurrogate(folded) : char16_t(folded);
        } else if (!QChar::isSurrogate(unit)) {
            unit = char16_t(QChar::toCaseFolded(char32_t(unit)));
        }
        *out++ = char(unit >> 8);
        *out++ = char(unit & 0xff);
    }
    return key;
}

bool OutOfShape(const unsigned char* data, int size, qint64 count, const QByteArray& shape) {
    QByteArray types;
    return !record_codec::Types(data, size, types) || types.size() != count ||
           !types.startsWith(shape);
}

bool BindListColumns(sqlite3_stmt* st, int col, const unsigned char* data, int size, int nameProp,
                     int typeProp, qint64 count, const QByteArray& shape) {
    // One pass over the record: the leading properties the shape and the two columns need,
    // and the count of the rest.
    const int last = std::max({int(shape.size()) - 1, nameProp, typeProp});
    CPropertyArray props;
    int propCount = 0;
    if (!record_codec::Unpack(data, size, 0, last, props, propCount))
        return true;
    if (nameProp >= 0 && nameProp < props.Count()) {
        BindValue(st, col, props.At(nameProp));
        BindListKey(st, col + 2, props.At(nameProp));
    }
    if (typeProp >= 0 && typeProp < props.Count()) {
        BindValue(st, col + 1, props.At(typeProp));
        BindListKey(st, col + 3, props.At(typeProp));
    }
    if (propCount != count || props.Count() < int(shape.size()))
        return true;
    for (qsizetype i = 0; i < shape.size(); ++i)
        if (quint8(props.At(int(i)).type) != quint8(shape[i]))
            return true;
    return false;
}

bool RegisterFunctions(sqlite3* db) {
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    return sqlite3_create_function(db, "record_value", 2, kFlags, nullptr, RecordValue, nullptr,
                                   nullptr) == SQLITE_OK &&
           sqlite3_create_function(db, "record_out_of_shape", 3, kFlags, nullptr, RecordOutOfShape,
                                   nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function(db, "record_list_key", 2, kFlags, nullptr, RecordListKey,
                                   nullptr, nullptr) == SQLITE_OK;
}

} // namespace record_sql
