#include "gui/menus/ItemRowDlg.h"

#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/diet/DietEntry.h"
#include "core/foods/FoodRecord.h"
#include "core/foods/FoodsSettings.h"
#include "core/foods/FoodsStore.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/foods/Units.h"
#include "core/menus/ItemRowCommands.h"
#include "core/menus/ItemRowStore.h"
#include "core/menus/RecipeRecord.h"
#include "core/menus/RecipeText.h"
#include "core/profile/UserProfile.h"
#include "gui/foods/AddFoodDlg.h"
#include "gui/menus/ItemRowsListModel.h"
#include "gui/widgets/ColumnWidths.h"
#include "gui/widgets/ComboWidth.h"
#include "gui/widgets/ElidedHeaderView.h"
#include "gui/widgets/KindIcons.h"
#include "gui/widgets/ValuesList.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>

namespace {
const char* const kNoCategory = QT_TRANSLATE_NOOP("CItemRowDlg", "There is no category selected.");
const char* const kSelectToEdit = QT_TRANSLATE_NOOP("CItemRowDlg", "Please select food to edit.");
const char* const kSelectOneToEdit =
    QT_TRANSLATE_NOOP("CItemRowDlg", "Please select only one food to edit.");
const char* const kSelectToDelete =
    QT_TRANSLATE_NOOP("CItemRowDlg", "Please select food to delete.");
const char* const kCannotDelete = QT_TRANSLATE_NOOP("CItemRowDlg", "Cannot delete food.");
// Stored as a new member's serving name, which files and other languages read: English.
const char* const kOneServing = "1 serving";
const char* const kPerServing = QT_TRANSLATE_NOOP("CItemRowDlg", "Nutrients per serving:");
const char* const kSaveTextTip = QT_TRANSLATE_NOOP("CItemRowDlg", "Save recipe as text");

constexpr int kValueColumn = 1;
// Members of a menu and ingredients of a recipe are foods or recipes.
constexpr int kMemberKinds = ItemFlags::Food | ItemFlags::Recipe;
// Name, Serving and at most 52 nutrients.
constexpr int kMaxMemberColumns = 54;

void Say(const char* text) {
    Prompt().Message(QCoreApplication::translate("CItemRowDlg", text));
}

QIcon TabIcon(const char* name) {
    return QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)));
}
} // namespace

