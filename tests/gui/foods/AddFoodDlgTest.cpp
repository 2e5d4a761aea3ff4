// The add-food dialog through its widgets: picking an item, the portion arithmetic, the
// editing mode, Find food, and what OK hands back.

#include "gui/foods/AddFoodDlg.h"
#include "core/base/DatePickerFormat.h"
#include "core/diet/DietItem.h"
#include "core/foods/FoodsSettings.h"
#include "core/profile/UserProfile.h"
#include "gui/foods/FindFoodDlg.h"
#include "gui/widgets/TapPickCombo.h"
#include "gui/widgets/ValuesList.h"
#include "support/DietViewTestSupport.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTimeEdit>
#include <QTranslator>

using namespace diettest;

namespace {

// Drives a real CAddFoodDlg over a small document and reads the outcome from its widgets and from
// what OK hands back. SetUp stores the foods and the menu; Open builds the dialog from m_kind,
// m_position, m_quantity, m_time and m_item, and an accepted dialog writes its result into the
// same members. Those members are therefore both input and output, and a second Open in one test
// starts from what the first one returned. The dialog is shown rather than run, so each test goes
// on at once and feeds it keys and clicks. Recalculation is deferred to the event loop, which is
// why Value and PressOk process events first.
class AddFoodDlgTest : public DietDocTest {
protected:
    void SetUp() override {
        DietDocTest::SetUp();
        // An ASSERT in the base SetUp leaves only that function, so without this check the lines
        // below would go on with a document that may not be there.
        if (HasFatalFailure())
            return;
        m_fruit = AddCategory(CategoryKind::Foods, QStringLiteral("Fruit"));
        m_empty = AddCategory(CategoryKind::Foods, QStringLiteral("Empty"));
        // The arguments after the type are energy, serving name, serving weight and, here,
        // protein. With a weight the values count per 100 g: a slice of 250 g gives 52 x 250 / 100
        // = 130 kcal and 0.5 x 250 / 100 = 1.25 protein.
        AddFood(m_fruit, QStringLiteral("Pineapple"), QStringLiteral("raw"), 52,
                QStringLiteral("slice"), 250, 0.5);
        // Shares its name with the raw one, so that a name alone does not settle the food and the
        // Type list has two rows. One cup is 60 x 180 / 100 = 108 kcal, which tells the two apart
        // by energy.
        AddFood(m_fruit, QStringLiteral("Pineapple"), QStringLiteral("canned"), 60,
                QStringLiteral("cup"), 180);
        AddFood(m_fruit, QStringLiteral("Banana"), QStringLiteral("ripe"), 105,
                QStringLiteral("medium"), 0); // one serving: values per serving
        // A second serving for the raw pineapple.
        const int pos =
            Db().Foods().FoodPosition(m_fruit, QStringLiteral("Pineapple"), QStringLiteral("raw"));
        CFoodRecord raw;
        // The record is read, changed and written back whole, so the first serving and the
        // nutrient values stay as AddFood stored them.
        ASSERT_TRUE(Db().Foods().ReadFood(pos, raw));
        raw.SetServingName(1, QStringLiteral("chunk"));
        raw.SetServingWeight(1, 20);
        ASSERT_TRUE(Db().Foods().WriteFood(pos, raw));
        m_lunches = AddCategory(CategoryKind::Menus, QStringLiteral("Lunches"));
        AddMenu(m_lunches, 65537, QStringLiteral("Big lunch"), 700);
    }

    void TearDown() override {
        m_dlg.reset(); // it saves its column widths into the document
        DietDocTest::TearDown();
    }

    // Opens the dialog (shown, not run) with the given inputs.
    void Open(int offered, int kind, int position, double quantity, bool withTime = true) {
        m_kind = kind;
        m_position = position;
        m_quantity = quantity;
        // An item position of -1 opens the dialog for adding, 0 or more for editing. When editing,
        // m_item has to be filled before the call, since it supplies the fields and amounts to be
        // shown.
        AddFoodResult start{m_kind, m_position, m_quantity, std::nullopt, m_item};
        if (withTime)
            start.time = m_time;
        // The new dialog is built before the assignment destroys an old one. Tests that open twice
        // therefore reset m_dlg first, so that the old dialog has stored its column widths before
        // the next one is constructed.
        m_dlg = std::make_unique<CAddFoodDlg>(nullptr, m_doc.get(), m_doc->FoodSettings(), offered,
                                              start);
        // The fixture's values follow the dialog's result on OK, as a caller's do.
        QObject::connect(m_dlg.get(), &QDialog::accepted, [this] {
            // Runs only when the dialog is accepted. After a refusal or Cancel the members keep
            // the values given to Open, so a test should check result() before it trusts them as
            // output.
            const AddFoodResult& result = m_dlg->Result();
            m_kind = result.kind;
            m_position = result.itemPosition;
            m_quantity = result.quantity;
            // A dialog opened without a time may return none; m_time then keeps its earlier value.
            if (result.time)
                m_time = *result.time;
            m_item = result.item;
        });
        m_dlg->show();
        QApplication::processEvents();
    }

