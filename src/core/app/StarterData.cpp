#include "core/app/StarterData.h"

#include "core/exercise/ExercisesCsv.h"
#include "core/foods/FoodsCsv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// KELVRA_HELP_FOLDER_FROM_PROGRAM, the install's data folder relative to the program's,
// comes from the install rules (cmake/Install.cmake); the starter files sit below it.

namespace {
const QString kStarterSubfolder = QStringLiteral("starter");

QString& OverrideFolder() {
    static QString folder;
    return folder;
}

QString FileIn(const QString& folder, StarterSet set) {
    const QString path = QDir(folder).filePath(StarterFileName(set));
    return QFileInfo(path).isFile() ? path : QString();
}
} // namespace

QString StarterFileName(StarterSet set) {
    return set == StarterSet::Foods ? QStringLiteral("ifct2017-foods.csv")
                                    : QStringLiteral("exercises.csv");
}

QString FindStarterFile(StarterSet set, const QString& programFolder) {
    const QDir folder(programFolder);
    const QString beside = FileIn(folder.filePath(kStarterSubfolder), set);
    if (!beside.isEmpty())
        return beside;
    return FileIn(
        QDir::cleanPath(folder.filePath(QStringLiteral(KELVRA_HELP_FOLDER_FROM_PROGRAM "/")) +
                        kStarterSubfolder),
        set);
}

QString StarterFilePath(StarterSet set) {
    if (!OverrideFolder().isEmpty()) {
        const QString path = FileIn(OverrideFolder(), set);
        if (!path.isEmpty())
            return path;
    }
    return FindStarterFile(set, QCoreApplication::applicationDirPath());
}

void SetStarterFolder(const QString& folder) {
    OverrideFolder() = folder;
}

QString StarterOfferText(StarterSet set) {
    if (set == StarterSet::Foods)
        return QCoreApplication::translate("StarterData",
                                           "Load the starter foods (%1 foods from IFCT 2017)?")
            .arg(StarterFoodCount);
    return QStringLiteral("Load the starter exercise library (%1 activities with their MET "
                          "values from the Compendium of Physical Activities)?")
        .arg(StarterExerciseCount);
}

CsvImportResult LoadStarterData(CDietDb& db, StarterSet set, const QString& path,
                                ICsvProgress* progress) {
    if (set == StarterSet::Foods)
        return ImportFoods(db, path, ImportSkip, progress);
    return ImportExercises(db, path, ImportSkip, progress);
}
