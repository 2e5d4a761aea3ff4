// The recipe dialog and the recipes view on a real volume: ingredients, Recalculate, the
// name rules and Cancel, a new recipe in the view's category, Duplicate, Delete category,
// and a menu and a recipe added to breakfast counting in the day's totals.

#include "support/ItemRowsFixture.h"

#include "core/app/CommandIds.h"
#include "core/profile/UserProfile.h"
#include "gui/diet/DietMainView.h"
#include "gui/menus/ItemRowsListModel.h"
#include "gui/menus/RecipeDlg.h"
#include "gui/menus/RecipesMainView.h"
#include "gui/widgets/CategoryTree.h"
#include "gui/widgets/ValuesList.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

using namespace itemrowtest;

namespace {

class RecipesTest : public ItemRowsTest {
protected:
    void SetUp() override {
        ItemRowsTest::SetUp();
        if (HasFatalFailure())
            return;
        m_soups = AddCategory(CategoryKind::Recipes, QStringLiteral("Soups"));
        m_mains = AddCategory(CategoryKind::Recipes, QStringLiteral("Mains"));
        m_veg = AddCategory(CategoryKind::Foods, QStringLiteral("Vegetables"));
        AddFood(m_veg, QStringLiteral("Leek"), QStringLiteral("raw"), 120, QStringLiteral("stalk"),
                0);
        AddFood(m_veg, QStringLiteral("Potato"), QStringLiteral("boiled"), 80,
                QStringLiteral("piece"), 0);
        m_prompt.Clear();
    }
    void TearDown() override {
        m_view.reset();
        ItemRowsTest::TearDown();
    }

    std::unique_ptr<CRecipeDlg> Open(int categoryIndex, int position) {
        auto dlg = std::make_unique<CRecipeDlg>(nullptr, m_doc.get(), m_doc->FoodSettings(),
                                                categoryIndex, position);
        dlg->show();
        return dlg;
    }
    void AddIngredient(CItemRowDlg& dlg, int kind, const char* category, const char* name,
                       const char* type) {
        bool drove = false;
        Modals().ExpectAny([&](QDialog* add) {
            drove = true;
            PickAndOk(add, kind, QString::fromLatin1(category), QString::fromLatin1(name),
                      QString::fromLatin1(type), QStringLiteral("1"));
        });
        Click(&dlg, "addMemberButton");
        EXPECT_TRUE(drove);
    }
    static void SetName(QDialog* dlg, const QString& name) {
        dlg->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(name);
    }

    CRecipesMainView& MakeView() {
        m_view = std::make_unique<CRecipesMainView>(m_doc.get(), nullptr);
        m_view->resize(640, 600);
        m_view->show();
        Settle();
        return *m_view;
    }
    static void Settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    void Command(int command) {
        EXPECT_TRUE(m_view->OnCommand(command)) << command;
        Settle();
        m_view->RefillNow();
    }
    QStringList Names() {
        QStringList names;
        for (int r = 0; r < m_view->ListModel()->rowCount(); ++r)
            names << m_view->ListModel()->CellText(r, 0);
        return names;
    }
    void ChooseRow(int row) {
        m_view->List()->selectionModel()->setCurrentIndex(m_view->ListModel()->index(row, 0),
                                                          QItemSelectionModel::ClearAndSelect |
                                                              QItemSelectionModel::Rows);
    }

    qint32 m_soups = 0, m_mains = 0, m_veg = 0;
    std::unique_ptr<CRecipesMainView> m_view;
};

} // namespace

