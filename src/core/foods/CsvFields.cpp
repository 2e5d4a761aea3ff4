#include "core/foods/CsvFields.h"

#include "core/base/Prompt.h"
#include "core/db/DietDb.h"
#include "core/foods/NutrientTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>

namespace {
bool IsBlank(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\v' || u == u'\f' ||
           u == 0;
}

// Commit after this many records or this much time, whichever comes first: large enough that
// commits cost little against the writes, small enough that little is lost to a kill.
constexpr int BatchRecords = 2000;
constexpr qint64 BatchMilliseconds = 500;

// No category picture is anywhere near this large; a larger file is not taken for one.
constexpr qint64 MaxBitmapBytes = 16 * 1024 * 1024;
constexpr int BitmapFileHeaderBytes = 14;
} // namespace

// --- Reading fields -----------------------------------------------------------------------

QString CsvTrimmed(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text.at(begin)))
        ++begin;
    while (end > begin && IsBlank(text.at(end - 1)))
        --end;
    return begin == 0 && end == text.size() ? text : text.mid(begin, end - begin);
}

bool CCsvFieldReader::Next(QString& field) {
    field.clear();
    // The rest of the line, trimmed.
    qsizetype begin = m_pos;
    qsizetype end = m_line.size();
    while (begin < end && IsBlank(m_line.at(begin)))
        ++begin;
    while (end > begin && IsBlank(m_line.at(end - 1)))
        --end;
    if (begin >= end) {
        m_pos = m_line.size();
        return false;
    }
    qsizetype fieldBegin = begin;
    qsizetype fieldEnd = -1;
    qsizetype next = end;
    if (m_line.at(begin) == QLatin1Char('"')) {
        const qsizetype pair = m_line.indexOf(QStringLiteral("\","), begin + 1);
        if (pair >= 0 && pair < end) {
            fieldBegin = begin + 1;
            fieldEnd = pair;
            next = pair + 2;
        }
    }
    if (fieldEnd < 0) {
        const qsizetype comma = m_line.indexOf(QLatin1Char(','), begin);
        if (comma >= 0 && comma < end) {
            fieldEnd = comma;
            next = comma + 1;
        } else {
            fieldEnd = end;
            next = end;
        }
    }
    field = CsvTrimmed(m_line.mid(fieldBegin, fieldEnd - fieldBegin));
    if (field.size() >= 2) {
        if (field.startsWith(QLatin1Char('"')))
            field.remove(0, 1);
        if (field.endsWith(QLatin1Char('"')))
            field.chop(1);
    }
    m_pos = next;
    ++m_count;
    return true;
}

