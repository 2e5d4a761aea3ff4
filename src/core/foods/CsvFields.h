#pragma once
// What the four CSV exchanges of the program share (foods, menus, recipes and the exercise
// library): the reading rule for one comma-separated field, the written forms of a field,
// the texts of the export and import options, the progress display seen from the core, the
// transaction batches of an import, the creation of a missing category with the images that
// lie beside the file, and opening the files.
//
// Files are text files of CTextFile: written as UTF-8 with CR LF line ends; read as UTF-8 or
// Windows-1252, at most 4095 bytes a line.

#include "core/base/TextFile.h"
#include "core/foods/CategoriesStore.h"
#include "core/foods/NutrientTable.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

class CDatabase;
class CDietDb;

// --- Reading fields -----------------------------------------------------------------------

// Reads the fields of one line in order. The rest of the line is trimmed of blanks (which
// also removes the line end). If it then starts with a double quote, that quote is dropped
// and the field runs to the next double quote followed by a comma, both consumed. Otherwise,
// or when no such pair follows, the field runs to the next comma, which is consumed; without
// a comma it is the rest of the line. A field is then trimmed and, when at least 2
// characters long, loses a leading and a trailing double quote. An empty rest gives no
// field, so the comma that ends every written line does not start another one.
class CCsvFieldReader {
public:
    explicit CCsvFieldReader(const QString& line) : m_line(line) {}
    // The next field into `field`; false (and `field` empty) when the rest is empty.
    bool Next(QString& field);
    // The number of fields read so far.
    int Count() const { return m_count; }

private:
    QString m_line;
    qsizetype m_pos = 0;
    int m_count = 0;
};

// Blanks as the field rule trims them: ASCII white space and NUL.
QString CsvTrimmed(const QString& text);

// A number field: empty or 20 characters and longer reads 0; otherwise the number at its
// start (as typed numbers are read: "12.5 kg" is 12.5, text that is no number is 0).
double CsvReadNumber(const QString& field);
// A field of 1 to `maxChars` characters.
inline bool CsvLengthIn(const QString& field, int maxChars) {
    return !field.isEmpty() && field.size() <= maxChars;
}
// A text longer than `maxChars` kept as its first `keep` characters and "...".
QString CsvCut(const QString& text, int maxChars = 127, int keep = 124);

// --- Writing fields -----------------------------------------------------------------------

// "\"text\"," (a quote inside the text is written unchanged).
QString CsvText(const QString& text);
// A number by "%9.3f," without the blanks ("12.500,").
QString CsvNumber(double value);
// A running number by "%04d,".
QString CsvRunningNumber(int n);
// A whole number by "%d,".
QString CsvInteger(qint64 n);

// The 54 nutrient column names of every file, in NutrientIndex order. Fixed texts: they do
// not follow the user's names of the user-defined nutrients.
const QStringList& CsvNutrientHeaders();

// --- Options ------------------------------------------------------------------------------

// The kind codes the options dialogs are given.
enum class CsvKind { Foods = 1, Menus = 2, Recipes = 4, Exercises = 8 };
// The plural the dialogs name a kind by: "foods".
QString CsvKindNoun(CsvKind kind);

// The export options: 0 all, 1 the current category, 2 the selected rows.
enum CsvExportOption { ExportAll = 0, ExportCurrentCategory = 1, ExportSelected = 2 };
// The database positions an export option writes: every record of `records`, the view's
// `listed` ones or its `selected` ones. The record count a volume stores is not trusted for
// the size of the list: the database's index is first read to its first record, which
// compares that count with the rows there are.
std::vector<int> CsvExportPositions(int option, const CDatabase& records,
                                    const std::vector<int>& listed,
                                    const std::vector<int>& selected);
// The import options: 0 overwrite existing, 1 skip existing, 2 do not check.
enum CsvImportOption { ImportOverwrite = 0, ImportSkip = 1, ImportDoNotCheck = 2 };

// The three button texts of each dialog for a kind, by result.
QStringList ExportOptionTexts(CsvKind kind);
QStringList ImportOptionTexts(CsvKind kind);

// The file dialogs' filter and the extension a file name gets when it has none.
inline constexpr const char* CsvFileFilter = QT_TRANSLATE_NOOP("CsvFields", "CSV file (*.csv)");
inline constexpr const char* CsvExtension = ".csv";
// The chosen name with `extension` added when it has no extension of its own.
QString WithDefaultExtension(const QString& path, const char* extension);

// --- Progress -----------------------------------------------------------------------------