TEST_F(RecipesTest, RecalculateSumsTheIngredientsAndOkStoresTheRecipe) {
    auto dlg = Open(1, -1); // Soups
    EXPECT_EQ(dlg->Id(), m_soups * 65536 + 1);
    AddIngredient(*dlg, ItemFlags::Food, "Vegetables", "Leek", "raw");
    AddIngredient(*dlg, ItemFlags::Food, "Vegetables", "Potato", "boiled");
    dlg->SetTab(CItemRowDlg::NutrientsTab);
    Click(dlg.get(), "recalculateButton");
    EXPECT_EQ(dlg->NutrientsList()->CellText(0, 1), QStringLiteral("200.00"));
    EXPECT_EQ(dlg->NutrientsList()->CellText(1, 1), QStringLiteral("0.00")); // shown, not blank
    m_doc->UserProfile().SetEnergyUnit(EnergyKj);
    Click(dlg.get(), "recalculateButton");
    EXPECT_EQ(dlg->NutrientsList()->CellText(0, 1), QStringLiteral("836.00"));

    // A name of 100 characters is kept as 60 and "..."; serving and instructions as typed.
    SetName(dlg.get(), QString(100, QLatin1Char('L')));
    dlg->findChild<QLineEdit*>(QStringLiteral("servingEdit"))->setText(QStringLiteral(" bowl "));
    dlg->findChild<QPlainTextEdit*>(QStringLiteral("instructionsEdit"))
        ->setPlainText(QStringLiteral("Chop.\nBoil."));
    dlg->OkButton()->click();
    EXPECT_FALSE(dlg->isVisible());
    CRecipeRecord stored;
    ASSERT_TRUE(Db().Recipes().ReadRow(dlg->WrittenPosition(), stored));
    EXPECT_EQ(stored.GetName(), QString(60, QLatin1Char('L')) + QStringLiteral("..."));
    EXPECT_EQ(stored.GetParentId(), m_soups);
    EXPECT_EQ(stored.GetItemType(), MenuItemType::Recipe);
    EXPECT_EQ(stored.GetServingName(), QStringLiteral("bowl"));
    EXPECT_EQ(stored.GetInstructions(), QStringLiteral("Chop.\nBoil."));
    EXPECT_DOUBLE_EQ(stored.GetNutrientValue(NutrientIndex::Energy), 200.0);
    EXPECT_EQ(RowsOf(true, dlg->Id()).size(), 2u);
}

TEST_F(RecipesTest, OkWithoutRecalculateStoresTheIngredientsTotals) {
    auto dlg = Open(1, -1); // Soups
    AddIngredient(*dlg, ItemFlags::Food, "Vegetables", "Leek", "raw");
    AddIngredient(*dlg, ItemFlags::Food, "Vegetables", "Potato", "boiled");
    // The totals follow each ingredient at once; a recipe shows a zero total as a number.
    EXPECT_EQ(dlg->NutrientsList()->CellText(0, 1), QStringLiteral("200.00"));
    EXPECT_EQ(dlg->NutrientsList()->CellText(1, 1), QStringLiteral("0.00"));
    SetName(dlg.get(), QStringLiteral("Leek soup"));
    dlg->OkButton()->click();
    ASSERT_FALSE(dlg->isVisible()) << m_prompt.LastText().toStdString();
    CRecipeRecord stored;
    ASSERT_TRUE(Db().Recipes().ReadRow(dlg->WrittenPosition(), stored));
    EXPECT_DOUBLE_EQ(stored.GetNutrientValue(NutrientIndex::Energy), 200.0);
}

TEST_F(RecipesTest, IngredientNamesJoinTheTypeWithACommaAndEveryTabHasItsIcon) {
    auto dlg = Open(1, -1);
    AddIngredient(*dlg, ItemFlags::Food, "Vegetables", "Leek", "raw");
    EXPECT_EQ(dlg->MembersModel()->CellText(0, 0), QStringLiteral("Leek,raw"));
    auto* tabs = dlg->findChild<QTabWidget*>(QStringLiteral("itemTabs"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    std::vector<QImage> images;
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_FALSE(tabs->tabIcon(i).isNull()) << tabs->tabText(i).toStdString();
        images.push_back(tabs->tabIcon(i).pixmap(QSize(32, 32)).toImage());
    }
    // Three drawings, one for each tab.
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[1], images[2]);
    EXPECT_NE(images[0], images[2]);
    dlg->CancelButton()->click();
}

