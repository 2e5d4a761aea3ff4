#include "gui/trends/TrendsWindow.h"

#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/diet/DietViewSettings.h"
#include "core/diet/TargetComparison.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/foods/Units.h"
#include "core/profile/Targets.h"
#include "core/trends/TrendCharts.h"
#include "core/trends/TrendsExport.h"
#include "gui/trends/TrendChart.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kSideWidth = 270;
constexpr int kFoodRows = 10;
const char* const kDateFormat = "d MMM yyyy";

QString DateText(const QDate& date) {
    return date.toString(QString::fromLatin1(kDateFormat));
}

QString Signed(const QString& number, double value) {
    return value > 0 ? QLatin1Char('+') + number : number;
}

QLabel* SummaryLabel() {
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QTableWidget* FoodsTable(const QString& amountHeader) {
    auto* table = new QTableWidget(0, 2);
    table->setHorizontalHeaderLabels(
        {QCoreApplication::translate("CTrendsWindow", "Food"), amountHeader});
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    return table;
}

void FillFoodsTable(QTableWidget* table, const std::vector<RankedFood>& foods,
                    const std::function<QString(const RankedFood&)>& amountText) {
    table->setRowCount(int(foods.size()));
    for (int row = 0; row < int(foods.size()); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(foods[size_t(row)].name));
        auto* amount = new QTableWidgetItem(amountText(foods[size_t(row)]));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, 1, amount);
    }
}

} // namespace

CTrendsWindow::CTrendsWindow(CKelvraDietDoc* doc, QWidget* parent, const QDate& today)
    : QWidget(parent, Qt::Window), m_doc(doc), m_today(today) {
    setObjectName(QStringLiteral("CTrendsWindow"));
    setWindowTitle(tr("Trends"));

    m_rangeBox = new QComboBox;
    m_rangeBox->addItems({tr("Last 7 days"), tr("Last 30 days"), tr("Last 90 days"),
                          tr("Last 365 days"), tr("All"), tr("From - to")});
    m_rangeBox->setCurrentIndex(Last30Days);
    m_fromEdit = new QDateEdit;
    m_toEdit = new QDateEdit;
    for (QDateEdit* edit : {m_fromEdit, m_toEdit}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QString::fromLatin1(kDateFormat));
    }
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(new QLabel(tr("Range:")));
    rangeRow->addWidget(m_rangeBox);
    rangeRow->addWidget(new QLabel(tr("from")));
    rangeRow->addWidget(m_fromEdit);
    rangeRow->addWidget(new QLabel(tr("to")));
    rangeRow->addWidget(m_toEdit);
    rangeRow->addStretch(1);

    m_nutrientChart = new CTrendChart;
    m_weightChart = new CTrendChart;
    m_energyChart = new CTrendChart;
    m_nutrientBox = MakeNutrientBox();
    m_gapNutrientBox = MakeNutrientBox();
    m_nutrientSummary = SummaryLabel();
    m_weightSummary = SummaryLabel();
    m_energySummary = SummaryLabel();

    auto* nutrientSide = new QWidget;
    auto* nutrientLayout = new QVBoxLayout(nutrientSide);
    nutrientLayout->setContentsMargins(0, 0, 0, 0);
    nutrientLayout->addWidget(new QLabel(tr("Nutrient:")));
    nutrientLayout->addWidget(m_nutrientBox);
    nutrientLayout->addWidget(m_nutrientSummary, 1);

    m_tabs = new QTabWidget;
    m_tabs->addTab(MakeChartTab(NutrientsTab, m_nutrientChart, nutrientSide), tr("Nutrients"));
    m_tabs->addTab(MakeChartTab(WeightTab, m_weightChart, m_weightSummary), tr("Weight trend"));
    m_tabs->addTab(MakeChartTab(EnergyTab, m_energyChart, m_energySummary), tr("Energy balance"));
    m_tabs->addTab(MakeGapsTab(), tr("Nutrient gaps"));
    m_tabs->addTab(MakeExpenditureTab(), tr("Expenditure"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rangeRow);
    layout->addWidget(m_tabs, 1);
    resize(1000, 580);

    FillNutrientBoxes();
    connect(m_rangeBox, &QComboBox::currentIndexChanged, this, [this] { RangeChanged(); });
    for (QDateEdit* edit : {m_fromEdit, m_toEdit}) {
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            if (m_rangeBox->currentIndex() == FromTo)
                RangeChanged();
        });
    }
    connect(m_nutrientBox, &QComboBox::currentIndexChanged, this, [this] { UpdateNutrient(); });
    connect(m_gapNutrientBox, &QComboBox::currentIndexChanged, this, [this] { UpdateGapFoods(); });
    connect(m_gapList, &CGapList::NutrientClicked, this, &CTrendsWindow::SetGapNutrient);
    if (m_doc && m_doc->Db()) {
        connect(&m_doc->Db()->Changes(), &CDbChanges::Changed, this, [this](DbId id) {
            if (id == DbId::Foods)
                m_foodTableRead = false;
            ScheduleReload();
        });
    }
    RangeChanged();
}

