// bench_quick_find: the add-food dialog's search by typing at 140,800 foods (the generated
// volume of 16 years with its foods copied into 175 categories, kept in the data folder
// between runs, BenchDoc.h), as the diet view opens it (all kinds offered, the last day of
// the logs, lunch), offscreen.
//
// Each keystroke of "chicken" (from "chi") and of "soup car" is sent to the search line as
// a key press and release, and timed until the list is refilled and painted (the real
// QuickFindBox and finder, with the dialog's own event filters). The reference is a plain
// FTS5 trigram query of the same words on a typed copy of the foods' names and types
// (name or type holds each word of three letters or more, a shorter one begins a word of
// either), handing back the best 100 by name with their category names. Opening the
// dialog (made, its recent list of the last 30 days of logs read, shown and painted) has
// no reference of its own; the recent list alone is set against one GROUP BY of those days
// on the typed reference file (TypedReference.h). Medians of --runs=N (15) runs each.
//
// Release build, 140,800 foods, medians of 15 (the last run on the development machine,
// under the load of other builds):
// | operation                                | ours    | finder  | reference | ratio |
// | recent list of 30 days (50 items)        | 0.78 ms | -       | 0.49 ms   | 1.59  |
// | open the add-food dialog (50 listed)     | 8.61 ms | -       | -         | -     |
// | key "chi" (11,648 foods)                 | 12.6 ms | 10.1 ms | 5.87 ms   | 2.15  |
// | key "chic" (7,888 foods)                 | 11.2 ms | 7.77 ms | 5.52 ms   | 2.02  |
// | key "chick" (7,888 foods)                | 10.8 ms | 8.19 ms | 6.38 ms   | 1.69  |
// | key "chicke" (7,728 foods)               | 11.0 ms | 8.37 ms | 6.75 ms   | 1.63  |
// | key "chicken" (7,728 foods)              | 12.2 ms | 9.60 ms | 8.57 ms   | 1.42  |
// | key "sou" (4,864 foods)                  | 7.12 ms | 4.65 ms | 2.98 ms   | 2.39  |
// | key "soup" (2,576 foods)                 | 5.18 ms | 2.78 ms | 1.85 ms   | 2.80  |
// | key "soup " (2,576 foods)                | 5.17 ms | 2.76 ms | 1.85 ms   | 2.79  |
// | key "soup c" (1,104 foods)               | 5.45 ms | 2.85 ms | 5.68 ms   | 0.96  |
// | key "soup ca" (160 foods)                | 5.26 ms | 2.66 ms | 6.91 ms   | 0.76  |
// | key "soup car" (no food)                 | 0.82 ms | 0.34 ms | 0.53 ms   | 1.54  |
// Every key is well inside 30 ms and the dialog inside its 20 ms; "chick" and longer, and
// the second word, are within 2x. "chi" (2.15), "chic" (2.02), "sou" and "soup" are not:
// of the finder's 10.1 ms for "chi", about 5 ms is SQLite (the trigram MATCH, 0.5 ms, and
// the content rows of its 11,846 matches joined by id, about 0.4 us each), under 1 ms
// placing them in the index, and the rest the finder's folding, confirming and ordering of
// every match (the order needs all of them: word starts, then the recent, then by name);
// the list widget refilled and painted adds 2.4 to 3.4 ms, more than the whole reference
// for "soup". Before, the finder's part was 26.9 ms for "chi" (22.6 ms of it the query:
// the MATCH read the content row of each match by a statement of its own, asked for every
// choice of column of each word, and the Kelvin sign's and long s's spellings apart; each
// match's position was looked up in the whole index), 24.7 ms for "chick", 7.90 ms for
// "soup".
//
// Options: --runs=N, --years=N (the volume: 16 gives 140,800 foods, 1 gives 8,800).

#include "BenchDoc.h"
#include "DataGenerator.h"
#include "TypedReference.h"
#include "core/app/KelvraDietDoc.h"
#include "core/db/DietDb.h"
#include "core/diet/DietEntry.h"
#include "core/diet/QuickFind.h"
#include "core/diet/RecentItems.h"
#include "core/foods/FoodsSettings.h"
#include "core/foods/ItemKind.h"
#include "core/storage/FileTime.h"
#include "gui/foods/AddFoodDlg.h"
#include "gui/foods/QuickFindBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace {

// The reference and the dialog list the same number of rows.
constexpr int kListed = 100;
// What the aims allow: a keystroke's list, the dialog opened, and ours against the plain
// query.
constexpr double kKeystrokeAimMs = 30.0;
constexpr double kOpenAimMs = 20.0;
constexpr double kRatioAim = 2.0;

struct Options {
    int runs = 15;
    int years = 16;
};

struct Row {
    QString operation;
    double ours = 0;              // ms
    std::optional<double> finder; // ms: the finder's part of `ours`
    std::optional<double> plain;  // ms; none: no reference
    std::optional<double> aimMs;  // none: no time aim
    bool ratioAim = false;        // the row is held to kRatioAim
};
std::vector<Row> g_rows;

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of `runs` timed calls of `timed`, each after an untimed `prepare`, in ms.
double MedianMs(int runs, const std::function<void()>& prepare,
                const std::function<void()>& timed) {
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int run = 0; run <= runs; ++run) {
        prepare();
        clock.start();
        timed();
        const double elapsed = double(clock.nsecsElapsed()) / 1e6;
        if (run > 0) // the first one warms the caches
            ms.push_back(elapsed);
    }
    return Median(ms);
}

class CSqlFile {
public:
    explicit CSqlFile(const QString& path) {
        if (sqlite3_open(QFile::encodeName(path).constData(), &m_db) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    ~CSqlFile() { sqlite3_close(m_db); }
    CSqlFile(const CSqlFile&) = delete;
    CSqlFile& operator=(const CSqlFile&) = delete;

    bool IsOpen() const { return m_db != nullptr; }
    bool Exec(const char* sql) {
        return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_stmt* Prepare(const QByteArray& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "bench_quick_find: %s\n", sqlite3_errmsg(m_db));
            sqlite3_finalize(st);
            return nullptr;
        }
        return st;
    }

private:
    sqlite3* m_db = nullptr;
};

// Steps `st` to its end, reading every column, and resets it: the number of rows.
int Drain(sqlite3_stmt* st) {
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            (void)sqlite3_column_text(st, c);
        ++rows;
    }
    sqlite3_reset(st);
    return rows;
}

// The typed copy of the names: the foods' category ids, names and types and the food
// categories, from the typed reference file, with an FTS5 trigram table of the names and
// types. Written once beside the volume (through a partial file, renamed when complete).
bool WriteNamesFile(const QString& typedFile, const QString& namesFile, QString* error) {
    if (QFileInfo::exists(namesFile))
        return true;
    const QString partial = namesFile + QStringLiteral(".part");
    QFile::remove(partial);
    bool ok = false;
    {
        CSqlFile names(partial);
        sqlite3_stmt* attach = names.IsOpen() ? names.Prepare("ATTACH ?1 AS ref") : nullptr;
        if (attach) {
            const QByteArray path = QFile::encodeName(typedFile);
            sqlite3_bind_text(attach, 1, path.constData(), -1, SQLITE_TRANSIENT);
            ok = sqlite3_step(attach) == SQLITE_DONE;
            sqlite3_finalize(attach);
        }
        for (const char* sql :
             {"BEGIN", "CREATE TABLE categories(id INTEGER PRIMARY KEY, name TEXT)",
              "INSERT INTO categories SELECT c1, c2 FROM ref.categories WHERE c0 = 0",
              "CREATE TABLE foods(category INTEGER, name TEXT, type TEXT)",
              "INSERT INTO foods(rowid, category, name, type) SELECT rowid, c0, c1, c2 FROM "
              "ref.foods",
              "CREATE VIRTUAL TABLE foods_text USING fts5(name, type, tokenize = 'trigram')",
              "INSERT INTO foods_text(rowid, name, type) SELECT rowid, name, type FROM foods",
              "COMMIT"})
            ok = ok && names.Exec(sql);
    }
    ok = ok && QFile::rename(partial, namesFile);
    if (!ok)
        *error = QStringLiteral("cannot write %1").arg(namesFile);
    return ok;
}

// The plain query of one line's words: every word of three letters or more in the name or
// the type (through the trigram table), every shorter one at the start of a word of either.
// With `best`, the first 100 by name; without, every match (to count them).
struct PlainQuery {
    QByteArray sql;
    QByteArray match;
    std::vector<QByteArray> patterns; // two per short word, bound after the match
};

