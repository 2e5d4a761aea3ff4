#pragma once
// The exercises file: export of library exercises and import into the exercise library.
//
// A line "<Exercises>", the header "NDB_No,Category,Exercise name,Exercise type,Energy
// (MET),Energy (kcal/min)", one line per exercise of six fields each followed by ",", and a
// line "<End>"; lines end in CR LF. Energies are always kcal per minute and MET.

#include "core/foods/CsvDriver.h"

#include <QString>
#include <vector>

class CDietDb;
class CExlibRecord;

namespace ExercisesCsv {
inline constexpr const char* Marker = "<Exercises>";
inline constexpr const char* EndMarker = CsvEndMarker;
inline constexpr int FieldCount = 6;
inline constexpr const char* NoExercises =
    QT_TRANSLATE_NOOP("CsvFields", "There are no exercises found to export.");
inline constexpr const char* ExportingText =
    QT_TRANSLATE_NOOP("CsvFields", "Exporting exercises...");
inline constexpr const char* ImportingText =
    QT_TRANSLATE_NOOP("CsvFields", "Importing exercises...");
inline constexpr const char* Exported = QT_TRANSLATE_NOOP("CsvFields", "Exported %d exercises.");
inline constexpr const char* InvalidName =
    QT_TRANSLATE_NOOP("CsvFields", "Invalid exercise name in line %d. Skipped.");
inline constexpr const char* InvalidType =
    QT_TRANSLATE_NOOP("CsvFields", "Invalid exercise type in line %d. Skipped.");
inline constexpr const char* CannotAdd =
    QT_TRANSLATE_NOOP("CsvFields", "Cannot add exercise from line %d.");
inline constexpr const char* Undefined = "Undefined";
} // namespace ExercisesCsv

QString ExercisesCsvHeader();
QString ExerciseCsvLine(const CExlibRecord& exercise, int running, const QString& category);

// Option 0 every library exercise in database order, 1 `listed`, 2 `selected`.
std::vector<int> ExercisesToExport(CDietDb& db, int option, const std::vector<int>& listed,
                                   const std::vector<int>& selected);
// As ExportFoods (foods/FoodsCsv.h), for library exercises.
int ExportExercises(CDietDb& db, const std::vector<int>& positions, const QString& path,
                    ICsvProgress* progress);
// As ImportFoods, into the exercise library.
CsvImportResult ImportExercises(CDietDb& db, const QString& path, int option,
                                ICsvProgress* progress);
