// bench_table: the storage figures in one run, each beside the same work done on a file of
// typed tables holding the same records (TypedReference.h), with the ratio (ours / typed)
// and the growth over the smallest volume (ours / ours there). The volumes are those of the
// data generator at 1, 4 and 16 years of logs with 8,800, 35,200 and 140,800 foods, kept in
// the data folder between runs (BenchDoc.h), and the 20-year volume for its file size.
//
// The rows: a day's diet entries and their totals; the food list of a category of 880
// foods; a year of weights; the Foods tab opened (the view made, shown and filled: its
// tree of categories, whose names are read when one is expanded, and the first category's
// list), against reading the categories and that list from the typed file; opening the
// program's data (mount, shared databases, the profile, today's entries), against opening
// the typed file and reading today from it; the first day of the log right after a fresh
// mount (cold), against a fresh connection to the typed file; the real program started
// offscreen on a copy of the volume until its window is shown and painted
// (KELVRA_EXIT_WHEN_SHOWN), with its peak resident set; the purge of the first years of the
// three logs (ours on a copy of the volume, against one DELETE per log on a copy of the
// typed file, both in WAL mode with durable commits); the import of the foods of a CSV file
// into a new volume, against one transaction of one prepared insert per line into a new
// typed table; and the volume file's
// size. Finding a food is measured by bench_find.
//
// Options: --sizes=1,4,16 (the volumes by their years), --min-time=S (seconds each figure
// is measured for at least, 0.3), --startup-runs=N (timed starts per volume, 5; 0 leaves
// the program out), --bulk-runs=N (timed purges and imports, the median given, 5),
// --no-20-years (leaves that volume out).

#include "BenchDoc.h"
#include "BenchSupport.h"
#include "DataGenerator.h"
#include "TypedReference.h"
#include "core/app/KelvraDietDoc.h"
#include "core/db/DietDb.h"
#include "core/diet/DietEntry.h"
#include "core/diet/DietLog.h"
#include "core/foods/FoodsCsv.h"
#include "core/foods/FoodsSettings.h"
#include "core/foods/FoodsStore.h"
#include "core/profile/ProfileStore.h"
#include "core/reports/Purge.h"
#include "core/storage/FileTime.h"
#include "core/weight/WeightEntry.h"
#include "core/weight/WeightLog.h"
#include "gui/foods/FoodsMainView.h"
#include "gui/widgets/CategoryTree.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <random>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr qint32 kLargestCategory = 22; // 880 foods

struct Options {
    std::vector<int> years{1, 4, 16};
    double minSeconds = 0.3;
    int startupRuns = 5;
    int bulkRuns = 5; // the purges and the import, each timed on fresh files
    bool twentyYears = true;
};

// The volumes: the food database grows with the logs.
int FoodCopiesFor(int years) {
    return years;
}

struct Row {
    QString operation;
    QString volume;
    double ours = 0;
    std::optional<double> typed; // none: no reference
    const char* unit = "us";
};
std::vector<Row> g_rows;

void Add(const QString& operation, const QString& volume, double ours, std::optional<double> typed,
         const char* unit) {
    g_rows.push_back({operation, volume, ours, typed, unit});
}