double CsvReadNumber(const QString& field) {
    constexpr qsizetype MaxChars = 19;
    if (field.isEmpty() || field.size() > MaxChars)
        return 0.0;
    // The number at the start, read as typed numbers are ([sign]digits[.digits][e[sign]
    // digits]); done here without building texts, since an import reads half a million.
    char bytes[MaxChars + 1];
    qsizetype n = 0;
    qsizetype i = 0;
    const qsizetype size = field.size();
    auto at = [&field](qsizetype k) { return field.at(k).unicode(); };
    auto digit = [&](qsizetype k) { return k < size && at(k) >= u'0' && at(k) <= u'9'; };
    while (i < size && (at(i) == u' ' || at(i) == u'\t'))
        ++i;
    if (i < size && (at(i) == u'+' || at(i) == u'-')) {
        if (at(i) == u'-')
            bytes[n++] = '-';
        ++i;
    }
    int digits = 0;
    for (; digit(i); ++i, ++digits)
        bytes[n++] = char(at(i));
    if (i < size && at(i) == u'.') {
        bytes[n++] = '.';
        for (++i; digit(i); ++i, ++digits)
            bytes[n++] = char(at(i));
    }
    if (!digits)
        return 0.0;
    if (i < size && (at(i) == u'e' || at(i) == u'E')) {
        qsizetype j = i + 1;
        const bool sign = j < size && (at(j) == u'+' || at(j) == u'-');
        if (digit(j + (sign ? 1 : 0))) {
            bytes[n++] = 'e';
            if (sign)
                bytes[n++] = char(at(j++));
            for (; digit(j); ++j)
                bytes[n++] = char(at(j));
        }
    }
    double value = 0.0;
    const auto result = std::from_chars(bytes, bytes + n, value);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

QString CsvCut(const QString& text, int maxChars, int keep) {
    return FitText(text, maxChars, keep);
}

// --- Writing fields -----------------------------------------------------------------------

QString CsvText(const QString& text) {
    QString out;
    out.reserve(text.size() + 3);
    out += QLatin1Char('"');
    out += text;
    out += QStringLiteral("\",");
    return out;
}

QString CsvNumber(double value) {
    // "%9.3f" pads to nine characters; the blanks are not written. to_chars gives the same
    // digits as printf, without a locale and quickly.
    char bytes[400]; // the largest double has 309 digits before the point
    const auto result =
        std::to_chars(bytes, bytes + sizeof bytes - 1, value, std::chars_format::fixed, 3);
    if (result.ec != std::errc())
        return QString::asprintf("%.3f,", value);
    *result.ptr = ',';
    return QString::fromLatin1(bytes, result.ptr + 1 - bytes);
}

QString CsvRunningNumber(int n) {
    return QString::asprintf("%04d,", n);
}

QString CsvInteger(qint64 n) {
    return QString::number(n) + QLatin1Char(',');
}

const QStringList& CsvNutrientHeaders() {
    static const QStringList names = [] {
        QStringList list = {QStringLiteral("Food energy (kcal)"),
                            QStringLiteral("Protein(g)"),
                            QStringLiteral("Total lipid (g)"),
                            QStringLiteral("Carbohydrate(g)"),
                            QStringLiteral("Total dietary fiber (g)"),
                            QStringLiteral("Alcohol(g)"),
                            QStringLiteral("Sugar(g)"),
                            QStringLiteral("Ash(g)"),
                            QStringLiteral("Water(gm)"),
                            QStringLiteral("Calcium(mg)"),
                            QStringLiteral("Iron(mg)"),
                            QStringLiteral("Magnesium(mg)"),
                            QStringLiteral("Phosphorus(mg)"),
                            QStringLiteral("Potassium(mg)"),
                            QStringLiteral("Sodium(mg)"),
                            QStringLiteral("Zinc(mg)"),
                            QStringLiteral("Copper(mg)"),
                            QStringLiteral("Manganese(mg)"),
                            QStringLiteral("Selenium(mcg)"),
                            QStringLiteral("Vitamin C (mg)"),
                            QStringLiteral("Thiamin(mg)"),
                            QStringLiteral("Riboflavin(mg)"),
                            QStringLiteral("Niacin(mg)"),
                            QStringLiteral("Pantothenic acid (mg)"),
                            QStringLiteral("Vitamin B6 (mg)"),
                            QStringLiteral("Folate(mcg)"),
                            QStringLiteral("Vitamin B12 (mcg)"),
                            QStringLiteral("Vitamin A (IU)"),
                            QStringLiteral("Vitamin E (mg)"),
                            QStringLiteral("Vitamin D (mg)"),
                            QStringLiteral("Saturated fatty acid (g)"),
                            QStringLiteral("Monounsaturated fatty acids (g)"),
                            QStringLiteral("Polyunsaturated fatty acids (g)"),
                            QStringLiteral("Cholesterol(mg)")};
        for (int k = 1; k <= UserNutrientCount; ++k)
            list << QStringLiteral("User defined %1").arg(k);
        return list;
    }();
    return names;
}

// --- Options ------------------------------------------------------------------------------

QString CsvKindNoun(CsvKind kind) {
    switch (kind) {
    case CsvKind::Foods:
        return CsvText(QT_TRANSLATE_NOOP("CsvFields", "foods"));
    case CsvKind::Menus:
        return CsvText(QT_TRANSLATE_NOOP("CsvFields", "menus"));
    case CsvKind::Recipes:
        return CsvText(QT_TRANSLATE_NOOP("CsvFields", "recipes"));
    case CsvKind::Exercises:
        return CsvText(QT_TRANSLATE_NOOP("CsvFields", "exercises"));
    }
    return CsvText("foods");
}

QStringList ExportOptionTexts(CsvKind kind) {
    const QString noun = CsvKindNoun(kind);
    return {CsvText(QT_TRANSLATE_NOOP("CsvFields", "Export all %1")).arg(noun),
            CsvText(QT_TRANSLATE_NOOP("CsvFields", "Export current category")),
            CsvText(QT_TRANSLATE_NOOP("CsvFields", "Export selected %1")).arg(noun)};
}

QStringList ImportOptionTexts(CsvKind kind) {
    const QString noun = CsvKindNoun(kind);
    return {CsvText(QT_TRANSLATE_NOOP("CsvFields", "Overwrite existing %1")).arg(noun),
            CsvText(QT_TRANSLATE_NOOP("CsvFields", "Skip existing %1")).arg(noun),
            CsvText(QT_TRANSLATE_NOOP("CsvFields", "Do not check"))};
}

QString WithDefaultExtension(const QString& path, const char* extension) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QString::fromLatin1(extension);
}

