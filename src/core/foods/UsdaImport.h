#pragma once
// Import of a USDA FoodData Central download in its CSV release (SR Legacy, Foundation Foods
// or the Survey foods, FNDDS): the unpacked folder, any of its files, or the zip itself.
//
// The download is a set of tables linked by ids: food.csv (fdc_id, data_type, description,
// food_category_id), nutrient.csv (id, name, unit_name, nutrient_nbr), food_nutrient.csv
// (fdc_id, nutrient_id, amount: one row per food and nutrient, per 100 g), food_category.csv
// (id, description), food_portion.csv (fdc_id, seq_num, amount, measure_unit_id,
// portion_description, modifier, gram_weight) and measure_unit.csv (id, name); the Survey
// foods name their categories in wweia_food_category.csv. Columns are found by their header
// names, so added or reordered columns of a later release do not matter.
//
// Every food of data type sr_legacy_food, foundation_food or survey_fndds_food becomes a food
// of the program: its category is the USDA category, its name the description, its type
// "USDA SR Legacy", "USDA Foundation" or "USDA FNDDS"; its servings are "100 g" and then the
// first nine portions in USDA's order. The other data types of a full download (samples,
// acquisitions) are measurements behind those foods and are left out. The nutrient mapping is
// in docs/usda-import.md.
//
// food_nutrient.csv is read as a stream; what is kept is the amounts of the mapped nutrients
// of each food (a few hundred bytes a food), never the file. The foods are written through
// CFoodsImportWriter: the import options, batches, progress with Cancel and the error limit
// of the CSV import.
//
// A zip is unpacked by the system's `unzip` into a temporary folder, removed afterwards: the
// program carries no unzipper of its own, and the download is itself a plain zip of the
// folder. Only the tables above are unpacked.

#include "core/foods/CsvFields.h"

#include <QString>

class CDietDb;

namespace UsdaMsg {
inline constexpr const char* ImportingText =
    QT_TRANSLATE_NOOP("CsvFields", "Importing USDA foods...");
// What File > Import... of the foods lets the user choose.
inline constexpr const char* FileFilter =
    QT_TRANSLATE_NOOP("CsvFields", "CSV file or USDA FoodData Central download (*.csv *.zip)");
} // namespace UsdaMsg

// The types the imported foods get, by USDA data type.
namespace UsdaType {
inline constexpr const char* SrLegacy = "USDA SR Legacy";
inline constexpr const char* Foundation = "USDA Foundation";
inline constexpr const char* Survey = "USDA FNDDS";
} // namespace UsdaType

// At most this many portions of a food are kept, after the "100 g" serving.
inline constexpr int UsdaMaxPortions = 9;

// True when `path` is a zip file, a folder holding food.csv (itself or one folder down), or a
// file of a download's tables (food.csv, food_nutrient.csv, ...) beside food.csv and
// food_nutrient.csv: what File > Import... reads as a USDA download rather than the
// program's own foods file.
bool IsUsdaDownload(const QString& path);

// The name of a USDA portion as a serving: the portion description when there is one (the
// Survey foods), otherwise the amount, the measure unit (unless "undetermined") and the
// modifier ("1 cup, chopped"), cut to the 63 characters a serving name holds.
QString UsdaPortionName(double amount, const QString& unit, const QString& description,
                        const QString& modifier);

// Imports the download at `path` with an import option; shows every message of the import
// and the final report ("Imported %d foods. ...").
CsvImportResult ImportUsdaFoods(CDietDb& db, const QString& path, int option,
                                ICsvProgress* progress);
