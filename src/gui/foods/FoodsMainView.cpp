#include "gui/foods/FoodsMainView.h"

#include "core/app/CommandIds.h"
#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/foods/FoodsOperations.h"
#include "core/foods/FoodsSettings.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/profile/UserProfile.h"
#include "gui/foods/CsvCommands.h"
#include "gui/foods/FindFoodDlg.h"
#include "gui/foods/FoodDlg.h"
#include "gui/foods/FoodsListModel.h"
#include "gui/foods/FoodsPrefsDlg.h"
#include "gui/foods/SelectCategoryDlg.h"
#include "gui/widgets/CategoryTree.h"
#include "gui/widgets/ColumnWidths.h"
#include "gui/widgets/ElidedHeaderView.h"

#include <QCoreApplication>
#include <QTableView>

namespace {
const char* const kSelectFoodsToRename =
    QT_TRANSLATE_NOOP("CFoodsMainView", "Please select foods to rename.");
const char* const kNoFoodsSelected =
    QT_TRANSLATE_NOOP("CFoodsMainView", "There are no foods selected.");
const char* const kCreateCategoryFirst =
    QT_TRANSLATE_NOOP("CFoodsMainView", "Please create a category before adding new food.");
const char* const kSelectFoodToEdit =
    QT_TRANSLATE_NOOP("CFoodsMainView", "Please select food to edit.");
const char* const kSelectOneFoodToEdit =
    QT_TRANSLATE_NOOP("CFoodsMainView", "Please select only one food to edit.");
const char* const kSelectFoodToDelete =
    QT_TRANSLATE_NOOP("CFoodsMainView", "Please select food to delete.");
const char* const kDeleteFoodQuestion =
    QT_TRANSLATE_NOOP("CFoodsMainView", "Are you sure you want to delete food '%s, %s'?");
const char* const kDeleteFoodsQuestion =
    QT_TRANSLATE_NOOP("CFoodsMainView", "Are you sure you want to delete %d foods?");
const char* const kSelectFoodToMove =
    QT_TRANSLATE_NOOP("CFoodsMainView", "Please select food to move.");
const char* const kOnlyOneCategory =
    QT_TRANSLATE_NOOP("CFoodsMainView", "Cannot move food, there is only one category.");
const char* const kMovePrompt =
    QT_TRANSLATE_NOOP("CFoodsMainView", "Select category to move foods:");
const char* const kMoveFoodQuestion = QT_TRANSLATE_NOOP(
    "CFoodsMainView", "Are you sure you want to move food '%s, %s' to category '%s'?");
const char* const kMoveFoodsQuestion =
    QT_TRANSLATE_NOOP("CFoodsMainView", "Are you sure you want to move %d foods to category '%s'?");
const char* const kSelectFoodToDuplicate =
    QT_TRANSLATE_NOOP("CFoodsMainView", "Please select food to duplicate.");
const char* const kSelectOneFoodToDuplicate =
    QT_TRANSLATE_NOOP("CFoodsMainView", "Please select only one food to duplicate.");
const char* const kDuplicateQuestion =
    QT_TRANSLATE_NOOP("CFoodsMainView", "Do you want to create a copy of food '%s, %s'?");

const CategoryListCommands kFoodsCommands = {
    CategoryKind::Foods,
    CFoodsMainView::NewCategoryName,
    "Are you sure you want to delete category '%s' and all foods associated with this "
    "category?",
    kCreateCategoryFirst,
    kSelectFoodsToRename,
    kNoFoodsSelected,
    CmdNewFoodsCategory,
    CmdRenameFoodsCategory,
    CmdDeleteFoodsCategory,
    CmdRenameFoodName,
    CmdNewFood,
    CmdEditFood,
    CmdDeleteFood,
    CmdMoveFood,
    CmdDuplicateFood,
    CmdFindFood,
    CmdFindNextFood,
    CmdFoodsPreferences,
    CmdImportFoods,
    CmdExportFoods,
    true,
    false,
    &RunFoodsExport,
    &RunFoodsImport,
};

void Say(const char* text) {
    Prompt().Message(QCoreApplication::translate("CFoodsMainView", text));
}
bool Ask(const char* format, std::initializer_list<QString> args) {
    return Prompt().AskYesNo(
        FormatMessage(QCoreApplication::translate("CFoodsMainView", format), args));
}
} // namespace