    // A missing widget is recorded as a failure under its name, but the null pointer is still
    // returned. A caller that goes on to use it would crash, with the name already in the log.
    template <class T> T* Find(const char* name) {
        T* widget = m_dlg->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QComboBox* Quantity() { return Find<QComboBox>("quantityCombo"); }
    QComboBox* Serving() { return Find<QComboBox>("servingCombo"); }
    CValuesList* Values() { return Find<CValuesList>("nutrientValues"); }

    // The Value cell of a nutrient, after any waiting recalculation.
    QString Value(int nutrient) {
        // Runs the recalculation that an earlier change of quantity or serving has queued; without
        // it the cell would still show the old amount.
        QApplication::processEvents();
        // The order of the listed nutrients is the order of the rows, so the index found here is
        // the row number. Column 1 holds the value.
        const std::vector<int>& listed = m_dlg->ListedNutrients();
        const auto it = std::find(listed.begin(), listed.end(), nutrient);
        // A text of its own for a nutrient without a row, because an empty string already means a
        // listed nutrient whose cell is blank.
        if (it == listed.end())
            return QStringLiteral("(not listed)");
        return Values()->CellText(int(it - listed.begin()), 1);
    }

    // One tap is enough: choosing a category opens the names, and choosing a name opens its types.
    // It fits foods only, as menus have no type. A failing ASSERT ends this helper but not the
    // calling test.
    void PickFood(const QString& category, const QString& name, const QString& type) {
        Tap("categoryCombo");
        ASSERT_TRUE(ClickPick(m_dlg.get(), category))
            << PickTexts(m_dlg.get()).join(',').toStdString();
        ASSERT_TRUE(ClickPick(m_dlg.get(), name)) << PickTexts(m_dlg.get()).join(',').toStdString();
        ASSERT_TRUE(ClickPick(m_dlg.get(), type)) << PickTexts(m_dlg.get()).join(',').toStdString();
    }

    // A click on the arrow of a field with a pick list, which opens the list.
    void Tap(const char* name) {
        auto* combo = Find<CTapPickCombo>(name);
        // The click lands 6 pixels from the right edge, on the arrow; a click further left would
        // go into the text part, which does not open the list.
        QTest::mouseClick(combo, Qt::LeftButton, {},
                          QPoint(combo->width() - 6, combo->height() / 2));
    }

    // Lets a waiting recalculation finish before the click. Tests that need the bare click, for
    // instance while a pick list is open, call Click directly.
    void PressOk() {
        QApplication::processEvents();
        Click(m_dlg.get(), "okButton");
    }

    qint32 m_fruit = 0;
    qint32 m_empty = 0;
    qint32 m_lunches = 0;
    int m_kind = 0;
    int m_position = -1;
    double m_quantity = 1.0;
    // The seconds are set on purpose, so that a time cut to whole minutes on its way through the
    // dialog would be noticed.
    QTime m_time{8, 30, 15};
    // For an entry being edited, the amounts are those of the whole portion and not per 100 g. The
    // same holds for the record that OK returns.
    CFoodRecord m_item;
    std::unique_ptr<CAddFoodDlg> m_dlg;
};

} // namespace

// Follows one food from the empty dialog to the returned record, and shows that a weighted serving
// yields value x quantity x weight x 0.01.
TEST_F(AddFoodDlgTest, AWeightedServingGivesPer100GramValuesTimesWeightAndQuantity) {
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    QStringList tabs;
    auto* tabBar = Find<QTabBar>("kindTabs");
    for (int i = 0; i < tabBar->count(); ++i)
        tabs << tabBar->tabText(i);
    // The tab order matters to other tests, which select a kind by its index: 0 for Food, 1 for
    // Menu, 2 for Recipe.
    EXPECT_EQ(tabs, QStringList({"Food", "Menu", "Recipe"}));
    EXPECT_EQ(Serving()->currentText(), QStringLiteral("1 serving"));
    EXPECT_EQ(Quantity()->currentText(), QStringLiteral("1.00"));

    // Category, then Name and Type open one after the other.
    Tap("categoryCombo");
    // SetUp adds Fruit before Empty, so this order shows that the list is sorted by name.
    EXPECT_EQ(PickTexts(m_dlg.get()), QStringList({"Empty", "Fruit"}));
    ASSERT_TRUE(ClickPick(m_dlg.get(), QStringLiteral("Fruit")));
    EXPECT_EQ(m_dlg->ShownPickList(), CAddFoodDlg::PickList::Name);
    EXPECT_EQ(PickTexts(m_dlg.get()), QStringList({"Banana", "Pineapple"}));
    ASSERT_TRUE(ClickPick(m_dlg.get(), QStringLiteral("Pineapple")));
    // Only the types of the chosen name are offered; "ripe", which belongs to Banana, is missing.
    EXPECT_EQ(PickTexts(m_dlg.get()), QStringList({"canned", "raw"}));
    ASSERT_TRUE(ClickPick(m_dlg.get(), QStringLiteral("raw")));
    EXPECT_EQ(m_dlg->ShownPickList(), CAddFoodDlg::PickList::None);

    // The serving added in SetUp is there beside the first one, and unused serving slots give no
    // rows.
    EXPECT_EQ(Serving()->count(), 2);
    EXPECT_EQ(Serving()->currentText(), QStringLiteral("slice"));
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("130.00")); // 52 x 250 x 0.01
    TypeInto(Quantity(), QStringLiteral("2"));
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("260.00"));
    // 0.5 x 2 x 250 x 0.01 = 2.5, so every nutrient follows the same rule as energy.
    EXPECT_EQ(Value(NutrientIndex::Protein), QStringLiteral("2.50"));
    EXPECT_EQ(Value(NutrientIndex::Calcium), QString()); // zero is blank

    // Another serving by its weight; a serving no entry matches counts as weight 0.
    Serving()->setCurrentIndex(1);
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("20.80")); // 52 x 2 x 20 x 0.01
    TypeInto(Serving(), QStringLiteral("SLICE"));
    // The serving is matched without regard to case: "SLICE" finds the 250 g of "slice", and 52 x
    // 2 x 250 x 0.01 is 260 again.
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("260.00"));
    TypeInto(Serving(), QStringLiteral("bowl"));
    // With weight 0 the stored value is multiplied by the quantity alone: 52 x 2 = 104.
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("104.00"));
    TypeInto(Serving(), QStringLiteral("slice"));

    PressOk();
    EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
    EXPECT_EQ(m_kind, ItemFlags::Food);
    EXPECT_EQ(m_quantity, 2.0);
    EXPECT_EQ(m_item.GetCategoryId(), m_fruit);
    EXPECT_EQ(m_item.GetName(), QStringLiteral("Pineapple"));
    EXPECT_EQ(m_item.GetType(), QStringLiteral("raw"));
    EXPECT_EQ(m_item.GetServingName(0), QStringLiteral("slice"));
    // The returned record describes the portion and not the stored food: its first serving weight
    // holds the quantity, 2, and not the 250 g of a slice.
    EXPECT_EQ(m_item.GetServingWeight(0), 2.0);
    // The second serving of the stored food is not carried over; the record names only the serving
    // that was used.
    EXPECT_EQ(m_item.GetServingName(1), QString());
    EXPECT_EQ(m_item.GetServingWeight(1), 0.0);
    // The amount for the whole portion, already multiplied out. A caller must not apply quantity
    // or weight to it again.
    EXPECT_DOUBLE_EQ(m_item.GetNutrientValue(NutrientIndex::Energy), 260.0);
    EXPECT_TRUE(m_prompt.Texts().isEmpty());
}

// Covers the items without a serving weight, where the amount is simply the stored value times the
// quantity.
TEST_F(AddFoodDlgTest, OneServingFoodsAndMenusMultiplyByTheQuantityOnly) {
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    PickFood(QStringLiteral("Fruit"), QStringLiteral("Banana"), QStringLiteral("ripe"));
    TypeInto(Quantity(), QStringLiteral("1.5"));
    // Banana has weight 0, so its 105 kcal count per serving: 105 x 1.5 = 157.5.
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("157.50"));

    // The Menu tab: no Type, a fixed serving, and the menu's stored amounts per serving.
    Find<QTabBar>("kindTabs")->setCurrentIndex(1);
    // Switching the tab changes the form and also drops the earlier choice: the quantity goes from
    // 1.5 back to 1.00, and the category, the name and the amounts are emptied.
    EXPECT_TRUE(Find<CTapPickCombo>("typeCombo")->isHidden());
    EXPECT_FALSE(Serving()->isEnabled());
    EXPECT_EQ(Serving()->currentText(), QStringLiteral("1 serving"));
    EXPECT_EQ(Quantity()->currentText(), QStringLiteral("1.00"));
    EXPECT_EQ(Find<CTapPickCombo>("categoryCombo")->currentIndex(), -1);
    EXPECT_EQ(Find<CTapPickCombo>("nameCombo")->currentText(), QString());
    EXPECT_EQ(Value(NutrientIndex::Energy), QString());

    Tap("categoryCombo");
    ASSERT_TRUE(ClickPick(m_dlg.get(), QStringLiteral("Lunches")));
    ASSERT_TRUE(ClickPick(m_dlg.get(), QStringLiteral("Big lunch")));
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("700.00"));
    TypeInto(Quantity(), QStringLiteral("0.5"));
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("350.00"));
    PressOk();
    EXPECT_EQ(m_kind, ItemFlags::Menu);
    EXPECT_EQ(m_item.GetCategoryId(), m_lunches);
    EXPECT_EQ(m_item.GetServingName(0), QStringLiteral("1 serving"));
    // As with foods, the weight of the returned serving is the quantity; the fixed serving text
    // becomes its name.
    EXPECT_EQ(m_item.GetServingWeight(0), 0.5);
    EXPECT_DOUBLE_EQ(m_item.GetNutrientValue(NutrientIndex::Energy), 350.0);
}