// The progress display as the exchanges see it. The program shows the progress window; tests
// give one that records and cancels on cue.
class ICsvProgress {
public:
    virtual ~ICsvProgress() = default;
    // Title ("KelvraDiet: Import"), text ("Importing foods...") and the range 0..upper.
    virtual void Start(const QString& title, const QString& text, qint64 upper) = 0;
    virtual void SetPos(qint64 pos) = 0;
    // True once the user pressed " Cancel ".
    virtual bool Cancelled() = 0;
    // Around a message box: hidden before it, shown again after it.
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

// A text of the exchanges (CsvMsg, the kinds' messages) as the user reads it: translated.
QString CsvText(const char* text);

// Shows a message with the progress display hidden meanwhile (`progress` may be null).
void CsvSay(ICsvProgress* progress, const QString& text);
void CsvSay(ICsvProgress* progress, const char* format, std::initializer_list<QString> args);

// The texts shared by all exchanges.
namespace CsvMsg {
inline constexpr const char* CannotCreateFile =
    QT_TRANSLATE_NOOP("CsvFields", "Cannot create file.");
inline constexpr const char* CannotWriteFile = QT_TRANSLATE_NOOP("CsvFields", "Cannot write file.");
inline constexpr const char* CannotOpenFile = QT_TRANSLATE_NOOP("CsvFields", "Cannot open file.");
inline constexpr const char* CannotReadFile = QT_TRANSLATE_NOOP("CsvFields", "Cannot read file.");
inline constexpr const char* ExportCancelled = QT_TRANSLATE_NOOP("CsvFields", "Export cancelled.");
inline constexpr const char* ImportCancelled = QT_TRANSLATE_NOOP("CsvFields", "Import cancelled.");
inline constexpr const char* ImportStopped = QT_TRANSLATE_NOOP("CsvFields", "Import stopped.");
inline constexpr const char* TooManyErrors =
    QT_TRANSLATE_NOOP("CsvFields", "Too many errors. Import stopped.");
inline constexpr const char* CannotCommit =
    QT_TRANSLATE_NOOP("CsvFields", "Cannot save imported records (error# %d).");
inline constexpr const char* LineTooLong =
    QT_TRANSLATE_NOOP("CsvFields", "Line %d is too long. Skipped.");
inline constexpr const char* NumberOutOfRange =
    QT_TRANSLATE_NOOP("CsvFields", "Number out of range in line %d. Skipped.");
inline constexpr const char* ImagesOverLimit = QT_TRANSLATE_NOOP(
    "CsvFields",
    "The category pictures of an import may take at most 64 MB; the rest are not imported.");
inline constexpr const char* InvalidFieldCount =
    QT_TRANSLATE_NOOP("CsvFields", "Invalid number of fields (%d) in line %d. Skipped.");
inline constexpr const char* ExportTitle = QT_TRANSLATE_NOOP("CsvFields", "KelvraDiet: Export");
inline constexpr const char* ImportTitle = QT_TRANSLATE_NOOP("CsvFields", "KelvraDiet: Import");
} // namespace CsvMsg

// An import stops once more errors than this were counted.
inline constexpr int CsvMaxErrors = 10;

// The longest line an import takes, its line end not counted: what a reader (CTextFile)
// returns as one line. A longer line is one error, never read as several.
inline constexpr qsizetype CsvMaxLineBytes = CTextFile::BufferSize - 1;

// The largest number a field of an import may hold, as the dialogs take them: nutrient
// amounts up to a million of their unit, serving weights up to 100 kg, quantities up to
// 100,000 servings, exercise energies up to 10^9. A wilder number would make sums and
// reports infinite. Values read from a file are compared by their size: the files of
// older versions may hold negative amounts, which read back as they were written.
inline constexpr double CsvMaxNutrientValue = MaxTypedNutrientValue;
inline constexpr double CsvMaxServingWeight = 100000.0;
inline constexpr double CsvMaxQuantity = 100000.0;
inline constexpr double CsvMaxEnergyValue = 1e9;
inline bool CsvNumberWithin(double value, double max) {
    return value >= -max && value <= max;
}

// --- Files --------------------------------------------------------------------------------

// Opens an import file: only a regular file that can be opened for reading (a folder, a
// device or a pipe is refused, and nothing blocks). "Cannot open file." on failure. `size`
// receives the file's length in bytes.
bool OpenCsvForImport(CTextFile& file, const QString& path, qint64* size);

// An export file: begun on Open, "Cannot create file." when that fails; a file already at
// the path is replaced on Close, and only when every line was written. Write failures are
// remembered, so that an export that lost lines does not say it succeeded.
class CCsvExportFile {
public:
    bool Open(const QString& path);
    void Line(const QString& text);
    // Closes the file; false (after "Cannot write file.") when any line could not be written.
    bool Close(ICsvProgress* progress);
    bool Failed() const { return m_failed; }

private:
    CTextFile m_file;
    bool m_failed = false;
};

// --- Importing ----------------------------------------------------------------------------

// The writes of an import in transactions of many records each: one commit per batch makes
// an import of thousands of records quick, and a kill or a power cut at any moment leaves
// every committed record whole and the volume as the last commit left it. The importer calls
// Due() at a point where the database is consistent (between foods, or before a menu or
// recipe line, so that a menu or recipe with its rows is committed as one) and Commit()
// then, before every message box (what the user is told about is on disk) and at the end.
class CImportBatch {
public:
    explicit CImportBatch(CDietDb& db);
    ~CImportBatch(); // commits what is pending
    CImportBatch(const CImportBatch&) = delete;
    CImportBatch& operator=(const CImportBatch&) = delete;

