// The diet view on a real volume: the day's list and its texts, the meal tabs, the date
// row, the commands with their messages, and the entry conversions it owns.

#include "gui/diet/DietMainView.h"
#include "core/app/CommandIds.h"
#include "core/base/DatePickerFormat.h"
#include "core/diet/DietItem.h"
#include "core/diet/DietViewSettings.h"
#include "core/profile/UserProfile.h"
#include "core/reports/ReportWriter.h"
#include "gui/diet/DietEntryListModel.h"
#include "gui/diet/DietMoveDlg.h"
#include "gui/diet/DietNutrientList.h"
#include "gui/foods/AddFoodDlg.h"
#include "gui/frame/DietFrame.h"
#include "gui/widgets/ColorDlg.h"
#include "gui/widgets/SplitterBar.h"
#include "gui/widgets/TapPickCombo.h"
#include "gui/widgets/ValuesList.h"
#include "support/DietViewTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>

using namespace diettest;

namespace {

class DietViewTest : public DietDocTest {
protected:
    // A view of the usual size, shown.
    std::unique_ptr<CDietMainView> MakeView() {
        auto view = std::make_unique<CDietMainView>(m_doc.get());
        view->resize(480, 560);
        view->show();
        QApplication::processEvents();
        return view;
    }

    static QString Cell(CDietMainView& view, int row, int column) {
        QAbstractItemModel* model = view.EntryList()->model();
        return model->data(model->index(row, column)).toString();
    }
    static QStringList Column(CDietMainView& view, int column) {
        QStringList texts;
        for (int row = 0; row < view.EntryList()->model()->rowCount(); ++row)
            texts << Cell(view, row, column);
        return texts;
    }
    static QStringList Headers(CDietMainView& view) {
        QStringList texts;
        QAbstractItemModel* model = view.EntryList()->model();
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
        return texts;
    }
    // The nutrient list's line of a nutrient: "name|total|target|percent".
    static QString NutrientLine(CDietMainView& view, int nutrient) {
        const std::vector<int>& shown = view.DisplayedNutrients();
        const auto it = std::find(shown.begin(), shown.end(), nutrient);
        if (it == shown.end())
            return QStringLiteral("(not shown)");
        const int row = int(it - shown.begin());
        QAbstractItemModel* model = view.NutrientList()->model();
        QStringList parts;
        for (int c : {CDietNutrientList::NameColumn, CDietNutrientList::TotalColumn,
                      CDietNutrientList::TargetColumn, CDietNutrientList::PercentColumn})
            parts << model->data(model->index(row, c)).toString();
        return parts.join(QLatin1Char('|'));
    }

    void AddBreakfastAndLunch() {
        AddEntry(kDay, QTime(7, 30), Meal::Breakfast, QStringLiteral("Oatmeal"), 150, 1.0,
                 ItemKind::Food, QStringLiteral("cooked"), 5);
        AddEntry(kDay, QTime(7, 35), Meal::Breakfast, QStringLiteral("Orange juice"), 112, 2.0,
                 ItemKind::Food, QString(), 1.7);
        AddEntry(kDay, QTime(7, 40), Meal::Breakfast, QStringLiteral("Coffee"), 2);
        AddEntry(kDay, QTime(12, 15), Meal::Lunch, QStringLiteral("Club sandwich"), 590, 1.0,
                 ItemKind::Menu, QString(), 31);
        AddEntry(kDay, QTime(12, 20), Meal::Lunch, QStringLiteral("Caesar salad"), 330, 1.5,
                 ItemKind::Recipe, QString(), 9.5);
    }
};

} // namespace

// --- Conversions and texts ----------------------------------------------------------------

TEST_F(DietViewTest, EntryFromItemNamesTheCategoryOfTheKindAndItemFromEntryFindsItBack) {
    const qint32 fruit = AddCategory(CategoryKind::Foods, QStringLiteral("Fruit"));
    AddCategory(CategoryKind::Menus, QStringLiteral("Lunches"));
    const qint32 menus = AddCategory(CategoryKind::Menus, QStringLiteral("Breakfasts"));

    CFoodRecord item;
    item.SetCategoryId(fruit);
    item.SetName(QStringLiteral("Apple"));
    item.SetType(QStringLiteral("raw, with skin"));
    item.SetNutrientValue(NutrientIndex::Energy, 95);
    item.SetNutrientValue(NutrientIndex::UserDefined20, 4);
    item.SetServingName(0, QStringLiteral("medium"));
    item.SetServingWeight(0, 2.5);

    CDietEntry entry;
    EntryFromItem(Db().Categories(), entry, kDay, QTime(8, 5, 9), Meal::MorningSnack,
                  ItemKind::Food, item);
    EXPECT_EQ(entry.GetDateTime(), QDateTime(kDay, QTime(8, 5, 9)));
    EXPECT_EQ(entry.GetMeal(), Meal::MorningSnack);
    EXPECT_EQ(entry.GetCategoryName(), QStringLiteral("Fruit"));
    EXPECT_EQ(entry.GetName(), QStringLiteral("Apple"));
    EXPECT_EQ(entry.GetType(), QStringLiteral("raw, with skin"));
    EXPECT_EQ(entry.GetNutrientValue(NutrientIndex::UserDefined20), 4);
    EXPECT_EQ(entry.GetServingName(), QStringLiteral("medium"));
    EXPECT_EQ(entry.GetQuantity(), 2.5);

    // The same id among the menu categories is another category.
    item.SetCategoryId(menus);
    EntryFromItem(Db().Categories(), entry, kDay, QTime(8, 0), 0, ItemKind::Menu, item);
    EXPECT_EQ(entry.GetCategoryName(), QStringLiteral("Breakfasts"));
    item.SetCategoryId(999);
    EntryFromItem(Db().Categories(), entry, kDay, QTime(8, 0), 0, ItemKind::Menu, item);
    EXPECT_EQ(entry.GetCategoryName(), QString());

    // Back again: the id by exact name within the entry's kind; -1 once it is gone.
    EntryFromItem(Db().Categories(), entry, kDay, QTime(8, 0), 0, ItemKind::Food, [&] {
        CFoodRecord f = item;
        f.SetCategoryId(fruit);
        return f;
    }());
    CFoodRecord back;
    ItemFromEntry(Db().Categories(), entry, back);
    EXPECT_EQ(back.GetCategoryId(), fruit);
    EXPECT_EQ(back.GetServingName(0), QStringLiteral("medium"));
    EXPECT_EQ(back.GetServingWeight(0), 2.5);
    EXPECT_EQ(back.GetServingWeight(1), 0.0);
    EXPECT_EQ(back.GetNutrientValue(NutrientIndex::Energy), 95);
    entry.SetCategoryName(QStringLiteral("fruit")); // case matters
    ItemFromEntry(Db().Categories(), entry, back);
    EXPECT_EQ(back.GetCategoryId(), -1);
}