// The mean time of `run(pick)` in microseconds over at least `minSeconds` and 5 calls, after
// one call that is not counted. The picks are the same pseudo-random numbers on every run
// and for both sides of a figure.
template <class Run> double MeanMicros(Run&& run, double minSeconds) {
    using Clock = std::chrono::steady_clock;
    std::mt19937 rng(42);
    run(int(rng() % 1000003));
    int calls = 0;
    const auto start = Clock::now();
    double elapsed = 0;
    while (calls < 5 || (elapsed < minSeconds && calls < 200000)) {
        run(int(rng() % 1000003));
        ++calls;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return elapsed * 1e6 / calls;
}

void BindDays(sqlite3_stmt* st, const QDate& from, const QDate& to) {
    sqlite3_bind_int64(st, 1, FileTimeFrom(from));
    sqlite3_bind_int64(st, 2, FileTimeFrom(to.addDays(1)));
}

struct Volume {
    BenchDataOptions options;
    BenchDataCounts counts;
    QString folder;
    QString file;
    QString typedFile;
    QString label;
    int days = 0;
    QDate Day(int pick) const { return counts.firstDay.addDays(pick % days); }
};

bool Prepare(Volume& v, QString* error) {
    v.folder = BenchDataFolder(BenchDataRoot(), v.options);
    if (!EnsureBenchVolume(v.folder, v.options, &v.counts, error))
        return false;
    v.file = BenchVolumeFile(v.folder);
    v.typedFile = QDir(v.folder).filePath(QStringLiteral("typed-reference.db"));
    v.days = int(v.counts.firstDay.daysTo(v.counts.lastDay)) + 1;
    const QLocale english(QLocale::English);
    v.label = QStringLiteral("%1 y, %2 foods")
                  .arg(v.options.years)
                  .arg(english.toString(BenchFoodCount * v.options.foodCopies));
    if (QFileInfo::exists(v.typedFile))
        return true;
    CDietDb db(v.file);
    if (!db.OpenSharedDatabases() ||
        !db.Profiles().OpenProfileDatabases(v.options.profileName, true)) {
        *error = QStringLiteral("cannot open %1").arg(v.file);
        return false;
    }
    return WriteTypedReference(db, v.typedFile, error);
}

// The day list and totals: the six fields of each entry and the sums of its 54 amounts.
void DietDay(const Volume& v, CDietDb& db, CPlainSql& typed, double minSeconds) {
    CDietLog& diet = db.DietLog();
    QStringList amounts;
    for (int i = 0; i < NutrientCount; ++i)
        amounts << QStringLiteral("c%1").arg(CDietEntry::NutrientProp(i));
    const QByteArray sql = QStringLiteral("SELECT c0, c1, c2, c3, c4, c5, %1 FROM diet WHERE c0 >= "
                                          "?1 AND c0 < ?2 ORDER BY c0 LIMIT %2")
                               .arg(amounts.join(','))
                               .arg(MaxDietEntriesPerDay)
                               .toUtf8();
    sqlite3_stmt* st = typed.Prepare(sql.constData());
    DietDayList list;
    DayTotals totals{};
    const double reference = MeanMicros(
        [&](int pick) {
            const QDate day = v.Day(pick);
            list.clear();
            totals.fill(0.0);
            BindDays(st, day, day);
            while (sqlite3_step(st) == SQLITE_ROW) {
                DietEntrySummary e;
                e.dateTime = sqlite3_column_int64(st, 0);
                e.meal = sqlite3_column_int(st, 1);
                e.itemKind = sqlite3_column_int(st, 2);
                e.categoryName = PlainColumnText(st, 3);
                e.name = PlainColumnText(st, 4);
                e.type = PlainColumnText(st, 5);
                for (int i = 0; i < NutrientCount; ++i)
                    totals[size_t(i)] += sqlite3_column_double(st, 6 + i);
                list.push_back(std::move(e));
            }
            sqlite3_reset(st);
        },
        minSeconds);
    sqlite3_finalize(st);
    DayTotals ourTotals{};
    const double ours = MeanMicros(
        [&](int pick) {
            benchmark::DoNotOptimize(diet.ReadDietDay(v.Day(pick), AllMeals, &ourTotals));
            benchmark::DoNotOptimize(DayTotal(ourTotals, NutrientIndex::Energy));
        },
        minSeconds);
    Add(QStringLiteral("show a day's diet entries and totals"), v.label, ours, reference, "us");
}

// The foods list of the largest category: name and type of 880 foods, sorted.
void FoodList(const Volume& v, CDietDb& db, CPlainSql& typed, double minSeconds) {
    sqlite3_stmt* st = typed.Prepare("SELECT rowid, c0, c1, c2 FROM foods WHERE c0 = ?1 "
                                     "ORDER BY c1 COLLATE NOCASE, c2 COLLATE NOCASE LIMIT ?2");
    std::vector<FoodListEntry> list;
    const double reference = MeanMicros(
        [&](int) {
            list.clear();
            sqlite3_bind_int(st, 1, kLargestCategory);
            sqlite3_bind_int(st, 2, CFoodsStore::MaxListEntries);
            while (sqlite3_step(st) == SQLITE_ROW)
                list.push_back({int(sqlite3_column_int64(st, 0)), sqlite3_column_int(st, 1),
                                PlainColumnText(st, 2), PlainColumnText(st, 3)});
            sqlite3_reset(st);
        },
        minSeconds);
    sqlite3_finalize(st);
    const double ours = MeanMicros(
        [&](int) { benchmark::DoNotOptimize(db.Foods().LoadFoodList(kLargestCategory)); },
        minSeconds);
    Add(QStringLiteral("list a category of %1 foods").arg(list.size()), v.label, ours, reference,
        "us");
}

// The weight view's list of a year.
void WeightsOfAYear(const Volume& v, CDietDb& db, CPlainSql& typed, double minSeconds) {
    sqlite3_stmt* st = typed.Prepare("SELECT c0, c1 FROM weight WHERE c0 >= ?1 AND c0 < ?2 "
                                     "ORDER BY c0 LIMIT ?3");
    auto period = [&](int pick) {
        const QDate from = v.counts.firstDay.addDays(pick % std::max(1, v.days - 365));
        return std::make_pair(from, from.addYears(1).addDays(-1));
    };
    WeightList list;
    const double reference = MeanMicros(
        [&](int pick) {
            const auto [from, to] = period(pick);
            list.clear();
            BindDays(st, from, to);
            sqlite3_bind_int(st, 3, MaxWeightEntries);
            while (sqlite3_step(st) == SQLITE_ROW) {
                WeightSummary w;
                w.dateTime = sqlite3_column_int64(st, 0);
                w.weight = sqlite3_column_double(st, 1);
                list.push_back(w);
            }
            sqlite3_reset(st);
        },
        minSeconds);
    sqlite3_finalize(st);
    const double ours = MeanMicros(
        [&](int pick) {
            const auto [from, to] = period(pick);
            benchmark::DoNotOptimize(db.WeightLog().ReadWeights(from, to));
        },
        minSeconds);
    Add(QStringLiteral("a year of weights"), v.label, ours, reference, "us");
}

// The Foods tab opened as the frame opens it, food names in the tree; against the typed
// file's categories of foods by name and the first one's list.
void OpenFoodsTab(const Volume& v, CKelvraDietDoc& doc, CPlainSql& typed, double minSeconds) {
    sqlite3_stmt* categories =
        typed.Prepare("SELECT c1, c2 FROM categories WHERE c0 = 0 ORDER BY c2 COLLATE NOCASE");
    sqlite3_stmt* foods = typed.Prepare("SELECT rowid, c1, c2 FROM foods WHERE c0 = ?1 "
                                        "ORDER BY c1 COLLATE NOCASE, c2 COLLATE NOCASE LIMIT ?2");
    const double reference = MeanMicros(
        [&](int) {
            std::vector<std::pair<int, QString>> list;
            while (sqlite3_step(categories) == SQLITE_ROW)
                list.emplace_back(sqlite3_column_int(categories, 0),
                                  PlainColumnText(categories, 1));
            sqlite3_reset(categories);
            if (list.empty())
                return;
            std::vector<FoodListEntry> names;
            sqlite3_bind_int(foods, 1, list.front().first);
            sqlite3_bind_int(foods, 2, CFoodsStore::MaxListEntries);
            while (sqlite3_step(foods) == SQLITE_ROW)
                names.push_back({int(sqlite3_column_int64(foods, 0)), list.front().first,
                                 PlainColumnText(foods, 1), PlainColumnText(foods, 2)});
            sqlite3_reset(foods);
            benchmark::DoNotOptimize(names.data());
        },
        minSeconds);
    sqlite3_finalize(categories);
    sqlite3_finalize(foods);
    doc.FoodSettings().showFoodNamesInTree = 1;
    int shown = 0;
    const double ours = MeanMicros(
        [&](int) {
            CFoodsMainView view(&doc, nullptr);
            view.resize(640, 600);
            view.show();
            view.RefillNow();
            shown = view.Tree()->topLevelItemCount();
        },
        minSeconds);
    Add(QStringLiteral("open the Foods tab (tree closed, first list)"),
        QStringLiteral("%1, %2 categories").arg(v.label).arg(shown), ours, reference, "us");
}

// The median of `runs` timings of `work` in milliseconds; `prepare` runs before each,
// untimed.
double MedianMs(int runs, const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool ExecPlain(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A connection that writes (CPlainSql only reads), in WAL mode with durable commits as the
// volume's own.
class CWritableSql {
public:
    explicit CWritableSql(const QString& path) {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        ExecPlain(m_db, "PRAGMA journal_mode = WAL");
        ExecPlain(m_db, "PRAGMA synchronous = FULL");
    }
    ~CWritableSql() { sqlite3_close(m_db); }
    CWritableSql(const CWritableSql&) = delete;
    CWritableSql& operator=(const CWritableSql&) = delete;
    sqlite3* Handle() const { return m_db; }
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "bench_table: %s\n", sqlite3_errmsg(m_db));
        return st;
    }

private:
    sqlite3* m_db = nullptr;
};

void RemoveWithJournal(const QString& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(file + QLatin1String(suffix));
}

// The first `years` years of the three logs purged, on fresh copies of both files each run.
void PurgeYears(const Volume& v, int years, int runs) {
    if (years > v.options.years)
        return;
    QTemporaryDir dir;
    const QString ours = BenchVolumeFile(dir.path());
    const QString typed = QDir(dir.path()).filePath(QStringLiteral("typed.db"));
    const QDate from = v.counts.firstDay;
    const QDate to = from.addYears(years).addDays(-1);
    auto copyOf = [](const QString& original, const QString& copy) {
        RemoveWithJournal(copy);
        QFile::copy(original, copy);
    };
    const double reference = MedianMs(
        runs, [&] { copyOf(v.typedFile, typed); },
        [&] {
            CWritableSql plain(typed);
            for (const char* table : {"diet", "weight", "exercises"}) {
                const QByteArray sql =
                    QByteArray("DELETE FROM ") + table + " WHERE c0 >= ?1 AND c0 < ?2";
                sqlite3_stmt* st = plain.Prepare(sql.constData());
                BindDays(st, from, to);
                if (sqlite3_step(st) != SQLITE_DONE)
                    std::fprintf(stderr, "bench_table: %s\n", sqlite3_errmsg(plain.Handle()));
                sqlite3_finalize(st);
            }
        });
    std::unique_ptr<CDietDb> db;
    int deleted = 0;
    const double measured = MedianMs(
        runs,
        [&] {
            db.reset();
            copyOf(v.file, ours);
            db = std::make_unique<CDietDb>(ours);
            db->OpenSharedDatabases();
            db->Profiles().OpenProfileDatabases(v.options.profileName, true);
        },
        [&] {
            PurgeOptions purge;
            purge.begin = from;
            purge.end = to;
            purge.diet = purge.weights = purge.exercises = true;
            const PurgeCounts counts = PurgeLogs(*db, purge);
            deleted = counts.diet + counts.weights + counts.exercises;
        });
    db.reset();
    Add(QStringLiteral("purge %1 year%2 of the three logs").arg(years).arg(years > 1 ? "s" : ""),
        QStringLiteral("%1, %2 entries").arg(v.label).arg(deleted), measured, reference, "ms");
}

// The fields of one CSV line (quoted fields with doubled quotes, as the export writes them).
QStringList CsvFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('"') && quoted && i + 1 < line.size() &&
            line[i + 1] == QLatin1Char('"')) {
            field += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char(',') && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

// The foods of the volume exported to CSV, then imported into a new volume (with the check
// for foods already there, the default); against reading the same lines into a new typed
// table of one column per field with its index, in one transaction of one prepared insert.
void ImportFoodsFile(const Volume& v, CDietDb& source, int runs) {
    QTemporaryDir dir;
    const QString csv = QDir(dir.path()).filePath(QStringLiteral("foods.csv"));
    std::vector<int> all(size_t(source.Foods().RecordCount()));
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = int(i);
    ExportFoods(source, all, csv, nullptr);
    const QString typed = QDir(dir.path()).filePath(QStringLiteral("typed.db"));
    const double reference = MedianMs(
        runs, [&] { RemoveWithJournal(typed); },
        [&] {
            QFile file(csv);
            if (!file.open(QIODevice::ReadOnly))
                return;
            const QStringList lines =
                QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
            CWritableSql plain(typed);
            sqlite3* db = plain.Handle();
            const int columns = lines.size() > 1 ? int(CsvFields(lines[1]).size()) : 0;
            QStringList names;
            QStringList marks;
            for (int c = 0; c < columns; ++c) {
                names << QStringLiteral("c%1").arg(c);
                marks << QStringLiteral("?");
            }
            ExecPlain(db, QStringLiteral("CREATE TABLE foods(%1)").arg(names.join(',')).toUtf8());
            ExecPlain(db, "CREATE INDEX foods_by_name ON foods(c1, c2 COLLATE NOCASE)");
            ExecPlain(db, "BEGIN");
            sqlite3_stmt* st = plain.Prepare(
                QStringLiteral("INSERT INTO foods VALUES(%1)").arg(marks.join(',')).toUtf8());
            for (int i = 2; i < lines.size(); ++i) {
                if (lines[i].isEmpty())
                    continue;
                const QStringList fields = CsvFields(lines[i]);
                for (int c = 0; c < columns && c < int(fields.size()); ++c) {
                    const QByteArray utf8 = fields[c].toUtf8();
                    sqlite3_bind_text(st, c + 1, utf8.constData(), int(utf8.size()),
                                      SQLITE_TRANSIENT);
                }
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
            ExecPlain(db, "COMMIT");
        });
    std::unique_ptr<CDietDb> db;
    int imported = 0;
    const QString target = BenchVolumeFile(dir.path());
    const double measured = MedianMs(
        runs,
        [&] {
            db.reset();
            RemoveWithJournal(target);
            db = std::make_unique<CDietDb>(target);
            db->OpenSharedDatabases();
        },
        [&] { imported = ImportFoods(*db, csv, ImportOverwrite, nullptr).imported; });
    db.reset();
    Add(QStringLiteral("import %1 foods from CSV").arg(imported), v.label, measured, reference,
        "ms");
}

// Mount, the shared databases, the profile's and today's day; against opening the typed
// file and reading today from it. Nothing else may hold the volume.
void OpenProgram(const Volume& v, double minSeconds) {
    const QDate today = v.counts.lastDay;
    const double reference = MeanMicros(
        [&](int) {
            CPlainSql plain(v.typedFile);
            sqlite3_stmt* st = plain.Prepare("SELECT * FROM diet WHERE c0 >= ?1 AND c0 < ?2");
            BindDays(st, today, today);
            benchmark::DoNotOptimize(plain.Drain(st));
            sqlite3_finalize(st);
        },
        minSeconds);
    const double ours = MeanMicros(
        [&](int) {
            CDietDb db(v.file);
            benchmark::DoNotOptimize(db.OpenSharedDatabases());
            benchmark::DoNotOptimize(
                db.Profiles().OpenProfileDatabases(v.options.profileName, true));
            benchmark::DoNotOptimize(db.DietLog().ReadDietDay(today, AllMeals));
        },
        minSeconds);
    Add(QStringLiteral("open the program's data (mount, profile, today)"), v.label, ours, reference,
        "us");
}

// The first day of the log read right after the volume is mounted and the profile opened,
// each run on a fresh mount (nothing of the file read yet by this storage object: its
// position index is loaded from the log's end back to that day); against a fresh connection
// to the typed file reading that day. Median of nine runs. Nothing else may hold the volume.
void ColdFirstDay(const Volume& v) {
    const QDate first = v.counts.firstDay;
    constexpr int kRuns = 9;
    std::unique_ptr<CPlainSql> plain;
    const double reference = MedianMs(
        kRuns, [&] { plain = std::make_unique<CPlainSql>(v.typedFile); },
        [&] {
            sqlite3_stmt* st = plain->Prepare("SELECT * FROM diet WHERE c0 >= ?1 AND c0 < ?2");
            BindDays(st, first, first);
            benchmark::DoNotOptimize(plain->Drain(st));
            sqlite3_finalize(st);
        });
    plain.reset();
    std::unique_ptr<CDietDb> db;
    const double ours = MedianMs(
        kRuns,
        [&] {
            db.reset();
            db = std::make_unique<CDietDb>(v.file);
            benchmark::DoNotOptimize(db->OpenSharedDatabases());
            benchmark::DoNotOptimize(
                db->Profiles().OpenProfileDatabases(v.options.profileName, true));
        },
        [&] { benchmark::DoNotOptimize(db->DietLog().ReadDietDay(first, AllMeals)); });
    db.reset();
    Add(QStringLiteral("the log's first day after open (cold)"), v.label, ours * 1000,
        reference * 1000, "us");
}

// Runs `argv` (argv[0] the program's path) with its output into a pipe until it ends: all
// it wrote, the time from the spawn until it wrote the line "shown" (0 when it did not), and
// the peak resident set of the process in bytes. False when it could not be run or ended
// with an error.
bool RunChild(char* const argv[], QByteArray* said, double* secondsToShown, qint64* peakBytes) {
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    *secondsToShown = 0;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        said->append(buffer, n);
        if (*secondsToShown == 0 && said->contains("shown\n"))
            *secondsToShown =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    close(out[0]);
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    *peakBytes = qint64(usage.ru_maxrss) * 1024;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// bench_table --start-program=PATH: starts the program once and prints "measured SECONDS
// BYTES" (the time until its window was shown, its peak resident set). The figures are taken
// in this small process of its own because the system counts a child's peak from the
// memory of the process that starts it: a child of the benchmark, which has the volumes
// open, would be given the benchmark's peak.
int StartProgramMeasured(const char* program) {
    QByteArray said;
    double seconds = 0;
    qint64 bytes = 0;
    char* argv[] = {const_cast<char*>(program), nullptr};
    if (!RunChild(argv, &said, &seconds, &bytes) || seconds == 0)
        return 1;
    std::printf("measured %.6f %lld\n", seconds, static_cast<long long>(bytes));
    return 0;
}

// One start of the program in `folder` (which holds it and a volume) until it says its
// window is shown: that time and its peak resident set. False when it did not say so or
// ended badly.
bool StartProgramOnce(const QString& folder, double* seconds, qint64* peakBytes) {
    const QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray option =
        "--start-program=" + QFile::encodeName(QDir(folder).filePath(QStringLiteral("kelvradiet")));
    char* argv[] = {const_cast<char*>(self.constData()), const_cast<char*>(option.constData()),
                    nullptr};
    QByteArray said;
    double unused = 0;
    qint64 ownPeak = 0;
    if (!RunChild(argv, &said, &unused, &ownPeak))
        return false;
    const QList<QByteArray> parts = said.trimmed().split(' ');
    if (parts.size() != 3 || parts[0] != "measured")
        return false;
    *seconds = parts[1].toDouble();
    *peakBytes = parts[2].toLongLong();
    return *seconds > 0;
}

// The program started `runs` times (after one start that is not counted) on a copy of the
// volume, so that what it writes at its end stays out of the kept one: the median time
// and the largest peak resident set.
void StartProgram(const Volume& v, int runs) {
    QTemporaryDir folder;
    const QString program = QDir(folder.path()).filePath(QStringLiteral("kelvradiet"));
    if (!QFile::copy(QStringLiteral(KELVRA_PROGRAM), program) ||
        !QFile::copy(v.file, BenchVolumeFile(folder.path()))) {
        std::fprintf(stderr, "bench_table: cannot copy the program and %s\n", qPrintable(v.file));
        return;
    }
    qputenv("KELVRA_EXIT_WHEN_SHOWN", "1");
    std::vector<double> times;
    qint64 peak = 0;
    for (int run = 0; run <= runs; ++run) {
        double seconds = 0;
        qint64 bytes = 0;
        if (!StartProgramOnce(folder.path(), &seconds, &bytes)) {
            std::fprintf(stderr, "bench_table: the program did not show its window on %s\n",
                         qPrintable(v.file));
            break;
        }
        if (run > 0) {
            times.push_back(seconds);
            peak = std::max(peak, bytes);
        }
    }
    qunsetenv("KELVRA_EXIT_WHEN_SHOWN");
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    Add(QStringLiteral("start the program until its window is shown"), v.label,
        times[times.size() / 2] * 1e3, std::nullopt, "ms");
    Add(QStringLiteral("the program's peak resident set"), v.label, double(peak) / 1e6,
        std::nullopt, "MB");
}

void FileSizes(const Volume& v, const QString& operation) {
    Add(operation, v.label, double(QFileInfo(v.file).size()) / 1e6,
        double(QFileInfo(v.typedFile).size()) / 1e6, "MB");
}

bool MeasureVolume(Volume& v, const Options& options) {
    QString error;
    if (!Prepare(v, &error)) {
        std::fprintf(stderr, "bench_table: %s\n", qPrintable(error));
        return false;
    }
    std::printf("%s: %s (%d foods in %d categories, %d diet, %d weight entries)\n",
                qPrintable(v.label), qPrintable(v.file), v.counts.foods, v.counts.foodCategories,
                v.counts.dietEntries, v.counts.weightEntries);
    std::fflush(stdout);
    {
        CPlainSql typed(v.typedFile);
        std::unique_ptr<CKelvraDietDoc> doc =
            OpenBenchDocument(v.file, v.options.profileName, &error);
        if (!doc) {
            std::fprintf(stderr, "bench_table: %s\n", qPrintable(error));
            return false;
        }
        DietDay(v, *doc->Db(), typed, options.minSeconds);
        FoodList(v, *doc->Db(), typed, options.minSeconds);
        WeightsOfAYear(v, *doc->Db(), typed, options.minSeconds);
        OpenFoodsTab(v, *doc, typed, options.minSeconds);
        if (v.options.years == options.years.front())
            ImportFoodsFile(v, *doc->Db(), options.bulkRuns);
        CloseBenchDocument(doc);
    }
    PurgeYears(v, 1, options.bulkRuns);
    if (v.options.years >= 16)
        PurgeYears(v, 5, options.bulkRuns);
    OpenProgram(v, options.minSeconds);
    ColdFirstDay(v);
    if (options.startupRuns > 0)
        StartProgram(v, options.startupRuns);
    FileSizes(v, QStringLiteral("volume file"));
    return true;
}

QString Figure(double value, const char* unit) {
    const QLocale english(QLocale::English);
    const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : 2;
    return english.toString(value, 'f', decimals) + QLatin1Char(' ') + QLatin1String(unit);
}

// The rows grouped by operation in the order first measured, each volume's row after the
// other.
void PrintTable() {
    std::vector<QString> operations;
    for (const Row& r : g_rows)
        if (std::find(operations.begin(), operations.end(), r.operation) == operations.end())
            operations.push_back(r.operation);
    std::printf("\n| operation | volume | ours | typed table | ratio | growth |\n"
                "|---|---|---|---|---|---|\n");
    for (const QString& operation : operations) {
        const Row* first = nullptr;
        for (const Row& r : g_rows) {
            if (r.operation != operation)
                continue;
            if (!first)
                first = &r;
            const QString typed = r.typed ? Figure(*r.typed, r.unit) : QStringLiteral("-");
            const QString ratio = r.typed && *r.typed > 0
                                      ? QString::number(r.ours / *r.typed, 'f', 2)
                                      : QStringLiteral("-");
            const QString growth = first->ours > 0 ? QString::number(r.ours / first->ours, 'f', 2)
                                                   : QStringLiteral("-");
            std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(operation),
                        qPrintable(r.volume), qPrintable(Figure(r.ours, r.unit)), qPrintable(typed),
                        qPrintable(ratio), qPrintable(growth));
        }
    }
}

bool ParseOptions(const QStringList& args, Options& options) {
    for (const QString& arg : args) {
        bool ok = true;
        if (arg.startsWith(QLatin1String("--sizes="))) {
            options.years.clear();
            for (const QString& part : arg.mid(8).split(QLatin1Char(','))) {
                const int years = part.toInt(&ok);
                if (!ok || years < 1)
                    return false;
                options.years.push_back(years);
            }
        } else if (arg.startsWith(QLatin1String("--min-time="))) {
            options.minSeconds = arg.mid(11).toDouble(&ok);
        } else if (arg.startsWith(QLatin1String("--startup-runs="))) {
            options.startupRuns = arg.mid(15).toInt(&ok);
            ok = ok && options.startupRuns >= 0;
        } else if (arg.startsWith(QLatin1String("--bulk-runs="))) {
            options.bulkRuns = arg.mid(12).toInt(&ok);
            ok = ok && options.bulkRuns >= 1;
        } else if (arg == QLatin1String("--no-20-years")) {
            options.twentyYears = false;
        } else {
            ok = false;
        }
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strncmp(argv[1], "--start-program=", 16) == 0)
        return StartProgramMeasured(argv[1] + 16);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    CBenchHome home;
    QApplication app(argc, argv);
    Options options;
    if (!ParseOptions(app.arguments().mid(1), options)) {
        std::fprintf(stderr, "usage: bench_table [--sizes=1,4,16] [--min-time=S] "
                             "[--startup-runs=N] [--bulk-runs=N] [--no-20-years]\n");
        return 2;
    }
    bool ok = true;
    for (int years : options.years) {
        Volume v;
        v.options.years = years;
        v.options.foodCopies = FoodCopiesFor(years);
        ok = MeasureVolume(v, options) && ok;
    }
    if (options.twentyYears) {
        Volume v;
        v.options.years = 20;
        QString error;
        if (Prepare(v, &error))
            FileSizes(v, QStringLiteral("volume file for 20 years"));
        else
            ok = false;
    }
    PrintTable();
    return ok ? 0 : 1;
}
