#pragma once
// The file form shared by menus and recipes: a marker line, a header, then for each menu
// (recipe) its own line followed by one line per member (ingredient), and "<End>". Every
// field is followed by ",":
//   0 the menu id / RecipeId (members: their "Parent ID"), 1 the item type word, 2 the
//   category name, 3 the menu or recipe name, 4 the member's name (empty on the menu or
//   recipe line), 5..58 the 54 nutrients, 59 the serving name, 60 "Serving X", and for
//   recipes 61 the instructions (CR and LF written as \r and \n; empty on ingredient lines)
//   and, on a recipe line, 62 how many the recipe serves: written only when it is not 1 (the
//   header then titles it "Serves"), so older files, which lack it, read as serving 1.
//
// One exporter and one importer serve both databases; the differences (words, messages,
// the instructions column) are given by CItemRowsCsvKind. MenusCsv.h and RecipesCsv.h hold
// the entry points.
//
// Where the written rules would damage data, the importer keeps it whole:
// - member (ingredient) lines attach to the menu (recipe) the file's preceding menu
//   (recipe) line wrote, not to an older one of the same name that "Do not check" left;
// - overwriting an existing menu (recipe) replaces its members (ingredients) with the
//   file's instead of adding the file's beside the old ones;
// - the member lines of a menu (recipe) line that was skipped for an error are skipped with
//   it, rather than joined to an older menu of that name;
// - a recipe line is kept within the length a reader takes as one line, cutting overlong
//   instructions (see InstructionsWithin), so that the file reads back;
// - a recipe ingredient that is itself a recipe is written "Recipe," with its name, and read
//   back as such an ingredient (a "Recipe" line with a food name), not as a new recipe.

#include "core/foods/CsvDriver.h"

#include <QString>
#include <vector>

class CDietDb;
class CItemRowRecord;
class CItemRowStore;

struct CItemRowsCsvKind {
    bool recipes = false;
    const char* marker = "<Menus>";
    const char* ownerWord = "Menu"; // the item type word of a menu or recipe line
    const char* nounPlural = QT_TRANSLATE_NOOP("CsvFields", "menus");
    const char* nameHeader = "Menu name";
    const char* noneToExport =
        QT_TRANSLATE_NOOP("CsvFields", "There are no menus found to export.");
    const char* exportingText = QT_TRANSLATE_NOOP("CsvFields", "Exporting menus...");
    const char* importingText = QT_TRANSLATE_NOOP("CsvFields", "Importing menus...");
    const char* exported = QT_TRANSLATE_NOOP("CsvFields", "Exported %d menus.");
    const char* invalidName =
        QT_TRANSLATE_NOOP("CsvFields", "Invalid menu name in line %d. Skipped.");
    const char* ownerNotFound =
        QT_TRANSLATE_NOOP("CsvFields", "Cannot find menu for food in line %d. Skipped.");
    const char* cannotAdd = QT_TRANSLATE_NOOP("CsvFields", "Cannot add menu from line %d.");

    int FieldCount() const { return recipes ? 62 : 61; }
    CItemRowStore& Store(CDietDb& db) const;
    CategoryKind Categories() const {
        return recipes ? CategoryKind::Recipes : CategoryKind::Menus;
    }
};

const CItemRowsCsvKind& MenusCsvKind();
const CItemRowsCsvKind& RecipesCsvKind();

namespace ItemRowsCsv {
inline constexpr const char* EndMarker = CsvEndMarker;
inline constexpr const char* Undefined = "Undefined";
inline constexpr const char* InvalidItemType =
    QT_TRANSLATE_NOOP("CsvFields", "Invalid item type in line %d. Skipped.");
inline constexpr const char* InvalidCategory =
    QT_TRANSLATE_NOOP("CsvFields", "Invalid category in line %d. Skipped.");
inline constexpr const char* InvalidFoodName =
    QT_TRANSLATE_NOOP("CsvFields", "Invalid food type in line %d. Skipped.");
inline constexpr const char* InvalidServingSize =
    QT_TRANSLATE_NOOP("CsvFields", "Invalid serving size in line %d. Skipped.");
inline constexpr const char* InvalidServings =
    QT_TRANSLATE_NOOP("CsvFields", "Invalid number of servings in line %d. Skipped.");
inline constexpr const char* InvalidServes =
    QT_TRANSLATE_NOOP("CsvFields", "Invalid number served in line %d. Skipped.");
// The longest line a reader takes as one (CTextFile), its line end not counted.
inline constexpr qsizetype MaxLineBytes = CTextFile::BufferSize - 1;
// Menu and recipe ids are formed from category ids, which are always below this.
inline constexpr qint32 FirstItemId = 65536;
} // namespace ItemRowsCsv

// `withServes`: the recipes header with the Serves column.
QString ItemRowsCsvHeader(const CItemRowsCsvKind& kind, bool withServes = false);
// The line of a menu or recipe row, and of one of its member rows.
QString OwnerCsvLine(const CItemRowsCsvKind& kind, const CItemRowRecord& row,
                     const QString& category);
QString MemberCsvLine(const CItemRowsCsvKind& kind, const CItemRowRecord& member,
                      const CItemRowRecord& owner, const QString& category);

// Whether a stored row is a menu or recipe (not a member): its item type is the database's
// and its "Parent ID" is a category id.
bool IsOwnerRow(const CItemRowsCsvKind& kind, const CItemRowRecord& row);

// Option 0 every row position of the database (the export writes only the menus or recipes
// among them), 1 `listed`, 2 `selected`.
std::vector<int> ItemRowsToExport(const CItemRowsCsvKind& kind, CDietDb& db, int option,
                                  const std::vector<int>& listed, const std::vector<int>& selected);
int ExportItemRows(const CItemRowsCsvKind& kind, CDietDb& db, const std::vector<int>& positions,
                   const QString& path, ICsvProgress* progress);
CsvImportResult ImportItemRows(const CItemRowsCsvKind& kind, CDietDb& db, const QString& path,
                               int option, ICsvProgress* progress);

// Instructions as the file writes them (CR as \r, LF as \n), cut when needed so that they
// take at most `maxBytes` bytes of UTF-8: whole characters followed by "...". A reader takes
// at most MaxLineBytes of a line; a longer recipe line would come back as two broken lines
// and stop the import of the whole file there.
QString InstructionsWithin(const QString& instructions, qsizetype maxBytes);
// Instructions as the file writes them (CR as \r, LF as \n) and back.
QString EscapeInstructions(const QString& text);
QString UnescapeInstructions(const QString& text);
