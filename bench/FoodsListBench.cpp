// The foods view's list over the largest category of the benchmark food database (880 foods):
// showing the category (load the food list, then the cells of the first screen of rows) and
// scrolling through all of it (every cell of every row, as painting asks for them). Each is
// set against a plain SQL query that fetches the same properties of the same foods. And
// opening the Foods tab: the foods view made on the volume (its tree of the 25 categories,
// with food names shown, and the first category's list), then the same with every category
// expanded, which reads every category's names. And the tab's first open after the volume
// was opened, on the volumes of 8,800, 35,200 and 140,800 foods that bench_table measures,
// set against the typed reference file's categories and first list read on a connection
// just opened (the opening not timed on either side).

#include "BenchSupport.h"
#include "DataGenerator.h"
#include "TypedReference.h"
#include "core/app/KelvraDietDoc.h"
#include "core/app/StartupSettings.h"
#include "core/db/DietDb.h"
#include "core/foods/FoodsSettings.h"
#include "core/foods/FoodsStore.h"
#include "core/foods/NutrientTable.h"
#include "core/profile/ProfileStore.h"
#include "core/storage/VolumePath.h"
#include "gui/foods/FoodsListModel.h"
#include "gui/foods/FoodsMainView.h"
#include "gui/widgets/CategoryTree.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

constexpr qint32 kLargestCategory = 22; // 880 foods
constexpr int kScreenRows = 30;
// Columns of the default nutrient selection a user sees first.
const std::vector<int> kNutrients = {
    NutrientIndex::Energy,       NutrientIndex::Protein,           NutrientIndex::TotalLipid,
    NutrientIndex::Carbohydrate, NutrientIndex::TotalDietaryFiber, NutrientIndex::Sugar,
    NutrientIndex::Calcium};

struct Fixture {
    std::unique_ptr<QTemporaryDir> temporary;
    std::unique_ptr<CKelvraDietDoc> doc;
    CDietDb* db = nullptr; // the document's
    std::unique_ptr<CPlainSql> plain;
    std::unique_ptr<CFoodsListModel> model;
    qint64 foodsOid = 0;
    QString error;
};

Fixture& TheFixture() {
    static Fixture f;
    if (f.db || !f.error.isEmpty())
        return f;
    QString root = qEnvironmentVariable("KELVRA_BENCH_DATA");
    if (root.isEmpty()) {
        f.temporary = std::make_unique<QTemporaryDir>();
        root = f.temporary->path();
    }
    BenchDataOptions options;
    options.years = 1; // the logs do not matter here
    const QString folder = QDir(root).filePath(QStringLiteral("years-1"));
    if (!EnsureBenchVolume(folder, options, nullptr, &f.error))
        return f;
    // The program's document on that volume, its generated profile remembered.
    StartupSettingsStore().setValue(QStringLiteral("UserProfileName"), options.profileName);
    SetVolumePathForTests(BenchVolumeFile(folder));
    f.doc = std::make_unique<CKelvraDietDoc>();
    if (!f.doc->OnOpenDocument() || !f.doc->Db()->Profiles().IsProfileOpen()) {
        f.error = QStringLiteral("cannot open %1").arg(BenchVolumeFile(folder));
        f.doc.reset();
        return f;
    }
    f.db = f.doc->Db();
    f.plain = std::make_unique<CPlainSql>(BenchVolumeFile(folder));
    f.foodsOid = f.plain->DatabaseOid(QStringLiteral("Foods"));
    f.model = std::make_unique<CFoodsListModel>(f.db);
    QStringList headers;
    for (int n : kNutrients)
        headers << DefaultNutrientName(n);
    f.model->SetNutrientColumns(kNutrients, headers);
    f.model->SetFormat(CNumberFormatter(2), EnergyUnitKcal);
    return f;
}

// Reads the cells of rows first..last-1 as the view's painting does.
int ReadCells(CFoodsListModel& model, int first, int last) {
    int cells = 0;
    const int columns = model.columnCount();
    for (int row = first; row < last; ++row)
        for (int column = 0; column < columns; ++column) {
            benchmark::DoNotOptimize(model.data(model.index(row, column)));
            ++cells;
        }
    return cells;
}

// The plain side of a full row: name, type, first serving name and weight and the shown
// nutrients of the category's foods in database order, `limit` property rows at most.
sqlite3_stmt* PlainRows(Fixture& f) {
    return f.plain->Prepare(
        "SELECT p.key, p.value FROM records r, json_each(kelvra_json(r.props)) p "
        "WHERE r.db = ?1 AND r.sort_key = ?2 AND p.key IN (1, 2, 57, 58, 3, 4, 5, 6, 8, 9, 13) "
        "ORDER BY r.sort_key, r.oid, p.key LIMIT ?3");
}

