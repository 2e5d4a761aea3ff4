#pragma once
// The foods file: export of chosen foods and import into the food database.
//
// The file holds a line "<Foods>", a header line of 78 column names, one line per food of
// 78 fields each followed by "," (number, category, name, type, the 54 nutrient values, and
// ten pairs of serving name and weight), and a line "<End>"; lines end in CR LF.
//
// Import option 0 writes a food over an existing one of the same category, name and type,
// option 1 skips such a line, option 2 writes every line as a new food. The writes go in
// transaction batches (CImportBatch): a kill keeps every committed food whole, a cancel or a
// stop keeps every food imported before it.

#include "core/foods/CsvDriver.h"
#include "core/foods/FoodRecord.h"

#include <QString>
#include <memory>
#include <vector>

class CDietDb;

namespace FoodsCsv {
inline constexpr const char* Marker = "<Foods>";
inline constexpr const char* EndMarker = CsvEndMarker;
inline constexpr int FieldCount = 78;
// A line needs the fields up to the first serving's name.
inline constexpr int MinFieldCount = 59;
inline constexpr const char* NoFoods =
    QT_TRANSLATE_NOOP("CsvFields", "There are no foods found to export.");
inline constexpr const char* ExportingText = QT_TRANSLATE_NOOP("CsvFields", "Exporting foods...");
inline constexpr const char* ImportingText = QT_TRANSLATE_NOOP("CsvFields", "Importing foods...");
inline constexpr const char* Exported = QT_TRANSLATE_NOOP("CsvFields", "Exported %d foods.");
inline constexpr const char* InvalidName =
    QT_TRANSLATE_NOOP("CsvFields", "Invalid food name in line %d. Skipped.");
inline constexpr const char* InvalidType =
    QT_TRANSLATE_NOOP("CsvFields", "Invalid food type in line %d. Skipped.");
inline constexpr const char* CannotAdd =
    QT_TRANSLATE_NOOP("CsvFields", "Cannot add food from line %d.");
inline constexpr const char* DefaultServingName = "one serving";
} // namespace FoodsCsv

// The header line (no comma after the last name).
QString FoodsCsvHeader();
// The line of one food; `running` is its number in the file, `category` its category name.
QString FoodCsvLine(const CFoodRecord& food, int running, const QString& category);
// The category text of a food whose category is missing: "Undefined (UID=%d, IDX=%d)".
QString UndefinedFoodCategory(qint32 id, int index);

// The food positions an export option names: option 0 every food in database order,
// option 1 `listed` (the foods the list shows), option 2 `selected` (the selected rows'
// foods, in row order).
std::vector<int> FoodsToExport(CDietDb& db, int option, const std::vector<int>& listed,
                               const std::vector<int>& selected);

// Writes the foods at `positions` to `path` with the progress display, then "Exported %d
// foods." ("Export cancelled." first when cancelled). The number written, or -1 when the
// file could not be created or written ("Cannot create file.", "Cannot write file.").
int ExportFoods(CDietDb& db, const std::vector<int>& positions, const QString& path,
                ICsvProgress* progress);

// Reads `path` into the food database with an import option; shows every message of the
// import and the final report.
CsvImportResult ImportFoods(CDietDb& db, const QString& path, int option, ICsvProgress* progress);

// Writes foods that come from elsewhere than a line of this file (a USDA download) as the
// import writes a line: an existing food of the same category, name and type is found and
// overwritten or skipped by the import option, the writes go in CImportBatch transactions,
// and every message comes after a commit.
class CFoodsImportWriter {
public:
    enum class Outcome { Written, Skipped, Failed };

    CFoodsImportWriter(CDietDb& db, int option, ICsvProgress* progress);
    ~CFoodsImportWriter(); // commits what is pending
    CFoodsImportWriter(const CFoodsImportWriter&) = delete;
    CFoodsImportWriter& operator=(const CFoodsImportWriter&) = delete;

    // Writes `food`, whose category id is set. Failed when the database refused it.
    Outcome Write(const CFoodRecord& food);
    // Commits when a batch is due (call between foods).
    void CommitIfDue();
    // Commits, then shows `text` with the progress display hidden.
    void Say(const QString& text);
    // Foods written, and existing foods replaced or skipped.
    int Imported() const;
    int Existing() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