// While editing, amounts are scaled by new quantity / previous quantity and are not computed anew
// from the stored food.
TEST_F(AddFoodDlgTest, EditingScalesTheShownAmountsByThePreviousQuantity) {
    m_item.SetCategoryId(m_fruit);
    m_item.SetName(QStringLiteral("Pineapple"));
    m_item.SetType(QStringLiteral("raw"));
    // 260 kcal and 2.5 protein are the totals for the two slices set below, which is the form in
    // which OK returns an item.
    m_item.SetNutrientValue(NutrientIndex::Energy, 260);
    m_item.SetNutrientValue(NutrientIndex::Protein, 2.5);
    m_item.SetServingName(0, QStringLiteral("slice"));
    m_item.SetServingWeight(0, 2.0);
    Open(ItemFlags::Food, ItemFlags::Food, 0, 2.0);
    EXPECT_TRUE(m_dlg->IsEditing());
    EXPECT_EQ(Quantity()->currentText(), QStringLiteral("2.00"));
    EXPECT_EQ(Serving()->currentText(), QStringLiteral("slice"));
    EXPECT_EQ(Find<CTapPickCombo>("categoryCombo")->currentText(), QStringLiteral("Fruit"));
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("260.00"));

    TypeInto(Quantity(), QStringLiteral("3"));
    // 260 x 3 / 2 = 390, and likewise 2.5 x 3 / 2 = 3.75 for protein.
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("390.00"));
    EXPECT_EQ(Value(NutrientIndex::Protein), QStringLiteral("3.75"));

    // A typed amount is scaled along with the rest.
    ASSERT_TRUE(Values()->EditCell(0, 1, Values()->CellText(0, 1)));
    // The keys go to whatever has the focus, which is the cell's editor once EditCell has opened
    // it. The typed digits replace the text it was opened with.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("300"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // A typed amount stays in the cell as it was entered, without decimals being added; the next
    // scaling formats it.
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("300"));
    TypeInto(Quantity(), QStringLiteral("6"));
    // The previous quantity is now 3, so the typed 300 becomes 300 x 6 / 3 = 600. Scaling from the
    // original 260 would give 780.
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("600.00"));
    PressOk();
    EXPECT_DOUBLE_EQ(m_item.GetNutrientValue(NutrientIndex::Energy), 600.0);
    // Protein has gone through both steps: 2.5 to 3.75 to 7.5.
    EXPECT_DOUBLE_EQ(m_item.GetNutrientValue(NutrientIndex::Protein), 7.5);
    EXPECT_EQ(m_item.GetServingWeight(0), 6.0);
    EXPECT_EQ(m_position, 0);
}

// A quantity that cannot be used falls back to 1 once the field is left, so the amounts never drop
// to nothing.
TEST_F(AddFoodDlgTest, AQuantityOfZeroOrTextBecomesOne) {
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    PickFood(QStringLiteral("Fruit"), QStringLiteral("Pineapple"), QStringLiteral("raw"));
    for (const char* typed : {"0", "", "0,0005"}) {
        // Each round starts from 2, so that the fall from 260 to 130 shows the reset at work and
        // not a value left over from the round before.
        TypeInto(Quantity(), QStringLiteral("2"));
        EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("260.00"));
        TypeInto(Quantity(), QString::fromLatin1(typed));
        // The replacement text appears only on leaving the field. Rewriting it while keys arrive
        // would make it impossible to type a number that begins with 0.
        QTest::keyClick(Quantity()->lineEdit(), Qt::Key_Tab); // leaving the field
        EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("130.00")) << typed;
        EXPECT_EQ(Quantity()->currentText(), QStringLiteral("1.00")) << typed;
    }
    // The field takes numbers only: a sign or letters are not typed at all.
    TypeInto(Quantity(), QStringLiteral("-2abc"));
    // The minus sign and the letters were dropped one by one, and the 2 between them was kept.
    EXPECT_EQ(Quantity()->currentText(), QStringLiteral("2"));
    TypeInto(Quantity(), QStringLiteral("1,5"));
    // A comma is taken as the decimal sign: 130 x 1.5 = 195.
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("195.00"));
    // A burst of changes leaves one recalculation waiting.
    Quantity()->setEditText(QStringLiteral("3"));
    Quantity()->setEditText(QStringLiteral("4"));
    // No events have run since the two changes, so the work must still be waiting here. Value
    // below processes the events, and 130 x 4 = 520 shows that the last text counted.
    EXPECT_TRUE(m_dlg->RecalculationPending());
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("520.00"));
    EXPECT_FALSE(m_dlg->RecalculationPending());
    PressOk();
    EXPECT_EQ(m_quantity, 4.0);
}