PlainQuery MakePlainQuery(const QStringList& words, bool best) {
    PlainQuery q;
    QStringList matches;
    QStringList shortTests;
    for (const QString& word : words) {
        const QString folded = word.toLower();
        if (folded.size() >= 3) {
            matches << QStringLiteral("(name : \"%1\" OR type : \"%1\")").arg(folded);
            continue;
        }
        const int first = 2 + int(q.patterns.size()); // ?1 is the match
        q.patterns.push_back(folded.toUtf8() + '*');
        q.patterns.push_back("*[^a-z0-9]" + folded.toUtf8() + '*');
        shortTests << QStringLiteral("(lower(f.name) GLOB ?%1 OR lower(f.name) GLOB ?%2 OR "
                                     "lower(f.type) GLOB ?%1 OR lower(f.type) GLOB ?%2)")
                          .arg(first)
                          .arg(first + 1);
    }
    q.match = matches.join(QStringLiteral(" AND ")).toUtf8();
    QString sql = best ? QStringLiteral("SELECT f.name, f.type, c.name FROM foods_text JOIN foods "
                                        "f ON f.rowid = foods_text.rowid JOIN categories c ON "
                                        "c.id = f.category WHERE foods_text MATCH ?1")
                       : QStringLiteral("SELECT count(*) FROM foods_text JOIN foods f ON f.rowid "
                                        "= foods_text.rowid WHERE foods_text MATCH ?1");
    for (const QString& test : shortTests)
        sql += QStringLiteral(" AND ") + test;
    if (best)
        sql += QStringLiteral(" ORDER BY f.name COLLATE NOCASE, f.type COLLATE NOCASE LIMIT %1")
                   .arg(kListed);
    q.sql = sql.toUtf8();
    return q;
}

void Bind(sqlite3_stmt* st, const PlainQuery& q) {
    sqlite3_bind_text(st, 1, q.match.constData(), -1, SQLITE_STATIC);
    for (size_t k = 0; k < q.patterns.size(); ++k)
        sqlite3_bind_text(st, int(k) + 2, q.patterns[k].constData(), -1, SQLITE_STATIC);
}

int Key(QChar c) {
    if (c == QLatin1Char(' '))
        return Qt::Key_Space;
    return Qt::Key_A + (c.toUpper().unicode() - 'A');
}

void TypeChar(QWidget* line, QChar c) {
    QKeyEvent press(QEvent::KeyPress, Key(c), Qt::NoModifier, QString(c));
    QApplication::sendEvent(line, &press);
    QKeyEvent release(QEvent::KeyRelease, Key(c), Qt::NoModifier, QString(c));
    QApplication::sendEvent(line, &release);
}

std::unique_ptr<CAddFoodDlg> OpenDialog(CKelvraDietDoc& doc, const QDate& day, int meal) {
    AddFoodResult start;
    start.time = QTime(12, 30);
    auto dlg =
        std::make_unique<CAddFoodDlg>(nullptr, &doc, doc.FoodSettings(), ItemFlags::All, start);
    dlg->ShowTarget(day, meal);
    dlg->show();
    QApplication::processEvents();
    return dlg;
}

int FoodsIn(const std::vector<QuickItem>& items) {
    return int(std::count_if(items.begin(), items.end(),
                             [](const QuickItem& item) { return item.kind == ItemKind::Food; }));
}