CItemRowDlg::CItemRowDlg(QWidget* parent, CKelvraDietDoc* doc, FoodsSettings& settings,
                         const ItemRowDlgTexts& texts, CItemRowStore& store, int categoryIndex,
                         int position)
    : CPocketDialog(parent), m_doc(doc), m_settings(settings), m_texts(texts), m_store(store),
      m_position(position) {
    setWindowTitle(tr(texts.title));
    setObjectName(QString::fromLatin1(texts.objectName));
    CDietDb& db = *m_doc->Db();
    db.Categories().BuildCategoryList(texts.categoryKind, m_categories);

    m_row = NewRow();
    if (position < 0) {
        m_row->Clear();
        m_storedCategory = m_categories.IdAt(categoryIndex);
        m_row->SetParentId(m_storedCategory);
        m_id = AllocateItemRowId(db, m_store, m_storedCategory);
        m_loaded = m_id >= 0;
    } else {
        m_loaded = m_store.ReadRow(position, *m_row);
        m_id = m_row->GetItemId();
        m_storedCategory = m_row->GetParentId();
    }

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(8, 8, 8, 8);
    m_tabs = new QTabWidget(Content());
    m_tabs->setObjectName(QStringLiteral("itemTabs"));
    auto* mainPage = new QWidget(m_tabs);
    auto* nutrientsPage = new QWidget(m_tabs);
    const int kind = texts.isRecipe ? ItemKind::Recipe : ItemKind::Menu;
    m_tabs->addTab(mainPage, KindIcon(kind), tr(texts.mainTab));
    m_tabs->addTab(nutrientsPage, TabIcon("tab-nutrients"), tr("Nutrients"));
    BuildMainTab(mainPage);
    BuildNutrientsTab(nutrientsPage);
    if (texts.isRecipe) {
        auto* instructionsPage = new QWidget(m_tabs);
        m_tabs->addTab(instructionsPage, TabIcon("tab-instructions"), tr("Instructions"));
        BuildInstructionsTab(instructionsPage);
    }
    layout->addWidget(m_tabs);

    if (texts.isRecipe) {
        m_saveTextButton =
            AddBarButton(tr("Save text"), tr(kSaveTextTip), QStringLiteral("saveTextButton"));
        connect(m_saveTextButton, &QPushButton::clicked, this, &CItemRowDlg::SaveAsText);
        connect(m_name, &QLineEdit::textChanged, this, &CItemRowDlg::UpdateButtons);
        connect(m_instructions, &QPlainTextEdit::textChanged, this, &CItemRowDlg::UpdateButtons);
    }
    m_recalculateButton = AddBarButton(tr("Recalculate"), tr(texts.recalculateTip),
                                       QStringLiteral("recalculateButton"));
    m_deleteButton =
        AddBarButton(tr("Delete"), tr(texts.deleteTip), QStringLiteral("deleteMemberButton"));
    m_addButton = AddBarButton(tr("Add"), tr(texts.addTip), QStringLiteral("addMemberButton"));
    connect(m_addButton, &QPushButton::clicked, this, &CItemRowDlg::AddMember);
    connect(m_deleteButton, &QPushButton::clicked, this, &CItemRowDlg::DeleteSelectedMembers);
    connect(m_recalculateButton, &QPushButton::clicked, this, &CItemRowDlg::Recalculate);

    // Opening: the category of the row (or the one chosen in the view), else the first.
    for (int i = 0; i < m_categories.Count(); ++i)
        m_category->addItem(m_categories.NameAt(i), i);
    const int current = m_categories.IndexOfId(m_row->GetParentId());
    m_category->setCurrentIndex(current >= 0 ? current : (m_categories.IsEmpty() ? -1 : 0));
    m_name->setText(m_row->GetName());
    if (m_serving)
        m_serving->setText(m_row->GetServingName());
    if (m_serves) {
        m_serves->setValue(static_cast<const CRecipeRecord&>(*m_row).GetServes());
        // One serving's share of the ingredients follows the number at once.
        connect(m_serves, &QSpinBox::valueChanged, this, [this] {
            if (MemberCount(m_store, m_id) > 0)
                ShowMemberTotals();
        });
    }
    if (m_instructions)
        m_instructions->setPlainText(static_cast<const CRecipeRecord&>(*m_row).GetInstructions());
    FillNutrients();
    if (m_loaded) {
        ReloadMembers(-1, 0);
        // Amounts saved before they followed the members (a menu kept at 0 kcal) show, and
        // are stored at OK, as the members' totals.
        if (MemberCount(m_store, m_id) > 0)
            ShowMemberTotals();
    }

    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        m_nutrients->CloseEditor();
        UpdateButtons();
    });
    UpdateButtons();
    m_name->setFocus();
    resize(520, 600);
}

CItemRowDlg::~CItemRowDlg() {
    m_nutrients->CloseEditor();
    KeepColumnWidths(m_settings.nutrientsListWidths, NutrientListSlots(),
                     m_nutrients->ColumnWidths());
}

int CItemRowDlg::NutrientListSlots() const {
    return m_texts.isRecipe ? FoodsSettings::RecipeDialogNutrientSlots
                            : FoodsSettings::MenuDialogNutrientSlots;
}

std::unique_ptr<CItemRowRecord> CItemRowDlg::NewRow() const {
    if (m_texts.isRecipe)
        return std::make_unique<CRecipeRecord>();
    return std::make_unique<CMenuRecord>();
}