// The record holds energy in kcal whatever unit is shown, so the value is converted on the way
// into the cell and back again at OK.
TEST_F(AddFoodDlgTest, EnergyInKilojoulesIsShownAndTakenBackInTheProfilesUnit) {
    m_doc->UserProfile().SetEnergyUnit(EnergyKj);
    m_item.SetName(QStringLiteral("Soup"));
    m_item.SetNutrientValue(NutrientIndex::Energy, 100);
    m_item.SetServingName(0, QStringLiteral("bowl"));
    m_item.SetServingWeight(0, 1.0);
    Open(ItemFlags::Recipe, ItemFlags::Recipe, 0, 1.0, false);
    // 100 kcal x 4.18 = 418 kJ.
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("418.00"));
    ASSERT_TRUE(Values()->EditCell(0, 1, QString()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("836"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    PressOk();
    EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
    // 836 / 4.18 = 200 kcal. The tolerance allows for rounding in the division.
    EXPECT_NEAR(m_item.GetNutrientValue(NutrientIndex::Energy), 200.0, 1e-9);
    EXPECT_EQ(m_kind, ItemFlags::Recipe);
    // No category of that name among the recipes: none.
    EXPECT_EQ(m_item.GetCategoryId(), -1);
}

// Also covers a start kind that is not among the offered ones, and the way of an edited time back
// to the caller.
TEST_F(AddFoodDlgTest, WithoutATimeTheTimeRowIsHidden) {
    // Menu is asked for while only Food and Recipe are offered, so the dialog has to choose a kind
    // itself.
    Open(ItemFlags::Food | ItemFlags::Recipe, ItemFlags::Menu, -1, 1.0, false);
    EXPECT_TRUE(Find<QTimeEdit>("timeEdit")->isHidden());
    // The kind not offered: the first tab.
    EXPECT_EQ(m_dlg->CurrentKind(), ItemFlags::Food);
    m_dlg.reset();
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0, true);
    EXPECT_FALSE(Find<QTimeEdit>("timeEdit")->isHidden());
    EXPECT_EQ(Find<QTimeEdit>("timeEdit")->time(), QTime(8, 30, 15));
    PickFood(QStringLiteral("Fruit"), QStringLiteral("Banana"), QStringLiteral("ripe"));
    Find<QTimeEdit>("timeEdit")->setTime(QTime(9, 1, 2));
    PressOk();
    // The new time came through the accepted handler in Open, seconds included.
    EXPECT_EQ(m_time, QTime(9, 1, 2));
}

// Selecting a nutrient for display decides only whether it has a row. The dialog still has to
// carry and scale the hidden ones, or a saved entry would hold amounts for the wrong portion.
TEST_F(AddFoodDlgTest, ANutrientNotListedIsScaledWithThePortionToo) {
    // Set before Open, so that the dialog builds its list without the protein row.
    m_doc->FoodSettings().nutrientSelected[NutrientIndex::Protein] = 0;
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    PickFood(QStringLiteral("Fruit"), QStringLiteral("Pineapple"), QStringLiteral("raw"));
    EXPECT_EQ(Value(NutrientIndex::Protein), QStringLiteral("(not listed)"));
    TypeInto(Quantity(), QStringLiteral("2"));
    PressOk();
    EXPECT_DOUBLE_EQ(m_item.GetNutrientValue(NutrientIndex::Energy), 260.0);
    EXPECT_DOUBLE_EQ(m_item.GetNutrientValue(NutrientIndex::Protein), 2.5); // 0.5 x 2 x 250 g

    // Editing such an entry scales it as well.
    m_dlg.reset();
    // m_item now holds the result of the first OK, 260 kcal and 2.5 protein for a quantity of 2,
    // so it can be edited as it stands.
    Open(ItemFlags::Food, ItemFlags::Food, 0, 2.0);
    TypeInto(Quantity(), QStringLiteral("3"));
    PressOk();
    EXPECT_DOUBLE_EQ(m_item.GetNutrientValue(NutrientIndex::Energy), 390.0);
    // 2.5 x 3 / 2 = 3.75, though no cell ever showed it.
    EXPECT_DOUBLE_EQ(m_item.GetNutrientValue(NutrientIndex::Protein), 3.75);
}

// The cells show rounded text. Reading every amount back from there would lose precision at each
// OK, so only cells the user changed are read from their text.
TEST_F(AddFoodDlgTest, OkKeepsTheAmountsThemselvesAndOnlyEditedCellsFromTheirText) {
    // Without decimals 1.25 is shown as "1" and 0.4 as "0", which makes the loss from reading the
    // text back easy to see.
    m_doc->UserProfile().SetDecimalPlaces(0);
    m_item.SetName(QStringLiteral("Trail mix"));
    m_item.SetNutrientValue(NutrientIndex::Protein, 1.25);
    m_item.SetNutrientValue(NutrientIndex::TotalLipid, 0.4);
    m_item.SetNutrientValue(NutrientIndex::Carbohydrate, 7.5);
    m_item.SetServingName(0, QStringLiteral("handful"));
    m_item.SetServingWeight(0, 1.0);
    Open(ItemFlags::Food, ItemFlags::Food, 0, 1.0, false);
    EXPECT_EQ(Value(NutrientIndex::Protein), QStringLiteral("1"));
    EXPECT_EQ(Value(NutrientIndex::TotalLipid), QStringLiteral("0"));
    // Gives the row of a nutrient by its place in the list. For one that is not listed the result
    // is one past the last row.
    const auto row = [this](int nutrient) {
        const std::vector<int>& listed = m_dlg->ListedNutrients();
        return int(std::find(listed.begin(), listed.end(), nutrient) - listed.begin());
    };
    Values()->SetCellText(row(NutrientIndex::Carbohydrate), 1, QStringLiteral("9"));
    PressOk();
    ASSERT_EQ(m_dlg->result(), QDialog::Accepted);
    // Compared exactly on purpose: an untouched amount must come back as the very same number,
    // 1.25 and not 1.
    EXPECT_EQ(m_item.GetNutrientValue(NutrientIndex::Protein), 1.25);
    EXPECT_EQ(m_item.GetNutrientValue(NutrientIndex::TotalLipid), 0.4);
    EXPECT_EQ(m_item.GetNutrientValue(NutrientIndex::Carbohydrate), 9.0);

    // A new quantity scales the exact amounts, not their rounded texts.
    m_dlg.reset();
    Open(ItemFlags::Food, ItemFlags::Food, 0, 1.0, false);
    TypeInto(Quantity(), QStringLiteral("4"));
    // 1.25 x 4 = 5. Scaling the shown "1" would give 4, and the shown "0" of the fat would stay 0
    // where 1.6 is expected below.
    EXPECT_EQ(Value(NutrientIndex::Protein), QStringLiteral("5"));
    PressOk();
    EXPECT_EQ(m_item.GetNutrientValue(NutrientIndex::Protein), 5.0);
    EXPECT_EQ(m_item.GetNutrientValue(NutrientIndex::TotalLipid), 1.6);
}

// Refusals happen at OK, with one message that names the field; until then the typed text stays
// where it is, so the user can correct it.
TEST_F(AddFoodDlgTest, NumbersThatAreNotFiniteOrOutOfRangeAreRefusedWithTheirFieldsMessage) {
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    PickFood(QStringLiteral("Fruit"), QStringLiteral("Pineapple"), QStringLiteral("raw"));
    // Typed digits past the largest quantity, or text put into the field directly (its
    // validator refuses such keys).
    const QString manyDigits = QStringLiteral("1") + QString(309, QLatin1Char('0'));
    // 100001 is an ordinary number beyond the limit. 1e308 is still finite, but multiplied by the
    // 130 kcal of a slice it would overflow, so a check of the quantity for infinity alone would
    // not be enough.
    for (const QString& typed :
         {QStringLiteral("100001"), manyDigits, QStringLiteral("1e308"), QStringLiteral("inf")}) {
        SCOPED_TRACE(typed.left(12).toStdString());
        m_prompt.Clear();
        if (typed.contains(QLatin1Char('e')) || typed.contains(QLatin1Char('i')))
            Quantity()->setEditText(typed);
        else
            TypeInto(Quantity(), typed);
        QTest::keyClick(Quantity()->lineEdit(), Qt::Key_Tab);
        // The amounts stay those of the last quantity, never infinite.
        EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("130.00"));
        // Unlike a zero, such a text is not replaced by 1.00 on leaving the field; it remains for
        // the message at OK to refer to.
        EXPECT_EQ(Quantity()->currentText(), typed);
        PressOk();
        // Exactly one message, given by OK. Leaving the field with Tab has said nothing.
        EXPECT_EQ(m_prompt.Texts(), QStringList({"Please enter correct quantity."}));
        EXPECT_TRUE(m_dlg->isVisible());
    }
    TypeInto(Quantity(), QStringLiteral("2"));
    // A valid quantity after the refusals works as usual: 130 x 2 = 260.
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("260.00"));

    const auto energyRow = 0;
    // One text for each kind of refusal: overflow to infinity, not a number, negative, and finite
    // but above the allowed range.
    for (const char* typed : {"1e309", "nan", "-5", "2e6"}) {
        SCOPED_TRACE(typed);
        m_prompt.Clear();
        Values()->SetCellText(energyRow, 1, QString::fromLatin1(typed));
        PressOk();
        EXPECT_EQ(m_prompt.Texts(), QStringList({"Please enter correct value for Energy (kcal)."}));
        EXPECT_TRUE(m_dlg->isVisible());
    }
    m_prompt.Clear();
    Values()->SetCellText(energyRow, 1, QStringLiteral("250"));
    PressOk();
    EXPECT_TRUE(m_prompt.Texts().isEmpty());
    EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
    EXPECT_EQ(m_quantity, 2.0);
    // The edited cell is final: 250 is returned as typed and is not multiplied by the quantity of
    // 2.
    EXPECT_EQ(m_item.GetNutrientValue(NutrientIndex::Energy), 250.0);
}

