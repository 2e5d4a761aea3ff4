/*
 * Turns a property array into type bytes plus a JSON array, and back. Pack walks the properties
 * once and adds one type byte and one JSON value for each. Unpack has a UTF-8 and a UTF-16 form
 * that share one template: a cursor moves through the text while the type bytes decide which
 * reader takes the next value. Values outside the wanted range are still parsed, because the
 * cursor can reach later ones only by passing them. The first mismatch ends the reading with
 * false.
 */
#include "storage/RecordCodec.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace record_codec {
namespace {

// The switch has no default, so a byte that matches no enumerator falls through to false.
bool IsKnownType(unsigned char t) {
    switch (PropType(t)) {
    case PropType::I2:
    case PropType::I4:
    case PropType::R8:
    case PropType::Text:
    case PropType::DateTime:
    case PropType::Blob:
        return true;
    }
    return false;
}

void AppendAscii(QString& out, const char* begin, const char* end) {
    for (const char* c = begin; c < end; ++c)
        out.append(QChar(char16_t(*c)));
}

void AppendInteger(QString& out, qint64 v) {
    char buf[24];
    // to_chars ignores the locale and writes no terminator, so r.ptr marks the end. The longest
    // qint64 takes 20 characters, sign included.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    AppendAscii(out, buf, r.ptr);
}

void AppendReal(QString& out, double v) {
    // JSON has no literal for NaN or infinity, and to_chars would write words that are not JSON,
    // so both cases are handled before it.
    if (std::isnan(v)) {
        out.append(QLatin1String("null"));
        return;
    }
    if (std::isinf(v)) {
        out.append(v < 0 ? QLatin1String("-1e999") : QLatin1String("1e999"));
        return;
    }
    char buf[40];
    // Without a precision, to_chars gives the shortest digits that from_chars reads back as the
    // same double: 0.1 becomes 0.1, not a long expansion.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    AppendAscii(out, buf, r.ptr);
}

void AppendEscape(QString& out, char16_t c) {
    static const char hex[] = "0123456789abcdef";
    const char e[] = {'\\',       'u', hex[(c >> 12) & 15], hex[(c >> 8) & 15], hex[(c >> 4) & 15],
                      hex[c & 15]};
    AppendAscii(out, e, e + sizeof e);
}

void AppendText(QString& out, const QString& text) {
    out.append(QLatin1Char('"'));
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'"' || c == u'\\') {
            out.append(QLatin1Char('\\'));
            out.append(QChar(c));
        } else if (c < 0x20) {
            // JSON forbids raw control characters inside a string.
            AppendEscape(out, c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            out.append(QChar(c));
            // The increment consumes the low half here; otherwise the next round would take it for
            // a lone surrogate and escape it.
            out.append(text[++i]);
        } else if (QChar::isSurrogate(c)) {
            AppendEscape(out, c); // a lone half of a pair is no character of its own
        } else {
            out.append(QChar(c));
        }
    }
    out.append(QLatin1Char('"'));
}

void AppendBlob(QString& out, const QByteArray& blob) {
    static const char hex[] = "0123456789abcdef";
    out.append(QLatin1Char('"'));
    for (const char b : blob) {
        out.append(QChar(char16_t(hex[(uchar(b) >> 4) & 15])));
        out.append(QChar(char16_t(hex[uchar(b) & 15])));
    }
    out.append(QLatin1Char('"'));
}