CFoodsMainView::CFoodsMainView(CKelvraDietDoc* doc, QWidget* parent)
    : CCategoryListView(doc, kFoodsCommands, CFoodRecord::MaxNameChars, parent) {
    setObjectName(QStringLiteral("CFoodsMainView"));
    m_model = new CFoodsListModel(doc ? doc->Db() : nullptr, this);
    m_list->setObjectName(QStringLiteral("foodsList"));
    connect(m_model, &CFoodsListModel::Stale, this, [this] { RefillAfterOutsideChange(); });
    Start(m_model, new CElidedHeaderView(m_list));
}

CFoodsMainView::~CFoodsMainView() {
    SaveColumnWidths();
}

FoodsSettings& CFoodsMainView::Settings() const {
    return m_doc->FoodSettings();
}

int& CFoodsMainView::SplitterPosition() const {
    return Settings().foodsSplitter;
}

bool CFoodsMainView::NamesShown() const {
    return Settings().showFoodNamesInTree == 1;
}

const std::vector<FoodListEntry>& CFoodsMainView::Listed() const {
    return m_model->Entries(); // the rows shown, which a list read elsewhere leaves alone
}

void CFoodsMainView::SaveColumnWidths() {
    if (!m_doc)
        return;
    FoodsSettings::Widths& widths = Settings().foodsListWidths;
    const int columns = qMin(m_model->columnCount(), FoodsSettings::ColumnSlots);
    for (int c = 0; c < columns; ++c)
        widths[size_t(c)] = m_list->columnWidth(c);
}

// --- Tree, columns and the list ----------------------------------------------------------

void CFoodsMainView::BuildColumns() {
    std::vector<int> nutrients;
    QStringList headers;
    CNutrientNamesStore& names = m_doc->Db()->NutrientNames();
    for (int i = 0; i < NutrientCount; ++i) {
        if (Settings().nutrientSelected[size_t(i)] == 1) {
            nutrients.push_back(i);
            headers << names.DisplayName(i);
        }
    }
    m_model->SetColumnsAndReset(m_doc->UserProfile().NumberFormatter(),
                                m_doc->UserProfile().GetEnergyUnit(), nutrients, headers);
    const FoodsSettings::Widths& widths = Settings().foodsListWidths;
    for (int c = 0; c < m_model->columnCount() && c < FoodsSettings::ColumnSlots; ++c)
        m_list->setColumnWidth(c, StartingColumnWidth(m_list, c, widths[size_t(c)],
                                                      FoodsSettings::DefaultColumnWidth,
                                                      m_model->TypicalCellText(c)));
}

void CFoodsMainView::FillTree() {
    m_tree->Fill(*m_doc->Db(), CategoryKind::Foods, NamesShown());
}

void CFoodsMainView::OpenCategoryNode(QTreeWidgetItem* categoryNode) {
    // Its names are read first, so that the food's node can be found among them.
    m_tree->FillNames(categoryNode);
    categoryNode->setExpanded(true);
}

int CFoodsMainView::LoadList() {
    CFoodsStore& foods = m_doc->Db()->Foods();
    const int index = SelectedCategoryIndex();
    if (index < 0)
        foods.LoadFoodList(-1);
    else
        foods.LoadFoodList(m_tree->Categories().IdAt(index), SelectedNodeName());
    m_model->Reset();
    return int(foods.FoodList().size());
}

QString CFoodsMainView::RowName(int row) const {
    return row >= 0 && row < int(Listed().size()) ? Listed()[size_t(row)].name : QString();
}