void CItemRowDlg::BuildMainTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    m_category = new QComboBox(page);
    m_category->setObjectName(QStringLiteral("categoryCombo"));
    KeepComboWidthToItsField(m_category);
    m_name = new QLineEdit(page);
    m_name->setObjectName(QStringLiteral("nameEdit"));
    m_name->setMaxLength(MaxNameChars);
    int row = 0;
    auto addRow = [&](const QString& text, QWidget* field) {
        auto* label = new QLabel(text, page);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    addRow(tr("Category:"), m_category);
    addRow(tr("Name:"), m_name);
    if (m_texts.isRecipe) {
        m_serving = new QLineEdit(page);
        m_serving->setObjectName(QStringLiteral("servingEdit"));
        m_serving->setMaxLength(CItemRowRecord::MaxTextChars);
        addRow(tr("Serving:"), m_serving);
        m_serves = new QSpinBox(page);
        m_serves->setObjectName(QStringLiteral("servesSpin"));
        m_serves->setRange(CRecipeRecord::MinServes, CRecipeRecord::MaxServes);
        m_serves->setToolTip(tr("How many servings the ingredients make"));
        addRow(tr("Serves:"), m_serves);
    }
    layout->addWidget(new QLabel(m_texts.isRecipe ? tr("Ingredients:") : tr("Foods:"), page));

    m_model = new CItemRowsListModel(&m_store, CItemRowsListModel::Layout::Members,
                                     kMaxMemberColumns, this);
    m_members = new QTableView(page);
    m_members->setObjectName(QStringLiteral("membersList"));
    m_members->setModel(m_model);
    m_members->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_members->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_members->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_members->setShowGrid(true);
    m_members->setWordWrap(false);
    m_members->setContextMenuPolicy(Qt::CustomContextMenu);
    m_members->verticalHeader()->hide();
    m_members->verticalHeader()->setDefaultSectionSize(m_members->fontMetrics().height() + 6);
    m_members->setHorizontalHeader(new CElidedHeaderView(m_members));
    m_members->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_members->horizontalHeader()->setHighlightSections(false);
    m_members->horizontalHeader()->setStretchLastSection(false);
    m_members->installEventFilter(this);
    layout->addWidget(m_members, 1);

    std::vector<int> nutrients;
    QStringList headers;
    CNutrientNamesStore& names = m_doc->Db()->NutrientNames();
    for (int i = 0; i < NutrientCount; ++i) {
        if (m_settings.nutrientSelected[size_t(i)] == 1) {
            nutrients.push_back(i);
            headers << names.DisplayName(i);
        }
    }
    m_model->SetFormat(m_doc->UserProfile().NumberFormatter(),
                       m_doc->UserProfile().GetEnergyUnit());
    m_model->SetNutrientColumns(nutrients, headers);
    // Column k takes the width of the foods list's column k.
    for (int c = 0; c < m_model->columnCount() && c < FoodsSettings::ColumnSlots; ++c)
        m_members->setColumnWidth(c, m_settings.foodsListWidths[size_t(c)]);

    connect(m_members, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            EditMember();
    });
    connect(m_members, &QWidget::customContextMenuRequested, this, &CItemRowDlg::ShowMembersMenu);
    connect(m_members->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CItemRowDlg::UpdateButtons);
}

void CItemRowDlg::BuildNutrientsTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(new QLabel(tr(kPerServing), page));
    m_nutrients = new CValuesList(page);
    m_nutrients->setObjectName(QStringLiteral("nutrientsList"));
    m_nutrients->AddColumn(tr("Nutrient (unit)"), 130);
    m_nutrients->AddColumn(tr("Value"), 80, Qt::AlignRight);
    m_nutrients->SetKeptColumnWidths(
        KeptColumnWidths(m_settings.nutrientsListWidths, NutrientListSlots(), 2));
    layout->addWidget(m_nutrients, 1);
}

void CItemRowDlg::BuildInstructionsTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(new QLabel(tr("Instructions:"), page));
    m_instructions = new QPlainTextEdit(page);
    m_instructions->setObjectName(QStringLiteral("instructionsEdit"));
    m_instructions->setTabChangesFocus(true);
    // The box holds what the row keeps, no more.
    connect(m_instructions, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_instructions->toPlainText();
        if (text.size() <= CRecipeRecord::MaxInstructionsChars)
            return;
        const QSignalBlocker block(m_instructions);
        qsizetype keep = CRecipeRecord::MaxInstructionsChars;
        if (text.at(keep - 1).isHighSurrogate())
            --keep;
        m_instructions->setPlainText(text.left(keep));
        m_instructions->moveCursor(QTextCursor::End);
    });
    layout->addWidget(m_instructions, 1);
}

void CItemRowDlg::FillNutrients() {
    CNutrientNamesStore& names = m_doc->Db()->NutrientNames();
    m_nutrients->DeleteAllRows();
    m_nutrientRows.clear();
    m_shownValues.clear();
    m_exactValues.clear();
    for (int i = 0; i < NutrientCount; ++i) {
        if (m_settings.nutrientSelected[size_t(i)] != 1)
            continue;
        m_nutrients->AddRow({names.DisplayName(i), QString()});
        m_nutrientRows.push_back(i);
        m_shownValues << QString();
        m_exactValues.push_back(0.0);
        ShowNutrientValue(int(m_nutrientRows.size()) - 1, m_row->GetNutrientValue(i), true);
    }
}

void CItemRowDlg::ShowNutrientValue(int row, double kcalValue, bool blankZero) {
    const CUserProfile& profile = m_doc->UserProfile();
    const int nutrient = m_nutrientRows[size_t(row)];
    const QString text = profile.FormatNumber(
        DisplayedNutrientValue(nutrient, kcalValue, profile.GetEnergyUnit()), blankZero);
    m_nutrients->SetCellText(row, kValueColumn, text);
    m_shownValues[row] = text;
    m_exactValues[size_t(row)] = kcalValue;
}