// Checks the order of work at OK: an open list is closed first, then the name is checked, then the
// serving.
TEST_F(AddFoodDlgTest, OkChecksNameAndServingAndFirstClosesAPickList) {
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    Tap("categoryCombo");
    EXPECT_EQ(m_dlg->ShownPickList(), CAddFoodDlg::PickList::Category);
    Click(m_dlg.get(), "okButton");
    EXPECT_EQ(m_dlg->ShownPickList(), CAddFoodDlg::PickList::None);
    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_TRUE(m_prompt.Texts().isEmpty());

    // The same button again, now with no list in the way, so this time the checks run.
    Click(m_dlg.get(), "okButton");
    EXPECT_EQ(m_prompt.Texts(), QStringList({"Please enter food name"}));
    EXPECT_TRUE(m_dlg->isVisible());

    PickFood(QStringLiteral("Fruit"), QStringLiteral("Banana"), QStringLiteral("ripe"));
    // The spaces are part of the test: the name must still be found, and must come back trimmed as
    // "Banana".
    Find<CTapPickCombo>("nameCombo")->setEditText(QStringLiteral("  Banana  "));
    // Spaces alone count as no serving name.
    TypeInto(Serving(), QStringLiteral("   "));
    m_prompt.Clear();
    Click(m_dlg.get(), "okButton");
    EXPECT_EQ(m_prompt.Texts(), QStringList({"Please enter serving name."}));
    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_EQ(m_quantity, 1.0);

    // A serving the food does not have is accepted as long as it has a name; it is returned
    // trimmed.
    TypeInto(Serving(), QStringLiteral(" mug "));
    Click(m_dlg.get(), "okButton");
    EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
    EXPECT_EQ(m_item.GetName(), QStringLiteral("Banana"));
    EXPECT_EQ(m_item.GetServingName(0), QStringLiteral("mug"));
    EXPECT_EQ(m_item.GetCategoryId(), m_fruit);

    // Cancel, too, first only closes the list.
    m_dlg.reset();
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    Tap("categoryCombo");
    Click(m_dlg.get(), "cancelButton");
    EXPECT_TRUE(m_dlg->isVisible());
    Click(m_dlg.get(), "cancelButton");
    EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
}

TEST_F(AddFoodDlgTest, EmptyPickListsAndClicksIntoTheFieldsSayNothing) {
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    // Opening an empty list, or clicking into a field, shows nothing and says nothing: the
    // first category has no foods, the recipes have no categories, and after a tab switch no
    // category is selected.
    const struct {
        int kindTab;
        const char* field;
    } cases[] = {{0, "nameCombo"}, {0, "typeCombo"}, {2, "categoryCombo"},
                 {2, "nameCombo"}, {0, "nameCombo"}, {0, "typeCombo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Find<QTabBar>("kindTabs")->setCurrentIndex(c.kindTab);
        auto* combo = Find<CTapPickCombo>(c.field);
        Tap(c.field);
        // A combo that is not editable has no line edit, so the second click is made only where
        // there is one.
        if (combo->lineEdit())
            QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        EXPECT_TRUE(m_prompt.Texts().isEmpty());
        EXPECT_EQ(m_dlg->ShownPickList(), CAddFoodDlg::PickList::None);
    }
    TypeInto(Find<CTapPickCombo>("nameCombo"), QStringLiteral("Kiwi"));
    // "Kiwi" is no stored food, so there are no types to offer; a tap on the arrow stays silent
    // all the same.
    Tap("typeCombo");
    EXPECT_TRUE(m_prompt.Texts().isEmpty());

    // A press elsewhere closes a shown list without choosing.
    Tap("categoryCombo");
    ASSERT_EQ(m_dlg->ShownPickList(), CAddFoodDlg::PickList::Category);
    // The press goes to the viewport, the child widget of the list that receives mouse events over
    // its rows.
    QTest::mouseClick(Values()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(m_dlg->ShownPickList(), CAddFoodDlg::PickList::None);
    EXPECT_EQ(Find<CTapPickCombo>("categoryCombo")->currentIndex(), -1);
}

// The search starts from the Menu tab to show that a found food also switches the kind.
TEST_F(AddFoodDlgTest, FindFoodAndFindNextFillTheFieldsWithTheFoundFood) {
    Open(ItemFlags::All, ItemFlags::Menu, -1, 1.0);
    EXPECT_EQ(m_dlg->CurrentKind(), ItemFlags::Menu);
    QString prompt;
    // The handler must be registered before the click below, because it is what fills in and
    // confirms the search dialog that the click opens.
    Modals().ExpectAny([&](QDialog* find) {
        prompt = find->findChild<QLabel*>(QStringLiteral("promptLabel"))->text();
        find->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(QStringLiteral("pine"));
        Click(find, "okButton");
    });
    Click(m_dlg.get(), "findFoodButton");
    EXPECT_EQ(prompt, QStringLiteral("Please enter food name and/or type:"));
    // The term is kept in the document's settings, where Find next takes it from without asking
    // again.
    EXPECT_EQ(m_doc->FoodSettings().findName, QStringLiteral("pine"));
    // A food is filed under the Food tab.
    EXPECT_EQ(m_dlg->CurrentKind(), ItemFlags::Food);
    EXPECT_EQ(Find<CTapPickCombo>("categoryCombo")->currentText(), QStringLiteral("Fruit"));
    EXPECT_EQ(Find<CTapPickCombo>("nameCombo")->currentText(), QStringLiteral("Pineapple"));
    // "pine" matches both pineapples. The test does not fix which one comes first, so it accepts
    // either with the energy that belongs to it: 130 for a slice of the raw one, 60 x 180 x 0.01 =
    // 108 for a cup of the canned one.
    const QString first = Find<CTapPickCombo>("typeCombo")->currentText();
    EXPECT_EQ(Value(NutrientIndex::Energy),
              first == QStringLiteral("raw") ? QStringLiteral("130.00") : QStringLiteral("108.00"));

    // Find next goes on after it with the stored terms, then runs out.
    Click(m_dlg.get(), "findNextFoodButton");
    const QString second = Find<CTapPickCombo>("typeCombo")->currentText();
    EXPECT_NE(second, first);
    QStringList both{first, second};
    both.sort();
    EXPECT_EQ(both, QStringList({"canned", "raw"}));
    EXPECT_TRUE(m_prompt.Texts().isEmpty());
    // Both matches have been visited, and the search does not start over from the first. The
    // fields keep the last food found.
    Click(m_dlg.get(), "findNextFoodButton");
    EXPECT_EQ(m_prompt.Texts(), QStringList({"Food not found."}));
    EXPECT_EQ(Find<CTapPickCombo>("typeCombo")->currentText(), second);

    PressOk();
    EXPECT_EQ(m_kind, ItemFlags::Food);
    EXPECT_EQ(m_item.GetType(), second);
}

TEST_F(AddFoodDlgTest, TheTitleAndTheTargetLineSayWhetherItAddsOrEditsAndWhere) {
    // Title and line depend on two separate inputs: the position decides between adding and
    // editing, and the target line appears only after a call of ShowTarget.
    struct Case {
        int position;
        bool target;
        int meal;
        const char* title;
        const char* line; // followed by ", " and the day's date text when there is a line
    };
    const Case cases[] = {
        {-1, true, Meal::Breakfast, "Add Food", "Add food: Breakfast"},
        {0, true, Meal::EveningSnack, "Edit food", "Edit food: Evening snack"},
        {-1, false, 0, "Add Food", nullptr},
        {0, false, 0, "Edit food", nullptr},
    };
    const QDate day(2024, 5, 14);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        m_item.Clear();
        m_item.SetName(QStringLiteral("Pineapple"));
        Open(ItemFlags::All, ItemFlags::Food, c.position, 1.0);
        if (c.target)
            m_dlg->ShowTarget(day, c.meal);
        // The label's visibility and text are read after the pending events, when the dialog has
        // taken in the change.
        QApplication::processEvents();
        EXPECT_EQ(m_dlg->windowTitle(), QString::fromLatin1(c.title));
        auto* line = Find<QLabel>("targetLabel");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->isVisible(), c.target);
        if (c.line) {
            const QString date = DateText(day);
            // Makes sure that the date text really contains the day. Without this, an empty
            // DateText would satisfy the comparison below as well.
            EXPECT_TRUE(date.contains(QStringLiteral("14"))) << date.toStdString();
            EXPECT_EQ(line->text(), QString::fromLatin1(c.line) + QStringLiteral(", ") + date);
        }
        m_dlg.reset();
    }
}