    // A record was written in the current batch: an imported one (a food, a menu or recipe
    // row) and, of those, one written over an existing record; member and ingredient rows
    // count as neither.
    void Wrote(bool imported, bool replaced = false);
    // Time for a commit: enough records or enough time since the last one.
    bool Due() const;
    // Commits the pending writes and starts the next batch. False when the commit failed:
    // the pending writes are then lost as a whole (the storage object's lists forget them,
    // and so do the counters here), after "Cannot save imported records (error# %d)." with
    // its cause. No batch follows a failed one (a full disk stays full): later commits
    // return false without a word, and the writes of the import must end.
    bool Commit(ICsvProgress* progress);
    bool Failed() const { return m_failed; }
    // Imported and replaced records, committed or pending.
    int Imported() const { return m_imported + m_pendingImported; }
    int Replaced() const { return m_replaced + m_pendingReplaced; }

private:
    CDietDb& m_db;
    bool m_open = false;
    bool m_failed = false;
    int m_pending = 0;
    int m_imported = 0;
    int m_replaced = 0;
    int m_pendingImported = 0;
    int m_pendingReplaced = 0;
    QElapsedTimer m_sinceCommit;
};

// The categories of one kind an import uses: found by exact name, created when missing with
// the images "<name>_L.bmp" and "<name>_S.bmp" from the folder of the imported file (only
// files that start with "BM"; the rest after the 14-byte file header is stored). A name with
// a backslash, a slash, ".." or a control character names no file, and a file that resolves
// (through symbolic links) to a place outside that folder is not read, so a category of the
// file can never make the import read outside its folder. The pictures of one import take
// at most CsvMaxImageBytes; past that, categories are created without them.
inline constexpr qint64 CsvMaxImageBytes = 64 * 1024 * 1024;
class CImportCategories {
public:
    CImportCategories(CDietDb& db, CategoryKind kind, const QString& csvPath);
    // The id of the category of exactly that name, created when missing; -1 when it could not
    // be created (the storage object showed why).
    qint32 IdOf(const QString& name);
    // The file named by a category and a suffix in the import folder, resolved through
    // symbolic links; empty when the name names no file or it resolves outside the folder.
    QString ImagePath(const QString& name, const char* suffix) const;
    // The bitmap of a file without its 14-byte header; empty when there is no such regular
    // file, it does not start with "BM" or it is larger than any picture of a category.
    static QByteArray ReadBitmap(const QString& path);
    // True once, after a picture was left out for the limit of the import: the importer
    // then says so (CsvMsg::ImagesOverLimit).
    bool TakeImagesOverLimit();

private:
    QByteArray BitmapWithinLimit(const QString& path);

    CDietDb& m_db;
    CategoryKind m_kind;
    QString m_folder; // the import folder, resolved
    QHash<QString, qint32> m_ids;
    qint64 m_imageBytes = 0;
    bool m_overLimit = false;
    bool m_overLimitSaid = false;
};

// The names of the categories of one kind by id, for the exporters.
class CExportCategories {
public:
    CExportCategories(CDietDb& db, CategoryKind kind);
    // The name, or empty when there is no category of that id (`index` then gets -1).
    QString NameOf(qint32 id, int* index = nullptr) const;

private:
    CategoryList m_list;
};

// The counters an import ends with.
struct CsvImportResult {
    bool opened = false; // false when the file could not be opened
    int imported = 0;    // records written (menus and recipes: their own rows only)
    int existing = 0;    // found duplicates (replaced or skipped)
    int errors = 0;
    int linesRead = 0;
    bool cancelled = false;
    bool stopped = false;
};

// The final message of an import: "Imported %d <kind>s." or, with the existing count,
// "... Replaced %d existing <kind>s." (option 0) or "... Skipped %d existing <kind>s."
// (option 1). `noun` is the plural ("foods").
QString ImportReport(const char* noun, int option, int imported, int existing);