TEST_F(RecipesTest, NamesDifferingInCaseMayShareACategoryAndCancelRules) {
    AddRow(true, m_soups, MenuItemType::Recipe, 65537, QStringLiteral("Soup"), 90, 1.0,
           QStringLiteral("bowl"));
    const int existing = ItemNamedInCategory(Db().Recipes(), m_soups, QStringLiteral("Soup"));
    AddRow(true, 65537, MenuItemType::Food, m_soups, QStringLiteral("Leek"), 90);

    auto dlg = Open(1, -1);
    SetName(dlg.get(), QStringLiteral("Soup"));
    dlg->OkButton()->click();
    EXPECT_EQ(m_prompt.LastText(),
              QStringLiteral("Recipe 'Soup' already exists in category 'Soups'."));
    SetName(dlg.get(), QStringLiteral("soup"));
    dlg->OkButton()->click();
    EXPECT_FALSE(dlg->isVisible());

    // Cancel of a new recipe removes its ingredients; of an existing one keeps every change
    // to them and leaves the row as it was.
    auto fresh = Open(1, -1);
    AddIngredient(*fresh, ItemFlags::Food, "Vegetables", "Leek", "raw");
    AddIngredient(*fresh, ItemFlags::Recipe, "Soups", "Soup", "");
    EXPECT_EQ(RowsOf(true, fresh->Id()).size(), 2u);
    fresh->CancelButton()->click();
    EXPECT_TRUE(RowsOf(true, fresh->Id()).empty());

    auto old = Open(1, existing);
    EXPECT_EQ(old->Id(), 65537);
    old->SelectMembers({0});
    m_prompt.QueueAnswer(true);
    Click(old.get(), "deleteMemberButton");
    EXPECT_EQ(m_prompt.LastText(),
              QStringLiteral("Are you sure you want to delete food 'Leek' from recipe?"));
    SetName(old.get(), QStringLiteral("Changed"));
    old->CancelButton()->click();
    EXPECT_TRUE(RowsOf(true, 65537).empty());
    EXPECT_EQ(ItemRow(true, m_soups, QStringLiteral("Soup")).kcal, 90);

    // The list sorts without regard to case: the two stand side by side.
    MakeView();
    ASSERT_EQ(m_view->Tree()->topLevelItem(1)->text(0), QStringLiteral("Soups"));
    m_view->Tree()->setCurrentItem(m_view->Tree()->topLevelItem(1));
    Settle();
    m_view->RefillNow();
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Soup"), QStringLiteral("soup")}));
}

TEST_F(RecipesTest, EditingARecipeIngredientKeepsItsKind) {
    AddRow(true, m_soups, MenuItemType::Recipe, 65537, QStringLiteral("Stock"), 40);
    AddRow(true, m_mains, MenuItemType::Recipe, 65538, QStringLiteral("Risotto"), 300);
    AddRow(true, 65538, MenuItemType::Recipe, m_mains, QStringLiteral("Stock"), 40, 1.0,
           QStringLiteral("1 serving"));
    auto dlg = Open(0, ItemNamedInCategory(Db().Recipes(), m_mains, QStringLiteral("Risotto")));
    dlg->SelectMembers({0});
    bool drove = false;
    Modals().ExpectAny([&](QDialog* add) {
        drove = true;
        auto* tabs = add->findChild<QTabBar*>(QStringLiteral("kindTabs"));
        EXPECT_EQ(tabs->count(), 1); // only the ingredient's own kind
        EXPECT_EQ(add->findChild<QComboBox*>(QStringLiteral("categoryCombo"))->currentText(),
                  QStringLiteral("Soups")); // where the recipe "Stock" is filed
        TypeInto(add->findChild<QComboBox*>(QStringLiteral("quantityCombo")), QStringLiteral("2"));
        qobject_cast<CAddFoodDlg*>(add)->RecalculateNow();
        qobject_cast<CAddFoodDlg*>(add)->OkButton()->click();
    });
    dlg->EditMember();
    ASSERT_TRUE(drove);
    const std::vector<StoredRow> rows = RowsOf(true, 65538);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].itemType, MenuItemType::Recipe);
    EXPECT_EQ(rows[0].itemId, m_mains);
    EXPECT_DOUBLE_EQ(rows[0].kcal, 80.0);
}