QString CFoodsMainView::RowType(int row) const {
    return row >= 0 && row < int(Listed().size()) ? Listed()[size_t(row)].type : QString();
}

int CFoodsMainView::RowPosition(int row) const {
    return row >= 0 && row < int(Listed().size()) ? Listed()[size_t(row)].position : -1;
}

std::vector<CCategoryListView::CommandText> CFoodsMainView::TreeMenu(bool nameNode) const {
    if (!nameNode)
        return CCategoryListView::TreeMenu(nameNode);
    return {{CmdNewFood, "New food..."}, {CmdRenameFoodName, "Rename food name"}};
}

std::vector<CCategoryListView::CommandText> CFoodsMainView::ListMenu() const {
    return {{CmdNewFood, "New food..."},
            {CmdEditFood, "Edit food..."},
            {CmdDeleteFood, "Delete food..."},
            {CmdMoveFood, "Move food..."},
            {CmdDuplicateFood, "Duplicate food..."}};
}

// --- Categories and names ----------------------------------------------------------------

bool CFoodsMainView::DeleteCategoryWithItems(qint32 categoryId) {
    return DeleteFoodCategory(*m_doc->Db(), categoryId);
}

void CFoodsMainView::RenameNames(int categoryIndex, const QString& oldText,
                                 const QString& newText) {
    const QString categoryName = m_tree->Categories().NameAt(categoryIndex);
    if (RenameFoods(*m_doc->Db(), m_tree->Categories().IdAt(categoryIndex), categoryName, oldText,
                    newText))
        RefreshView(categoryName, newText.trimmed(), QString(), true);
}

// --- Foods -------------------------------------------------------------------------------

void CFoodsMainView::ShowFood(const CFoodRecord& food) {
    RefreshView(CategoryNameOfId(food.GetCategoryId()), food.GetName(), food.GetType(),
                NamesShown());
}

void CFoodsMainView::ShowSelectedNode() {
    RefreshView(SelectedCategoryName(), SelectedNodeName(), QString(), NamesShown());
}

void CFoodsMainView::OnNewItem() {
    const int index = CategoryForNewItem();
    if (index < 0)
        return;
    QString initialName;
    const QModelIndex current = m_list->selectionModel()->currentIndex();
    const QList<int> rows = SelectedRows();
    const int row = current.isValid() && m_list->selectionModel()->isRowSelected(current.row())
                        ? current.row()
                        : (rows.isEmpty() ? -1 : rows.first());
    const auto& list = m_doc->Db()->Foods().FoodList();
    if (row >= 0 && row < int(list.size()))
        initialName = list[size_t(row)].name;

    CFoodDlg dlg(this, m_doc, Settings(), index, -1, initialName);
    if (dlg.exec() != QDialog::Accepted)
        return;
    CFoodsStore& foods = m_doc->Db()->Foods();
    const CFoodRecord& food = dlg.Food();
    if (!WriteEditedFood(foods, -1, food))
        return;
    ShowFood(food);
}

bool CFoodsMainView::SingleSelectedFood(const char* noneSelected, const char* manySelected,
                                        FoodListEntry& entry) const {
    int row = -1;
    if (!SingleSelectedRow(noneSelected, manySelected, row) || row >= int(Listed().size()))
        return false;
    entry = Listed()[size_t(row)];
    return true;
}

void CFoodsMainView::OnEditItem() {
    FoodListEntry selected;
    if (!SingleSelectedFood(kSelectFoodToEdit, kSelectOneFoodToEdit, selected))
        return;
    CFoodsStore& foods = m_doc->Db()->Foods();
    const int position = selected.position;
    CFoodDlg dlg(this, m_doc, Settings(), SelectedCategoryIndex(), position, QString());
    // Storage has said why it could not be read; an OK would write another food over it.
    if (!dlg.IsLoaded() || dlg.exec() != QDialog::Accepted)
        return;
    const CFoodRecord& food = dlg.Food();
    if (!WriteEditedFood(foods, position, food))
        return;
    ShowFood(food);
}