TEST_F(DietViewTest, ACategoryNameTooLongForTheEntryIsFoundAgainFromItsShortenedForm) {
    const QString longName = QStringLiteral("Breads, cereals and grains ") + QString(43, 'x');
    ASSERT_EQ(longName.size(), 70);
    AddCategory(CategoryKind::Foods, QStringLiteral("Fruit"));
    const qint32 breads = AddCategory(CategoryKind::Foods, longName);
    // A menu category of the same name is of another kind.
    AddCategory(CategoryKind::Menus, longName);

    CFoodRecord item;
    item.SetCategoryId(breads);
    item.SetName(QStringLiteral("Rye bread"));
    CDietEntry entry;
    EntryFromItem(Db().Categories(), entry, kDay, QTime(8, 0), Meal::Breakfast, ItemKind::Food,
                  item);
    ASSERT_EQ(entry.GetCategoryName(), longName.left(60) + QStringLiteral("..."));

    // Editing takes it back to its category, and saving keeps the name.
    CFoodRecord back;
    ItemFromEntry(Db().Categories(), entry, back);
    EXPECT_EQ(back.GetCategoryId(), breads);
    CDietEntry saved;
    EntryFromItem(Db().Categories(), saved, kDay, QTime(8, 0), Meal::Breakfast, ItemKind::Food,
                  back);
    EXPECT_EQ(saved.GetCategoryName(), entry.GetCategoryName());

    // A shortened name whose category is gone finds none.
    entry.SetCategoryName(longName.left(59) + QStringLiteral("y..."));
    EXPECT_EQ(CategoryIdOfEntry(Db().Categories(), entry), -1);
}

TEST_F(DietViewTest, EntryListTexts) {
    CDietEntry entry;
    entry.SetName(QStringLiteral("Milk"));
    entry.SetType(QStringLiteral("2% fat"));
    entry.SetServingName(QStringLiteral("cup"));
    entry.SetQuantity(1.5);
    entry.SetNutrientValue(NutrientIndex::Energy, 100);
    entry.SetNutrientValue(NutrientIndex::Protein, 0.0001);
    entry.SetNutrientValue(NutrientIndex::Calcium, 0.00011);
    const CNumberFormatter two(2);
    EXPECT_EQ(EntryNameText(entry), QStringLiteral("Milk,2% fat"));
    EXPECT_EQ(EntryServingText(entry, two), QStringLiteral("1.50xcup"));
    EXPECT_EQ(EntryServingText(entry, CNumberFormatter(0)), QStringLiteral("2xcup"));
    EXPECT_EQ(EntryNutrientText(entry, NutrientIndex::Energy, EnergyKcal, two), "100.00");
    EXPECT_EQ(EntryNutrientText(entry, NutrientIndex::Energy, EnergyKj, two), "418.00");
    EXPECT_EQ(EntryNutrientText(entry, NutrientIndex::Protein, EnergyKj, two), "");
    EXPECT_EQ(EntryNutrientText(entry, NutrientIndex::Calcium, EnergyKcal, CNumberFormatter(4)),
              "0.0001");
    entry.SetType(QString());
    EXPECT_EQ(EntryNameText(entry), QStringLiteral("Milk"));
}

// --- The day ------------------------------------------------------------------------------

TEST_F(DietViewTest, ShowsTheDayOfTheMealTabWithTotalsAgainstTargets) {
    AddBreakfastAndLunch();
    AddEntry(kDay.addDays(1), QTime(7, 0), Meal::Breakfast, QStringLiteral("Tomorrow"), 999);
    m_doc->DietSettings().m_selectedMealTab = Meal::Breakfast;
    auto view = MakeView();

    EXPECT_EQ(Column(*view, 0), QStringList({"Oatmeal,cooked", "Orange juice", "Coffee"}));
    EXPECT_EQ(Column(*view, 1), QStringList({"1.00xserving", "2.00xserving", "1.00xserving"}));
    const QStringList headers = Headers(*view);
    ASSERT_GE(headers.size(), 3);
    EXPECT_EQ(headers.mid(0, 3), QStringList({"Name", "Serving", "Energy (kcal)"}));
    EXPECT_EQ(headers.size(), 2 + StandardNutrientCount); // the default display flags
    EXPECT_EQ(Cell(*view, 1, 2), QStringLiteral("112.00"));
    EXPECT_EQ(Cell(*view, 2, 3), QString()); // no protein: blank
    EXPECT_EQ(view->SelectedRows(), std::vector<int>({0}));

    // The totals are those of the listed meal.
    EXPECT_EQ(NutrientLine(*view, NutrientIndex::Energy), QStringLiteral("Energy|264/|2000/|13%"));
    EXPECT_EQ(NutrientLine(*view, NutrientIndex::Protein), QStringLiteral("Protein|6.7/|50/|13%"));
    EXPECT_EQ(NutrientLine(*view, NutrientIndex::Calcium), QStringLiteral("Calcium|0/||"));

    view->SelectMealTab(AllMealsTab);
    EXPECT_EQ(m_doc->DietSettings().m_selectedMealTab, AllMealsTab);
    EXPECT_EQ(view->EntryList()->model()->rowCount(), 5);
    EXPECT_EQ(NutrientLine(*view, NutrientIndex::Energy), QStringLiteral("Energy|1184/|2000/|59%"));
    view->SelectMealTab(Meal::Dinner);
    EXPECT_EQ(view->EntryList()->model()->rowCount(), 0);
    EXPECT_EQ(NutrientLine(*view, NutrientIndex::Energy), QStringLiteral("Energy|0/|2000/|0%"));
    EXPECT_TRUE(view->SelectedRows().empty());
    EXPECT_TRUE(m_prompt.Texts().isEmpty());
}

TEST_F(DietViewTest, AboveTheBarsTheMealTheyShowAndTheDaysEnergyStayInView) {
    AddBreakfastAndLunch();
    AddEntry(kDay.addDays(1), QTime(7, 0), Meal::Breakfast, QStringLiteral("Tomorrow"), 999);
    m_doc->DietSettings().m_selectedMealTab = Meal::Lunch;
    auto view = MakeView();
    auto* bars = view->findChild<QLabel*>(QStringLiteral("barsLabel"));
    auto* day = view->findChild<QLabel*>(QStringLiteral("dayEnergyLabel"));
    ASSERT_NE(bars, nullptr);
    ASSERT_NE(day, nullptr);
    const struct {
        int tab;
        const char* bars;
    } cases[] = {{Meal::Lunch, "This meal: Lunch"},
                 {Meal::Breakfast, "This meal: Breakfast"},
                 {Meal::Dinner, "This meal: Dinner"},
                 {AllMealsTab, "All meals"}};
    for (const auto& c : cases) {
        view->SelectMealTab(c.tab);
        EXPECT_EQ(bars->text(), QString::fromLatin1(c.bars));
        EXPECT_EQ(day->text(), QStringLiteral("Day: 1184 of 2000 kcal")) << c.bars;
    }
    // It follows the day shown, the energy unit and an entry added.
    m_doc->UserProfile().SetEnergyUnit(EnergyKj);
    view->SetCurrentDate(QDateTime(kDay.addDays(1), QTime(12, 0)));
    EXPECT_EQ(day->text(), QStringLiteral("Day: 4176 of 8360 kJ"));
    view->resize(520, 600);
    QApplication::processEvents();
    SaveShot(view.get(), QStringLiteral("diet-view-day-line"));
}