TEST_F(RecipesTest, ViewNewDuplicateAndDeleteCategory) {
    // Soups: Soup (Leek) and Soup_Copy01; Mains: Stew, which uses Soup as an ingredient.
    AddRow(true, m_soups, MenuItemType::Recipe, 131073, QStringLiteral("Soup"), 120);
    AddRow(true, m_soups, MenuItemType::Recipe, 131074, QStringLiteral("Soup_Copy01"), 120);
    AddRow(true, m_mains, MenuItemType::Recipe, 131075, QStringLiteral("Stew"), 500);
    AddRow(true, 131073, MenuItemType::Food, m_soups, QStringLiteral("Leek"), 120);
    AddRow(true, 131075, MenuItemType::Recipe, m_mains, QStringLiteral("Soup"), 120);
    m_doc->FoodSettings().recipesSplitter = -5;
    MakeView();
    EXPECT_EQ(m_doc->FoodSettings().recipesSplitter, 500);
    EXPECT_FALSE(m_view->IsCommandEnabled(CmdFindRecipe));

    // A new recipe starts in the category chosen in the view.
    m_view->Tree()->setCurrentItem(m_view->Tree()->CategoryNode(QStringLiteral("Soups")));
    Settle();
    m_view->RefillNow();
    bool drove = false;
    Modals().ExpectAny([&](QDialog* dlg) {
        drove = true;
        auto* recipe = qobject_cast<CRecipeDlg*>(dlg);
        ASSERT_NE(recipe, nullptr);
        EXPECT_EQ(recipe->CategoryName(), QStringLiteral("Soups"));
        SetName(dlg, QStringLiteral("Broth"));
        recipe->OkButton()->click();
    });
    Command(CmdNewRecipe);
    ASSERT_TRUE(drove);
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Broth"), QStringLiteral("Soup"),
                                    QStringLiteral("Soup_Copy01")}));
    EXPECT_EQ(ItemRow(true, m_soups, QStringLiteral("Broth")).itemType, MenuItemType::Recipe);

    // Duplicating Soup when Soup_Copy01 exists: Soup_Copy02 with a copy of the leek.
    ChooseRow(1);
    m_prompt.QueueAnswer(true);
    Command(CmdDuplicateRecipe);
    EXPECT_EQ(m_prompt.LastText(),
              QStringLiteral("Do you want to create a copy of recipe 'Soup'?"));
    const StoredRow copy = ItemRow(true, m_soups, QStringLiteral("Soup_Copy02"));
    ASSERT_EQ(copy.itemType, MenuItemType::Recipe);
    ASSERT_EQ(RowsOf(true, copy.itemId).size(), 1u);
    EXPECT_EQ(RowsOf(true, copy.itemId)[0].name, QStringLiteral("Leek"));
    EXPECT_EQ(RowsOf(true, 131073).size(), 1u);
    EXPECT_EQ(m_view->ListModel()->CellText(m_view->SelectedRows().first(), 0),
              QStringLiteral("Soup_Copy02"));

    // Deleting Soups takes its recipes and their ingredients; Stew keeps its Soup.
    m_prompt.QueueAnswer(true);
    Command(CmdDeleteRecipesCategory);
    EXPECT_EQ(m_prompt.LastText(),
              QStringLiteral("Are you sure you want to delete category 'Soups' and all recipes "
                             "associated with this category?"));
    EXPECT_TRUE(RowsOf(true, m_soups).empty());
    EXPECT_TRUE(RowsOf(true, 131073).empty());
    EXPECT_TRUE(RowsOf(true, copy.itemId).empty());
    ASSERT_EQ(RowsOf(true, 131075).size(), 1u);
    EXPECT_EQ(RowsOf(true, 131075)[0].name, QStringLiteral("Soup"));
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Stew")});

    // One category left: nothing to move to.
    Command(CmdMoveRecipe);
    EXPECT_EQ(m_prompt.LastText(),
              QStringLiteral("Cannot move recipe, there is only one category."));
}

