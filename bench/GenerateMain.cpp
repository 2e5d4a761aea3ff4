// bench_generate <folder> [--years=N] [--food-copies=N]: writes the benchmarks' volume into a
// folder, to look at with the program or the sqlite3 shell, or to hand to the data benchmarks.

#include "DataGenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    BenchDataOptions options;
    QString folder;
    const QStringList args = app.arguments().mid(1);
    for (const QString& arg : args) {
        if (arg.startsWith(QLatin1String("--years="))) {
            bool ok = false;
            options.years = arg.mid(8).toInt(&ok);
            if (!ok || options.years < 1) {
                std::fprintf(stderr, "bench_generate: --years takes a whole number of years\n");
                return 2;
            }
        } else if (arg.startsWith(QLatin1String("--food-copies="))) {
            bool ok = false;
            options.foodCopies = arg.mid(14).toInt(&ok);
            if (!ok || options.foodCopies < 1) {
                std::fprintf(stderr, "bench_generate: --food-copies takes a whole number\n");
                return 2;
            }
        } else if (folder.isEmpty() && !arg.startsWith(QLatin1Char('-'))) {
            folder = arg;
        } else {
            folder.clear();
            break;
        }
    }
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: bench_generate <folder> [--years=N] [--food-copies=N]\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    BenchDataCounts counts;
    QString error;
    if (!GenerateBenchVolume(folder, options, &counts, &error)) {
        std::fprintf(stderr, "bench_generate: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s: %d foods in %d categories, %d menus of %d members, %d recipes of %d "
                "ingredients, %d library exercises; profile \"%s\" from %s "
                "to %s: %d diet, %d weight and %d exercise entries (%.1f s)\n",
                qPrintable(BenchVolumeFile(folder)), counts.foods, counts.foodCategories,
                counts.menus, counts.menuMembers, counts.recipes, counts.recipeIngredients,
                counts.exlibRecords, qPrintable(options.profileName),
                qPrintable(counts.firstDay.toString(Qt::ISODate)),
                qPrintable(counts.lastDay.toString(Qt::ISODate)), counts.dietEntries,
                counts.weightEntries, counts.exerciseEntries, timer.elapsed() / 1000.0);
    return 0;
}
