// The Trends window as a user meets it: "Trends..." in the Tools menus opens one window beside
// the frame, which shows the logged days' numbers, switches nutrients, shows a range before the
// first entry as empty, projects the goal, offers the expenditure as the energy target and sets
// it only when the user says yes, exports pictures and data (a failure said once), follows a
// dark palette and keeps its labels apart at 1024 x 600.

#include "gui/trends/TrendsWindow.h"
#include "core/app/CommandBars.h"
#include "core/app/CommandIds.h"
#include "core/diet/DietLog.h"
#include "core/profile/ProfileStore.h"
#include "core/profile/UserProfile.h"
#include "core/weight/WeightLog.h"
#include "gui/trends/TrendChart.h"
#include "support/FrameFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

const QDate kToday(2025, 3, 30);

class TrendsWindowTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        if (HasFatalFailure())
            return;
        CUserProfile& profile = m_doc->UserProfile();
        profile.SetWeightUnit(WeightKilograms);
        profile.SetEnergyUnit(EnergyUnitKcal);
        profile.SetTarget(NutrientIndex::Energy, 2000);
        profile.SetTarget(NutrientIndex::Protein, 60);
        profile.SetGoalWeight(75);
    }

    void Diet(const QDate& date, double kcal, double protein) {
        CDietEntry entry;
        entry.SetDateTime(date, QTime(12, 0));
        entry.SetName(QStringLiteral("Stew"));
        entry.SetNutrientValue(NutrientIndex::Energy, kcal);
        entry.SetNutrientValue(NutrientIndex::Protein, protein);
        ASSERT_TRUE(Db().DietLog().WriteDietEntry(-1, entry));
    }
    void Weight(const QDate& date, double kg) {
        CWeightEntry entry;
        entry.SetDateTime(date, QTime(7, 0));
        entry.SetWeight(kg);
        ASSERT_TRUE(Db().WeightLog().WriteWeightEntry(-1, entry));
    }
    // A week with a gap on the 26th and nothing after the 27th.
    void WriteWeek() {
        Diet(QDate(2025, 3, 24), 2000, 50);
        Diet(QDate(2025, 3, 25), 2200, 70);
        Diet(QDate(2025, 3, 27), 1800, 60);
    }
    std::unique_ptr<CTrendsWindow> Window(CTrendsWindow::Range range) {
        auto window = std::make_unique<CTrendsWindow>(m_doc.get(), nullptr, kToday);
        window->SetRange(range);
        return window;
    }
};

CTrendsWindow* TrendsChild(CDietFrame& frame) {
    return frame.findChild<CTrendsWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

TEST_F(TrendsWindowTest, TrendsInTheToolsMenusOpensOneWindowBesideTheFrame) {
    for (int tab : {CmdDietTab, CmdWeightTab, CmdExercisesTab}) {
        const std::vector<CommandItem>& tools = CommandBarFor(tab)->tools;
        EXPECT_TRUE(std::any_of(tools.begin(), tools.end(), [](const CommandItem& item) {
            return item.id == CmdTrends && QLatin1String(item.text) == QLatin1String("T&rends...");
        })) << tab;
    }
    OpenFrame(QSize(1024, 600));
    TriggerCommand(CmdTrends);
    CTrendsWindow* window = TrendsChild(Frame());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->From(), QDate::currentDate().addDays(-29)); // the last 30 days
    TriggerCommand(CmdTrends);
    EXPECT_EQ(Frame().findChildren<CTrendsWindow*>().size(), 1);
    window->close();
    Settle();
    EXPECT_EQ(TrendsChild(Frame()), nullptr); // closing it ends it
}