// The plain side of the list itself: every food's name and type.
sqlite3_stmt* PlainNames(Fixture& f) {
    return f.plain->Prepare(
        "SELECT p.key, p.value FROM records r, json_each(kelvra_json(r.props)) p "
        "WHERE r.db = ?1 AND r.sort_key = ?2 AND p.key IN (1, 2) ORDER BY r.sort_key, r.oid, "
        "p.key");
}

int PlainQuery(Fixture& f, sqlite3_stmt* st, int limit) {
    sqlite3_bind_int64(st, 1, f.foodsOid);
    sqlite3_bind_int64(st, 2, kLargestCategory);
    if (limit > 0)
        sqlite3_bind_int(st, 3, limit);
    return f.plain->Drain(st);
}

constexpr int kPropsPerRow = 11;

void ShowCategory(benchmark::State& state) {
    Fixture& f = TheFixture();
    if (!f.db) {
        state.SkipWithError(qPrintable(f.error));
        return;
    }
    sqlite3_stmt* rows = PlainRows(f);
    sqlite3_stmt* names = PlainNames(f);
    auto ours = [&](int) {
        f.db->Foods().LoadFoodList(kLargestCategory);
        f.model->Reset();
        benchmark::DoNotOptimize(ReadCells(*f.model, 0, qMin(kScreenRows, f.model->rowCount())));
    };
    auto plain = [&](int) {
        return PlainQuery(f, names, 0) + PlainQuery(f, rows, kScreenRows * kPropsPerRow);
    };
    CompareWithPlain(state, ours, plain);
    state.counters["foods"] = f.model->rowCount();
    sqlite3_finalize(rows);
    sqlite3_finalize(names);
}

// Scrolling screen by screen from the top to the bottom, each screen painted twice (the
// second time from the row cache).
void ScrollWholeCategory(benchmark::State& state) {
    Fixture& f = TheFixture();
    if (!f.db) {
        state.SkipWithError(qPrintable(f.error));
        return;
    }
    sqlite3_stmt* rows = PlainRows(f);
    f.db->Foods().LoadFoodList(kLargestCategory);
    int reads = 0;
    auto ours = [&](int) {
        f.model->Reset();
        const int count = f.model->rowCount();
        for (int first = 0; first < count; first += kScreenRows) {
            ReadCells(*f.model, first, qMin(count, first + kScreenRows));
            ReadCells(*f.model, first, qMin(count, first + kScreenRows));
        }
        reads = f.model->RecordReads();
    };
    auto plain = [&](int) { return PlainQuery(f, rows, 1 << 20); };
    CompareWithPlain(state, ours, plain);
    state.counters["foods"] = f.model->rowCount();
    state.counters["record_reads"] = reads; // one per row: repainting reads none
    sqlite3_finalize(rows);
}

// The Foods tab opened: the view made, laid out and shown, with the list of the first
// category filled as the view does on its first turn of the event loop. With `expandAll`,
// every category is expanded too, reading all of their names.
void OpenFoodsTab(benchmark::State& state, bool expandAll) {
    Fixture& f = TheFixture();
    if (!f.db) {
        state.SkipWithError(qPrintable(f.error));
        return;
    }
    f.doc->FoodSettings().showFoodNamesInTree = 1;
    int categories = 0;
    int names = 0;
    for (auto _ : state) {
        CFoodsMainView view(f.doc.get(), nullptr);
        view.resize(640, 600);
        view.show();
        view.RefillNow();
        CCategoryTree* tree = view.Tree();
        categories = tree->topLevelItemCount();
        names = 0;
        for (int i = 0; i < categories; ++i) {
            if (expandAll)
                tree->topLevelItem(i)->setExpanded(true);
            names += tree->topLevelItem(i)->childCount();
        }
        benchmark::DoNotOptimize(names);
    }
    state.counters["categories"] = categories;
    state.counters["name_nodes"] = names;
}

// A volume of bench_table's sizes: `copies` times the 8,800 foods, as many years of logs.
struct SizedVolume {
    QString file;
    QString typedFile;
    QString profileName;
    QString error;
};