QComboBox* CTrendsWindow::MakeNutrientBox() {
    auto* box = new QComboBox;
    box->setMaxVisibleItems(20);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(18);
    return box;
}

QWidget* CTrendsWindow::MakeChartTab(Tab tab, CTrendChart* chart, QWidget* side) {
    auto* page = new QWidget;
    auto* picture = new QPushButton(tr("Export picture..."));
    auto* data = new QPushButton(tr("Export data..."));
    connect(picture, &QPushButton::clicked, this, [this, tab] { AskExport(tab, true); });
    connect(data, &QPushButton::clicked, this, [this, tab] { AskExport(tab, false); });
    auto* sideColumn = new QVBoxLayout;
    sideColumn->addWidget(side, 1);
    sideColumn->addWidget(picture);
    sideColumn->addWidget(data);
    auto* sideWidget = new QWidget;
    sideWidget->setLayout(sideColumn);
    sideWidget->setFixedWidth(kSideWidth);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(chart, 1);
    layout->addWidget(sideWidget);
    return page;
}

QWidget* CTrendsWindow::MakeGapsTab() {
    m_gapList = new CGapList;
    auto* scroll = new QScrollArea;
    scroll->setWidget(m_gapList);
    scroll->setWidgetResizable(true);
    m_topFoods = FoodsTable(tr("In range"));
    m_richestFoods = FoodsTable(tr("Per 100 kcal"));
    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(new QLabel(tr("Nutrient (or click a bar):")));
    sideLayout->addWidget(m_gapNutrientBox);
    sideLayout->addWidget(new QLabel(tr("Foods that gave the most in the range:")));
    sideLayout->addWidget(m_topFoods, 1);
    sideLayout->addWidget(new QLabel(tr("Foods of the table richest in it:")));
    sideLayout->addWidget(m_richestFoods, 1);

    auto* page = new QWidget;
    auto* picture = new QPushButton(tr("Export picture..."));
    auto* data = new QPushButton(tr("Export data..."));
    connect(picture, &QPushButton::clicked, this, [this] { AskExport(GapsTab, true); });
    connect(data, &QPushButton::clicked, this, [this] { AskExport(GapsTab, false); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(picture);
    buttons->addWidget(data);
    sideLayout->addLayout(buttons);
    side->setFixedWidth(kSideWidth + 60);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(scroll, 1);
    layout->addWidget(side);
    return page;
}

QWidget* CTrendsWindow::MakeExpenditureTab() {
    m_expenditureChart = new CTrendChart;
    m_expenditureText = SummaryLabel();
    m_setTarget = new QPushButton;
    connect(m_setTarget, &QPushButton::clicked, this, &CTrendsWindow::SetEnergyTarget);
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_expenditureText, 1);
    layout->addWidget(m_setTarget);
    return MakeChartTab(ExpenditureTab, m_expenditureChart, side);
}

void CTrendsWindow::FillNutrientBoxes() {
    m_nutrientNames.clear();
    CNutrientNamesStore* names = m_doc && m_doc->Db() ? &m_doc->Db()->NutrientNames() : nullptr;
    for (int i = 0; i < NutrientCount; ++i) {
        QString name = names ? names->DisplayName(i) : QString();
        if (name.isEmpty())
            name = DefaultNutrientName(i).trimmed();
        m_nutrientNames << name;
    }
    for (QComboBox* box : {m_nutrientBox, m_gapNutrientBox}) {
        const QSignalBlocker block(box);
        const int chosen = box->currentIndex() < 0 ? 0 : box->currentIndex();
        box->clear();
        for (int i = 0; i < NutrientCount; ++i)
            box->addItem(m_nutrientNames[i], i);
        box->setCurrentIndex(chosen);
    }
}

QString CTrendsWindow::NutrientName(int nutrient) const {
    return nutrient >= 0 && nutrient < m_nutrientNames.size() ? m_nutrientNames[nutrient]
                                                              : QString();
}

void CTrendsWindow::SetRange(Range range) {
    {
        const QSignalBlocker block(m_rangeBox); // one reading, not two
        m_rangeBox->setCurrentIndex(range);
    }
    RangeChanged();
}

void CTrendsWindow::SetFromTo(const QDate& from, const QDate& to) {
    const QSignalBlocker blockRange(m_rangeBox);
    const QSignalBlocker blockFrom(m_fromEdit);
    const QSignalBlocker blockTo(m_toEdit);
    m_rangeBox->setCurrentIndex(FromTo);
    m_fromEdit->setDate(from);
    m_toEdit->setDate(to);
    RangeChanged();
}

void CTrendsWindow::SetNutrient(int nutrient) {
    m_nutrientBox->setCurrentIndex(m_nutrientBox->findData(nutrient));
}

void CTrendsWindow::SetGapNutrient(int nutrient) {
    m_gapNutrientBox->setCurrentIndex(m_gapNutrientBox->findData(nutrient));
}

void CTrendsWindow::ShowTab(Tab tab) {
    m_tabs->setCurrentIndex(tab);
}

void CTrendsWindow::RangeChanged() {
    const int range = m_rangeBox->currentIndex();
    const bool custom = range == FromTo;
    m_fromEdit->setEnabled(custom);
    m_toEdit->setEnabled(custom);
    if (!custom) {
        static const int kDays[] = {7, 30, 90, 365};
        m_to = m_today;
        if (range == AllDays) {
            const std::optional<QDate> first =
                m_doc && m_doc->Db() ? FirstLogDate(*m_doc->Db()) : std::nullopt;
            m_from = first && *first < m_today ? *first : m_today;
        } else {
            m_from = m_today.addDays(1 - kDays[std::clamp(range, 0, 3)]);
        }
        const QSignalBlocker blockFrom(m_fromEdit);
        const QSignalBlocker blockTo(m_toEdit);
        m_fromEdit->setDate(m_from);
        m_toEdit->setDate(m_to);
    } else {
        m_from = std::min(m_fromEdit->date(), m_toEdit->date());
        m_to = std::max(m_fromEdit->date(), m_toEdit->date());
    }
    Reload();
}

// A change of any database (a diet entry, a weight, another profile opened, the foods table)
// is read again once the event loop runs: one reading for a whole batch of changes.
void CTrendsWindow::ScheduleReload() {
    if (m_reloadPending)
        return;
    m_reloadPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_reloadPending)
            Reload();
    });
}

