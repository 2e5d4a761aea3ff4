#pragma once
// CTextFile: the buffered text file the CSV, report and recipe files are written and read
// through.
//
// Two kinds of file: wide (UTF-16, little-endian, no byte-order mark, lines ending in a
// wide CR LF) and 8-bit (lines ending in CR LF). Wide text is turned into 8-bit text with
// Latin-1, and 8-bit lines read into a QString are turned back with Latin-1, so a file the
// program writes reads back to the same text; characters outside Latin-1 are written as
// "?".
//
// Reading takes characters from a 4096-byte buffer (refilled when used up) up to a CR or an
// LF; CR LF counts as one line end, which is returned as a single LF at the end of the
// line. At most n - 1 characters (the LF among them) are stored and a zero follows; the
// rest of a longer line comes with the next read. A last line without a line end is still
// returned; at the end of the file nothing is returned.

#include <QByteArray>
#include <QFile>
#include <QString>

class CTextFile {
public:
    static constexpr int BufferSize = 4096;

    enum class Mode { Read, Write };

    CTextFile() = default;
    ~CTextFile() { Close(); }
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;

    // Write creates the file or empties an existing one. False when the file cannot be
    // opened.
    bool Open(const QString& path, Mode mode);
    void Close();
    bool IsOpen() const { return m_file.isOpen(); }

    // Writing; each returns false when not everything could be written.
    bool WriteWideLine(const QString& text);                       // text + wide CR LF
    bool WriteLine(const QByteArray& text);                        // bytes + CR LF
    bool WriteConverted(const QString& text, bool lineEnd = true); // Latin-1 (+ CR LF)

    // Reads a line of a wide or an 8-bit file into `buffer`, which holds `n` characters.
    // Returns `buffer`, or nullptr at the end of the file (and when n < 2, which leaves no
    // room for a character).
    char16_t* ReadWideLine(char16_t* buffer, int n);
    char* ReadLine(char* buffer, int n);

    // Reads a line into `line` by the same rules with a buffer of BufferSize characters;
    // an 8-bit line is converted with Latin-1. False at the end of the file.
    bool ReadLine(QString& line, bool wideFile);

private:
    // The next byte or character, or -1 at the end of the file.
    int NextByte();
    int NextUnit(bool wide);
    template <typename Char> Char* ReadInto(Char* buffer, int n, bool wide, int* length);

    QFile m_file;
    QByteArray m_buffer;
    int m_pos = 0;
    int m_length = 0;
    int m_pushedBack = -1; // a character read past a lone CR, given out first next time
};