// A cursor over the JSON text; every Read* is false on text that is not what was written.
template <class Char> class CReader {
public:
    CReader(const Char* text, int length) : m_p(text), m_end(text + length) {}

    // Blanks are skipped even on a mismatch, but the character itself is consumed only when it
    // matches.
    bool Expect(char16_t c) {
        SkipBlanks();
        if (m_p >= m_end || *m_p != c)
            return false;
        ++m_p;
        return true;
    }
    bool AtEnd() {
        SkipBlanks();
        return m_p == m_end;
    }

    // Passes over a number that is not wanted: its characters are checked, not converted.
    bool SkipNumber(bool real) {
        // The buffer only serves Token, and 48 characters cover the capacity of both number kinds.
        char buf[48];
        int n = 0;
        SkipBlanks();
        if (real && m_end - m_p >= 4 && m_p[0] == u'n' && m_p[1] == u'u' && m_p[2] == u'l' &&
            m_p[3] == u'l') {
            m_p += 4;
            return true;
        }
        return Token(buf, n, real);
    }

    bool ReadInteger(qint64& v) {
        char buf[32];
        int n = 0;
        if (!Token(buf, n, false))
            return false;
        const auto r = std::from_chars(buf, buf + n, v);
        // The whole token must convert: 12-3 passes Token, but from_chars stops at the second
        // sign, so it is refused. A value beyond qint64 sets r.ec and is refused too.
        return r.ec == std::errc() && r.ptr == buf + n;
    }

    bool ReadReal(double& v) {
        SkipBlanks();
        // Tested before Token, which accepts no letter but e or E and would fail on the n.
        if (m_end - m_p >= 4 && m_p[0] == u'n' && m_p[1] == u'u' && m_p[2] == u'l' &&
            m_p[3] == u'l') {
            m_p += 4;
            v = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
        char buf[48];
        int n = 0;
        if (!Token(buf, n, true))
            return false;
        const std::string_view token(buf, size_t(n));
        // from_chars reports these as out of range, so the two spellings that AppendReal writes
        // are matched first. Any other overflowing number is refused.
        if (token == "1e999" || token == "-1e999") {
            v = token[0] == '-' ? -std::numeric_limits<double>::infinity()
                                : std::numeric_limits<double>::infinity();
            return true;
        }
        const auto r = std::from_chars(buf, buf + n, v);
        return r.ec == std::errc() && r.ptr == buf + n;
    }

    // With a null `out` the string is checked and passed over without being built. `out` is
    // assigned only after the closing quote, so a failure leaves it unchanged.
    bool ReadText(QString* out) {
        if (!Expect(u'"'))
            return false;
        QString text;
        for (;;) {
            // A run of plain characters, then an escape or the end of the string.
            const Char* start = m_p;
            while (m_p < m_end && *m_p != Char('"') && *m_p != Char('\\'))
                ++m_p;
            // A run ends only at a quote or backslash. Neither byte occurs inside a multi-byte
            // UTF-8 sequence, so fromUtf8 never gets a character split by this loop.
            if (out && m_p > start)
                text.append(Segment(start, int(m_p - start)));
            if (m_p >= m_end)
                return false;
            // Steps past the quote or the backslash; after a backslash the cursor stands on the
            // escape letter.
            if (*m_p++ == Char('"'))
                break;
            if (m_p >= m_end)
                return false;
            char16_t c = 0;
            switch (char16_t(*m_p++)) {
            case u'"':
                c = u'"';
                break;
            case u'\\':
                c = u'\\';
                break;
            case u'/':
                c = u'/';
                break;
            case u'b':
                c = u'\b';
                break;
            case u'f':
                c = u'\f';
                break;
            case u'n':
                c = u'\n';
                break;
            case u'r':
                c = u'\r';
                break;
            case u't':
                c = u'\t';
                break;
            case u'u':
                if (m_end - m_p < 4)
                    return false;
                for (int k = 0; k < 4; ++k) {
                    const int d = HexDigit(char16_t(*m_p++));
                    if (d < 0)
                        return false;
                    // Each digit shifts the earlier ones up by four bits: 00e9 gives 0, 0, 0x0e,
                    // 0xe9. A pair written as two escapes is appended as two units, which form the
                    // pair again in the QString.
                    c = char16_t((c << 4) | d);
                }
                break;
            default:
                return false;
            }
            if (out)
                text.append(QChar(c));
        }
        if (out)
            *out = std::move(text);
        return true;
    }

    bool ReadBlob(QByteArray* out) {
        QString hex;
        // Two digits make one byte, so an odd count can't be a block. The text is collected even
        // when `out` is null, because its digits must be checked.
        if (!ReadText(&hex) || hex.size() % 2 != 0)
            return false;
        QByteArray bytes;
        bytes.resize(hex.size() / 2);
        for (int i = 0; i < int(bytes.size()); ++i) {
            const int hi = HexDigit(hex[2 * i].unicode());
            const int lo = HexDigit(hex[2 * i + 1].unicode());
            if (hi < 0 || lo < 0)
                return false;
            // The first digit is the high half: 0aff gives the bytes 0x0a and 0xff.
            bytes[i] = char((hi << 4) | lo);
        }
        if (out)
            *out = std::move(bytes);
        return true;
    }

private:
    static QString Segment(const char* p, int n) { return QString::fromUtf8(p, n); }
    static QString Segment(const char16_t* p, int n) {
        return QString(reinterpret_cast<const QChar*>(p), n);
    }

    void SkipBlanks() {
        while (m_p < m_end && (*m_p == Char(' ') || *m_p == Char('\n') || *m_p == Char('\r') ||
                               *m_p == Char('\t')))
            ++m_p;
    }

    // The characters of a number, as ASCII.
    bool Token(char* buf, int& n, bool real) {
        SkipBlanks();
        // One less than the smallest buffer passed for each kind, 48 for reals and 32 for
        // integers. Callers must start with n at 0.
        const int capacity = real ? 47 : 31;
        while (m_p < m_end) {
            const char16_t c = *m_p;
            const bool digit = c >= u'0' && c <= u'9';
            const bool other =
                c == u'-' || (real && (c == u'.' || c == u'e' || c == u'E' || c == u'+'));
            // Stops at the first character that can't belong to a number, usually the comma or
            // bracket, and leaves it for Expect.
            if (!digit && !other)
                break;
            if (n >= capacity)
                return false;
            buf[n++] = char(c);
            ++m_p;
        }
        return n > 0;
    }

    static int HexDigit(char16_t c) {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        return -1;
    }

    const Char* m_p;
    const Char* m_end;
};

} // namespace