TEST_F(TrendsWindowTest, TheNutrientChartShowsTheLoggedDaysAndSwitchesNutrients) {
    WriteWeek();
    auto window = Window(CTrendsWindow::Last7Days);
    EXPECT_EQ(window->From(), QDate(2025, 3, 24));
    window->SetNutrient(NutrientIndex::Protein);
    const ChartInput& input = window->Chart(CTrendsWindow::NutrientsTab)->Input();
    EXPECT_EQ(input.unit, QStringLiteral("g"));
    ASSERT_EQ(input.series.size(), 2u);
    const DaySeries expected = {50.0,         70.0,         std::nullopt, 60.0,
                                std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(input.series[0].values, expected);
    ASSERT_EQ(input.references.size(), 1u);
    EXPECT_DOUBLE_EQ(input.references[0].value, 60.0);
    const QString summary = window->SummaryText(CTrendsWindow::NutrientsTab);
    EXPECT_TRUE(summary.contains(QStringLiteral("Days with diet entries: 3 of 7")))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Mean: 60.0 g"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Min: 50.0 g"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Max: 70.0 g"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Days within 10 % of it: 1")))
        << summary.toStdString();

    // The day under the mouse.
    CTrendChart* chart = window->Chart(CTrendsWindow::NutrientsTab);
    chart->resize(600, 300);
    const ChartGeometry& geometry = chart->Geometry();
    const QString tip = chart->ToolTipAt(QPointF(geometry.XOf(1), geometry.plot.center().y()));
    EXPECT_TRUE(tip.startsWith(QStringLiteral("Tue 25 Mar 2025\nDaily: 70.0 g")))
        << tip.toStdString();

    window->SetNutrient(NutrientIndex::Energy);
    EXPECT_EQ(window->Chart(CTrendsWindow::NutrientsTab)->Input().unit, QStringLiteral("kcal"));
    EXPECT_TRUE(window->SummaryText(CTrendsWindow::NutrientsTab)
                    .contains(QStringLiteral("Mean: 2,000 kcal")));
}

TEST_F(TrendsWindowTest, TheRangeBoxAndTheDateEditsChooseTheDays) {
    Diet(QDate(2024, 6, 1), 2000, 50);
    WriteWeek();
    auto window = Window(CTrendsWindow::Last7Days);
    window->RangeBox()->setCurrentIndex(CTrendsWindow::Last90Days);
    EXPECT_EQ(window->From(), kToday.addDays(-89));
    EXPECT_EQ(window->Log().DayCount(), 90);
    window->RangeBox()->setCurrentIndex(CTrendsWindow::AllDays);
    EXPECT_EQ(window->From(), QDate(2024, 6, 1)); // the first entry of any log
    EXPECT_EQ(window->To(), kToday);

    const QList<QDateEdit*> edits = window->findChildren<QDateEdit*>();
    ASSERT_EQ(edits.size(), 2);
    EXPECT_FALSE(edits[0]->isEnabled());
    window->RangeBox()->setCurrentIndex(CTrendsWindow::FromTo);
    EXPECT_TRUE(edits[0]->isEnabled());
    edits[0]->setDate(QDate(2025, 3, 10));
    edits[1]->setDate(QDate(2025, 3, 1)); // typed the wrong way round: the days in between
    EXPECT_EQ(window->From(), QDate(2025, 3, 1));
    EXPECT_EQ(window->To(), QDate(2025, 3, 10));
    EXPECT_EQ(window->Log().DayCount(), 10);
}

TEST_F(TrendsWindowTest, ARangeBeforeTheFirstEntryShowsNoValuesAndOffersNothing) {
    WriteWeek();
    m_doc->UserProfile().SetTarget(NutrientIndex::Protein, 0); // and no target
    auto window = Window(CTrendsWindow::Last7Days);
    window->SetFromTo(QDate(2024, 1, 1), QDate(2024, 1, 31));
    window->SetNutrient(NutrientIndex::Protein);
    EXPECT_EQ(window->Log().DayCount(), 31);
    EXPECT_TRUE(window->Chart(CTrendsWindow::NutrientsTab)->Geometry().empty);
    const QString summary = window->SummaryText(CTrendsWindow::NutrientsTab);
    EXPECT_TRUE(summary.contains(QStringLiteral("Days with diet entries: 0 of 31")))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("No target set"))) << summary.toStdString();
    EXPECT_TRUE(window->GapList()->Items().empty());
    EXPECT_TRUE(window->SummaryText(CTrendsWindow::WeightTab)
                    .contains(QStringLiteral("No weighings in this range.")));
    EXPECT_TRUE(window->SetTargetButton()->isHidden());
}