TEST_F(DietViewTest, ScreenshotOfARealDay) {
    AddBreakfastAndLunch();
    m_doc->DietSettings().m_selectedMealTab = AllMealsTab;
    auto view = MakeView();
    view->resize(520, 600);
    QApplication::processEvents();
    SaveShot(view.get(), QStringLiteral("diet-view"));
    EXPECT_EQ(view->EntryList()->model()->rowCount(), 5);
}

TEST_F(DietViewTest, ADayOfMoreThan128EntriesListsAndTotalsTheFirst128) {
    for (int i = 0; i < 130; ++i)
        AddEntry(kDay, QTime(6, 0).addSecs(60 * i), Meal::Lunch, QStringLiteral("Bite %1").arg(i),
                 10);
    m_doc->DietSettings().m_selectedMealTab = AllMealsTab;
    auto view = MakeView();
    EXPECT_EQ(view->EntryList()->model()->rowCount(), MaxDietEntriesPerDay);
    EXPECT_EQ(Cell(*view, 127, 0), QStringLiteral("Bite 127"));
    EXPECT_EQ(NutrientLine(*view, NutrientIndex::Energy), QStringLiteral("Energy|1280/|2000/|64%"));
}

TEST_F(DietViewTest, TheListReadsOneEntryPerRowAndDropsItsCacheOnReload) {
    AddBreakfastAndLunch();
    m_doc->DietSettings().m_selectedMealTab = AllMealsTab;
    auto view = MakeView();
    auto* model = static_cast<CDietEntryListModel*>(view->EntryList()->model());
    const int before = model->EntriesRead();
    for (int column = 0; column < model->columnCount(); ++column)
        model->data(model->index(3, column), Qt::DisplayRole);
    EXPECT_EQ(model->EntriesRead(), before + 1);
    EXPECT_EQ(Cell(*view, 3, 2), QStringLiteral("590.00"));

    // The record at row 3's position changes; a reload must not show the cached copy.
    CDietEntry entry;
    const int pos = model->Entries()[3].position;
    ASSERT_TRUE(DietLog().ReadDietEntry(pos, entry));
    entry.SetNutrientValue(NutrientIndex::Energy, 600);
    ASSERT_TRUE(DietLog().WriteDietEntry(pos, entry));
    view->Refresh();
    EXPECT_EQ(Cell(*view, 3, 2), QStringLiteral("600.00"));
    EXPECT_EQ(model->data(model->index(3, 0), Qt::DecorationRole).typeId(),
              QMetaType::fromType<QIcon>().id());
}

