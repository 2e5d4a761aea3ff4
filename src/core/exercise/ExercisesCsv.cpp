#include "core/exercise/ExercisesCsv.h"

#include "core/db/DietDb.h"
#include "core/exercise/ExlibRecord.h"
#include "core/exercise/ExlibStore.h"

namespace {

// Energies are read from fields of 1 to this many characters, else they are 0.
constexpr int MaxNumberChars = 19;

double ReadEnergy(const QString& field) {
    return CsvLengthIn(field, MaxNumberChars) ? CsvReadNumber(field) : 0.0;
}

class CExercisesImporter : public CCsvImporter {
public:
    CExercisesImporter(CDietDb& db, const QString& path, int option, ICsvProgress* progress)
        : CCsvImporter(db,
                       {ExercisesCsv::Marker, QT_TRANSLATE_NOOP("CsvFields", "exercises"),
                        CategoryKind::Exercises, true},
                       path, option, progress) {}

private:
    CsvLineOutcome ImportLine(const QString& text, int n) override;
    CsvLineOutcome CannotAdd(int n) { return Stop(ExercisesCsv::CannotAdd, n); }

    CExlibRecord m_exercise;
};

CsvLineOutcome CExercisesImporter::ImportLine(const QString& text, int n) {
    CExlibRecord& exercise = m_exercise;
    exercise.Clear();
    CCsvFieldReader reader(text);
    QString fields[ExercisesCsv::FieldCount];
    int count = 0;
    while (count < ExercisesCsv::FieldCount && reader.Next(fields[count]))
        ++count;

    if (count == 0)
        return CsvLineOutcome::Skipped;
    if (fields[0].contains(QLatin1String(ExercisesCsv::EndMarker)))
        return CsvLineOutcome::End;
    if (fields[0].contains(QLatin1String("NDB_No")))
        return CsvLineOutcome::Skipped;
    // Fewer than two fields, or no category: nothing to say.
    if (count < 2 || fields[1].isEmpty())
        return CsvLineOutcome::Skipped;
    const qint32 categoryId = m_categories.IdOf(CsvCut(fields[1]));
    if (categoryId < 0)
        return CannotAdd(n);
    exercise.SetCategoryId(categoryId);
    // A missing name or type is an empty one: an exercise is known by its name and type, so
    // one without them is refused like one with empty fields.
    if (fields[2].isEmpty())
        return Reject(ExercisesCsv::InvalidName, n);
    exercise.SetName(CsvCut(fields[2]));
    if (fields[3].isEmpty())
        return Reject(ExercisesCsv::InvalidType, n);
    exercise.SetType(CsvCut(fields[3]));
    exercise.SetMet(ReadEnergy(fields[4]));
    exercise.SetEnergyPerMinute(ReadEnergy(fields[5]));
    if (!CsvNumberWithin(exercise.GetMet(), CsvMaxEnergyValue) ||
        !CsvNumberWithin(exercise.GetEnergyPerMinute(), CsvMaxEnergyValue))
        return Reject(CsvMsg::NumberOutOfRange, n);

    CExlibStore& library = m_db.Exlib();
    int pos = -1;
    if (m_option != ImportDoNotCheck) {
        pos = library.FindExlibRecord(categoryId, exercise.GetName(), exercise.GetType());
        if (pos >= 0 && m_option == ImportSkip) {
            SkippedExisting();
            return CsvLineOutcome::Skipped;
        }
    }
    if (!library.WriteExlibRecord(pos, exercise))
        return CannotAdd(n);
    m_batch.Wrote(true, pos >= 0);
    return CsvLineOutcome::Written;
}

} // namespace

QString ExercisesCsvHeader() {
    return QStringLiteral(
        "NDB_No,Category,Exercise name,Exercise type,Energy (MET),Energy (kcal/min)");
}

QString ExerciseCsvLine(const CExlibRecord& exercise, int running, const QString& category) {
    return CsvRunningNumber(running) + CsvText(category) + CsvText(exercise.GetName()) +
           CsvText(exercise.GetType()) + CsvNumber(exercise.GetMet()) +
           CsvNumber(exercise.GetEnergyPerMinute());
}

std::vector<int> ExercisesToExport(CDietDb& db, int option, const std::vector<int>& listed,
                                   const std::vector<int>& selected) {
    return CsvExportPositions(option, db.Db(DbId::Exlib), listed, selected);
}

int ExportExercises(CDietDb& db, const std::vector<int>& positions, const QString& path,
                    ICsvProgress* progress) {
    CExlibRecord exercise;
    auto write = [&](const CExportCategories& categories, int position, int running,
                     CCsvExportFile& out) {
        if (!db.Exlib().ReadExlibRecord(position, exercise))
            return false;
        int index = -1;
        QString category = categories.NameOf(exercise.GetCategoryId(), &index);
        if (index < 0)
            category = QString::fromLatin1(ExercisesCsv::Undefined);
        out.Line(ExerciseCsvLine(exercise, running, category));
        return true;
    };
    return ExportCsv(db,
                     {ExercisesCsv::Marker, ExercisesCsvHeader(), ExercisesCsv::ExportingText,
                      ExercisesCsv::Exported, CategoryKind::Exercises},
                     positions, path, progress, write);
}

CsvImportResult ImportExercises(CDietDb& db, const QString& path, int option,
                                ICsvProgress* progress) {
    CTextFile file;
    if (!StartCsvImport(file, path, ExercisesCsv::ImportingText, progress))
        return {};
    CExercisesImporter importer(db, path, option, progress);
    return importer.Run(file);
}
