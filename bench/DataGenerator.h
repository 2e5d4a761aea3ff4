#pragma once
// The benchmarks' data: a volume as a long-time user's would be. A food database of 8,800
// foods in 25 categories (or that many times `foodCopies`: the same foods copied into more
// categories of 880, for the figures that grow with the food database) (names shared by several
// types, weighted and single servings, all 54 nutrients), 300 menus and 300 recipes of those foods
// (a tenth of the menus with 20 members; some recipes use other recipes as ingredients), a small
// exercise library, and one profile whose diet, weight and exercise logs cover a number of years up
// to a fixed last day. Everything comes from one fixed seed, so every run of every machine measures
// the same records.

#include <QDate>
#include <QString>

struct BenchDataOptions {
    int years = 20;
    // 1: the 8,800 foods in 25 categories. N > 1: N - 1 more copies of them after those,
    // in categories of 880 foods ("Copied foods 001", ...); the logs, menus and recipes are
    // the same records whatever the count.
    int foodCopies = 1;
    // The logs end on this day and start `years` years earlier.
    QDate lastDay{2024, 12, 31};
    quint32 seed = 0x4B6C7644u;
    QString profileName = QStringLiteral("Bench");
};

// What a generated volume holds.
struct BenchDataCounts {
    int foodCategories = 0;
    int foods = 0;
    int exlibRecords = 0;
    int menus = 0;
    int menuMembers = 0;
    int recipes = 0;
    int recipeIngredients = 0;
    int dietEntries = 0;
    int weightEntries = 0;
    int exerciseEntries = 0;
    QDate firstDay;
    QDate lastDay;
};

inline constexpr int BenchFoodCount = 8800;
inline constexpr int BenchFoodCategoryCount = 25;
inline constexpr int BenchDietEntriesPerDay = 10;
inline constexpr int BenchMenuCategoryCount = 6;
inline constexpr int BenchMenuCount = 300;
inline constexpr int BenchRecipeCategoryCount = 6;
inline constexpr int BenchRecipeCount = 300;
// Every tenth menu has this many members.
inline constexpr int BenchLargeMenuMembers = 20;
// Changes whenever the generator writes other records, so that a kept data folder of an
// older generator (or of another volume format) is not taken for the current one.
inline constexpr int BenchDataVersion = 3;

// The folder below `root` that the benchmarks keep the volume of `options` in
// ("years-4-foods-35200"; "years-20" for the 8,800 foods).
QString BenchDataFolder(const QString& root, const BenchDataOptions& options);

// The volume file inside a data folder.
QString BenchVolumeFile(const QString& folder);

// Writes a new volume into `folder` (which must not hold one yet). False, with a reason in
// `error`, when any write failed.
bool GenerateBenchVolume(const QString& folder, const BenchDataOptions& options,
                         BenchDataCounts* counts = nullptr, QString* error = nullptr);

// A data folder that a later run may reuse: `folder` is given a volume for `options`
// unless it already holds a complete one written by this generator version with the same
// options (a marker file beside the volume says so, and is written only once the volume is
// closed). False when generating failed.
bool EnsureBenchVolume(const QString& folder, const BenchDataOptions& options,
                       BenchDataCounts* counts = nullptr, QString* error = nullptr);