TEST_F(AddFoodDlgTest, ThePickListReadsInTheDialogsFontAndTheNutrientListFillsTheDialog) {
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    Tap("categoryCombo");
    auto* pick = Find<QListWidget>("pickList");
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(pick->isVisible());
    EXPECT_EQ(pick->font(), m_dlg->font());
    // Equal font descriptions are compared above; QFontInfo tells which size is really used on the
    // screen for each of them.
    EXPECT_EQ(QFontInfo(pick->font()).pixelSize(), QFontInfo(m_dlg->font()).pixelSize());
    EXPECT_TRUE(ClickPick(m_dlg.get(), QStringLiteral("Fruit")));

    CValuesList* values = Values();
    for (const int width : {420, 600}) {
        SCOPED_TRACE(width);
        m_dlg->resize(width, 560);
        // The columns follow the new width while the resize is being processed, so the events have
        // to run before they are measured.
        QApplication::processEvents();
        // The two columns together fill the visible width exactly, leaving neither a gap nor a
        // need to scroll sideways, in a narrow and in a wide dialog.
        EXPECT_EQ(values->columnWidth(0) + values->columnWidth(1), values->viewport()->width());
    }
}

TEST_F(AddFoodDlgTest, Screenshot) {
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    m_dlg->ShowTarget(kDay, Meal::Lunch);
    PickFood(QStringLiteral("Fruit"), QStringLiteral("Pineapple"), QStringLiteral("raw"));
    TypeInto(Quantity(), QStringLiteral("2"));
    // Besides checking the amount, this runs the waiting recalculation, so the picture shows 260
    // and not the value for one slice.
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("260.00"));
    SaveShot(m_dlg.get(), QStringLiteral("dialog-add-food"));
    Tap("nameCombo");
    EXPECT_EQ(PickTexts(m_dlg.get()), QStringList({"Banana", "Pineapple"}));
    SaveShot(m_dlg.get(), QStringLiteral("dialog-add-food-pick"));
}

// One key has several meanings here; the innermost open thing takes it, and only when nothing is
// open does it reach the dialog.
TEST_F(AddFoodDlgTest, EnterAndEscapeServeAnOpenPickListOrEditorFirstThenTheDialog) {
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    Tap("categoryCombo");
    ASSERT_EQ(m_dlg->ShownPickList(), CAddFoodDlg::PickList::Category);
    // The same list widget serves category, name and type, so this pointer stays valid when the
    // next list opens.
    auto* pick = m_dlg->findChild<QListWidget*>(QStringLiteral("pickList"));
    // Enter chooses the current row (Empty, then Fruit below it) and opens the next list.
    QTest::keyClick(pick, Qt::Key_Down);
    QTest::keyClick(pick, Qt::Key_Return);
    EXPECT_EQ(Find<CTapPickCombo>("categoryCombo")->currentText(), QStringLiteral("Fruit"));
    EXPECT_EQ(m_dlg->ShownPickList(), CAddFoodDlg::PickList::Name);
    // Escape closes the list and leaves the dialog open.
    QTest::keyClick(pick, Qt::Key_Escape);
    EXPECT_EQ(m_dlg->ShownPickList(), CAddFoodDlg::PickList::None);
    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_TRUE(m_prompt.Texts().isEmpty());

    // In a value cell's editor Escape drops the edit only.
    ASSERT_TRUE(Values()->EditCell(0, 1, QStringLiteral("5")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Only the editor has closed. Had the key travelled on to the dialog, it would have been
    // cancelled as well.
    EXPECT_FALSE(Values()->IsEditing());
    EXPECT_TRUE(m_dlg->isVisible());

    // Enter in a field is OK, with its checks: no name yet, and the focus goes to it.
    QLineEdit* quantity = Quantity()->lineEdit();
    quantity->setFocus();
    QTest::keyClick(quantity, Qt::Key_Return);
    // A category is chosen but the Name list was closed without a choice, so the name is the first
    // thing found missing.
    EXPECT_EQ(m_prompt.Texts(), QStringList({"Please enter food name"}));
    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_EQ(m_dlg->focusWidget(), Find<CTapPickCombo>("nameCombo"))
        << m_dlg->focusWidget()->objectName().toStdString();
    // Escape outside any list is Cancel.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
}

// The completion popup is a second way to choose a name and has to lead on to the types just as
// the pick list does.
TEST_F(AddFoodDlgTest, ANameChosenFromTheCompletionsActsAsOnePickedFromTheList) {
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    Tap("categoryCombo");
    ASSERT_TRUE(ClickPick(m_dlg.get(), QStringLiteral("Fruit")));
    m_dlg->OpenPickList(CAddFoodDlg::PickList::None); // closes the name list it opened
    auto* name = Find<CTapPickCombo>("nameCombo");
    name->setFocus();
    QTest::keyClicks(name->lineEdit(), QStringLiteral("pi"));
    QCompleter* completer = name->Completer();
    ASSERT_NE(completer, nullptr);
    ASSERT_TRUE(completer->popup()->isVisible());
    // Two foods are called Pineapple, yet the completions offer the name once; the type is asked
    // for afterwards.
    ASSERT_EQ(completer->completionCount(), 1);
    QAbstractItemView* popup = completer->popup();
    // The click is aimed at the middle of the first row, in the coordinates of the popup's
    // viewport, where the rows are drawn.
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(completer->completionModel()->index(0, 0)).center());
    EXPECT_EQ(name->currentText(), QStringLiteral("Pineapple"));
    // As after a pick: the types of that name are offered next.
    EXPECT_TRUE(PickTexts(m_dlg.get()).contains(QStringLiteral("raw")));
    ASSERT_TRUE(ClickPick(m_dlg.get(), QStringLiteral("raw")));
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("130.00"));
}