SizedVolume PrepareSizedVolume(int copies) {
    SizedVolume v;
    QString root = qEnvironmentVariable("KELVRA_BENCH_DATA");
    static QTemporaryDir temporary;
    if (root.isEmpty())
        root = temporary.path();
    BenchDataOptions options;
    options.years = copies;
    options.foodCopies = copies;
    v.profileName = options.profileName;
    const QString folder = BenchDataFolder(root, options);
    if (!EnsureBenchVolume(folder, options, nullptr, &v.error))
        return v;
    v.file = BenchVolumeFile(folder);
    v.typedFile = QDir(folder).filePath(QStringLiteral("typed-reference.db"));
    if (QFileInfo::exists(v.typedFile))
        return v;
    CDietDb db(v.file);
    if (!db.OpenSharedDatabases() ||
        !db.Profiles().OpenProfileDatabases(options.profileName, true) ||
        !WriteTypedReference(db, v.typedFile, &v.error)) {
        if (v.error.isEmpty())
            v.error = QStringLiteral("cannot open %1").arg(v.file);
        v.file.clear();
    }
    return v;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The typed file's categories of foods by name and the first one's list in (name, type)
// order, as the tab shows them, on a connection opened just before (its statements are
// prepared here, as the first open prepares ours).
int TypedFirstOpen(CPlainSql& typed) {
    sqlite3_stmt* categories =
        typed.Prepare("SELECT c1, c2 FROM categories WHERE c0 = 0 ORDER BY c2 COLLATE NOCASE");
    sqlite3_stmt* foods = typed.Prepare("SELECT rowid, c1, c2 FROM foods WHERE c0 = ?1 "
                                        "ORDER BY c1 COLLATE NOCASE, c2 COLLATE NOCASE LIMIT ?2");
    std::vector<std::pair<int, QString>> list;
    while (sqlite3_step(categories) == SQLITE_ROW)
        list.emplace_back(sqlite3_column_int(categories, 0), PlainColumnText(categories, 1));
    std::vector<FoodListEntry> names;
    if (!list.empty()) {
        sqlite3_bind_int(foods, 1, list.front().first);
        sqlite3_bind_int(foods, 2, CFoodsStore::MaxListEntries);
        while (sqlite3_step(foods) == SQLITE_ROW)
            names.push_back({int(sqlite3_column_int64(foods, 0)), list.front().first,
                             PlainColumnText(foods, 1), PlainColumnText(foods, 2)});
    }
    sqlite3_finalize(categories);
    sqlite3_finalize(foods);
    return int(names.size());
}

// The Foods tab opened for the first time after the volume was mounted and its profile
// opened (not timed): the view made, shown and filled, with its first list. Each round opens
// the document anew, so every round is a first open.
void FirstOpenFoodsTab(benchmark::State& state) {
    const SizedVolume v = PrepareSizedVolume(int(state.range(0)));
    if (v.file.isEmpty()) {
        state.SkipWithError(qPrintable(v.error));
        return;
    }
    StartupSettingsStore().setValue(QStringLiteral("UserProfileName"), v.profileName);
    SetVolumePathForTests(v.file);
    double oursSeconds = 0;
    double typedSeconds = 0;
    int rows = 0;
    int foods = 0;
    for (auto _ : state) {
        {
            CKelvraDietDoc doc;
            if (!doc.OnOpenDocument() || !doc.Db()->Profiles().IsProfileOpen()) {
                state.SkipWithError("cannot open the volume");
                break;
            }
            doc.FoodSettings().showFoodNamesInTree = 1;
            foods = doc.Db()->Foods().RecordCount();
            const auto start = std::chrono::steady_clock::now();
            {
                CFoodsMainView view(&doc, nullptr);
                view.resize(640, 600);
                view.show();
                view.RefillNow();
                rows = view.ListModel()->rowCount();
            }
            const double seconds = SecondsSince(start);
            oursSeconds += seconds;
            state.SetIterationTime(seconds);
        }
        CPlainSql typed(v.typedFile);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(TypedFirstOpen(typed));
        typedSeconds += SecondsSince(start);
    }
    SetVolumePathForTests(QString());
    const double n = double(state.iterations());
    state.counters["foods"] = foods;
    state.counters["first_list_rows"] = rows;
    state.counters["ours_us"] = oursSeconds * 1e6 / n;
    state.counters["typed_us"] = typedSeconds * 1e6 / n;
    state.counters["ratio"] = typedSeconds > 0 ? oursSeconds / typedSeconds : 0;
}

} // namespace

// First, while no other document has a volume open.
BENCHMARK(FirstOpenFoodsTab)
    ->ArgName("copies")
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFoodsTab, tree_closed, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFoodsTab, every_category_expanded, true)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowCategory)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollWholeCategory)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheFixture().model.reset();
    TheFixture().plain.reset();
    TheFixture().db = nullptr;
    TheFixture().doc.reset();
    SetVolumePathForTests(QString());
    return 0;
}
