// The weight view on a long-time user's volume (20 years of weights): the "All" period listed
// (the period loaded, then the list drawn into an offscreen image) and the weight graph of
// every weight of the log (about 8,000 points) computed and painted into an offscreen image.
// Each is set against a plain SQLite query on the same file, in the same run, that reads the
// date and weight of the same rows. The list is also set against that query plus the same
// screen drawn by a table view of the same size, columns and font from texts already in
// memory: what any list of these rows costs to draw, whatever produces its cells.
//
// The volume is generated once per process into a temporary folder, or, when the
// environment variable KELVRA_BENCH_DATA names a folder, once into it and reused.

#include "BenchSupport.h"
#include "DataGenerator.h"
#include "core/app/KelvraDietDoc.h"
#include "core/app/StartupSettings.h"
#include "core/profile/ProfileStore.h"
#include "core/profile/UserProfile.h"
#include "core/storage/FileTime.h"
#include "core/storage/VolumePath.h"
#include "core/weight/WeightLog.h"
#include "core/weight/WeightViewSettings.h"
#include "gui/weight/WeightGraph.h"
#include "gui/weight/WeightListModel.h"
#include "gui/weight/WeightMainView.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kYears = 20;
const QSize kGraphSize(960, 300);

struct Fixture {
    std::unique_ptr<QTemporaryDir> temporary;
    std::unique_ptr<CKelvraDietDoc> doc;
    std::unique_ptr<CWeightMainView> view;
    std::unique_ptr<CPlainSql> plain;
    qint64 weightOid = 0;
    BenchDataCounts counts;
    QString error;
};

Fixture& TheFixture() {
    static Fixture f;
    if (f.doc || !f.error.isEmpty())
        return f;
    f.temporary = std::make_unique<QTemporaryDir>();
    QString root = qEnvironmentVariable("KELVRA_BENCH_DATA");
    if (root.isEmpty())
        root = f.temporary->path();
    BenchDataOptions options;
    options.years = kYears;
    const QString folder = QDir(root).filePath(QStringLiteral("years-%1").arg(kYears));
    if (!EnsureBenchVolume(folder, options, &f.counts, &f.error))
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
    f.doc->UserProfile().SetCurrentDate(QDateTime(options.lastDay, QTime(12, 0)));
    f.doc->UserProfile().SetWeightUnit(WeightKilograms);
    f.doc->UserProfile().SetWeeklyRate(0.5);
    f.doc->WeightSettings().m_period = PeriodOneWeek;
    f.view = std::make_unique<CWeightMainView>(f.doc.get());
    f.view->resize(960, 700);
    f.view->show();
    QApplication::processEvents();
    f.plain = std::make_unique<CPlainSql>(BenchVolumeFile(folder));
    f.weightOid = f.plain->DatabaseOid(options.profileName + QStringLiteral("_Weight"));
    return f;
}

Fixture* Open(benchmark::State& state) {
    Fixture& f = TheFixture();
    if (!f.doc) {
        state.SkipWithError(qPrintable(f.error));
        return nullptr;
    }
    return &f;
}

// The date and weight of the log's records in order, the first `limit` of them.
int ReadPlainWeights(Fixture& f, sqlite3_stmt* st, WeightList& list, int limit) {
    list.clear();
    sqlite3_bind_int64(st, 1, f.weightOid);
    while (int(list.size()) < limit && sqlite3_step(st) == SQLITE_ROW) {
        list.emplace_back();
        list.back().dateTime = sqlite3_column_int64(st, 0);
        list.back().weight = sqlite3_column_double(st, 1);
    }
    sqlite3_reset(st);
    return int(list.size());
}

sqlite3_stmt* PrepareWeights(Fixture& f) {
    return f.plain->Prepare("SELECT kelvra_prop(props, 0), kelvra_prop(props, 1) FROM records "
                            "WHERE db = ?1 ORDER BY sort_key, oid");
}

// "All" chosen in the period list: the period loaded (at most 1024 weights) and the list
// with its first screen of rows drawn into an image.
void WeightListAll(benchmark::State& state) {
    Fixture* f = Open(state);
    if (!f)
        return;
    sqlite3_stmt* st = PrepareWeights(*f);
    QTableView* list = f->view->WeightList();
    QImage image(list->size(), QImage::Format_ARGB32_Premultiplied);
    WeightList plainList;
    auto ours = [&](int) {
        f->view->ChoosePeriod(PeriodAll); // loads the period anew each time
        list->render(&image);
    };
    auto plain = [&](int) { return ReadPlainWeights(*f, st, plainList, MaxWeightEntries); };
    ours(0);
    plain(0);
    const WeightList& got = f->view->ListModel()->Entries();
    if (got.size() != plainList.size() || got.back().dateTime != plainList.back().dateTime) {
        state.SkipWithError("the plain query gives other weights");
    } else {
        CompareWithPlain(state, ours, plain);
        state.counters["list_rows"] = double(got.size());
    }
    sqlite3_finalize(st);
}

// A table model of texts computed beforehand: the cells, alignments, icon and headers that
// `source` gives, copied once.
class CHeldTextsModel : public QAbstractTableModel {
public:
    explicit CHeldTextsModel(const QAbstractItemModel& source) {
        for (int c = 0; c < source.columnCount(); ++c)
            m_headers << source.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        m_rows.resize(source.rowCount());
        for (int r = 0; r < source.rowCount(); ++r)
            for (int c = 0; c < source.columnCount(); ++c)
                m_rows[r] << source.data(source.index(r, c), Qt::DisplayRole).toString();
        for (int c = 0; c < source.columnCount(); ++c)
            m_alignments << source.data(source.index(0, c), Qt::TextAlignmentRole);
        m_icon = source.data(source.index(0, 0), Qt::DecorationRole);
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(m_headers.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole)
            return m_rows[index.row()][index.column()];
        if (role == Qt::TextAlignmentRole)
            return m_alignments[index.column()];
        if (role == Qt::DecorationRole && index.column() == 0)
            return m_icon;
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_headers[section];
        return {};
    }

private:
    QList<QStringList> m_rows;
    QStringList m_headers;
    QVariantList m_alignments;
    QVariant m_icon;
};