TEST_F(DietViewTest, DateButtonsAndPickerMoveTheSharedDate) {
    AddEntry(kDay, QTime(8, 0), Meal::Breakfast, QStringLiteral("Egg"), 80);
    auto view = MakeView();
    auto* picker = view->findChild<QDateEdit*>(QStringLiteral("datePicker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->date(), kDay);
    EXPECT_EQ(view->EntryList()->model()->rowCount(), 1);

    QTest::mouseClick(
        view->findChild<QAbstractButton*>(QStringLiteral("IDC_BUTTON_MAIN_DATE_NEXT")),
        Qt::LeftButton);
    EXPECT_EQ(m_doc->UserProfile().GetCurrentDate(), QDateTime(kDay.addDays(1), QTime(12, 0)));
    EXPECT_EQ(picker->date(), kDay.addDays(1));
    EXPECT_EQ(view->EntryList()->model()->rowCount(), 0);
    EXPECT_EQ(NutrientLine(*view, NutrientIndex::Energy), QStringLiteral("Energy|0/|2000/|0%"));

    QTest::mouseClick(
        view->findChild<QAbstractButton*>(QStringLiteral("IDC_BUTTON_MAIN_DATE_PREV")),
        Qt::LeftButton);
    EXPECT_EQ(m_doc->UserProfile().GetCurrentDate().date(), kDay);
    EXPECT_EQ(view->EntryList()->model()->rowCount(), 1);

    picker->setDate(kDay.addDays(-3));
    EXPECT_EQ(m_doc->UserProfile().GetCurrentDate(), QDateTime(kDay.addDays(-3), QTime(12, 0)));
    EXPECT_EQ(view->EntryList()->model()->rowCount(), 0);

    QTest::mouseClick(
        view->findChild<QAbstractButton*>(QStringLiteral("IDC_BUTTON_MAIN_DATE_TODAY")),
        Qt::LeftButton);
    EXPECT_EQ(m_doc->UserProfile().GetCurrentDate().date(), QDate::currentDate());
    EXPECT_EQ(picker->date(), QDate::currentDate());

    // A new view starts on the document's date.
    m_doc->UserProfile().SetCurrentDate(QDateTime(kDay, QTime(9, 0)));
    auto again = MakeView();
    EXPECT_EQ(again->CurrentDate(), QDateTime(kDay, QTime(9, 0)));
}

TEST_F(DietViewTest, StoredSplitterOutsideItsRangeOpensAtTheMiddleAndMovesAreStored) {
    m_doc->DietSettings().m_splitterPosition = 1200;
    auto view = MakeView();
    EXPECT_EQ(m_doc->DietSettings().m_splitterPosition, 500);
    auto* splitter = view->findChild<CSplitterBar*>();
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->y(), 280); // 560 x 500 / 1000
    auto* tabs = view->findChild<QTabBar*>(QStringLiteral("mealTabs"));
    EXPECT_EQ(tabs->geometry().bottom() + 1, splitter->y());
    // The pane of the bars (their heading line, then the list) fills the rest.
    auto* pane = view->findChild<QWidget*>(QStringLiteral("nutrientPane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->y(), splitter->y() + splitter->height());
    EXPECT_EQ(pane->geometry().bottom(), view->height() - 1);
    const QRect list(view->NutrientList()->mapTo(view.get(), QPoint(0, 0)),
                     view->NutrientList()->size());
    EXPECT_GT(list.top(), pane->y());
    EXPECT_EQ(list.bottom(), view->height() - 1);

    // A drag to 400 of 560: 714 thousandths.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(10, 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 122), splitter->mapToGlobal(QPointF(10, 122)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splitter, &move);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(10, 2)); // the bar has moved
    EXPECT_EQ(m_doc->DietSettings().m_splitterPosition, 714);
    EXPECT_EQ(splitter->y(), 400);
    EXPECT_EQ(tabs->geometry().bottom() + 1, 400);
    view->resize(480, 280);
    QApplication::processEvents();
    EXPECT_EQ(splitter->y(), 200); // 280 x 714 / 1000, rounded
}

TEST_F(DietViewTest, ColumnWidthsAreStoredAndDisplayFlagsRebuildTheColumns) {
    AddBreakfastAndLunch();
    m_doc->DietSettings().m_columnWidths[0] = 140;
    auto view = MakeView();
    EXPECT_EQ(view->EntryList()->columnWidth(0), 140);
    view->EntryList()->setColumnWidth(1, 99);
    view->StoreColumnWidths();
    EXPECT_EQ(m_doc->DietSettings().m_columnWidths[1], 99);

    auto& flags = m_doc->DietSettings().m_nutrientDisplayed;
    flags.fill(0);
    flags[NutrientIndex::Protein] = 1;
    flags[NutrientIndex::UserDefined3] = 1;
    view->Refresh();
    EXPECT_EQ(view->DisplayedNutrients(),
              std::vector<int>({NutrientIndex::Protein, NutrientIndex::UserDefined3}));
    EXPECT_EQ(Headers(*view).size(), 4);
    EXPECT_EQ(Headers(*view)[2], QStringLiteral("Protein (g)"));
    EXPECT_EQ(view->NutrientList()->model()->rowCount(), 2);
    EXPECT_EQ(Cell(*view, 0, 2), QStringLiteral("5.00"));
    EXPECT_EQ(Cell(*view, 0, 4), QString()); // beyond the displayed nutrients

    // Widths go back when the view goes.
    view->EntryList()->setColumnWidth(2, 55);
    view.reset();
    EXPECT_EQ(m_doc->DietSettings().m_columnWidths[2], 55);
}

// --- Commands -----------------------------------------------------------------------------

TEST_F(DietViewTest, CommandsWithoutTheRightSelectionOnlySayWhy) {
    struct Case {
        int command;
        int selected; // rows selected: 0, or 2
        const char* message;
    };
    const Case cases[] = {
        {CmdEditEntry, 0, "Please select entry to edit."},
        {CmdEditEntry, 2, "Please select only one entry to edit."},
        {CmdDeleteEntry, 0, "Please select entry to delete."},
        {CmdMoveEntry, 0, "Please select entry to move."},
        {CmdDuplicateEntry, 0, "Please select entry to duplicate."},
        {CmdDuplicateEntry, 2, "Please select only one entry to duplicate."},
    };
    AddBreakfastAndLunch();
    m_doc->DietSettings().m_selectedMealTab = AllMealsTab;
    auto view = MakeView();
    for (const Case& c : cases) {
        view->EntryList()->clearSelection();
        if (c.selected == 2)
            view->EntryList()->selectionModel()->select(
                QItemSelection(view->EntryList()->model()->index(0, 0),
                               view->EntryList()->model()->index(1, 0)),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        m_prompt.Clear();
        EXPECT_TRUE(view->OnCommand(c.command));
        EXPECT_EQ(m_prompt.Texts(), QStringList({QString::fromLatin1(c.message)})) << c.message;
        EXPECT_EQ(m_prompt.AllShown().front().icon, PromptIcon::None);
    }
    EXPECT_EQ(DayEntries(kDay).size(), 5);
    EXPECT_FALSE(view->OnCommand(CmdPreferencesDiet)); // the frame's own
}

TEST_F(DietViewTest, AddUnderAllOpensTheDialogOnTheMealOfTheTimeOfDay) {
    m_doc->DietSettings().m_selectedMealTab = AllMealsTab;
    const struct {
        QTime time;
        int meal;
    } cases[] = {{QTime(7, 30), Meal::Breakfast},
                 {QTime(12, 15), Meal::Lunch},
                 {QTime(21, 0), Meal::EveningSnack}};
    for (const auto& c : cases) {
        CDietMainView::SetClockForTests([&c] { return c.time; });
        auto view = MakeView();
        QString target;
        Modals().ExpectAny([&](QDialog* dialog) {
            if (auto* line = dialog->findChild<QLabel*>(QStringLiteral("targetLabel")))
                target = line->text();
            dialog->reject();
        });
        view->OnCommand(CmdAddEntry);
        EXPECT_EQ(target, QStringLiteral("Add food: ") + MealLabel(c.meal) + QStringLiteral(", ") +
                              DateText(kDay));
    }
    CDietMainView::SetClockForTests({});
    EXPECT_TRUE(m_prompt.Texts().isEmpty());
    EXPECT_EQ(DietLog().DietRecordCount(), 0);
}

TEST_F(DietViewTest, AddWritesThePickedPortionToTheMealOfTheTabOnTheShownDay) {
    const qint32 fruit = AddCategory(CategoryKind::Foods, QStringLiteral("Fruit"));
    AddFood(fruit, QStringLiteral("Pineapple"), QStringLiteral("raw"), 52, QStringLiteral("slice"),
            250, 0.5);
    m_doc->DietSettings().m_selectedMealTab = Meal::AfternoonSnack;
    auto view = MakeView();
    QString title;
    QString target;
    Modals().ExpectAny([&](QDialog* dialog) {
        title = dialog->windowTitle();
        if (auto* line = dialog->findChild<QLabel*>(QStringLiteral("targetLabel")))
            target = line->text();
        auto* category = dialog->findChild<CTapPickCombo*>(QStringLiteral("categoryCombo"));
        QTest::mouseClick(category, Qt::LeftButton);
        EXPECT_TRUE(ClickPick(dialog, QStringLiteral("Fruit")));
        EXPECT_TRUE(ClickPick(dialog, QStringLiteral("Pineapple")));
        EXPECT_TRUE(ClickPick(dialog, QStringLiteral("raw")));
        TypeInto(dialog->findChild<QComboBox*>(QStringLiteral("quantityCombo")),
                 QStringLiteral("2"));
        dialog->findChild<QTimeEdit*>(QStringLiteral("timeEdit"))->setTime(QTime(15, 45, 10));
        Click(dialog, "okButton");
    });
    view->OnCommand(CmdAddEntry);
    EXPECT_EQ(title, QStringLiteral("Add Food"));
    EXPECT_EQ(target, QStringLiteral("Add food: Afternoon snack, ") + DateText(kDay));

    ASSERT_EQ(DietLog().DietRecordCount(), 1);
    CDietEntry entry;
    ASSERT_TRUE(DietLog().ReadDietEntry(0, entry));
    EXPECT_EQ(entry.GetDateTime(), QDateTime(kDay, QTime(15, 45, 10)));
    EXPECT_EQ(entry.GetMeal(), Meal::AfternoonSnack);
    EXPECT_EQ(entry.GetItemKind(), ItemKind::Food);
    EXPECT_EQ(entry.GetCategoryName(), QStringLiteral("Fruit"));
    EXPECT_EQ(entry.GetName(), QStringLiteral("Pineapple"));
    EXPECT_EQ(entry.GetType(), QStringLiteral("raw"));
    EXPECT_EQ(entry.GetServingName(), QStringLiteral("slice"));
    EXPECT_EQ(entry.GetQuantity(), 2.0);
    EXPECT_DOUBLE_EQ(entry.GetNutrientValue(NutrientIndex::Energy), 260.0);
    EXPECT_DOUBLE_EQ(entry.GetNutrientValue(NutrientIndex::Protein), 2.5);
    EXPECT_EQ(Column(*view, 0), QStringList({"Pineapple,raw"}));
    EXPECT_EQ(NutrientLine(*view, NutrientIndex::Energy), QStringLiteral("Energy|260/|2000/|13%"));
}

TEST_F(DietViewTest, EditScalesTheStoredAmountsByTheNewQuantityAndKeepsDayAndMeal) {
    AddCategory(CategoryKind::Foods, QStringLiteral("Fruit"));
    AddEntry(kDay, QTime(7, 0), Meal::Breakfast, QStringLiteral("Yoghurt"), 100);
    AddEntry(kDay, QTime(16, 30), Meal::AfternoonSnack, QStringLiteral("Pineapple"), 260, 2.0,
             ItemKind::Food, QStringLiteral("raw"), 2.5);
    m_doc->DietSettings().m_selectedMealTab = AllMealsTab;
    auto view = MakeView();
    view->SelectRow(1);
    QStringList offered;
    QString title;
    QString target;
    Modals().ExpectAny([&](QDialog* dialog) {
        title = dialog->windowTitle();
        if (auto* line = dialog->findChild<QLabel*>(QStringLiteral("targetLabel")))
            target = line->text();
        auto* tabs = dialog->findChild<QTabBar*>(QStringLiteral("kindTabs"));
        for (int i = 0; i < tabs->count(); ++i)
            offered << tabs->tabText(i);
        TypeInto(dialog->findChild<QComboBox*>(QStringLiteral("quantityCombo")),
                 QStringLiteral("3"));
        Click(dialog, "okButton");
    });
    // A double click on the row edits it (a click comes first, as with a real mouse).
    const QPoint at =
        view->EntryList()->visualRect(view->EntryList()->model()->index(1, 0)).center();
    QTest::mouseClick(view->EntryList()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->EntryList()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(offered, QStringList({"Food"}));
    // The day and meal are the entry's, not the All tab's.
    EXPECT_EQ(title, QStringLiteral("Edit food"));
    EXPECT_EQ(target, QStringLiteral("Edit food: Afternoon snack, ") + DateText(kDay));
    EXPECT_EQ(m_prompt.Texts(), QStringList());
    const int pos =
        static_cast<CDietEntryListModel*>(view->EntryList()->model())->Entries()[1].position;
    CDietEntry entry;
    ASSERT_TRUE(DietLog().ReadDietEntry(pos, entry));
    EXPECT_EQ(entry.GetName(), QStringLiteral("Pineapple"));
    EXPECT_EQ(entry.GetDateTime(), QDateTime(kDay, QTime(16, 30)));
    EXPECT_EQ(entry.GetMeal(), Meal::AfternoonSnack);
    EXPECT_EQ(entry.GetQuantity(), 3.0);
    EXPECT_DOUBLE_EQ(entry.GetNutrientValue(NutrientIndex::Energy), 390.0);
    EXPECT_DOUBLE_EQ(entry.GetNutrientValue(NutrientIndex::Protein), 3.75);
    EXPECT_EQ(DietLog().DietRecordCount(), 2);
    EXPECT_EQ(Cell(*view, 1, 1), QStringLiteral("3.00xserving"));
}

TEST_F(DietViewTest, DeletingTheLastOfFiveSelectsTheNewLastRow) {
    for (int i = 0; i < 5; ++i)
        AddEntry(kDay, QTime(8 + i, 0), Meal::Lunch, QStringLiteral("Item %1").arg(i), 10);
    m_doc->DietSettings().m_selectedMealTab = Meal::Lunch;
    auto view = MakeView();
    view->SelectRow(4);
    m_prompt.QueueAnswer(true);
    view->OnCommand(CmdDeleteEntry);
    EXPECT_EQ(m_prompt.Texts(), QStringList({"Are you sure you want to delete entry 'Item 4'?"}));
    EXPECT_EQ(m_prompt.AllShown().front().icon, PromptIcon::Question);
    EXPECT_EQ(Column(*view, 0), QStringList({"Item 0", "Item 1", "Item 2", "Item 3"}));
    EXPECT_EQ(view->SelectedRows(), std::vector<int>({3}));

    // No leaves everything.
    m_prompt.QueueAnswer(false);
    view->OnCommand(CmdDeleteEntry);
    EXPECT_EQ(view->EntryList()->model()->rowCount(), 4);
}

TEST_F(DietViewTest, DeleteRemovesTheSelectedEntriesEvenWhenOthersLookAlike) {
    // Three "Apple" entries of one meal differ only in time and portion.
    AddEntry(kDay, QTime(9, 0), Meal::MorningSnack, QStringLiteral("Apple"), 50, 1.0);
    AddEntry(kDay, QTime(10, 0), Meal::MorningSnack, QStringLiteral("Apple"), 100, 2.0);
    AddEntry(kDay, QTime(10, 30), Meal::MorningSnack, QStringLiteral("Nuts"), 200);
    AddEntry(kDay, QTime(11, 0), Meal::MorningSnack, QStringLiteral("Apple"), 150, 3.0);
    m_doc->DietSettings().m_selectedMealTab = Meal::MorningSnack;
    auto view = MakeView();

    view->SelectRow(1);
    m_prompt.QueueAnswer(true);
    view->OnCommand(CmdDeleteEntry);
    EXPECT_EQ(DayEntries(kDay), QStringList({"09:00 1 Apple", "10:30 1 Nuts", "11:00 1 Apple"}));

    view->EntryList()->selectionModel()->select(view->EntryList()->model()->index(1, 0),
                                                QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
    view->EntryList()->selectionModel()->select(view->EntryList()->model()->index(2, 0),
                                                QItemSelectionModel::Select |
                                                    QItemSelectionModel::Rows);
    m_prompt.Clear();
    m_prompt.QueueAnswer(true);
    view->OnCommand(CmdDeleteEntry);
    EXPECT_EQ(m_prompt.Texts(), QStringList({"Are you sure you want to delete 2 entries?"}));
    EXPECT_EQ(m_prompt.WaitDepth(), 0);
    EXPECT_GE(m_prompt.WaitCount(), 1);
    EXPECT_EQ(DayEntries(kDay), QStringList({"09:00 1 Apple"}));
    EXPECT_EQ(view->SelectedRows(), std::vector<int>({0}));
}

TEST_F(DietViewTest, MovingThreeEntriesToTheNextDayMovesExactlyThoseThree) {
    // Interleaved so that every rewrite shifts the positions of the ones still to move.
    const QDate next = kDay.addDays(1);
    AddEntry(kDay, QTime(7, 0), Meal::Breakfast, QStringLiteral("A"), 10);
    AddEntry(kDay, QTime(8, 0), Meal::Breakfast, QStringLiteral("B"), 20);
    AddEntry(kDay, QTime(9, 0), Meal::Breakfast, QStringLiteral("C"), 30);
    AddEntry(kDay, QTime(10, 0), Meal::Breakfast, QStringLiteral("D"), 40);
    AddEntry(kDay, QTime(11, 0), Meal::Breakfast, QStringLiteral("E"), 50);
    AddEntry(next, QTime(6, 0), Meal::Dinner, QStringLiteral("Early"), 1);
    AddEntry(next, QTime(23, 0), Meal::Dinner, QStringLiteral("Late"), 1);
    m_doc->DietSettings().m_selectedMealTab = AllMealsTab;
    auto view = MakeView();
    QItemSelectionModel* selection = view->EntryList()->selectionModel();
    selection->clearSelection();
    for (int row : {0, 2, 3})
        selection->select(view->EntryList()->model()->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);

    m_prompt.QueueAnswer(true);
    QString prompt;
    Modals().ExpectAny([&](QDialog* dialog) {
        prompt = dialog->findChild<QLabel*>(QStringLiteral("promptLabel"))->text();
        // Filled from the first selected entry.
        EXPECT_EQ(dialog->findChild<QDateEdit*>(QStringLiteral("dateEdit"))->date(), kDay);
        EXPECT_EQ(dialog->findChild<QTimeEdit*>(QStringLiteral("timeEdit"))->time(), QTime(7, 0));
        EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("mealCombo"))->currentText(),
                  QStringLiteral("Breakfast"));
        dialog->findChild<QDateEdit*>(QStringLiteral("dateEdit"))->setDate(next);
        dialog->findChild<QTimeEdit*>(QStringLiteral("timeEdit"))->setTime(QTime(13, 5, 30));
        dialog->findChild<QComboBox*>(QStringLiteral("mealCombo"))->setCurrentIndex(Meal::Lunch);
        Click(dialog, "okButton");
    });
    view->OnCommand(CmdMoveEntry);
    EXPECT_EQ(m_prompt.Texts(), QStringList({"Are you sure you want to move 3 entries?"}));
    EXPECT_EQ(prompt, QStringLiteral("Select date, time, meal to move entry:"));

    EXPECT_EQ(DayEntries(kDay), QStringList({"08:00 0 B", "11:00 0 E"}));
    QStringList moved = DayEntries(next);
    ASSERT_EQ(moved.size(), 5);
    EXPECT_EQ(moved.front(), QStringLiteral("06:00 4 Early"));
    EXPECT_EQ(moved.back(), QStringLiteral("23:00 4 Late"));
    moved = moved.mid(1, 3);
    moved.sort();
    EXPECT_EQ(moved, QStringList({"13:05 2 A", "13:05 2 C", "13:05 2 D"}));
    for (const DietEntrySummary& s : DietLog().ReadDietDay(next, Meal::Lunch))
        EXPECT_EQ(s.DateTime(), QDateTime(next, QTime(13, 5, 30)));
    EXPECT_EQ(DietLog().DietRecordCount(), 7);
}

TEST_F(DietViewTest, MovingOneEntryAndCancellingTheDialog) {
    AddEntry(kDay, QTime(7, 0), Meal::Breakfast, QStringLiteral("Toast"), 80);
    AddEntry(kDay, QTime(19, 0), Meal::Dinner, QStringLiteral("Soup"), 180);
    m_doc->DietSettings().m_selectedMealTab = AllMealsTab;
    auto view = MakeView();
    view->SelectRow(1);

    m_prompt.QueueAnswer(true);
    Modals().ExpectAny([](QDialog* dialog) { Click(dialog, "cancelButton"); });
    view->OnCommand(CmdMoveEntry);
    EXPECT_EQ(m_prompt.Texts(), QStringList({"Are you sure you want to move entry 'Soup'?"}));
    EXPECT_EQ(DayEntries(kDay), QStringList({"07:00 0 Toast", "19:00 4 Soup"}));

    m_prompt.QueueAnswer(true);
    Modals().ExpectAny([](QDialog* dialog) {
        dialog->findChild<QTimeEdit*>(QStringLiteral("timeEdit"))->setTime(QTime(6, 0));
        dialog->findChild<QComboBox*>(QStringLiteral("mealCombo"))
            ->setCurrentIndex(Meal::EveningSnack);
        Click(dialog, "okButton");
    });
    view->SelectRow(1);
    view->OnCommand(CmdMoveEntry);
    EXPECT_EQ(DayEntries(kDay), QStringList({"06:00 5 Soup", "07:00 0 Toast"}));
    EXPECT_EQ(view->SelectedRows(), std::vector<int>({1}));
}

TEST_F(DietViewTest, DuplicateWritesTheSameEntryAgain) {
    AddEntry(kDay, QTime(7, 0), Meal::Breakfast, QStringLiteral("Toast"), 80, 2.0);
    AddEntry(kDay, QTime(8, 0), Meal::Breakfast, QStringLiteral("Tea"), 0);
    m_doc->DietSettings().m_selectedMealTab = Meal::Breakfast;
    auto view = MakeView();
    view->SelectRow(0);
    m_prompt.QueueAnswer(true);
    view->OnCommand(CmdDuplicateEntry);
    EXPECT_EQ(m_prompt.Texts(), QStringList({"Are you sure you want to duplicate entry 'Toast'?"}));
    EXPECT_EQ(Column(*view, 0), QStringList({"Toast", "Toast", "Tea"}));
    EXPECT_EQ(Column(*view, 1), QStringList({"2.00xserving", "2.00xserving", "1.00xserving"}));
    EXPECT_EQ(view->SelectedRows(), std::vector<int>({0}));
    EXPECT_EQ(NutrientLine(*view, NutrientIndex::Energy), QStringLiteral("Energy|160/|2000/|8%"));
}

TEST_F(DietViewTest, ContextMenusCarryTheirCommandsToTheView) {
    auto view = MakeView();
    QStringList entryItems;
    for (QAction* action : view->EntryContextMenu()->actions())
        entryItems << action->text();
    EXPECT_EQ(entryItems, QStringList({"Add entry...", "Edit entry...", "Delete entry...",
                                       "Move entry...", "Duplicate entry..."}));
    QStringList nutrientItems;
    for (QAction* action : view->NutrientList()->ContextMenu()->actions())
        nutrientItems << action->text();
    EXPECT_EQ(nutrientItems, QStringList({"Nutrients...", "Background color..."}));

    // "Edit entry..." from the entry list's menu reaches the view.
    view->EntryContextMenu()->actions()[1]->trigger();
    EXPECT_EQ(m_prompt.LastText(), QStringLiteral("Please select entry to edit."));

    // "Background color..." opens the colour dialog with the stored colour; OK stores it.
    int shownRed = -1;
    Modals().ExpectAny([&](QDialog* dialog) {
        EXPECT_TRUE(qobject_cast<CColorDlg*>(dialog));
        shownRed = dialog->findChild<QSlider*>(QStringLiteral("redSlider"))->value();
        dialog->findChild<QSlider*>(QStringLiteral("redSlider"))->setValue(10);
        dialog->findChild<QSlider*>(QStringLiteral("greenSlider"))->setValue(20);
        dialog->findChild<QSlider*>(QStringLiteral("blueSlider"))->setValue(30);
        Click(dialog, "okButton");
    });
    view->NutrientList()->ContextMenu()->actions()[1]->trigger();
    EXPECT_EQ(shownRed, 100);
    EXPECT_EQ(m_doc->DietSettings().m_backgroundColor, 10 + 20 * 256 + 30 * 65536);
    EXPECT_EQ(view->NutrientList()->BackgroundColor(), QColor(10, 20, 30));
    EXPECT_EQ(view->NutrientList()->viewport()->palette().color(QPalette::Base),
              QColor(10, 20, 30));

    // Cancel keeps the colour.
    Modals().ExpectAny([](QDialog* dialog) {
        dialog->findChild<QSlider*>(QStringLiteral("redSlider"))->setValue(200);
        Click(dialog, "cancelButton");
    });
    view->OnCommand(CmdDietBackgroundColor);
    EXPECT_EQ(m_doc->DietSettings().m_backgroundColor, 10 + 20 * 256 + 30 * 65536);
}

TEST_F(DietViewTest, NutrientsOpensThePreferencesOnTheirNutrientPageAndRebuildsOnOk) {
    AddBreakfastAndLunch();
    m_doc->DietSettings().m_selectedMealTab = AllMealsTab;
    auto view = MakeView();
    view->EntryList()->setColumnWidth(0, 123);
    QString page;
    Modals().ExpectAny([&](QDialog* dialog) {
        auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("prefsTabs"));
        page = tabs->currentWidget()->objectName();
        auto* list = dialog->findChild<CValuesList*>(QStringLiteral("nutrientsList"));
        for (int row = 0; row < list->rowCount(); ++row)
            list->SetChecked(row, row == NutrientIndex::Protein);
        dialog->findChild<QComboBox*>(QStringLiteral("energyUnitCombo"))->setCurrentIndex(EnergyKj);
        Click(dialog, "okButton");
    });
    view->NutrientList()->ContextMenu()->actions()[0]->trigger();
    EXPECT_EQ(page, QStringLiteral("nutrientsPage"));
    EXPECT_EQ(m_doc->DietSettings().m_columnWidths[0], 123); // stored before the dialog
    // The view rebuilds once the command has returned.
    QTest::qWait(20);
    EXPECT_EQ(view->DisplayedNutrients(), std::vector<int>({NutrientIndex::Protein}));
    EXPECT_EQ(Headers(*view), QStringList({"Name", "Serving", "Protein (g)"}));
    EXPECT_EQ(view->NutrientList()->model()->rowCount(), 1);
    EXPECT_EQ(Db().NutrientNames().DisplayName(NutrientIndex::Energy),
              QStringLiteral("Energy (kJ)"));
}

TEST_F(DietViewTest, AViewMadeBeforeTheDocumentOpensShowsTheDayOnceItIsShown) {
    AddBreakfastAndLunch();
    // As at start-up: the frame makes its view, then the document opens its volume.
    m_doc.reset();
    m_doc = std::make_unique<CKelvraDietDoc>();
    CDietMainView view(m_doc.get());
    EXPECT_FALSE(view.IsOpened());
    EXPECT_TRUE(view.OnCommand(CmdAddEntry)); // nothing to act on yet, and no message
    EXPECT_TRUE(m_prompt.Texts().isEmpty());
    ASSERT_TRUE(m_doc->OnOpenDocument());
    m_doc->UserProfile().SetCurrentDate(QDateTime(kDay, QTime(10, 0)));
    m_doc->DietSettings().m_selectedMealTab = AllMealsTab;
    view.resize(480, 560);
    view.show();
    QApplication::processEvents();
    EXPECT_TRUE(view.IsOpened());
    EXPECT_EQ(view.EntryList()->model()->rowCount(), 5);
    EXPECT_EQ(view.SelectedMealTab(), AllMealsTab);
}

TEST_F(DietViewTest, TheFramesToolButtonsActOnTheDietView) {
    AddEntry(kDay, QTime(12, 0), Meal::Lunch, QStringLiteral("Soup"), 150);
    m_doc->DietSettings().m_selectedMealTab = Meal::Lunch;
    CDietFrame& frame = OpenFrame(QSize(800, 600));
    QApplication::processEvents();
    auto* view = qobject_cast<CDietMainView*>(frame.ActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->EntryList()->model()->rowCount(), 1);

    QAction* remove = frame.FindAction(CmdDeleteEntry);
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->toolTip(), QStringLiteral("Delete food/menu/recipe from meal"));
    m_prompt.QueueAnswer(true);
    remove->trigger();
    EXPECT_EQ(m_prompt.Texts(), QStringList({"Are you sure you want to delete entry 'Soup'?"}));
    EXPECT_EQ(view->EntryList()->model()->rowCount(), 0);
    EXPECT_EQ(DietLog().DietRecordCount(), 0);

    bool opened = false;
    Modals().ExpectAny([&](QDialog* dialog) {
        opened = qobject_cast<CAddFoodDlg*>(dialog) != nullptr;
        Click(dialog, "cancelButton");
    });
    frame.FindAction(CmdAddEntry)->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(DietLog().DietRecordCount(), 0);
}

TEST_F(DietViewTest, CommandsAfterTheProfileWasReopenedActOnTheEntriesShown) {
    AddEntry(kDay, QTime(7, 0), Meal::Breakfast, QStringLiteral("Toast"), 80);
    AddEntry(kDay, QTime(19, 0), Meal::Dinner, QStringLiteral("Soup"), 180);
    m_doc->DietSettings().m_selectedMealTab = AllMealsTab;
    auto view = MakeView();
    struct Case {
        int command;
        const char* question;
    };
    const Case cases[] = {
        {CmdDeleteEntry, "Are you sure you want to delete entry 'Soup'?"},
        {CmdDuplicateEntry, "Are you sure you want to duplicate entry 'Soup'?"},
        {CmdMoveEntry, "Are you sure you want to move entry 'Soup'?"},
    };
    for (const Case& c : cases) {
        view->SelectRow(1);
        // As when a new profile is made from the profile list: the open profile's databases
        // are closed and opened again, and storage forgets the day it had loaded.
        ASSERT_TRUE(m_doc->OpenProfile(QStringLiteral("Test")));
        m_prompt.Clear();
        m_prompt.QueueAnswer(false);
        EXPECT_TRUE(view->OnCommand(c.command));
        EXPECT_EQ(m_prompt.Texts(), QStringList({QString::fromLatin1(c.question)}));
        EXPECT_EQ(view->SelectedRows(), std::vector<int>({1}));
    }
    ASSERT_TRUE(m_doc->OpenProfile(QStringLiteral("Test")));
    m_prompt.QueueAnswer(true);
    view->OnCommand(CmdDeleteEntry);
    EXPECT_EQ(DayEntries(kDay), QStringList({"07:00 0 Toast"}));
}

TEST_F(DietViewTest, CommandsDoNothingOnceTheProfileIsClosed) {
    AddEntry(kDay, QTime(12, 0), Meal::Lunch, QStringLiteral("Soup"), 150);
    m_doc->DietSettings().m_selectedMealTab = Meal::Lunch;
    auto view = MakeView();
    view->SelectRow(0);
    Profiles().CloseProfileDatabases();
    bool dialogShown = false;
    CModalScript noDialog;
    noDialog.ExpectAny([&](QDialog* dialog) {
        dialogShown = true;
        dialog->reject();
    });
    for (int command : {CmdAddEntry, CmdEditEntry, CmdDeleteEntry, CmdMoveEntry, CmdDuplicateEntry,
                        CmdDietNutrients}) {
        m_prompt.QueueAnswer(true);
        EXPECT_TRUE(view->OnCommand(command)) << command;
    }
    QTest::qWait(30);
    EXPECT_FALSE(dialogShown);
    EXPECT_TRUE(m_prompt.Texts().isEmpty());
    ASSERT_TRUE(m_doc->OpenProfile(QStringLiteral("Test")));
    EXPECT_EQ(DayEntries(kDay), QStringList({"12:00 2 Soup"}));
}

TEST_F(DietViewTest, KeysOnTheRealFrameRunTheEntryCommandsAndStepTheDay) {
    AddEntry(kDay, QTime(12, 0), Meal::Lunch, QStringLiteral("Soup"), 150);
    m_doc->DietSettings().m_selectedMealTab = Meal::Lunch;
    CDietFrame& frame = OpenFrame(QSize(800, 600));
    QApplication::processEvents();
    auto* view = qobject_cast<CDietMainView*>(frame.ActiveView());
    ASSERT_NE(view, nullptr);
    auto activate = [&frame] {
        frame.activateWindow(); // the offscreen platform does not give it back after a dialog
        return QTest::qWaitForWindowActive(&frame);
    };
    ASSERT_TRUE(activate());
    view->EntryList()->setFocus();

    m_prompt.QueueAnswer(false);
    QTest::keyClick(&frame, Qt::Key_Delete);
    EXPECT_EQ(m_prompt.Texts(), QStringList({"Are you sure you want to delete entry 'Soup'?"}));
    EXPECT_EQ(DietLog().DietRecordCount(), 1);

    for (Qt::Key key : {Qt::Key_Insert, Qt::Key_F2, Qt::Key_Return}) {
        ASSERT_TRUE(activate());
        bool opened = false;
        Modals().ExpectAny([&](QDialog* dialog) {
            opened = qobject_cast<CAddFoodDlg*>(dialog) != nullptr;
            Click(dialog, "cancelButton");
        });
        QTest::keyClick(&frame, key);
        EXPECT_TRUE(opened) << key;
    }

    ASSERT_TRUE(activate());
    QTest::keyClick(&frame, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(view->CurrentDate().date(), kDay.addDays(1));
    EXPECT_EQ(view->EntryList()->model()->rowCount(), 0);
    QTest::keyClick(&frame, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(&frame, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(view->CurrentDate().date(), kDay.addDays(-1));
    QTest::keyClick(&frame, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(&frame, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(m_doc->UserProfile().GetCurrentDate().date(), kDay.addDays(-1));

    // In the date picker the keys edit the date and run no command.
    view->findChild<QDateEdit*>(QStringLiteral("datePicker"))->setFocus();
    m_prompt.Clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_TRUE(m_prompt.Texts().isEmpty());
}

TEST_F(DietViewTest, UnderAllEachRowIsHeadedByItsMealAndTime) {
    AddEntry(kDay, QTime(7, 30), Meal::Breakfast, QStringLiteral("Toast"), 80);
    AddEntry(kDay, QTime(19, 5), Meal::Dinner, QStringLiteral("Soup"), 180);
    m_doc->DietSettings().m_selectedMealTab = AllMealsTab;
    auto view = MakeView();
    QHeaderView* rows = view->EntryList()->verticalHeader();
    EXPECT_TRUE(rows->isVisible());
    QAbstractItemModel* model = view->EntryList()->model();
    auto header = [&](int row) { return model->headerData(row, Qt::Vertical).toString(); };
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    EXPECT_EQ(header(0), "Breakfast " + QLocale().toString(QTime(7, 30), format));
    EXPECT_EQ(header(1), "Dinner " + QLocale().toString(QTime(19, 5), format));
    EXPECT_FALSE(header(0).contains(QStringLiteral(":00"))) << "no seconds";
    EXPECT_GE(rows->width(), rows->fontMetrics().horizontalAdvance(header(0)));

    view->SelectMealTab(Meal::Dinner);
    QApplication::processEvents();
    EXPECT_FALSE(rows->isVisible());
    EXPECT_TRUE(header(0).isEmpty());
}

TEST_F(DietViewTest, DefaultColumnWidthsShowWholeNamesServingsAndTitles) {
    AddEntry(kDay, QTime(8, 0), Meal::Breakfast, QStringLiteral("Oatmeal, cooked with milk"), 1234,
             60.0);
    m_doc->DietSettings().m_selectedMealTab = Meal::Breakfast;
    auto view = MakeView();
    QTableView* list = view->EntryList();
    QAbstractItemModel* model = list->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString cell = model->data(model->index(0, column)).toString();
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        int needed = std::max(list->fontMetrics().horizontalAdvance(cell),
                              list->horizontalHeader()->fontMetrics().horizontalAdvance(title));
        if (column == CDietEntryListModel::NameColumn)
            needed += 16; // the kind's icon
        EXPECT_GT(list->columnWidth(column), needed) << column << " " << cell.toStdString();
        EXPECT_EQ(model->data(model->index(0, column), Qt::ToolTipRole).toString(),
                  column <= CDietEntryListModel::ServingColumn ? cell : QString())
            << column;
    }

    // A day as a user sees it under All, for a look at the default widths.
    AddEntry(kDay, QTime(8, 5), Meal::Breakfast, QStringLiteral("Orange juice, fresh"), 112, 2.0);
    AddEntry(kDay, QTime(12, 30), Meal::Lunch, QStringLiteral("Club sandwich"), 590, 1.5,
             ItemKind::Menu);
    view->SelectMealTab(AllMealsTab);
    QApplication::processEvents();
    view->resize(900, 560);
    SaveShot(view.get(), QStringLiteral("diet-list-default-widths"));

    // A width the user set is kept.
    view.reset();
    m_doc->DietSettings().m_columnWidths[0] = 40;
    view = MakeView();
    EXPECT_EQ(view->EntryList()->columnWidth(0), 40);
}

TEST_F(DietViewTest, TheDayFollowsEntriesWrittenElsewhereAndAReportLeavesItsRowsAlone) {
    AddEntry(kDay, QTime(12, 0), Meal::Lunch, QStringLiteral("Soup"), 150);
    AddEntry(kDay.addDays(1), QTime(12, 0), Meal::Lunch, QStringLiteral("Stew"), 300);
    m_doc->DietSettings().m_selectedMealTab = Meal::Lunch;
    auto view = MakeView();
    ASSERT_EQ(Column(*view, CDietEntryListModel::NameColumn), QStringList{"Soup"});

    // An entry written through the store by another code path shows once the event loop
    // runs: the model sees the change of the diet database by its counter.
    AddEntry(kDay, QTime(12, 30), Meal::Lunch, QStringLiteral("Salad"), 90);
    QCoreApplication::processEvents();
    EXPECT_EQ(Column(*view, CDietEntryListModel::NameColumn), (QStringList{"Soup", "Salad"}));

    // A report of the next day reads that day's entries; the rows still name this day's,
    // and a command acts on the entry its row shows.
    CReportWriter writer(Db(), m_doc->ProfileName(), m_doc->UserProfile(), m_doc->DietSettings());
    ReportOptions options;
    options.from = options.to = kDay.addDays(1);
    ASSERT_EQ(writer.Write(m_vol.Folder() + QStringLiteral("/report.csv"), options),
              CReportWriter::Result::Written);
    EXPECT_EQ(Column(*view, CDietEntryListModel::NameColumn), (QStringList{"Soup", "Salad"}));
    view->SelectRow(1);
    m_prompt.Clear();
    m_prompt.QueueAnswer(true);
    EXPECT_TRUE(view->OnCommand(CmdDeleteEntry));
    EXPECT_EQ(m_prompt.Texts(),
              QStringList{QStringLiteral("Are you sure you want to delete entry 'Salad'?")});
    EXPECT_EQ(DayEntries(kDay), QStringList{"12:00 2 Soup"});
    EXPECT_EQ(DayEntries(kDay.addDays(1)), QStringList{"12:00 2 Stew"});
}
