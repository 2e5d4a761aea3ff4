// Find food by name terms when nothing matches (the whole database is searched), on the
// generated volumes of 1, 4 and 16 years with their foods copied into more categories as a
// long-time user's grow: 8,800, 35,200 and 140,800 foods. Our search goes through the
// volume's trigram index (ours_us); it is set against the same search without the index,
// the scan it falls back to for short terms (scan_us), and against a file of typed tables
// holding the same foods: a LIKE scan of the foods table (like_us) and an FTS5 trigram
// table of its names and types (fts_us). The ratios are ours / reference.
//
// KELVRA_BENCH_DATA keeps the volumes between runs, as in bench_data.

#include "BenchSupport.h"
#include "DataGenerator.h"
#include "core/db/DietDb.h"
#include "core/diet/QuickFind.h"
#include "core/foods/FoodRecord.h"
#include "core/foods/FoodsStore.h"
#include "core/foods/ItemKind.h"
#include "core/storage/VolumeCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <memory>

namespace {

// No generated food holds it, in its name or its type.
const char* const kNoMatchName = "Xylophone";
const char* const kNoMatchType = "glazed";
// Two letters no generated food name holds.
const char* const kShortNoMatch = "qz";

std::unique_ptr<QTemporaryDir> g_temporary;

QString DataRoot() {
    const QString kept = qEnvironmentVariable("KELVRA_BENCH_DATA");
    if (!kept.isEmpty())
        return kept;
    if (!g_temporary)
        g_temporary = std::make_unique<QTemporaryDir>();
    return g_temporary->path();
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

struct Fixture {
    QString volumeFile;
    QString typedFile;
    int foods = 0;
    std::unique_ptr<CDietDb> db;
    std::unique_ptr<CPlainSql> typed;
    QString error;
};

std::map<int, std::unique_ptr<Fixture>> g_fixtures;

// The generated foods again under `copies` more sets of category ids, in one batch.
bool CopyFoods(CDietDb& db, int copies) {
    CFoodsStore& foods = db.Foods();
    const int count = foods.RecordCount();
    std::vector<CFoodRecord> originals(static_cast<size_t>(count));
    for (int pos = 0; pos < count; ++pos)
        if (!foods.ReadFood(pos, originals[size_t(pos)]))
            return false;
    if (!db.BeginBatch())
        return false;
    for (int k = 1; k <= copies; ++k)
        for (CFoodRecord food : originals) {
            food.SetCategoryId(food.GetCategoryId() + 1000 * k);
            if (!foods.WriteFood(-1, food))
                return false;
        }
    return db.CommitBatch();
}

// The typed file: a table of the foods (one typed column per property) and an FTS5 trigram
// table of their names and types.
bool WriteTypedFile(CDietDb& db, const QString& path) {
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    sqlite3* typed = nullptr;
    if (sqlite3_open(partial.toUtf8().constData(), &typed) != SQLITE_OK)
        return false;
    const std::vector<PropType>& shape = CDietDb::RecordShape(DbId::Foods);
    QStringList columns;
    QStringList marks;
    for (size_t i = 0; i < shape.size(); ++i) {
        columns << QStringLiteral("c%1 %2").arg(i).arg(shape[i] == PropType::R8     ? "REAL"
                                                       : shape[i] == PropType::Text ? "TEXT"
                                                                                    : "INTEGER");
        marks << QStringLiteral("?");
    }
    bool ok = Exec(typed, "BEGIN") && Exec(typed, QStringLiteral("CREATE TABLE foods(%1)")
                                                      .arg(columns.join(QStringLiteral(", ")))
                                                      .toUtf8()
                                                      .constData());
    sqlite3_stmt* st = nullptr;
    ok = ok &&
         sqlite3_prepare_v2(
             typed, QStringLiteral("INSERT INTO foods VALUES(%1)").arg(marks.join(',')).toUtf8(),
             -1, &st, nullptr) == SQLITE_OK;
    CDatabase& foods = db.Db(DbId::Foods);
    CPropertyArray r;
    for (int pos = 0; ok && pos < foods.RecordCount(); ++pos) {
        ok = foods.Read(pos, r) && r.Count() == int(shape.size());
        for (int i = 0; ok && i < r.Count(); ++i) {
            const CProperty& p = r.At(i);
            if (p.type == PropType::R8)
                sqlite3_bind_double(st, i + 1, p.real);
            else if (p.type == PropType::Text)
                sqlite3_bind_text16(st, i + 1, p.text.utf16(), int(p.text.size() * 2),
                                    SQLITE_TRANSIENT);
            else
                sqlite3_bind_int64(st, i + 1, p.integer);
        }
        ok = ok && sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    ok = ok &&
         Exec(typed, "CREATE INDEX foods_by_name ON foods(c0, c1 COLLATE NOCASE, c2 COLLATE "
                     "NOCASE)") &&
         Exec(typed, "CREATE VIRTUAL TABLE foods_text USING fts5(name, type, tokenize = "
                     "'trigram')") &&
         Exec(typed, "INSERT INTO foods_text(rowid, name, type) SELECT rowid, c1, c2 FROM foods") &&
         Exec(typed, "COMMIT");
    sqlite3_close(typed);
    return ok && QFile::rename(partial, path);
}

// The volume of `years` years with its foods copied `years` - 1 times, and the typed file;
// made once per data folder (a marker file says the copy is complete).
bool Prepare(Fixture& f, int years) {
    BenchDataOptions options;
    options.years = years;
    const QString generated = QDir(DataRoot()).filePath(QStringLiteral("years-%1").arg(years));
    if (!EnsureBenchVolume(generated, options, nullptr, &f.error))
        return false;
    const QDir folder(QDir(DataRoot()).filePath(QStringLiteral("find-years-%1").arg(years)));
    const QString ready = folder.filePath(QStringLiteral("ready"));
    f.volumeFile = BenchVolumeFile(folder.path());
    f.typedFile = folder.filePath(QStringLiteral("typed.db"));
    if (!QFileInfo::exists(ready)) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder.path());
        QString cause;
        if (!CopyVolumeChecked(BenchVolumeFile(generated), f.volumeFile, &cause)) {
            f.error = cause;
            return false;
        }
        CDietDb db(f.volumeFile);
        if (!db.OpenSharedDatabases() || !CopyFoods(db, years - 1) ||
            !WriteTypedFile(db, f.typedFile)) {
            f.error = QStringLiteral("cannot copy the foods of %1").arg(f.volumeFile);
            return false;
        }
        db.CloseAll();
        QFile marker(ready);
        if (!marker.open(QIODevice::WriteOnly))
            return false;
    }
    f.db = std::make_unique<CDietDb>(f.volumeFile);
    if (!f.db->OpenSharedDatabases()) {
        f.error = QStringLiteral("cannot open %1").arg(f.volumeFile);
        f.db.reset();
        return false;
    }
    f.typed = std::make_unique<CPlainSql>(f.typedFile);
    f.foods = f.db->Foods().RecordCount();
    return true;
}

Fixture* Open(benchmark::State& state, int years) {
    auto& f = g_fixtures[years];
    if (!f) {
        f = std::make_unique<Fixture>();
        if (!Prepare(*f, years))
            f->db.reset();
    }
    if (!f->db) {
        state.SkipWithError(qPrintable(f->error));
        return nullptr;
    }
    return f.get();
}

// Mean microseconds of `n` calls of `call`.
template <class Call> double MeanMicroseconds(benchmark::IterationCount n, Call&& call) {
    using Clock = std::chrono::steady_clock;
    const auto t = Clock::now();
    for (benchmark::IterationCount k = 0; k < n; ++k)
        call();
    return std::chrono::duration<double, std::micro>(Clock::now() - t).count() / double(n);
}

// Find food with a name and a type term that no food holds.
void FindNoMatch(benchmark::State& state) {
    Fixture* f = Open(state, int(state.range(0)));
    if (!f)
        return;
    CFoodsStore& foods = f->db->Foods();
    const QString name = QString::fromLatin1(kNoMatchName);
    const QString type = QString::fromLatin1(kNoMatchType);
    auto ours = [&] { return foods.FindFood(0, name, type, QString(), QString()); };

    // The typed references: the first food in (category, rowid) order whose name and type
    // hold the terms.
    sqlite3_stmt* like = f->typed->Prepare("SELECT rowid FROM foods WHERE c1 LIKE ?1 AND c2 "
                                           "LIKE ?2 ORDER BY c0, rowid LIMIT 1");
    sqlite3_stmt* fts = f->typed->Prepare(
        "SELECT foods.rowid FROM foods_text CROSS JOIN foods ON foods.rowid = foods_text.rowid "
        "WHERE foods_text MATCH ?1 ORDER BY foods.c0, foods.rowid LIMIT 1");
    if (!like || !fts) {
        state.SkipWithError("the typed file cannot be read");
        return;
    }
    const QByteArray likeName = QByteArray("%") + kNoMatchName + "%";
    const QByteArray likeType = QByteArray("%") + kNoMatchType + "%";
    const QByteArray match =
        QByteArray("name : \"") + kNoMatchName + "\" AND type : \"" + kNoMatchType + "\"";
    auto typedLike = [&] {
        sqlite3_bind_text(like, 1, likeName.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(like, 2, likeType.constData(), -1, SQLITE_STATIC);
        const int rows = f->typed->Drain(like);
        return rows;
    };
    auto typedFts = [&] {
        sqlite3_bind_text(fts, 1, match.constData(), -1, SQLITE_STATIC);
        return f->typed->Drain(fts);
    };
    if (ours() != -1 || typedLike() != 0 || typedFts() != 0) {
        state.SkipWithError("a food holds the terms that should match none");
        return;
    }

    for (auto _ : state)
        benchmark::DoNotOptimize(ours());
    const auto n = state.iterations();
    const double oursUs = MeanMicroseconds(n, ours);
    f->db->Volume().SetTextIndexUsed(false);
    const double scanUs = MeanMicroseconds(std::max<benchmark::IterationCount>(1, n / 50), ours);
    f->db->Volume().SetTextIndexUsed(true);
    const double likeUs = MeanMicroseconds(n, typedLike);
    const double ftsUs = MeanMicroseconds(n, typedFts);
    state.counters["foods"] = f->foods;
    state.counters["ours_us"] = oursUs;
    state.counters["scan_us"] = scanUs;
    state.counters["like_us"] = likeUs;
    state.counters["fts_us"] = ftsUs;
    state.counters["ratio_like"] = likeUs > 0 ? oursUs / likeUs : 0;
    state.counters["ratio_fts"] = ftsUs > 0 ? oursUs / ftsUs : 0;
    sqlite3_finalize(like);
    sqlite3_finalize(fts);
}

// Find food with a two-letter name term that no food holds: too short for the trigrams, it
// is answered from the folded keys of the volume's list (ours_us), against the scan that
// decodes every food (scan_us) and a LIKE scan of the typed foods table (like_us).
void FindShortNoMatch(benchmark::State& state) {
    Fixture* f = Open(state, int(state.range(0)));
    if (!f)
        return;
    CFoodsStore& foods = f->db->Foods();
    const QString name = QString::fromLatin1(kShortNoMatch);
    auto ours = [&] { return foods.FindFood(0, name, QString(), QString(), QString()); };
    sqlite3_stmt* like =
        f->typed->Prepare("SELECT rowid FROM foods WHERE c1 LIKE ?1 ORDER BY c0, rowid LIMIT 1");
    if (!like) {
        state.SkipWithError("the typed file cannot be read");
        return;
    }
    const QByteArray likeName = QByteArray("%") + kShortNoMatch + "%";
    auto typedLike = [&] {
        sqlite3_bind_text(like, 1, likeName.constData(), -1, SQLITE_STATIC);
        return f->typed->Drain(like);
    };
    if (ours() != -1 || typedLike() != 0) {
        state.SkipWithError("a food holds the short term that should match none");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ours());
    const auto n = state.iterations();
    const double oursUs = MeanMicroseconds(n, ours);
    f->db->Volume().SetTextIndexUsed(false);
    const double scanUs = MeanMicroseconds(std::max<benchmark::IterationCount>(1, n / 10), ours);
    f->db->Volume().SetTextIndexUsed(true);
    const double likeUs = MeanMicroseconds(n, typedLike);
    state.counters["foods"] = f->foods;
    state.counters["ours_us"] = oursUs;
    state.counters["scan_us"] = scanUs;
    state.counters["like_us"] = likeUs;
    state.counters["ratio_like"] = likeUs > 0 ? oursUs / likeUs : 0;
    sqlite3_finalize(like);
}

// The add-food dialog's search line, one keystroke after another: the words typed so far of
// a name the foods hold (its first word, then a second word), searched as the dialog does
// (every category, best first, the first 100), against a plain FTS5 trigram query of the
// same terms on the typed file that hands back every matching row's name and type
// (fts_us). Words shorter than three letters are left to the index's first longer word, as
// the dialog's search does. Mean over the keystrokes.
void QuickFindKeystrokes(benchmark::State& state) {
    Fixture* f = Open(state, int(state.range(0)));
    if (!f)
        return;
    CFoodRecord first;
    if (!f->db->Foods().ReadFood(f->foods / 2, first)) {
        state.SkipWithError("no food to type");
        return;
    }
    const QStringList nameWords =
        first.GetName().split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts);
    if (nameWords.isEmpty() || nameWords.front().size() < 3) {
        state.SkipWithError("the food's name has no word to type");
        return;
    }
    // "Ban", "Bana", ... then the start of the next word after a space.
    std::vector<QStringList> lines;
    for (qsizetype n = 3; n <= nameWords.front().size(); ++n)
        lines.push_back({nameWords.front().left(n)});
    if (nameWords.size() > 1 && nameWords[1].size() >= 3)
        lines.push_back({nameWords.front(), nameWords[1].left(3)});
    const CQuickFinder finder(*f->db, ItemFlags::Food, {});
    size_t found = 0;
    auto ours = [&] {
        for (const QStringList& words : lines)
            found += finder.Find(words, 100).size();
    };
    sqlite3_stmt* fts =
        f->typed->Prepare("SELECT rowid, name, type FROM foods_text WHERE foods_text MATCH ?1");
    if (!fts) {
        state.SkipWithError("the typed file cannot be read");
        return;
    }
    std::vector<QByteArray> matches;
    for (const QStringList& words : lines) {
        QStringList parts;
        for (const QString& word : words)
            parts << QStringLiteral("(name : \"%1\" OR type : \"%1\")").arg(word);
        matches.push_back(parts.join(QStringLiteral(" AND ")).toUtf8());
    }
    auto typedFts = [&] {
        for (const QByteArray& match : matches) {
            sqlite3_bind_text(fts, 1, match.constData(), -1, SQLITE_STATIC);
            found += size_t(f->typed->Drain(fts));
        }
    };
    for (auto _ : state)
        ours();
    const auto n = state.iterations();
    const double keys = double(lines.size());
    const double oursUs = MeanMicroseconds(n, ours) / keys;
    const double ftsUs = MeanMicroseconds(n, typedFts) / keys;
    state.counters["foods"] = f->foods;
    state.counters["keystrokes"] = keys;
    state.counters["ours_us"] = oursUs;
    state.counters["fts_us"] = ftsUs;
    state.counters["ratio_fts"] = ftsUs > 0 ? oursUs / ftsUs : 0;
    benchmark::DoNotOptimize(found);
    sqlite3_finalize(fts);
}

} // namespace

BENCHMARK(QuickFindKeystrokes)
    ->ArgName("years")
    ->Arg(16)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

BENCHMARK(FindNoMatch)
    ->ArgName("years")
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

BENCHMARK(FindShortNoMatch)
    ->ArgName("years")
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_fixtures.clear();
    g_temporary.reset();
    return 0;
}