// One keystroke: the line holds `line` less its last character; the key of that character
// is timed until the list is filled and painted, against the plain query of `line`.
bool MeasureKeystroke(CAddFoodDlg& dlg, CSqlFile& names, const QString& line, int runs) {
    CQuickFindBox* box = dlg.QuickFind();
    QLineEdit* edit = box->Line();
    const QString before = line.chopped(1);
    const QChar key = line.back();
    const double ours = MedianMs(
        runs,
        [&] {
            edit->setText(before);
            QApplication::processEvents();
        },
        [&] {
            TypeChar(edit, key);
            QApplication::processEvents();
        });
    if (edit->text() != line) {
        std::fprintf(stderr, "bench_quick_find: the line reads \"%s\", not \"%s\"\n",
                     qPrintable(edit->text()), qPrintable(line));
        return false;
    }
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const CQuickFinder& finder = box->Finder();
    size_t found = 0;
    const double finderMs = MedianMs(
        runs, [] {}, [&] { found += finder.Find(words, kListed).size(); });
    const PlainQuery best = MakePlainQuery(words, true);
    const PlainQuery all = MakePlainQuery(words, false);
    sqlite3_stmt* bestSt = names.Prepare(best.sql);
    sqlite3_stmt* countSt = names.Prepare(all.sql);
    if (!bestSt || !countSt) {
        sqlite3_finalize(bestSt);
        sqlite3_finalize(countSt);
        return false;
    }
    int plainRows = 0;
    const double plain = MedianMs(
        runs, [&] { Bind(bestSt, best); }, [&] { plainRows = Drain(bestSt); });
    Bind(countSt, all);
    const int plainMatches =
        sqlite3_step(countSt) == SQLITE_ROW ? sqlite3_column_int(countSt, 0) : -1;
    sqlite3_finalize(bestSt);
    sqlite3_finalize(countSt);

    // Both sides must find the same foods, or the times say nothing.
    const int ourMatches = FoodsIn(box->Finder().Find(words, INT_MAX));
    const int listed = box->List()->count();
    if (ourMatches != plainMatches ||
        (plainRows > 0 && (FoodsIn(box->Items()) == 0 || found == 0))) {
        std::fprintf(stderr, "bench_quick_find: \"%s\" finds %d foods, the plain query %d\n",
                     qPrintable(line), ourMatches, plainMatches);
        return false;
    }
    const QLocale english(QLocale::English);
    g_rows.push_back({QStringLiteral("key \"%1\" (%2 foods, %3 listed)")
                          .arg(line, english.toString(ourMatches))
                          .arg(listed),
                      ours, finderMs, plain, kKeystrokeAimMs, true});
    return true;
}

// The prefixes typed: "chi" to "chicken", "sou" to "soup car".
std::vector<QString> Lines() {
    std::vector<QString> lines;
    for (const char* text : {"chicken", "soup car"}) {
        const QString whole = QString::fromLatin1(text);
        for (qsizetype n = 3; n <= whole.size(); ++n)
            lines.push_back(whole.left(n));
    }
    return lines;
}

// The recent list alone against a GROUP BY of the same days on the typed reference, and
// the whole dialog opened.
bool MeasureOpening(CKelvraDietDoc& doc, const QString& typedFile, const QDate& day, int meal,
                    int runs) {
    CDietDb& db = *doc.Db();
    std::vector<RecentItem> recent;
    const double ourRecent = MedianMs(
        runs, [] {}, [&] { recent = RecentItems(db, day, meal); });
    CSqlFile typed(typedFile);
    sqlite3_stmt* st =
        typed.IsOpen()
            ? typed.Prepare("SELECT c2, c3, c4, c5, count(*), total(c1 = ?3), max(c0) FROM diet "
                            "WHERE c0 >= ?1 AND c0 < ?2 GROUP BY c2, c3, c4, c5 ORDER BY 6 DESC, "
                            "5 DESC, 7 DESC, c4 COLLATE NOCASE LIMIT 50")
            : nullptr;
    if (!st)
        return false;
    int plainItems = 0;
    const double plainRecent = MedianMs(
        runs,
        [&] {
            sqlite3_bind_int64(st, 1, FileTimeFrom(day.addDays(1 - RecentDays)));
            sqlite3_bind_int64(st, 2, FileTimeFrom(day.addDays(1)));
            sqlite3_bind_int(st, 3, meal);
        },
        [&] { plainItems = Drain(st); });
    sqlite3_finalize(st);
    if (recent.empty() || int(recent.size()) != plainItems) {
        std::fprintf(stderr, "bench_quick_find: %zu recent items, the plain query %d\n",
                     recent.size(), plainItems);
        return false;
    }
    g_rows.push_back(
        {QStringLiteral("recent list of %1 days (%2 items)").arg(RecentDays).arg(recent.size()),
         ourRecent, std::nullopt, plainRecent, std::nullopt, false});

    std::unique_ptr<CAddFoodDlg> dlg;
    const double open = MedianMs(
        runs, [&] { dlg.reset(); }, [&] { dlg = OpenDialog(doc, day, meal); });
    const int listed = dlg ? dlg->QuickFind()->List()->count() : 0;
    if (listed == 0) {
        std::fprintf(stderr, "bench_quick_find: the dialog opened with no recent items\n");
        return false;
    }
    g_rows.push_back({QStringLiteral("open the add-food dialog (%1 recent listed)").arg(listed),
                      open, std::nullopt, std::nullopt, kOpenAimMs, false});
    return true;
}