void CTrendsWindow::Reload() {
    m_reloadPending = false;
    CDietDb* db = m_doc ? m_doc->Db() : nullptr;
    m_log = db ? ReadTrendLog(*db, m_from, m_to) : TrendLog::Empty(m_from, 0);
    m_trend = ComputeWeightTrend(m_log.weights);
    FillNutrientBoxes();
    UpdateNutrient();
    UpdateWeight();
    UpdateEnergy();
    UpdateGaps();
    UpdateExpenditure();
}

QString CTrendsWindow::EnergyText(double kcal) const {
    const int unit = m_doc ? m_doc->UserProfile().GetEnergyUnit() : EnergyUnitKcal;
    return FormatTrendValue(DisplayedNutrientValue(NutrientIndex::Energy, kcal, unit), 0) +
           QLatin1Char(' ') + EnergyUnitWord(unit);
}

QString CTrendsWindow::WeightText(double kg) const {
    const int unit = m_doc ? m_doc->UserProfile().GetWeightUnit() : WeightKilograms;
    return FormatTrendValue(WeightInUnit(kg, unit), 1) + QLatin1Char(' ') + WeightUnitWord(unit);
}

QString CTrendsWindow::RateText(double kgPerWeek) const {
    const int unit = m_doc ? m_doc->UserProfile().GetWeightUnit() : WeightKilograms;
    const double rate = WeightInUnit(kgPerWeek, unit);
    return Signed(FormatTrendValue(rate, 2), rate) + QLatin1Char(' ') + WeightUnitWord(unit);
}

