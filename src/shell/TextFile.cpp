#include "shell/TextFile.h"

bool CTextFile::Open(const QString& path, Mode mode) {
    Close();
    m_file.setFileName(path);
    const QIODevice::OpenMode flags = mode == Mode::Read
                                          ? QIODevice::OpenMode(QIODevice::ReadOnly)
                                          : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!m_file.open(flags))
        return false;
    m_buffer.resize(BufferSize);
    return true;
}

void CTextFile::Close() {
    if (m_file.isOpen())
        m_file.close();
    m_pos = 0;
    m_length = 0;
    m_pushedBack = -1;
}

bool CTextFile::WriteWideLine(const QString& text) {
    QByteArray bytes;
    bytes.reserve((text.size() + 2) * 2);
    auto put = [&bytes](char16_t c) {
        bytes.append(char(c & 0xff));
        bytes.append(char(c >> 8));
    };
    for (QChar c : text)
        put(c.unicode());
    put(u'\r');
    put(u'\n');
    return m_file.write(bytes) == bytes.size();
}

bool CTextFile::WriteLine(const QByteArray& text) {
    const QByteArray bytes = text + QByteArrayLiteral("\r\n");
    return m_file.write(bytes) == bytes.size();
}

bool CTextFile::WriteConverted(const QString& text, bool lineEnd) {
    if (lineEnd)
        return WriteLine(text.toLatin1());
    const QByteArray bytes = text.toLatin1();
    return m_file.write(bytes) == bytes.size();
}

int CTextFile::NextByte() {
    if (m_pos >= m_length) {
        if (!m_file.isOpen() || !m_file.isReadable())
            return -1;
        const qint64 got = m_file.read(m_buffer.data(), BufferSize);
        if (got <= 0)
            return -1;
        m_length = int(got);
        m_pos = 0;
    }
    return static_cast<unsigned char>(m_buffer.at(m_pos++));
}

int CTextFile::NextUnit(bool wide) {
    if (m_pushedBack >= 0) {
        const int c = m_pushedBack;
        m_pushedBack = -1;
        return c;
    }
    const int low = NextByte();
    if (!wide || low < 0)
        return low;
    const int high = NextByte();
    if (high < 0)
        return -1; // half a character at the end of the file
    return low | (high << 8);
}

template <typename Char> Char* CTextFile::ReadInto(Char* buffer, int n, bool wide, int* length) {
    if (!buffer || n < 2)
        return nullptr;
    int stored = 0;
    bool any = false;
    while (stored < n - 1) {
        const int c = NextUnit(wide);
        if (c < 0)
            break;
        any = true;
        if (c == '\r' || c == '\n') {
            if (c == '\r') {
                const int next = NextUnit(wide);
                if (next >= 0 && next != '\n')
                    m_pushedBack = next;
            }
            buffer[stored++] = Char('\n');
            break;
        }
        buffer[stored++] = Char(c);
    }
    if (!any)
        return nullptr;
    buffer[stored] = Char(0);
    if (length)
        *length = stored;
    return buffer;
}

char16_t* CTextFile::ReadWideLine(char16_t* buffer, int n) {
    return ReadInto(buffer, n, true, nullptr);
}

char* CTextFile::ReadLine(char* buffer, int n) {
    return ReadInto(buffer, n, false, nullptr);
}

bool CTextFile::ReadLine(QString& line, bool wideFile) {
    // The length read, not the terminating zero, ends the text: a zero character inside a
    // line is kept.
    int length = 0;
    if (wideFile) {
        char16_t buffer[BufferSize];
        if (!ReadInto(buffer, BufferSize, true, &length))
            return false;
        line = QString::fromUtf16(buffer, length);
        return true;
    }
    char buffer[BufferSize];
    if (!ReadInto(buffer, BufferSize, false, &length))
        return false;
    line = QString::fromLatin1(buffer, length);
    return true;
}