QString Ms(double value) {
    return QLocale(QLocale::English).toString(value, 'f', value >= 10 ? 1 : 2) +
           QStringLiteral(" ms");
}

void PrintTable() {
    std::printf("\n| operation | ours | of which the finder | reference | ratio | aim |\n"
                "|---|---|---|---|---|---|\n");
    for (const Row& r : g_rows) {
        const double ratio = r.plain && *r.plain > 0 ? r.ours / *r.plain : 0;
        QStringList aims;
        bool met = true;
        if (r.aimMs) {
            aims << QStringLiteral("< %1 ms").arg(*r.aimMs);
            met = met && r.ours < *r.aimMs;
        }
        if (r.ratioAim) {
            aims << QStringLiteral("<= %1x").arg(kRatioAim);
            met = met && ratio <= kRatioAim;
        }
        const QString aim = aims.isEmpty()
                                ? QStringLiteral("-")
                                : aims.join(QStringLiteral(", ")) +
                                      (met ? QStringLiteral(": met") : QStringLiteral(": MISSED"));
        std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(r.operation),
                    qPrintable(Ms(r.ours)), r.finder ? qPrintable(Ms(*r.finder)) : "-",
                    r.plain ? qPrintable(Ms(*r.plain)) : "-",
                    r.plain ? qPrintable(QString::number(ratio, 'f', 2)) : "-", qPrintable(aim));
    }
}

bool ParseOptions(const QStringList& args, Options& options) {
    for (const QString& arg : args) {
        bool ok = false;
        if (arg.startsWith(QLatin1String("--runs=")))
            options.runs = arg.mid(7).toInt(&ok);
        else if (arg.startsWith(QLatin1String("--years=")))
            options.years = arg.mid(8).toInt(&ok);
        if (!ok || options.runs < 1 || options.years < 1)
            return false;
    }
    return true;
}

bool Run(const Options& options) {
    BenchDataOptions data;
    data.years = options.years;
    data.foodCopies = options.years;
    const QString folder = BenchDataFolder(BenchDataRoot(), data);
    BenchDataCounts counts;
    QString error;
    if (!EnsureBenchVolume(folder, data, &counts, &error)) {
        std::fprintf(stderr, "bench_quick_find: %s\n", qPrintable(error));
        return false;
    }
    std::unique_ptr<CKelvraDietDoc> doc =
        OpenBenchDocument(BenchVolumeFile(folder), data.profileName, &error);
    const QString typedFile = QDir(folder).filePath(QStringLiteral("typed-reference.db"));
    const QString namesFile = QDir(folder).filePath(QStringLiteral("quick-find-names.db"));
    if (!doc || !WriteTypedReference(*doc->Db(), typedFile, &error) ||
        !WriteNamesFile(typedFile, namesFile, &error)) {
        std::fprintf(stderr, "bench_quick_find: %s\n", qPrintable(error));
        return false;
    }
    std::printf("%s: %d foods in %d categories, %d diet entries up to %s\n",
                qPrintable(BenchVolumeFile(folder)), counts.foods, counts.foodCategories,
                counts.dietEntries, qPrintable(counts.lastDay.toString(Qt::ISODate)));
    std::fflush(stdout);
    bool ok = MeasureOpening(*doc, typedFile, counts.lastDay, Meal::Lunch, options.runs);
    {
        CSqlFile names(namesFile);
        std::unique_ptr<CAddFoodDlg> dlg = OpenDialog(*doc, counts.lastDay, Meal::Lunch);
        for (const QString& line : Lines())
            ok = MeasureKeystroke(*dlg, names, line, options.runs) && ok;
    }
    CloseBenchDocument(doc);
    return ok;
}

// The offscreen platform says on every show that it cannot pass size hints on; the rest
// is passed through.
QtMessageHandler g_previousHandler = nullptr;

void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("propagateSizeHints")) && g_previousHandler)
        g_previousHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    g_previousHandler = qInstallMessageHandler(QuietOffscreen);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    CBenchHome home;
    QApplication app(argc, argv);
    Options options;
    if (!ParseOptions(app.arguments().mid(1), options)) {
        std::fprintf(stderr, "usage: bench_quick_find [--runs=N] [--years=N]\n");
        return 2;
    }
    const bool ok = Run(options);
    PrintTable();
    return ok ? 0 : 1;
}