namespace {

// What OK hands back, for comparing two ways of choosing the same item.
struct Handed {
    int kind = 0;
    double quantity = 0.0;
    qint32 category = 0;
    QString name, type, serving;
    double servingWeight = 0.0;
    std::array<double, NutrientCount> values{};
    // Compares every member, the amounts exactly. That works because both ways of choosing are
    // meant to run the same arithmetic on the same food, with no rounding difference between them.
    bool operator==(const Handed&) const = default;
};

// GoogleTest finds this function by its name and the argument type and uses it in failure
// messages. Of the nutrients it prints only energy, so two values that print alike may still
// differ in another one.
void PrintTo(const Handed& h, std::ostream* os) {
    *os << "kind " << h.kind << ", quantity " << h.quantity << ", category " << h.category << ", '"
        << h.name.toStdString() << "', '" << h.type.toStdString() << "', serving '"
        << h.serving.toStdString() << "' x " << h.servingWeight << ", energy "
        << h.values[NutrientIndex::Energy];
}

// A key where a key press goes: an open popup (the completions) first, else the focus.
void KeyAsTyped(Qt::Key key) {
    // Qt sends keys to an open popup before the focused widget. Sending them straight to the field
    // would bypass the completions and test something a user cannot do.
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup : QApplication::focusWidget(), key);
}

Handed HandedOf(int kind, double quantity, const CFoodRecord& item) {
    // The initialisers follow the order of the members in Handed, so the two must be changed
    // together. The amounts start at zero and are filled in by the loop.
    Handed h{kind,
             quantity,
             item.GetCategoryId(),
             item.GetName(),
             item.GetType(),
             item.GetServingName(0),
             item.GetServingWeight(0)};
    for (int i = 0; i < NutrientCount; ++i)
        h.values[size_t(i)] = item.GetNutrientValue(i);
    return h;
}

} // namespace