// The reference of the list drawn: the plain query, then the same screen of rows drawn from
// texts held in memory by a table view set up as the weight list is.
void WeightListAllDrawnFromTexts(benchmark::State& state) {
    Fixture* f = Open(state);
    if (!f)
        return;
    sqlite3_stmt* st = PrepareWeights(*f);
    f->view->ChoosePeriod(PeriodAll);
    QTableView* list = f->view->WeightList();
    CHeldTextsModel texts(*f->view->ListModel());
    QTableView held;
    held.setFont(list->font());
    held.setModel(&texts);
    held.setAlternatingRowColors(list->alternatingRowColors());
    held.setShowGrid(list->showGrid());
    held.setSelectionBehavior(list->selectionBehavior());
    held.setWordWrap(list->wordWrap());
    held.setIconSize(list->iconSize());
    held.verticalHeader()->setVisible(list->verticalHeader()->isVisible());
    held.verticalHeader()->setDefaultSectionSize(list->verticalHeader()->defaultSectionSize());
    held.horizontalHeader()->setStretchLastSection(list->horizontalHeader()->stretchLastSection());
    for (int c = 0; c < texts.columnCount(); ++c)
        held.setColumnWidth(c, list->columnWidth(c));
    held.horizontalHeader()->setFont(list->horizontalHeader()->font());
    held.horizontalHeader()->setDefaultAlignment(list->horizontalHeader()->defaultAlignment());
    held.resize(list->size());
    held.show();
    // As the weight list shows "All": scrolled to the end, its last row chosen.
    held.selectRow(texts.rowCount() - 1);
    held.scrollToBottom();
    QApplication::processEvents();
    QImage image(list->size(), QImage::Format_ARGB32_Premultiplied);
    WeightList plainList;
    auto ours = [&](int) {
        f->view->ChoosePeriod(PeriodAll);
        list->render(&image);
    };
    auto reference = [&](int) {
        const int rows = ReadPlainWeights(*f, st, plainList, MaxWeightEntries);
        held.render(&image);
        return rows;
    };
    CompareWithPlain(state, ours, reference);
    state.counters["list_rows"] = double(texts.rowCount());
    sqlite3_finalize(st);
}

// Where the list's time goes, step by step: 0 storage loading the "All" period, 1 the
// view's whole reload (that load, the list model and the graph's data), 2 drawing the list.
void WeightListAllSteps(benchmark::State& state) {
    Fixture* f = Open(state);
    if (!f)
        return;
    QTableView* list = f->view->WeightList();
    QImage image(list->size(), QImage::Format_ARGB32_Premultiplied);
    const int what = int(state.range(0));
    for (auto _ : state) {
        if (what == 0)
            benchmark::DoNotOptimize(
                f->doc->Db()->WeightLog().ReadWeights(QDate(1900, 1, 1), QDate(2100, 1, 1)));
        else if (what == 1)
            f->view->ChoosePeriod(PeriodAll);
        else
            list->render(&image);
    }
}
BENCHMARK(WeightListAllSteps)->ArgName("step")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The graph of every weight of the log painted into an image: the geometry keeps at most
// one point per pixel column, so the paint costs what the width does.
void WeightGraphAllWeights(benchmark::State& state) {
    Fixture* f = Open(state);
    if (!f)
        return;
    sqlite3_stmt* st = PrepareWeights(*f);
    WeightList all;
    ReadPlainWeights(*f, st, all, 1 << 30);
    const CUserProfile& profile = f->doc->UserProfile();
    WeightGraphInput in;
    in.width = kGraphSize.width();
    in.height = kGraphSize.height();
    in.weights = all.data();
    in.weightCount = all.size();
    in.from = FileTimeFrom(QDate(1900, 1, 1));
    in.to = FileTimeFrom(QDate(2100, 1, 1));
    in.startDate = profile.GetStartDate();
    in.startWeight = profile.GetStartWeight();
    in.goalDate = profile.GetGoalDate();
    in.goalWeight = profile.GetGoalWeight();
    in.weeklyRate = profile.GetWeeklyRate();
    in.weightUnit = profile.GetWeightUnit();
    in.pickerFormat = QStringLiteral("dd/MM/yyy");
    QImage image(kGraphSize, QImage::Format_ARGB32_Premultiplied);
    QFont font = QApplication::font();
    font.setPixelSize(12);
    size_t points = 0;
    auto ours = [&](int) {
        const WeightGraphGeometry g = ComputeWeightGraph(in);
        QPainter painter(&image);
        PaintWeightGraph(painter, g, f->doc->WeightSettings(), kGraphSize, font);
        points = g.weightPoints.size();
    };
    WeightList plainList;
    auto plain = [&](int) { return ReadPlainWeights(*f, st, plainList, 1 << 30); };
    CompareWithPlain(state, ours, plain);
    state.counters["weights"] = double(all.size());
    state.counters["points_drawn"] = double(points);
    sqlite3_finalize(st);
}

} // namespace

BENCHMARK(WeightListAll)->Unit(benchmark::kMillisecond);
BENCHMARK(WeightListAllDrawnFromTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(WeightGraphAllWeights)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    TheFixture().view.reset();
    TheFixture().doc.reset();
    SetVolumePathForTests(QString());
    return 0;
}