TEST_F(RecipesTest, AMenuAndARecipeAddedToBreakfastCountInTheDayTotals) {
    const qint32 menus = AddCategory(CategoryKind::Menus, QStringLiteral("Usual"));
    AddMenu(menus, 65537, QStringLiteral("Big breakfast"), 700);
    AddRow(true, m_soups, MenuItemType::Recipe, 131073, QStringLiteral("Porridge"), 150, 1.0,
           QStringLiteral("bowl"));
    CDietMainView view(m_doc.get());
    view.resize(700, 500);
    view.show();
    QCoreApplication::processEvents();

    auto add = [&](int kind, const char* category, const char* name, const char* quantity) {
        bool drove = false;
        Modals().ExpectAny([&](QDialog* dlg) {
            drove = true;
            PickAndOk(dlg, kind, QString::fromLatin1(category), QString::fromLatin1(name),
                      QString(), QString::fromLatin1(quantity));
        });
        view.OnCommand(CmdAddEntry);
        EXPECT_TRUE(drove);
    };
    add(ItemFlags::Menu, "Usual", "Big breakfast", "0.5");
    add(ItemFlags::Recipe, "Soups", "Porridge", "2");
    DayTotals totals{};
    EXPECT_EQ(DietLog().ReadDietDay(kDay, Meal::Breakfast, &totals).size(), 2u);
    EXPECT_DOUBLE_EQ(DayTotal(totals, NutrientIndex::Energy), 350.0 + 300.0);
    DietLog().ReadDietDay(kDay, AllMeals, &totals);
    EXPECT_DOUBLE_EQ(DayTotal(totals, NutrientIndex::Energy), 650.0);
}

TEST_F(RecipesTest, ARecipeServingFourLogsAQuarterOfItsIngredients) {
    auto dlg = Open(1, -1); // Soups
    auto* serves = dlg->findChild<QSpinBox*>(QStringLiteral("servesSpin"));
    ASSERT_NE(serves, nullptr);
    EXPECT_EQ(serves->value(), 1);
    AddIngredient(*dlg, ItemFlags::Food, "Vegetables", "Leek", "raw");
    AddIngredient(*dlg, ItemFlags::Food, "Vegetables", "Potato", "boiled");
    EXPECT_EQ(dlg->NutrientsList()->CellText(0, 1), QStringLiteral("200.00"));
    // The share follows the number at once, and the whole pot when it is set back.
    serves->setValue(4);
    EXPECT_EQ(dlg->NutrientsList()->CellText(0, 1), QStringLiteral("50.00"));
    serves->setValue(1);
    EXPECT_EQ(dlg->NutrientsList()->CellText(0, 1), QStringLiteral("200.00"));
    serves->setValue(4);
    SetName(dlg.get(), QStringLiteral("Leek soup"));
    dlg->OkButton()->click();
    ASSERT_FALSE(dlg->isVisible()) << m_prompt.LastText().toStdString();
    CRecipeRecord stored;
    ASSERT_TRUE(Db().Recipes().ReadRow(dlg->WrittenPosition(), stored));
    EXPECT_EQ(stored.GetServes(), 4);
    EXPECT_DOUBLE_EQ(stored.GetNutrientValue(NutrientIndex::Energy), 50.0);

    // Reopened, it shows the number it serves; one serving logged is a quarter of the pot.
    auto again = Open(1, dlg->WrittenPosition());
    EXPECT_EQ(again->findChild<QSpinBox*>(QStringLiteral("servesSpin"))->value(), 4);
    again->reject();
    CDietMainView view(m_doc.get());
    view.resize(700, 500);
    view.show();
    QCoreApplication::processEvents();
    bool drove = false;
    Modals().ExpectAny([&](QDialog* add) {
        drove = true;
        PickAndOk(add, ItemFlags::Recipe, QStringLiteral("Soups"), QStringLiteral("Leek soup"),
                  QString(), QStringLiteral("1"));
    });
    view.OnCommand(CmdAddEntry);
    EXPECT_TRUE(drove);
    DayTotals totals{};
    const auto entries = DietLog().ReadDietDay(kDay, Meal::Breakfast, &totals);
    ASSERT_EQ(entries.size(), 1u);
    CDietEntry entry;
    ASSERT_TRUE(DietLog().ReadDietEntry(entries[0].position, entry));
    EXPECT_DOUBLE_EQ(entry.GetNutrientValue(NutrientIndex::Energy), 50.0);
    EXPECT_DOUBLE_EQ(entry.GetQuantity(), 1.0);
    EXPECT_EQ(entry.GetServingName(), QStringLiteral("1 serving"));
    EXPECT_DOUBLE_EQ(DayTotal(totals, NutrientIndex::Energy), 200.0 / 4);
}