TEST_F(AddFoodDlgTest, ATypedNameAndTypeActAsOnesPickedFromTheList) {
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    PickFood(QStringLiteral("Fruit"), QStringLiteral("Pineapple"), QStringLiteral("raw"));
    PressOk();
    ASSERT_EQ(m_dlg->result(), QDialog::Accepted);
    // The reference for the rest of the test: one raw slice, chosen by clicks alone.
    const Handed picked = HandedOf(m_kind, m_quantity, m_item);
    EXPECT_EQ(picked.name, QStringLiteral("Pineapple"));
    EXPECT_DOUBLE_EQ(picked.values[NutrientIndex::Energy], 130.0);

    // Typed in another case, each field left by Tab.
    m_dlg.reset();
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    Tap("categoryCombo");
    ASSERT_TRUE(ClickPick(m_dlg.get(), QStringLiteral("Fruit")));
    auto* name = Find<CTapPickCombo>("nameCombo");
    auto* type = Find<CTapPickCombo>("typeCombo");
    QTest::keyClick(Find<QListWidget>("pickList"), Qt::Key_Escape); // back into Name
    ASSERT_TRUE(name->hasFocus());
    QTest::keyClicks(name->lineEdit(), QStringLiteral("pineapple"));
    ASSERT_TRUE(name->Completer()->popup()->isVisible()); // it offers "Pineapple"
    // The popup is open, so Tab goes there first and must still lead to leaving the field with the
    // name accepted.
    KeyAsTyped(Qt::Key_Tab);
    // The field takes the stored spelling in place of the typed lower case, and the same happens
    // to "RAW" below.
    EXPECT_EQ(name->currentText(), QStringLiteral("Pineapple"));
    // As after a pick: the name's types are offered next.
    EXPECT_EQ(m_dlg->ShownPickList(), CAddFoodDlg::PickList::Type);
    EXPECT_EQ(PickTexts(m_dlg.get()), QStringList({"canned", "raw"}));
    QTest::keyClick(Find<QListWidget>("pickList"), Qt::Key_Escape); // back into Type
    ASSERT_TRUE(type->hasFocus());
    QTest::keyClicks(type->lineEdit(), QStringLiteral("RAW"));
    KeyAsTyped(Qt::Key_Tab);
    EXPECT_EQ(type->currentText(), QStringLiteral("raw"));
    EXPECT_EQ(Serving()->count(), 2); // the food's servings
    EXPECT_EQ(Value(NutrientIndex::Energy), QStringLiteral("130.00"));
    PressOk();
    ASSERT_EQ(m_dlg->result(), QDialog::Accepted);
    EXPECT_EQ(HandedOf(m_kind, m_quantity, m_item), picked);

    // Typed and taken by Enter in the Type field, never left.
    m_dlg.reset();
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    Tap("categoryCombo");
    ASSERT_TRUE(ClickPick(m_dlg.get(), QStringLiteral("Fruit")));
    m_dlg->OpenPickList(CAddFoodDlg::PickList::None);
    name = Find<CTapPickCombo>("nameCombo");
    type = Find<CTapPickCombo>("typeCombo");
    // Set before the food is known. Finding the food at OK must not put the quantity back to 1.00,
    // as a tab switch does.
    Quantity()->setEditText(QStringLiteral("2"));
    name->setEditText(QStringLiteral(" Pineapple "));
    type->setEditText(QStringLiteral("raw"));
    type->setFocus();
    // Neither field has been left since its text was set, so OK itself has to look up the food
    // from the two texts, with the spaces around the name ignored.
    QTest::keyClick(type->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(m_dlg->result(), QDialog::Accepted) << m_prompt.Texts().join(',').toStdString();
    // The quantity stays the one typed.
    Handed twice = picked;
    // The serving weight of a returned item is its quantity, so both become 2. Energy doubles to
    // 260 and protein from 1.25 to 2.5; the other amounts are zero and stay so.
    twice.quantity = twice.servingWeight = 2.0;
    twice.values[NutrientIndex::Energy] = 260.0;
    twice.values[NutrientIndex::Protein] = 2.5;
    EXPECT_EQ(HandedOf(m_kind, m_quantity, m_item), twice);
    EXPECT_TRUE(m_prompt.Texts().isEmpty());

    // Leaving a typed name for Cancel opens no Type list: one press cancels.
    m_dlg.reset();
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    Tap("categoryCombo");
    ASSERT_TRUE(ClickPick(m_dlg.get(), QStringLiteral("Fruit")));
    QTest::keyClick(Find<QListWidget>("pickList"), Qt::Key_Escape);
    name = Find<CTapPickCombo>("nameCombo");
    ASSERT_TRUE(name->hasFocus());
    name->setEditText(QStringLiteral("Banana"));
    auto* cancel = Find<QPushButton>("cancelButton");
    cancel->setFocus(Qt::MouseFocusReason); // as a press on it moves the focus
    EXPECT_EQ(name->currentText(), QStringLiteral("Banana"));
    // If a Type list had opened here, the click on Cancel would only have closed it, and a second
    // one would have been needed.
    EXPECT_EQ(m_dlg->ShownPickList(), CAddFoodDlg::PickList::None);
    Click(m_dlg.get(), "cancelButton");
    EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
}

// The refusal of an unknown name is one sentence per kind, so that German can write its kind
// word as a noun ("kein Menü", not a lowered "kein menü").
TEST_F(AddFoodDlgTest, AnUnknownNameIsRefusedWithTheSentenceOfItsKindInEachLanguage) {
    const struct {
        const char* language; // "" for the source texts
        int tab;              // Food, Menu
        const char* category;
        const char* said;
    } cases[] = {
        {"", 0, "Fruit", "No food named 'Kiwi' in this category.\nCreate it?"},
        {"", 1, "Lunches", "No menu named 'Kiwi' in this category."},
        {"de", 0, "Fruit",
         "In dieser Kategorie gibt es kein Lebensmittel namens \u201EKiwi\u201C.\nMöchten Sie es "
         "anlegen?"},
        {"de", 1, "Lunches", "In dieser Kategorie gibt es kein Menü namens \u201EKiwi\u201C."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.category);
        QTranslator german;
        // An empty string means that no translator is loaded and the source texts are used.
        if (*c.language) {
            ASSERT_TRUE(german.load(QStringLiteral(":/translations/kelvradiet_de.qm")));
            QCoreApplication::installTranslator(&german);
        }
        m_prompt.Clear();
        m_dlg.reset();
        // Opened after the translator is installed, so that the dialog's own texts are built in
        // that language too.
        Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
        Find<QTabBar>("kindTabs")->setCurrentIndex(c.tab);
        Tap("categoryCombo");
        ASSERT_TRUE(ClickPick(m_dlg.get(), QString::fromLatin1(c.category)));
        m_dlg->OpenPickList(CAddFoodDlg::PickList::None);
        Find<CTapPickCombo>("nameCombo")->setEditText(QStringLiteral("Kiwi"));
        PressOk();
        // Decoded as UTF-8 because of the umlauts and the German quotation marks. Only the
        // sentence for foods offers to create the item.
        EXPECT_EQ(m_prompt.Texts(), QStringList({QString::fromUtf8(c.said)}));
        // 0 is the result of a dialog that has not finished and is also the value of Rejected, so
        // this shows that OK did not accept.
        EXPECT_EQ(m_dlg->result(), 0);
        // Taken out again so that the next case starts with the source texts. If nothing was
        // installed, the call has no effect.
        QCoreApplication::removeTranslator(&german);
    }
}

TEST_F(AddFoodDlgTest, ATypedNameOrTypeOfNoFoodIsRefusedAtOkWithTheFieldFocused) {
    const struct {
        const char* label;
        bool pickFirst; // a food is chosen before the typing
        const char* name;
        const char* type;
        const char* focused;
        // A name no food of the category has is named, and making the food is offered
        // (declined here); a known name without a type asks for one, and a type none of
        // its foods has is named.
        const char* said;
    } cases[] = {
        {"unknown name", false, "Kiwi", "", "nameCombo",
         "No food named 'Kiwi' in this category.\nCreate it?"},
        {"unknown name over a chosen food", true, "Kiwi", "raw", "nameCombo",
         "No food named 'Kiwi' in this category.\nCreate it?"},
        {"a name of another category", false, "Big lunch", "", "nameCombo",
         "No food named 'Big lunch' in this category.\nCreate it?"},
        {"known name, no type", false, "Pineapple", "", "typeCombo",
         "Please choose a type of 'Pineapple'."},
        {"known name, unknown type", false, "Pineapple", "dried", "typeCombo",
         "'Pineapple' has no type 'dried' in this category."},
        {"another type over a chosen food", true, "Pineapple", "dried", "typeCombo",
         "'Pineapple' has no type 'dried' in this category."},
    };
    // Names are looked up only within the chosen category and kind: "Big lunch" exists as a menu,
    // but counts as unknown among the fruit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        m_prompt.Clear();
        m_dlg.reset();
        Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
        // Typing over a chosen food must count as a new entry. If the dialog still held on to the
        // earlier choice, OK would return raw pineapple under another name.
        if (c.pickFirst) {
            PickFood(QStringLiteral("Fruit"), QStringLiteral("Pineapple"), QStringLiteral("raw"));
        } else {
            Tap("categoryCombo");
            ASSERT_TRUE(ClickPick(m_dlg.get(), QStringLiteral("Fruit")));
            // The names opened by the click on Fruit must be closed, or the Enter below would
            // serve the list and not reach the checks.
            m_dlg->OpenPickList(CAddFoodDlg::PickList::None);
        }
        auto* name = Find<CTapPickCombo>("nameCombo");
        auto* type = Find<CTapPickCombo>("typeCombo");
        name->setEditText(QString::fromLatin1(c.name));
        type->setEditText(QString::fromLatin1(c.type));
        // The focus starts in a field that none of the cases expects, so the check at the end
        // proves that the refusal moved it.
        Serving()->setFocus();
        QTest::keyClick(Serving()->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(m_prompt.Texts(), QStringList({QString::fromLatin1(c.said)}));
        EXPECT_TRUE(m_dlg->isVisible());
        EXPECT_EQ(m_dlg->result(), 0);
        EXPECT_EQ(m_dlg->focusWidget(), Find<QWidget>(c.focused))
            << m_dlg->focusWidget()->objectName().toStdString();
    }
}

// Keys change the category without opening the list, and this way too must clear name and type,
// which belong to the old category.
TEST_F(AddFoodDlgTest, ACategoryChangedByKeysDropsTheChosenFood) {
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    PickFood(QStringLiteral("Fruit"), QStringLiteral("Pineapple"), QStringLiteral("raw"));
    auto* category = Find<CTapPickCombo>("categoryCombo");
    const int fruit = category->currentIndex();
    ASSERT_GE(category->count(), 2);
    category->setFocus();
    // Moves towards a neighbour that exists: up unless Fruit is the first row, down if it is. The
    // check after it makes sure that the category really changed.
    QTest::keyClick(category, fruit > 0 ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_NE(category->currentIndex(), fruit);
    EXPECT_TRUE(Find<CTapPickCombo>("nameCombo")->currentText().isEmpty());
    EXPECT_TRUE(Find<CTapPickCombo>("typeCombo")->currentText().isEmpty());
    m_prompt.Clear();
    Serving()->setFocus();
    QTest::keyClick(Serving()->lineEdit(), Qt::Key_Return);
    // The name was dropped with the old category, so OK asks for one and does not return the
    // pineapple under the wrong category.
    EXPECT_EQ(m_prompt.Texts(), QStringList({"Please enter food name"}));
    EXPECT_EQ(m_dlg->result(), 0);
}

TEST_F(AddFoodDlgTest, EnterInTheQuantityFieldPressesOkWithTheTypedQuantity) {
    Open(ItemFlags::All, ItemFlags::Food, -1, 1.0);
    PickFood(QStringLiteral("Fruit"), QStringLiteral("Pineapple"), QStringLiteral("raw"));
    QLineEdit* quantity = Quantity()->lineEdit();
    quantity->setFocus();
    // Selects the "1.00" so that the typed 2 replaces it; otherwise the digit would be added to
    // the old text.
    quantity->selectAll();
    QTest::keyClicks(quantity, QStringLiteral("2"));
    EXPECT_EQ(Quantity()->currentText(), QStringLiteral("2"));
    // Enter comes straight after the digit, with no call of Value in between to run the
    // recalculation, so OK has to take the typed 2 into account itself: 130 x 2 = 260.
    QTest::keyClick(quantity, Qt::Key_Return);
    ASSERT_EQ(m_dlg->result(), QDialog::Accepted);
    EXPECT_EQ(m_quantity, 2.0);
    EXPECT_EQ(m_item.GetServingWeight(0), 2.0);
    EXPECT_DOUBLE_EQ(m_item.GetNutrientValue(NutrientIndex::Energy), 260.0);
}