// --- Progress -----------------------------------------------------------------------------

void CsvSay(ICsvProgress* progress, const QString& text) {
    if (progress)
        progress->Hide();
    Prompt().Message(text);
    if (progress)
        progress->Show();
}

QString CsvText(const char* text) {
    return QCoreApplication::translate("CsvFields", text);
}

void CsvSay(ICsvProgress* progress, const char* format, std::initializer_list<QString> args) {
    CsvSay(progress, FormatMessage(CsvText(format), args));
}

// --- Files --------------------------------------------------------------------------------

bool OpenCsvForImport(CTextFile& file, const QString& path, qint64* size) {
    const QFileInfo info(path);
    if (!info.isFile() || !file.Open(path, CTextFile::Mode::Read)) {
        Prompt().Message(CsvText(CsvMsg::CannotOpenFile));
        return false;
    }
    if (size)
        *size = info.size();
    return true;
}

bool CCsvExportFile::Open(const QString& path) {
    m_failed = false;
    if (!m_file.Open(path, CTextFile::Mode::Write)) {
        Prompt().Message(QString::fromLatin1(CsvMsg::CannotCreateFile));
        return false;
    }
    return true;
}

void CCsvExportFile::Line(const QString& text) {
    if (!m_failed && !m_file.WriteConverted(text))
        m_failed = true;
}

bool CCsvExportFile::Close(ICsvProgress* progress) {
    if (!m_file.Close())
        m_failed = true;
    if (m_failed)
        CsvSay(progress, CsvText(CsvMsg::CannotWriteFile));
    return !m_failed;
}

// --- Importing ----------------------------------------------------------------------------

CImportBatch::CImportBatch(CDietDb& db) : m_db(db) {
    m_open = m_db.BeginBatch();
    m_sinceCommit.start();
}

CImportBatch::~CImportBatch() {
    if (m_open)
        m_db.CommitBatch();
}

void CImportBatch::Wrote(bool imported, bool replaced) {
    ++m_pending;
    if (imported)
        ++m_pendingImported;
    if (replaced)
        ++m_pendingReplaced;
}

bool CImportBatch::Due() const {
    return m_pending >= BatchRecords ||
           (m_pending > 0 && m_sinceCommit.elapsed() >= BatchMilliseconds);
}

bool CImportBatch::Commit(ICsvProgress* progress) {
    if (m_failed)
        return false;
    const bool ok = !m_open || m_db.CommitBatch();
    if (ok) {
        m_imported += m_pendingImported;
        m_replaced += m_pendingReplaced;
    } else {
        m_failed = true;
        CsvSay(progress, m_db.ErrorMessage(CsvMsg::CannotCommit));
    }
    m_pending = 0;
    m_pendingImported = 0;
    m_pendingReplaced = 0;
    m_open = ok && m_db.BeginBatch();
    m_sinceCommit.restart();
    return ok;
}

CImportCategories::CImportCategories(CDietDb& db, CategoryKind kind, const QString& csvPath)
    : m_db(db), m_kind(kind),
      m_folder(QFileInfo(QFileInfo(csvPath).absolutePath()).canonicalFilePath()) {}