QString CTrendsWindow::NutrientText(int nutrient, double value) const {
    if (nutrient == NutrientIndex::Energy)
        return EnergyText(value);
    const QString unit = UnitOfNutrientName(NutrientName(nutrient));
    return FormatTrendValue(value, value != 0.0 && std::abs(value) < 10 ? 2 : 1) +
           (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
}

void CTrendsWindow::UpdateNutrient() {
    const int nutrient = m_nutrientBox->currentData().toInt();
    const CUserProfile* profile = m_doc ? &m_doc->UserProfile() : nullptr;
    const double target = profile ? profile->GetTarget(nutrient) : 0.0;
    const int energyUnit = profile ? profile->GetEnergyUnit() : EnergyUnitKcal;
    m_nutrientChart->SetInput(
        NutrientChart(m_log, nutrient, NutrientName(nutrient), target, energyUnit));

    const SeriesSummary summary = Summarize(NutrientSeries(m_log, nutrient), target);
    QStringList lines;
    lines << tr("Days with diet entries: %1 of %2").arg(summary.days).arg(m_log.DayCount());
    if (summary.days > 0) {
        lines << tr("Mean: ") + NutrientText(nutrient, summary.mean)
              << tr("Min: ") + NutrientText(nutrient, summary.min)
              << tr("Max: ") + NutrientText(nutrient, summary.max);
    }
    if (summary.daysWithinTarget)
        lines << tr("Target: ") + NutrientText(nutrient, target)
              << tr("Days within 10 % of it: %1").arg(*summary.daysWithinTarget);
    else
        lines << tr("No target set for this nutrient.");
    lines << QString()
          << tr("The mean line is the mean of the days with entries among the last %1.")
                 .arg(NutrientMeanDays);
    m_nutrientSummary->setText(lines.join(QLatin1Char('\n')));
}

void CTrendsWindow::UpdateWeight() {
    const CUserProfile* profile = m_doc ? &m_doc->UserProfile() : nullptr;
    const double goal = profile ? profile->GetGoalWeight() : 0.0;
    const int unit = profile ? profile->GetWeightUnit() : WeightKilograms;
    m_weightChart->SetInput(WeightChart(m_log, m_trend, goal, unit));

    QStringList lines;
    lines << tr("Trend: exponential smoothing; each day moves it %1 % of the way "
                "to the day's weight (the mean of its weighings).")
                 .arg(int(WeightTrendSmoothing * 100 + 0.5));
    const std::optional<double> last = m_trend.LastTrend();
    if (!last) {
        lines << QString() << tr("No weighings in this range.");
        m_weightSummary->setText(lines.join(QLatin1Char('\n')));
        return;
    }
    const QDate lastDay = m_log.Date(m_trend.points.back().day);
    lines << QString() << tr("Trend now: %1 (%2)").arg(WeightText(*last), DateText(lastDay));
    if (m_trend.kgPerWeek) {
        lines << tr("Rate: %1 a week (least-squares line through the weights of "
                    "the range)")
                     .arg(RateText(*m_trend.kgPerWeek));
    } else {
        lines << tr("Rate: needs weighings on two days.");
    }
    if (goal > 0.0) {
        const GoalProjection projection = ProjectGoal(*last, lastDay, m_trend.kgPerWeek, goal);
        lines << tr("Goal: %1, ").arg(WeightText(goal)) +
                     (projection.kind == GoalProjection::Kind::OnDate
                          ? tr("reached on %1 at this rate").arg(ProjectionText(projection))
                          : ProjectionText(projection));
    } else {
        lines << tr("Goal: no goal set.");
    }
    m_weightSummary->setText(lines.join(QLatin1Char('\n')));
}

void CTrendsWindow::UpdateEnergy() {
    const CUserProfile* profile = m_doc ? &m_doc->UserProfile() : nullptr;
    const double need = profile ? MaintenanceNeed(*profile, m_today) : 0.0;
    const double target = profile ? profile->GetTarget(NutrientIndex::Energy) : 0.0;
    const int unit = profile ? profile->GetEnergyUnit() : EnergyUnitKcal;
    const EnergyBalance balance = ComputeEnergyBalance(m_log, need, m_trend);
    m_energyChart->SetInput(EnergyChart(balance, m_log.first, target, unit));

    QStringList lines;
    lines << tr("Days with diet entries: %1 of %2").arg(balance.days).arg(m_log.DayCount());
    if (balance.days == 0) {
        m_energySummary->setText(lines.join(QLatin1Char('\n')));
        return;
    }
    lines << tr("Mean eaten: ") + EnergyText(balance.meanEaten)
          << tr("Mean burned (exercises): ") + EnergyText(balance.meanBurned)
          << tr("Mean eaten - burned: ") + EnergyText(balance.meanNet);
    if (target > NoTargetLimit)
        lines << tr("Energy target: %1 (%2 a day against it)")
                     .arg(EnergyText(target),
                          Signed(EnergyText(balance.meanNet - target), balance.meanNet - target));
    lines << QString()
          << tr("Mean deficit against the need of %1 (the profile's, without its "
                "weekly rate) and the exercises: %2 a day")
                 .arg(EnergyText(need), EnergyText(balance.meanDeficit))
          << tr("It implies %1 over the %2 days logged (7700 kcal per kg).")
                 .arg(Signed(WeightText(balance.impliedKg), balance.impliedKg))
                 .arg(balance.spanDays);
    if (balance.measuredKg)
        lines << tr("Measured: %1 (the weight's rate over the same days).")
                     .arg(Signed(WeightText(*balance.measuredKg), *balance.measuredKg));
    else
        lines << tr("Measured: needs weighings on two days.");
    m_energySummary->setText(lines.join(QLatin1Char('\n')));
}

void CTrendsWindow::UpdateGaps() {
    std::vector<int> shown;
    NutrientAmounts targets{};
    if (m_doc) {
        for (int i = 0; i < NutrientCount; ++i) {
            if (m_doc->DietSettings().m_nutrientDisplayed[size_t(i)] == 1)
                shown.push_back(i);
            targets[size_t(i)] = m_doc->UserProfile().GetTarget(i);
        }
    }
    const std::vector<NutrientGap> gaps = NutrientGaps(m_log, shown, targets);
    std::vector<BarListItem> items;
    std::vector<int> nutrients;
    for (const NutrientGap& gap : gaps) {
        QString value = NutrientText(gap.nutrient, gap.mean);
        if (gap.percent)
            value = tr("%1 % (%2 of %3)")
                        .arg(FormatTrendValue(*gap.percent, 0), value,
                             NutrientText(gap.nutrient, gap.target));
        else
            value += tr(", no target");
        items.push_back({NutrientName(gap.nutrient), gap.percent, value});
        nutrients.push_back(gap.nutrient);
    }
    m_gapList->SetItems(std::move(items), std::move(nutrients));
    UpdateGapFoods();
}

void CTrendsWindow::UpdateGapFoods() {
    const int nutrient = m_gapNutrientBox->currentData().toInt();
    FillFoodsTable(m_topFoods, TopFoods(m_log, nutrient, kFoodRows), [&](const RankedFood& food) {
        return NutrientText(nutrient, food.amount) +
               QStringLiteral(" (%1 %)").arg(FormatTrendValue(100 * food.share, 0));
    });
    if (!m_foodTableRead && m_doc && m_doc->Db()) {
        m_foodTable = ReadFoodTable(*m_doc->Db());
        m_foodTableRead = true;
    }
    FillFoodsTable(m_richestFoods, RichestFoods(m_foodTable, nutrient, kFoodRows),
                   [&](const RankedFood& food) { return NutrientText(nutrient, food.amount); });
}

void CTrendsWindow::UpdateExpenditure() {
    m_expenditure = EstimateExpenditure(m_log, m_trend);
    const CUserProfile* profile = m_doc ? &m_doc->UserProfile() : nullptr;
    const double need = profile ? MaintenanceNeed(*profile, m_today) : 0.0;
    const double target = profile ? profile->GetTarget(NutrientIndex::Energy) : 0.0;
    QStringList lines;
    if (m_expenditure.valid) {
        lines << tr("Energy you really spend: %1 a day").arg(EnergyText(m_expenditure.kcalPerDay))
              << QString()
              << tr("Method: the mean intake of the %1 days with diet entries (%2) "
                    "minus the change in stored energy, which the weight's rate "
                    "of %3 a week gives at 7700 kcal per kg (%4 a day).")
                     .arg(m_expenditure.days)
                     .arg(EnergyText(m_expenditure.meanIntake), RateText(m_expenditure.kgPerWeek),
                          EnergyText(m_expenditure.kgPerWeek / 7.0 * TrendKcalPerKg))
              << tr("Window: the range shown, %1 to %2; the weighings span %3 days. "
                    "Days without diet entries are taken to be like the others.")
                     .arg(DateText(m_from), DateText(m_to))
                     .arg(m_expenditure.weighedSpan);
    } else {
        lines << tr("No estimate of the energy you spend for this range.") << m_expenditure.reason;
    }
    lines << QString()
          << tr("The profile's computed daily need (without its weekly rate): %1")
                 .arg(EnergyText(need))
          << tr("The energy target: %1")
                 .arg(target > NoTargetLimit ? EnergyText(target) : tr("not set"));
    m_expenditureText->setText(lines.join(QLatin1Char('\n')));
    const EnergyBalance balance = ComputeEnergyBalance(m_log, need, m_trend);
    m_expenditureChart->SetInput(
        ExpenditureChart(balance, m_log.first, m_expenditure, need, target,
                         profile ? profile->GetEnergyUnit() : EnergyUnitKcal));
    m_setTarget->setVisible(m_expenditure.valid && m_expenditure.kcalPerDay > 0.0);
    m_setTarget->setText(tr("Set the energy target to %1...")
                             .arg(EnergyText(RoundHalfUp(m_expenditure.kcalPerDay))));
}

void CTrendsWindow::SetEnergyTarget() {
    if (!m_doc || !m_expenditure.valid || m_expenditure.kcalPerDay <= 0.0)
        return;
    const double kcal = RoundHalfUp(m_expenditure.kcalPerDay);
    const double before = m_doc->UserProfile().GetTarget(NutrientIndex::Energy);
    const QString question =
        tr("Set the energy target to %1 a day (now %2)? The other targets stay as "
           "they are.")
            .arg(EnergyText(kcal), before > NoTargetLimit ? EnergyText(before) : tr("not set"));
    if (!Prompt().AskYesNo(question, PromptIcon::Question, tr("Trends")))
        return;
    m_doc->UserProfile().SetTarget(NutrientIndex::Energy, kcal);
    UpdateNutrient();
    UpdateEnergy();
    UpdateGaps();
    UpdateExpenditure();
    Q_EMIT EnergyTargetChanged();
}

CTrendChart* CTrendsWindow::Chart(Tab tab) const {
    switch (tab) {
    case NutrientsTab:
        return m_nutrientChart;
    case WeightTab:
        return m_weightChart;
    case EnergyTab:
        return m_energyChart;
    case ExpenditureTab:
        return m_expenditureChart;
    default:
        return nullptr;
    }
}

QString CTrendsWindow::SummaryText(Tab tab) const {
    switch (tab) {
    case NutrientsTab:
        return m_nutrientSummary->text();
    case WeightTab:
        return m_weightSummary->text();
    case EnergyTab:
        return m_energySummary->text();
    case ExpenditureTab:
        return m_expenditureText->text();
    case GapsTab:
        break;
    }
    return QString();
}

bool CTrendsWindow::ExportPicture(Tab tab, const QString& path) {
    QWidget* widget = tab == GapsTab ? static_cast<QWidget*>(m_gapList) : Chart(tab);
    if (!widget)
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    QString cause;
    // The picture is made in memory first, so that a file is written only whole.
    const bool encoded =
        buffer.open(QIODevice::WriteOnly) && widget->grab().toImage().save(&buffer, "PNG");
    if (!encoded)
        cause = tr("The picture could not be made.");
    if (!encoded || !SaveExportFile(path, png, &cause)) {
        Prompt().Message(ExportFailureMessage(path, cause), PromptIcon::Stop);
        return false;
    }
    return true;
}

bool CTrendsWindow::ExportData(Tab tab, const QString& path) {
    QString text;
    if (tab == GapsTab) {
        text = tr("Nutrient,Daily mean and target\n");
        for (const BarListItem& item : m_gapList->Items())
            text +=
                QStringLiteral("\"%1\",\"%2\"\n")
                    .arg(QString(item.label).replace(QStringLiteral("\""), QStringLiteral("\"\"")),
                         QString(item.valueText)
                             .replace(QStringLiteral("\""), QStringLiteral("\"\"")));
    } else if (CTrendChart* chart = Chart(tab)) {
        text = ChartCsv(chart->Input());
    } else {
        return false;
    }
    QString cause;
    if (!SaveExportFile(path, text.toUtf8(), &cause)) {
        Prompt().Message(ExportFailureMessage(path, cause), PromptIcon::Stop);
        return false;
    }
    return true;
}

void CTrendsWindow::AskExport(Tab tab, bool picture) {
    static const char* const kNames[] = {"nutrient", "weight-trend", "energy-balance",
                                         "nutrient-gaps", "expenditure"};
    const QString suggested = QStringLiteral("trends-%1.%2")
                                  .arg(QString::fromLatin1(kNames[std::clamp(int(tab), 0, 4)]),
                                       picture ? QStringLiteral("png") : QStringLiteral("csv"));
    const QString path = Prompt().ChooseSaveFile(
        picture ? tr("Export picture") : tr("Export data"),
        picture ? tr("PNG pictures (*.png)") : tr("CSV files (*.csv)"), suggested);
    if (path.isEmpty())
        return;
    if (picture)
        ExportPicture(tab, path);
    else
        ExportData(tab, path);
}