void CItemRowDlg::ShowMemberTotals() {
    m_nutrients->CloseEditor();
    const std::optional<NutrientSums> totals = MemberTotals(m_store, m_id, Serves());
    const NutrientSums sums = totals.value_or(NutrientSums{});
    // Menus show a zero total blank like every other value; a recipe shows it as 0, so that
    // the user sees the sum was made.
    const bool blankZero = !m_texts.isRecipe;
    for (int r = 0; r < int(m_nutrientRows.size()); ++r)
        ShowNutrientValue(r, sums[size_t(m_nutrientRows[size_t(r)])], blankZero);
    m_nutrients->SetCellEditingEnabled(!totals.has_value());
}

int CItemRowDlg::Serves() const {
    return m_serves ? m_serves->value() : 1;
}

double CItemRowDlg::NutrientCellValue(int row) const {
    const QString cell = m_nutrients->CellText(row, kValueColumn);
    if (cell == m_shownValues[row])
        return m_exactValues[size_t(row)];
    return StoredNutrientValue(m_nutrientRows[size_t(row)], ReadNumberText(cell.trimmed()),
                               m_doc->UserProfile().GetEnergyUnit());
}

QString CItemRowDlg::CategoryName() const {
    return m_categories.NameAt(m_category->currentData().toInt());
}

int CItemRowDlg::CurrentTab() const {
    return m_tabs->currentIndex();
}

void CItemRowDlg::SetTab(int tab) {
    m_tabs->setCurrentIndex(tab);
}