qint32 CImportCategories::IdOf(const QString& name) {
    const auto known = m_ids.constFind(name);
    if (known != m_ids.constEnd())
        return *known;
    CCategoriesStore& store = m_db.Categories();
    const int pos = store.PositionByName(m_kind, name);
    qint32 id = pos >= 0 ? store.IdAt(pos) : -1;
    if (pos < 0) {
        CCategoryRecord record;
        record.SetName(name);
        record.SetLargeImage(BitmapWithinLimit(ImagePath(name, "_L.bmp")));
        record.SetSmallImage(BitmapWithinLimit(ImagePath(name, "_S.bmp")));
        if (store.AddOrUpdateCategory(m_kind, record))
            id = record.GetId();
    }
    if (id >= 0)
        m_ids.insert(name, id);
    return id;
}

QString CImportCategories::ImagePath(const QString& name, const char* suffix) const {
    if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/')) ||
        name.contains(QStringLiteral("..")))
        return QString();
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QString();
    if (m_folder.isEmpty())
        return QString();
    // A link beside the file may point anywhere; only what really lies in the folder (or
    // below it) is read, and it is read under its resolved name.
    const QString resolved =
        QFileInfo(QDir(m_folder).filePath(name + QString::fromLatin1(suffix))).canonicalFilePath();
    const QString inside =
        m_folder.endsWith(QLatin1Char('/')) ? m_folder : m_folder + QLatin1Char('/');
    if (resolved.isEmpty() || !resolved.startsWith(inside))
        return QString();
    return resolved;
}

QByteArray CImportCategories::BitmapWithinLimit(const QString& path) {
    QByteArray bitmap = ReadBitmap(path);
    if (bitmap.isEmpty())
        return bitmap;
    if (m_imageBytes + bitmap.size() > CsvMaxImageBytes) {
        m_overLimit = true;
        return {};
    }
    m_imageBytes += bitmap.size();
    return bitmap;
}

bool CImportCategories::TakeImagesOverLimit() {
    if (!m_overLimit || m_overLimitSaid)
        return false;
    m_overLimitSaid = true;
    return true;
}

QByteArray CImportCategories::ReadBitmap(const QString& path) {
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    // Only a regular file: a pipe or a device of that name must not block or flood us.
    if (!info.isFile() || info.size() > MaxBitmapBytes)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(MaxBitmapBytes + 1);
    if (bytes.size() <= BitmapFileHeaderBytes || !bytes.startsWith("BM"))
        return {};
    return bytes.mid(BitmapFileHeaderBytes);
}

CExportCategories::CExportCategories(CDietDb& db, CategoryKind kind) {
    db.Categories().BuildCategoryList(kind, m_list);
}

QString CExportCategories::NameOf(qint32 id, int* index) const {
    const int i = m_list.IndexOfId(id);
    if (index)
        *index = i;
    return i >= 0 ? m_list.NameAt(i) : QString();
}

QString ImportReport(const char* noun, int option, int imported, int existing) {
    const QString kind = CsvText(noun);
    QString text =
        CsvText(QT_TRANSLATE_NOOP("CsvFields", "Imported %1 %2.")).arg(imported).arg(kind);
    if (option == ImportOverwrite && existing > 0)
        text += CsvText(QT_TRANSLATE_NOOP("CsvFields", " Replaced %1 existing %2."))
                    .arg(existing)
                    .arg(kind);
    else if (option == ImportSkip && existing > 0)
        text += CsvText(QT_TRANSLATE_NOOP("CsvFields", " Skipped %1 existing %2."))
                    .arg(existing)
                    .arg(kind);
    return text;
}

std::vector<int> CsvExportPositions(int option, const CDatabase& records,
                                    const std::vector<int>& listed,
                                    const std::vector<int>& selected) {
    if (option == ExportCurrentCategory)
        return listed;
    if (option == ExportSelected)
        return selected;
    // Reading the index back to the first record finds out a stored count that the rows
    // do not bear out (the index is then read whole, and counts what is there).
    records.KeyAt(0);
    std::vector<int> all(size_t(qMax(0, records.RecordCount())));
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = int(i);
    return all;
}
