#include "shell/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class TextFileTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes) {
        const QString path = m_dir.filePath(QStringLiteral("file%1.txt").arg(m_count++));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QByteArray Contents(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // Every line of an 8-bit file read with a buffer of n characters.
    std::vector<std::string> ReadAll8(const QString& path, int n) {
        CTextFile file;
        EXPECT_TRUE(file.Open(path, CTextFile::Mode::Read));
        std::vector<std::string> lines;
        std::vector<char> buffer(size_t(n) + 1, 'x');
        while (char* line = file.ReadLine(buffer.data(), n)) {
            EXPECT_EQ(line, buffer.data());
            lines.emplace_back(line);
            EXPECT_EQ(buffer[size_t(n)], 'x') << "wrote past the buffer";
        }
        return lines;
    }
    QString Path(const char* name) { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    int m_count = 0;
};

using Lines = std::vector<std::string>;

TEST_F(TextFileTest, ReadsLinesEndedByCrLfOrCrLf) {
    const struct {
        const char* name;
        QByteArray bytes;
        Lines lines;
    } cases[] = {
        {"empty file", "", {}},
        {"CR LF", "a,b\r\nc\r\n", {"a,b\n", "c\n"}},
        {"LF", "a\nb\n", {"a\n", "b\n"}},
        {"CR", "a\rb\r", {"a\n", "b\n"}},
        {"mixed, empty lines kept", "a\r\n\r\n\nb\r\rc", {"a\n", "\n", "\n", "b\n", "\n", "c"}},
        {"LF CR is two line ends", "a\n\rb", {"a\n", "\n", "b"}},
        {"last line without line end", "first\r\nlast", {"first\n", "last"}},
        {"only a line end", "\r\n", {"\n"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadAll8(Write(c.bytes), 4096), c.lines) << c.name;
}

TEST_F(TextFileTest, StoresAtMostNMinusOneCharacters) {
    // With n = 4 a line holds three characters, the LF among them; the rest of a longer
    // line comes with the next read.
    EXPECT_EQ(ReadAll8(Write("abc\r\nabcdefg\r\nab\r\n"), 4),
              (Lines{"abc", "\n", "abc", "def", "g\n", "ab\n"}));
    EXPECT_EQ(ReadAll8(Write("abcdef"), 4), (Lines{"abc", "def"}));
    // Too small a buffer to hold a character reads nothing.
    CTextFile file;
    ASSERT_TRUE(file.Open(Write("abc\n"), CTextFile::Mode::Read));
    char buffer[1] = {'x'};
    EXPECT_EQ(file.ReadLine(buffer, 1), nullptr);
}

TEST_F(TextFileTest, LineEndsAcrossTheBufferBoundary) {
    // A CR as byte 4096 and its LF as byte 4097 are still one line end, and a line that
    // runs over the boundary comes back whole.
    QByteArray bytes(4095, 'a');
    bytes += "\r\nb";
    QByteArray across(4000, 'c');
    across += "\r\n" + QByteArray(200, 'd') + "\n";
    const QString one = Write(bytes);
    const QString two = Write(across);
    EXPECT_EQ(ReadAll8(one, 8192), (Lines{std::string(4095, 'a') + "\n", "b"}));
    EXPECT_EQ(ReadAll8(two, 8192),
              (Lines{std::string(4000, 'c') + "\n", std::string(200, 'd') + "\n"}));
}

TEST_F(TextFileTest, WritesWideAndEightBitLines) {
    const QString path = Path("written.txt");
    {
        CTextFile file;
        ASSERT_TRUE(file.Open(path, CTextFile::Mode::Write));
        EXPECT_TRUE(file.WriteLine(QByteArrayLiteral("Name,Type,")));
        EXPECT_TRUE(file.WriteConverted(QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e,")));
        EXPECT_TRUE(file.WriteConverted(QStringLiteral("no end \u20ac"), false));
    }
    EXPECT_EQ(Contents(path), QByteArray("Name,Type,\r\nCr\xe8me br\xfbl\xe9"
                                         "e,\r\nno end ?"));

    const QString wide = Path("wide.txt");
    {
        CTextFile file;
        ASSERT_TRUE(file.Open(wide, CTextFile::Mode::Write));
        EXPECT_TRUE(file.WriteWideLine(QStringLiteral("A\u20ac")));
    }
    EXPECT_EQ(Contents(wide), QByteArray("A\0\xac\x20\r\0\n\0", 8));
}

TEST_F(TextFileTest, ReadsBackWhatItWrote) {
    const QString eight = Path("eight.txt");
    const QString wide = Path("wide.txt");
    const QStringList lines = {QStringLiteral("Cr\u00e8me,1.5,"), QString(),
                               QStringLiteral("Stra\u00dfe")};
    {
        CTextFile a;
        CTextFile b;
        ASSERT_TRUE(a.Open(eight, CTextFile::Mode::Write));
        ASSERT_TRUE(b.Open(wide, CTextFile::Mode::Write));
        for (const QString& line : lines) {
            EXPECT_TRUE(a.WriteConverted(line));
            EXPECT_TRUE(b.WriteWideLine(line + QStringLiteral("\u0416")));
        }
    }
    CTextFile a;
    CTextFile b;
    ASSERT_TRUE(a.Open(eight, CTextFile::Mode::Read));
    ASSERT_TRUE(b.Open(wide, CTextFile::Mode::Read));
    QString line;
    for (const QString& expected : lines) {
        ASSERT_TRUE(a.ReadLine(line, false));
        EXPECT_EQ(line, expected + QLatin1Char('\n'));
        ASSERT_TRUE(b.ReadLine(line, true));
        EXPECT_EQ(line, expected + QStringLiteral("\u0416\n"));
    }
    EXPECT_FALSE(a.ReadLine(line, false));
    EXPECT_FALSE(b.ReadLine(line, true));
}

TEST_F(TextFileTest, WideLinesFollowTheSameRules) {
    // "ab" CR "c" LF "d" without an end, then half a character that is dropped.
    const QString path = Write(QByteArray("a\0b\0\r\0c\0\n\0d\0\x01", 13));
    CTextFile file;
    ASSERT_TRUE(file.Open(path, CTextFile::Mode::Read));
    char16_t buffer[3];
    std::vector<std::u16string> lines;
    while (file.ReadWideLine(buffer, 3))
        lines.emplace_back(buffer);
    EXPECT_EQ(lines, (std::vector<std::u16string>{u"ab", u"\n", u"c\n", u"d"}));
}

TEST_F(TextFileTest, MissingFileDoesNotOpen) {
    CTextFile file;
    EXPECT_FALSE(file.Open(Path("missing.csv"), CTextFile::Mode::Read));
    EXPECT_FALSE(file.IsOpen());
    char buffer[16];
    EXPECT_EQ(file.ReadLine(buffer, 16), nullptr);
}

} // namespace