// An I2 of 5 followed by the text a"b gives the type bytes 2 and 31 and the values [5,"a\"b"].
void Pack(const CPropertyArray& props, QByteArray& types, QString& values) {
    types.resize(props.Count());
    values.clear();
    values.reserve(16 + props.Count() * 8);
    values.append(QLatin1Char('['));
    for (int i = 0; i < props.Count(); ++i) {
        const CProperty& p = props.At(i);
        types[i] = char(quint8(p.type));
        if (i > 0)
            values.append(QLatin1Char(','));
        switch (p.type) {
        case PropType::I2:
            // Narrowed as the I2 accessor does, so the stored number fits its type: 70000 in the
            // 64-bit member is written as 4464.
            AppendInteger(values, qint16(p.integer));
            break;
        case PropType::I4:
            AppendInteger(values, qint32(p.integer));
            break;
        case PropType::DateTime:
            AppendInteger(values, p.integer);
            break;
        case PropType::R8:
            AppendReal(values, p.real);
            break;
        case PropType::Text:
            AppendText(values, p.text);
            break;
        case PropType::Blob:
            AppendBlob(values, p.blob);
            break;
        }
    }
    values.append(QLatin1Char(']'));
}

template <class Char>
bool UnpackText(const Char* text, int length, const unsigned char* types, int typeCount, int first,
                int last, CPropertyArray& out) {
    // Cleared first and filled along the way, so after a failure `out` may hold the properties
    // read before it; use it only on true.
    out.Clear();
    CReader<Char> reader(text, length);
    if (!reader.Expect(u'['))
        return false;
    for (int i = 0; i < typeCount; ++i) {
        if (i > 0 && !reader.Expect(u','))
            return false;
        if (!IsKnownType(types[i]))
            return false;
        const bool keep = i >= first && i <= last;
        CProperty p;
        // The number is the index in the record, not in `out`: with first 2 and last 3, out.At(0)
        // has number 2.
        p.number = quint16(i);
        p.type = PropType(types[i]);
        bool ok = false;
        switch (p.type) {
        case PropType::I2:
        case PropType::I4:
        case PropType::DateTime:
            ok = keep ? reader.ReadInteger(p.integer) : reader.SkipNumber(false);
            break;
        case PropType::R8:
            ok = keep ? reader.ReadReal(p.real) : reader.SkipNumber(true);
            break;
        case PropType::Text:
            ok = reader.ReadText(keep ? &p.text : nullptr);
            break;
        case PropType::Blob:
            ok = reader.ReadBlob(keep ? &p.blob : nullptr);
            break;
        }
        if (!ok)
            return false;
        if (keep)
            out.Append(p);
    }
    // Surplus values fail here, since a comma stands where the bracket must be. Only blanks may
    // follow the bracket.
    return reader.Expect(u']') && reader.AtEnd();
}

bool Unpack(const char16_t* text, int length, const unsigned char* types, int typeCount, int first,
            int last, CPropertyArray& out) {
    return UnpackText(text, length, types, typeCount, first, last, out);
}

bool Unpack(const char* text, int length, const unsigned char* types, int typeCount, int first,
            int last, CPropertyArray& out) {
    return UnpackText(text, length, types, typeCount, first, last, out);
}

} // namespace record_codec