QList<int> CItemRowDlg::SelectedMembers() const {
    QList<int> rows;
    for (const QModelIndex& index : m_members->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CItemRowDlg::SelectMembers(const QList<int>& rows) {
    QItemSelectionModel* selection = m_members->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(m_model->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void CItemRowDlg::ReloadMembers(int selectPosition, int selectRow) {
    m_store.LoadRowsOfParent(m_id);
    m_model->SetEntries(m_store.Rows());
    const int count = m_model->rowCount();
    int row = -1;
    for (int r = 0; r < count && row < 0; ++r) {
        if (m_model->EntryAt(r)->position == selectPosition)
            row = r;
    }
    if (row < 0 && count > 0)
        row = qBound(0, selectRow, count - 1);
    if (row >= 0) {
        const QModelIndex index = m_model->index(row, 0);
        m_members->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
        m_members->scrollTo(index);
    }
    UpdateButtons();
}

bool CItemRowDlg::CanAdd() const {
    return m_loaded && CurrentTab() == MainTab;
}

bool CItemRowDlg::CanDelete() const {
    return CanAdd() && m_model->rowCount() > 0;
}

bool CItemRowDlg::CanRecalculate() const {
    return m_loaded && CurrentTab() == NutrientsTab && m_model->rowCount() > 0;
}

bool CItemRowDlg::CanSaveText() const {
    return m_loaded && m_texts.isRecipe && !m_name->text().trimmed().isEmpty() &&
           ((m_instructions && !m_instructions->toPlainText().isEmpty()) ||
            m_model->rowCount() > 0);
}

void CItemRowDlg::UpdateButtons() {
    // The buttons may not all exist yet while the constructor fills the fields.
    if (!m_addButton || !m_deleteButton || !m_recalculateButton)
        return;
    m_addButton->setEnabled(CanAdd());
    m_deleteButton->setEnabled(CanDelete());
    m_recalculateButton->setEnabled(CanRecalculate());
    if (m_saveTextButton)
        m_saveTextButton->setEnabled(CanSaveText());
}

void CItemRowDlg::ShowMembersMenu(const QPoint& pos) {
    QMenu menu(this);
    QAction* add = menu.addAction(tr("New food..."));
    add->setEnabled(CanAdd());
    QAction* edit = menu.addAction(tr("Edit food..."));
    edit->setEnabled(CanDelete());
    QAction* remove = menu.addAction(tr("Delete food..."));
    remove->setEnabled(CanDelete());
    QAction* chosen = menu.exec(m_members->viewport()->mapToGlobal(pos));
    if (chosen == add)
        AddMember();
    else if (chosen == edit)
        EditMember();
    else if (chosen == remove)
        DeleteSelectedMembers();
}

bool CItemRowDlg::eventFilter(QObject* watched, QEvent* event) {
    // The list's keys: Insert adds, Delete deletes, F2 and Enter edit the current member.
    if (watched == m_members && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
        case Qt::Key_Insert:
            AddMember();
            return true;
        case Qt::Key_Delete:
            DeleteSelectedMembers();
            return true;
        case Qt::Key_F2:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            EditMember();
            return true;
        default:
            break;
        }
    }
    return CPocketDialog::eventFilter(watched, event);
}

// --- Members ------------------------------------------------------------------------------

void CItemRowDlg::AddMember() {
    if (!CanAdd())
        return;
    m_nutrients->CloseEditor();
    CAddFoodDlg dlg(this, m_doc, m_settings, kMemberKinds, AddFoodResult());
    if (dlg.exec() != QDialog::Accepted)
        return;
    auto member = NewRow();
    MemberRowFromItem(*member, m_id, m_storedCategory, dlg.Result().kind, dlg.Result().item);
    int written = -1;
    if (!m_store.WriteRow(-1, *member, &written))
        return; // storage has said why
    ReloadMembers(written);
    ShowMemberTotals();
}

qint32 CItemRowDlg::MemberItemCategory(const CItemRowRecord& member) const {
    CDietDb& db = *m_doc->Db();
    if (member.GetItemType() != MenuItemType::Recipe) {
        const int pos = db.Foods().FoodPosition(-1, member.GetName(), member.GetType());
        CFoodRecord food;
        return pos >= 0 && db.Foods().ReadFood(pos, food) ? food.GetCategoryId() : -1;
    }
    CategoryList recipes;
    db.Categories().BuildCategoryList(CategoryKind::Recipes, recipes);
    for (int i = 0; i < recipes.Count(); ++i) {
        if (ItemNamedInCategory(db.Recipes(), recipes.IdAt(i), member.GetName()) >= 0)
            return recipes.IdAt(i);
    }
    return -1;
}

void CItemRowDlg::EditMember() {
    if (!m_loaded)
        return;
    const QList<int> rows = SelectedMembers();
    if (rows.isEmpty()) {
        Say(kSelectToEdit);
        return;
    }
    if (rows.size() > 1) {
        Say(kSelectOneToEdit);
        return;
    }
    const ItemRowEntry* entry = m_model->EntryAt(rows.first());
    auto member = NewRow();
    if (!entry || !m_store.ReadRow(entry->position, *member))
        return;
    m_nutrients->CloseEditor();
    const int position = entry->position;
    AddFoodResult start;
    ItemFromMemberRow(*member, MemberItemCategory(*member), start.item);
    start.kind = MemberItemFlags(*member);
    start.itemPosition = position;
    start.quantity = member->GetServingX();
    // A recipe's ingredient stays of its kind; a menu member may become the other kind.
    const int offered = m_texts.isRecipe ? start.kind : kMemberKinds;
    CAddFoodDlg dlg(this, m_doc, m_settings, offered, start);
    if (dlg.exec() != QDialog::Accepted)
        return;
    MemberRowFromItem(*member, m_id, m_storedCategory, dlg.Result().kind, dlg.Result().item);
    if (!m_store.WriteRow(position, *member))
        return;
    ReloadMembers(position);
    ShowMemberTotals();
}

void CItemRowDlg::DeleteSelectedMembers() {
    if (!CanDelete())
        return;
    const QList<int> rows = SelectedMembers();
    if (rows.isEmpty()) {
        Say(kSelectToDelete);
        return;
    }
    std::vector<int> positions;
    for (int row : rows) {
        if (const ItemRowEntry* entry = m_model->EntryAt(row))
            positions.push_back(entry->position);
    }
    if (positions.empty())
        return;
    if (positions.size() == 1) {
        if (!Prompt().AskYesNo(FormatMessage(tr(m_texts.deleteOneQuestion),
                                             {m_model->EntryAt(rows.first())->name})))
            return;
    } else if (!Prompt().AskYesNo(FormatMessage(tr(m_texts.deleteManyQuestion),
                                                {QString::number(positions.size())}))) {
        return;
    }
    int deleted = 0;
    {
        CWaitCursor wait;
        // By position, from the last: members of one name are told apart, and deleting a
        // row moves only the rows after it.
        std::sort(positions.begin(), positions.end(), std::greater<int>());
        for (int pos : positions) {
            if (!m_store.DeleteRowAt(pos)) {
                Say(kCannotDelete);
                break;
            }
            ++deleted;
        }
    }
    if (deleted > 0) {
        ReloadMembers(-1, rows.first());
        ShowMemberTotals();
    }
}

void CItemRowDlg::Recalculate() {
    if (!CanRecalculate())
        return;
    ShowMemberTotals();
}

void CItemRowDlg::SaveAsText() {
    if (!CanSaveText())
        return;
    m_nutrients->CloseEditor();
    const CUserProfile& profile = m_doc->UserProfile();
    RecipeTextData data;
    data.category = m_category->currentIndex() >= 0 ? CategoryName() : QString();
    data.name = m_name->text().trimmed();
    data.servings = m_serving->text().trimmed();
    data.instructions = m_instructions->toPlainText();
    data.decimals = profile.GetDecimalPlaces();
    // The ingredients in the order of the list, each with its serving and quantity.
    auto ingredient = NewRow();
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const ItemRowEntry* entry = m_model->EntryAt(r);
        if (entry && m_store.ReadRow(entry->position, *ingredient))
            data.ingredients.push_back(
                {ingredient->GetName(), ingredient->GetServingName(), ingredient->GetServingX()});
    }
    // The nutrients as their cells show them now, typed or recalculated values included.
    auto shown = NewRow();
    QStringList names;
    CNutrientNamesStore& nutrientNames = m_doc->Db()->NutrientNames();
    for (int i = 0; i < NutrientCount; ++i)
        names << QString();
    for (int r = 0; r < int(m_nutrientRows.size()); ++r) {
        const int nutrient = m_nutrientRows[size_t(r)];
        shown->SetNutrientValue(nutrient, NutrientCellValue(r));
        names[nutrient] = nutrientNames.DisplayName(nutrient);
    }
    data.nutrients = RecipeTextNutrients(*shown, m_nutrientRows, names, profile.GetEnergyUnit(),
                                         profile.GetDecimalPlaces());
    SaveRecipeText(data);
}

// --- OK and Cancel ------------------------------------------------------------------------

bool CItemRowDlg::Validate() {
    m_nutrients->CloseEditor();
    const int entry = m_category->currentIndex() >= 0 ? m_category->currentData().toInt() : -1;
    if (entry < 0 || entry >= m_categories.Count()) {
        SetTab(MainTab);
        m_category->setFocus();
        Say(kNoCategory);
        return false;
    }
    const qint32 categoryId = m_categories.IdAt(entry);
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        SetTab(MainTab);
        m_name->setFocus();
        Say(m_texts.enterName);
        return false;
    }
    auto row = NewRow();
    *row = *m_row;
    row->SetName(name); // as the row keeps it, so that the check compares the stored text
    if (ItemNamedInCategory(m_store, categoryId, row->GetName(), m_position) >= 0) {
        SetTab(MainTab);
        m_name->setFocus();
        Prompt().Message(FormatMessage(tr(m_texts.nameExists), {name, m_categories.NameAt(entry)}));
        return false;
    }
    row->SetParentId(categoryId);
    row->SetItemType(m_store.ItemType());
    row->SetItemId(m_id);
    row->SetType(QString());
    for (int r = 0; r < int(m_nutrientRows.size()); ++r)
        row->SetNutrientValue(m_nutrientRows[size_t(r)], NutrientCellValue(r));
    row->SetServingName(m_serving ? m_serving->text().trimmed() : QString::fromLatin1(kOneServing));
    row->SetServingX(1.0);
    if (m_serves)
        static_cast<CRecipeRecord&>(*row).SetServes(m_serves->value());
    // Summed again from the stored members (and shared out among those the recipe serves):
    // the nutrients the list does not show must follow them too, not only the ones it does.
    TakeMemberTotals(m_store, m_id, *row);
    if (m_instructions)
        static_cast<CRecipeRecord&>(*row).SetInstructions(m_instructions->toPlainText());
    *m_row = *row;
    return true;
}

void CItemRowDlg::OnOK() {
    if (!m_loaded || !Validate())
        return;
    int written = -1;
    if (!m_store.WriteRow(m_position, *m_row, &written))
        return; // storage has said why; the user may try again or cancel
    m_writtenPosition = written;
    if (m_row->GetParentId() != m_storedCategory &&
        m_store.SetMembersCategory(m_id, m_row->GetParentId()))
        m_storedCategory = m_row->GetParentId();
    accept();
}

void CItemRowDlg::OnCancel() {
    m_nutrients->CloseEditor();
    if (IsNew() && m_loaded)
        m_store.DeleteMembers(m_id);
    CPocketDialog::OnCancel();
}