void CFoodsMainView::OnDeleteItem() {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        Say(kSelectFoodToDelete);
        return;
    }
    CFoodsStore& foods = m_doc->Db()->Foods();
    const std::vector<FoodListEntry> chosen = FoodsAtRows(foods.FoodList(), rows);
    if (chosen.empty())
        return;
    const bool yes = chosen.size() == 1
                         ? Ask(kDeleteFoodQuestion, {chosen.front().name, chosen.front().type})
                         : Ask(kDeleteFoodsQuestion, {QString::number(chosen.size())});
    if (!yes || DeleteFoods(foods, chosen) == 0)
        return;
    ShowSelectedNode();
    m_pendingRow = rows.first();
}

void CFoodsMainView::OnMoveItem() {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        Say(kSelectFoodToMove);
        return;
    }
    if (m_tree->Categories().Count() < 2) {
        Say(kOnlyOneCategory);
        return;
    }
    CFoodsStore& foods = m_doc->Db()->Foods();
    const std::vector<FoodListEntry> chosen = FoodsAtRows(foods.FoodList(), rows);
    if (chosen.empty())
        return;
    CSelectCategoryDlg dlg(this, m_doc, CategoryKind::Foods, tr(kMovePrompt));
    if (dlg.exec() != QDialog::Accepted)
        return;
    const qint32 target = dlg.SelectedCategoryId();
    const QString targetName = dlg.SelectedCategoryName();
    const bool yes =
        chosen.size() == 1
            ? Ask(kMoveFoodQuestion, {chosen.front().name, chosen.front().type, targetName})
            : Ask(kMoveFoodsQuestion, {QString::number(chosen.size()), targetName});
    if (!yes || MoveFoods(foods, chosen, target, targetName) == 0)
        return;
    ShowSelectedNode();
}

void CFoodsMainView::OnDuplicateItem() {
    FoodListEntry entry;
    if (!SingleSelectedFood(kSelectFoodToDuplicate, kSelectOneFoodToDuplicate, entry))
        return;
    CFoodsStore& foods = m_doc->Db()->Foods();
    if (!Ask(kDuplicateQuestion, {entry.name, entry.type}))
        return;
    if (!DuplicateFood(foods, entry.position))
        return;
    ShowFood(foods.WorkingFood()); // the copy, made in the store's working record
}

// --- Find and preferences ---------------------------------------------------------------

void CFoodsMainView::OnFind(bool next) {
    if (!next || FindFoodTerms::From(Settings()).IsEmpty()) {
        CFindFoodDlg dlg(this, FindFoodTerms::From(Settings()));
        if (dlg.exec() != QDialog::Accepted)
            return;
        dlg.Terms().StoreInto(Settings());
        m_findStart = 0;
    }
    CFoodRecord food;
    const int pos =
        FindNextFood(m_doc->Db()->Foods(), m_findStart, FindFoodTerms::From(Settings()), food);
    if (pos < 0)
        return;
    RefreshView(CategoryNameOfId(food.GetCategoryId()), food.GetName(), food.GetType(), false);
    m_findStart = pos + 1;
}

void CFoodsMainView::OnPreferences() {
    FinishLabelEdit();
    SaveColumnWidths();
    const QString category = SelectedCategoryName();
    const QString name = SelectedNodeName();
    // The food selected now stays selected.
    QString rowName;
    QString rowType;
    const QList<int> rows = SelectedRows();
    if (!rows.isEmpty() && rows.first() < int(Listed().size())) {
        rowName = RowName(rows.first());
        rowType = RowType(rows.first());
    }

    CFoodsPrefsDlg dlg(this, m_doc, Settings());
    if (dlg.exec() != QDialog::Accepted)
        return;
    BuildColumns();
    RefreshView(category, name, rowType, true);
    if (name.isEmpty()) {
        // A category node stays chosen; its refill still finds the food.
        m_pendingName = rowName;
        m_pendingType = rowType;
    }
}