TEST_F(TrendsWindowTest, TheWeightTabGivesTheRateAndTheDayTheGoalIsReached) {
    Weight(QDate(2025, 3, 1), 82.0);
    Weight(QDate(2025, 3, 15), 81.0);
    Weight(QDate(2025, 3, 29), 80.0);
    auto window = Window(CTrendsWindow::Last30Days);
    const QString summary = window->SummaryText(CTrendsWindow::WeightTab);
    // The trend: 82, then 1 - 0.9^14 of the way to 81 and again to 80: 80.28 kg. At 0.5 kg a
    // week the 5.28 kg to 75 take 73.9 days from the 29th.
    EXPECT_TRUE(summary.contains(QStringLiteral("Trend now: 80.3 kg (29 Mar 2025)")))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Rate: -0.50 kg a week"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Goal: 75.0 kg, reached on 11 Jun 2025")))
        << summary.toStdString();
    // The axis fits the weights, not the goal.
    CTrendChart* chart = window->Chart(CTrendsWindow::WeightTab);
    chart->resize(600, 300);
    EXPECT_GT(chart->Geometry().scale.min, 79.0);
    EXPECT_TRUE(chart->Geometry().references.empty());
}

TEST_F(TrendsWindowTest, TheExpenditureBecomesTheEnergyTargetOnlyWhenTheUserSaysYes) {
    for (int day = 16; day <= 29; ++day)
        Diet(QDate(2025, 3, day), 2500, 80);
    Weight(QDate(2025, 3, 16), 80.0);
    Weight(QDate(2025, 3, 30), 79.0);
    auto window = Window(CTrendsWindow::Last7Days);
    window->SetFromTo(QDate(2025, 3, 16), QDate(2025, 3, 30));
    const QString text = window->SummaryText(CTrendsWindow::ExpenditureTab);
    // 2500 kcal a day while 1 kg in 14 days (550 kcal a day) came out of the store.
    EXPECT_TRUE(text.contains(QStringLiteral("Energy you really spend: 3,050 kcal a day")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("7700 kcal per kg"))) << text.toStdString();
    QPushButton* button = window->SetTargetButton();
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->text(), QStringLiteral("Set the energy target to 3,050 kcal..."));

    QSignalSpy changed(window.get(), &CTrendsWindow::EnergyTargetChanged);
    m_prompt.QueueAnswer(false);
    button->click();
    EXPECT_DOUBLE_EQ(m_doc->UserProfile().GetTarget(NutrientIndex::Energy), 2000.0);
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(m_prompt.Texts().size(), 1);
    EXPECT_TRUE(m_prompt.LastText().contains(QStringLiteral("(now 2,000 kcal)")));

    m_prompt.QueueAnswer(true);
    button->click();
    EXPECT_DOUBLE_EQ(m_doc->UserProfile().GetTarget(NutrientIndex::Energy), 3050.0);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(TrendsWindowTest, ChartsExportAsPicturesAndDataAndAFailedWriteIsSaidOnce) {
    WriteWeek();
    auto window = Window(CTrendsWindow::Last7Days);
    window->resize(1024, 600);
    window->show();
    Settle();
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("energy.png"));
    ASSERT_TRUE(window->ExportPicture(CTrendsWindow::EnergyTab, png));
    const QImage image(png);
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(image.size(),
              window->Chart(CTrendsWindow::EnergyTab)->size() * window->devicePixelRatio());

    const QString csv = folder.filePath(QStringLiteral("energy.csv"));
    ASSERT_TRUE(window->ExportData(CTrendsWindow::EnergyTab, csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0),
              QStringLiteral("Date,Eaten (kcal),Burned (kcal),Eaten - burned (kcal)"));
    EXPECT_EQ(lines.value(1), QStringLiteral("2025-03-24,2000.00,0.00,2000.00"));
    EXPECT_EQ(lines.value(3), QStringLiteral("2025-03-26,,,"));

    ASSERT_TRUE(window->ExportData(CTrendsWindow::GapsTab, folder.filePath("gaps.csv")));
    EXPECT_TRUE(m_prompt.Texts().isEmpty());

    const QString nowhere = folder.filePath(QStringLiteral("missing/energy.csv"));
    EXPECT_FALSE(window->ExportData(CTrendsWindow::EnergyTab, nowhere));
    ASSERT_EQ(m_prompt.Texts().size(), 1);
    EXPECT_TRUE(m_prompt.LastText().startsWith(QStringLiteral("Cannot write ") + nowhere));
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST_F(TrendsWindowTest, ChartsFollowADarkPaletteAndKeepTheirLabelsApartAt1024By600) {
    WriteWeek();
    Weight(QDate(2025, 3, 24), 80.0);
    Weight(QDate(2025, 3, 27), 79.6);
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(225, 225, 225));
    dark.setColor(QPalette::WindowText, QColor(225, 225, 225));
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    for (const QPalette& palette : {light, dark}) {
        const int base = palette.color(QPalette::Base).lightness();
        for (ChartColor role : {ChartColor::Primary, ChartColor::Secondary, ChartColor::Tertiary,
                                ChartColor::Mean, ChartColor::Target})
            EXPECT_GT(std::abs(TrendColor(role, palette).lightness() - base), 60) << int(role);
    }

    auto window = Window(CTrendsWindow::Last30Days);
    window->setPalette(dark);
    window->resize(1024, 600);
    window->show();
    Settle();
    for (CTrendsWindow::Tab tab : {CTrendsWindow::NutrientsTab, CTrendsWindow::WeightTab,
                                   CTrendsWindow::EnergyTab, CTrendsWindow::ExpenditureTab}) {
        window->ShowTab(tab);
        Settle();
        CTrendChart* chart = window->Chart(tab);
        EXPECT_GE(chart->width(), 500) << tab;
        EXPECT_GE(chart->height(), 300) << tab;
        const ChartGeometry& geometry = chart->Geometry();
        ASSERT_FALSE(geometry.empty) << tab;
        for (const ChartGeometry::LegendItem& item : geometry.legend)
            EXPECT_LE(item.label.rect.right(), chart->width()) << tab;
        for (size_t i = 1; i < geometry.dateTicks.size(); ++i)
            EXPECT_LT(geometry.dateTicks[i - 1].second.rect.right(),
                      geometry.dateTicks[i].second.rect.left())
                << tab;
        for (size_t i = 1; i < geometry.valueTicks.size(); ++i)
            EXPECT_GE(geometry.valueTicks[i - 1].second.rect.top(),
                      geometry.valueTicks[i].second.rect.bottom())
                << tab;
        // The picture is dark where nothing is drawn and holds the primary series' hue (bars
        // are blended with the base, so their hue is what stays).
        const QImage image = chart->grab().toImage();
        EXPECT_LT(QColor(image.pixel(chart->width() - 2, chart->height() - 2)).lightness(), 60);
        const int hue = TrendColor(ChartColor::Primary, chart->palette()).hslHue();
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y) {
            for (int x = 0; x < image.width() && !found; ++x) {
                const QColor pixel(image.pixel(x, y));
                found = pixel.hslSaturation() > 50 && std::abs(pixel.hslHue() - hue) < 8;
            }
        }
        EXPECT_TRUE(found) << tab;
    }
}
