#include "menus/ItemRowsMainView.h"

#include "foods/CategoryTree.h"
#include "foods/FindFoodDlg.h"
#include "foods/FoodsPrefsDlg.h"
#include "foods/NutrientNamesStore.h"
#include "foods/SelectCategoryDlg.h"
#include "menus/ItemRowCommands.h"
#include "menus/ItemRowDlg.h"
#include "menus/ItemRowsListModel.h"
#include "shell/FrameView.h"
#include "shell/KelvraDietDoc.h"
#include "shell/Prompt.h"
#include "shell/SplitterBar.h"
#include "ui/ElidedHeaderView.h"
#include "ui/ListSelection.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {
const char* const kCategoryExists = "Category '%s' already exists.";
const char* const kCannotCreateCategory = "Cannot create new category";
const char* const kSelectCategoryToRename = "Please select category to rename.";
const char* const kNoCategorySelected = "There is no category selected.";
const char* const kCannotDeleteItemsOfCategory = "Cannot delete foods from category.";
const char* const kCannotDeleteCategory = "Cannot delete category.";
const char* const kSelectCategoryToDelete = "Please select category to delete.";
const char* const kSelectCategory = "Please select category.";
const char* const kEnterCategoryName = "Please enter category name.";
const char* const kCannotLoadToDuplicate = "Cannot load food to duplicate.";
const char* const kNoUniqueCopyName = "Cannot create unique name to duplicate food.";
const char* const kCannotDuplicate = "Cannot duplicate food.";
const char* const kMenuNotFound = "Menu not found.";
const char* const kCannotLoadMenu = "Cannot load menu.";
const char* const kCannotLoadFood = "Cannot load food.";

// The find dialog of the menus view: a menu name and three food names.
constexpr FindDlgTexts kFindMenuTexts = {"Find menu", "CFindMenuDlg", "Menu name:", "Food name:"};
const char* const kFindMenuPrompt = "Please enter menu and/or food names:";

void Say(const char* text) {
    Prompt().Message(QString::fromLatin1(text));
}
void Say(const char* format, std::initializer_list<QString> args) {
    Prompt().Message(FormatMessage(format, args));
}
bool Ask(const char* format, std::initializer_list<QString> args) {
    return Prompt().AskYesNo(FormatMessage(format, args));
}
} // namespace

// Label editing of the tree: the editor holds at most 128 characters, and an edited text is
// never written into the node directly; the view checks it once the editor has gone and
// rebuilds the tree from storage when it was taken.
class CItemRowsLabelDelegate : public QStyledItemDelegate {
public:
    explicit CItemRowsLabelDelegate(CItemRowsMainView* view)
        : QStyledItemDelegate(view), m_view(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("labelEditor"));
        edit->setMaxLength(CItemRowDlg::MaxNameChars);
        m_view->m_labelEditor = edit;
        m_view->OnLabelEditStarted();
        return edit;
    }

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        QTreeWidgetItem* item = m_view->m_tree->itemFromIndex(index);
        if (!edit || !item)
            return;
        m_view->m_labelEdit = {true, m_view->m_tree->CategoryIndexOf(item), item->text(0),
                               edit->text()};
        QTimer::singleShot(0, m_view, [view = m_view] { view->ApplyLabelEdit(); });
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        QStyledItemDelegate::destroyEditor(editor, index);
        m_view->OnLabelEditEnded();
    }

private:
    CItemRowsMainView* m_view;
};

CItemRowsMainView::CItemRowsMainView(CKelvraDietDoc* doc, const ItemRowsViewTraits& traits,
                                     QWidget* parent)
    : QWidget(parent), m_doc(doc), m_traits(traits) {
    setObjectName(QString::fromLatin1(traits.objectName));

    m_tree = new CCategoryTree(this);
    m_tree->setObjectName(QStringLiteral("categoryTree"));
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_tree->setItemDelegate(new CItemRowsLabelDelegate(this));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->installEventFilter(this);

    m_splitter = new CSplitterBar(this);
    m_splitter->SetLimits(SplitterMargin, SplitterMargin);

    CItemRowStore* store = nullptr;
    if (doc && doc->Db())
        store = traits.kind == CategoryKind::Menus ? &doc->Db()->Menus() : &doc->Db()->Recipes();
    m_model =
        new CItemRowsListModel(store, CItemRowsListModel::Layout::Items, MaxListColumns, this);
    m_list = new QTableView(this);
    m_list->setObjectName(QString::fromLatin1(traits.listName));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_list->setAlternatingRowColors(true);
    m_list->setWordWrap(false);
    m_list->setCornerButtonEnabled(false);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    m_list->setHorizontalHeader(new CElidedHeaderView(m_list));
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->horizontalHeader()->setStretchLastSection(false);
    m_list->installEventFilter(this);

    m_refillTimer.setSingleShot(true);
    m_refillTimer.setInterval(0);
    connect(&m_refillTimer, &QTimer::timeout, this, &CItemRowsMainView::Refill);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] {
        RequestRefill();
        NotifyCommandsChanged();
    });
    connect(m_tree, &QWidget::customContextMenuRequested, this, &CItemRowsMainView::ShowTreeMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CItemRowsMainView::ShowListMenu);
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            RunCommand(m_traits.cmdEdit);
    });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CItemRowsMainView::NotifyCommandsChanged);
    connect(m_splitter, &CSplitterBar::Moved, this, &CItemRowsMainView::OnSplitterMoved);

    if (m_doc && m_doc->Db()) {
        // A stored position outside the view is taken as the middle, once, at opening.
        int& position = Settings().*m_traits.splitter;
        if (position < 0 || position > 1000)
            position = 500;
        BuildColumns();
        RefreshView(QString(), QString(), true);
    }
}

CItemRowsMainView::~CItemRowsMainView() {
    m_refillTimer.stop();
    SaveColumnWidths();
}

FoodsSettings& CItemRowsMainView::Settings() const {
    return m_doc->FoodSettings();
}

CItemRowStore& CItemRowsMainView::Store() const {
    return m_traits.kind == CategoryKind::Menus ? m_doc->Db()->Menus() : m_doc->Db()->Recipes();
}

int CItemRowsMainView::SelectedCategoryIndex() const {
    return m_tree->CategoryIndexOf(m_tree->SelectedNode());
}

QString CItemRowsMainView::SelectedCategoryName() const {
    return m_tree->Categories().NameAt(SelectedCategoryIndex());
}

QString CItemRowsMainView::CategoryNameOfId(qint32 id) const {
    const int index = m_tree->Categories().IndexOfId(id);
    return index >= 0 ? m_tree->Categories().NameAt(index) : QString();
}

bool CItemRowsMainView::TreeHasItems() const {
    return m_tree->topLevelItemCount() > 0;
}

bool CItemRowsMainView::ListHasSelection() const {
    return !SelectedRows().isEmpty();
}

QList<int> CItemRowsMainView::SelectedRows() const {
    return SelectedListRows(m_list);
}

std::vector<ItemRowEntry> CItemRowsMainView::SelectedEntries() const {
    std::vector<ItemRowEntry> entries;
    for (int row : SelectedRows()) {
        if (const ItemRowEntry* entry = m_model->EntryAt(row))
            entries.push_back(*entry);
    }
    return entries;
}

bool CItemRowsMainView::SingleSelected(const char* none, const char* many,
                                       ItemRowEntry& entry) const {
    const std::vector<ItemRowEntry> entries = SelectedEntries();
    if (entries.empty()) {
        Say(none);
        return false;
    }
    if (entries.size() > 1) {
        Say(many);
        return false;
    }
    entry = entries.front();
    return true;
}

void CItemRowsMainView::SaveColumnWidths() {
    if (!m_doc)
        return;
    FoodsSettings::Widths& widths = Settings().*m_traits.columnWidths;
    for (int c = 0; c < m_model->columnCount() && c < FoodsSettings::ColumnSlots; ++c)
        widths[size_t(c)] = m_list->columnWidth(c);
}

// --- Columns, layout and the refill ------------------------------------------------------

void CItemRowsMainView::BuildColumns() {
    std::vector<int> nutrients;
    QStringList headers;
    CNutrientNamesStore& names = m_doc->Db()->NutrientNames();
    for (int i = 0; i < NutrientCount; ++i) {
        if (Settings().nutrientSelected[size_t(i)] == 1) {
            nutrients.push_back(i);
            headers << names.DisplayName(i);
        }
    }
    m_model->SetFormat(m_doc->UserProfile().NumberFormatter(),
                       m_doc->UserProfile().GetEnergyUnit());
    m_model->SetNutrientColumns(nutrients, headers);
    const FoodsSettings::Widths& widths = Settings().*m_traits.columnWidths;
    for (int c = 0; c < m_model->columnCount() && c < FoodsSettings::ColumnSlots; ++c)
        m_list->setColumnWidth(c, widths[size_t(c)]);
}

void CItemRowsMainView::LayOut() {
    const int w = width();
    const int h = height();
    const int barHeight = m_splitter->height();
    int top = h / 2;
    if (m_doc) {
        const int position = Settings().*m_traits.splitter;
        top = qMax(0, m_splitter->Clamp(qRound(position * h / 1000.0), h));
    }
    m_tree->setGeometry(0, 0, w, top);
    m_splitter->setGeometry(0, top, w, barHeight);
    const int listHeight = qMax(0, h - top - barHeight);
    m_list->setGeometry(0, top + barHeight, w, listHeight);
    // A control too small to be used is not shown at all.
    m_tree->setVisible(top >= 5);
    m_list->setVisible(listHeight >= 5);
    const QModelIndex current = m_list->selectionModel()->currentIndex();
    if (current.isValid())
        m_list->scrollTo(current);
}

void CItemRowsMainView::OnSplitterMoved(int y) {
    if (m_doc && height() > 0)
        Settings().*m_traits.splitter = qRound(1000.0 * y / height());
    LayOut();
}

void CItemRowsMainView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void CItemRowsMainView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    LayOut();
}

void CItemRowsMainView::RequestRefill() {
    m_refillTimer.start(); // a request still pending is replaced
}

void CItemRowsMainView::RefillNow() {
    if (m_refillTimer.isActive())
        Refill();
}

void CItemRowsMainView::Refill() {
    m_refillTimer.stop();
    if (!m_doc || !m_doc->Db())
        return;
    const int index = SelectedCategoryIndex();
    ItemRowList entries;
    if (index >= 0) {
        CItemRowStore& store = Store();
        store.LoadRowsOfParent(m_tree->Categories().IdAt(index));
        for (const ItemRowEntry& entry : store.Rows()) {
            if (!m_traits.listOnlyOwnType || entry.itemType == store.ItemType())
                entries.push_back(entry);
        }
    }
    m_model->SetEntries(entries);
    const int count = m_model->rowCount();
    int row = -1;
    if (count > 0) {
        if (m_pendingRow >= 0) {
            row = qMin(m_pendingRow, count - 1);
        } else {
            for (int r = 0; r < count && row < 0; ++r) {
                if (entries[size_t(r)].name == m_pendingName)
                    row = r;
            }
            if (row < 0)
                row = 0;
        }
    }
    m_pendingName.clear();
    m_pendingRow = -1;
    SelectRow(row);
    NotifyCommandsChanged();
}

void CItemRowsMainView::SelectRow(int row) {
    SelectListRow(m_list, row);
}

void CItemRowsMainView::RefreshView(const QString& category, const QString& name,
                                    bool rebuildTree) {
    if (!m_doc || !m_doc->Db())
        return;
    setUpdatesEnabled(false);
    if (rebuildTree)
        m_tree->Fill(*m_doc->Db(), m_traits.kind, false);
    m_pendingName = name;
    QTreeWidgetItem* chosen = m_tree->CategoryNode(category);
    if (!chosen && m_tree->topLevelItemCount() > 0)
        chosen = m_tree->topLevelItem(0);
    if (chosen) {
        m_tree->scrollToItem(chosen);
        // Deselected first, so that the list is refilled even when it stays selected.
        if (chosen->isSelected())
            chosen->setSelected(false);
        m_tree->setCurrentItem(chosen);
    }
    setUpdatesEnabled(true);
    RequestRefill();
}

// --- Commands ----------------------------------------------------------------------------

bool CItemRowsMainView::IsEditCommand(int command) const {
    const int edit[] = {m_traits.cmdNewCategory,    m_traits.cmdRenameCategory,
                        m_traits.cmdDeleteCategory, m_traits.cmdNew,
                        m_traits.cmdEdit,           m_traits.cmdDelete,
                        m_traits.cmdMove,           m_traits.cmdDuplicate,
                        m_traits.cmdFind,           m_traits.cmdFindNext};
    return std::find(std::begin(edit), std::end(edit), command) != std::end(edit);
}

bool CItemRowsMainView::IsViewCommand(int command) const {
    return IsEditCommand(command) || command == m_traits.cmdPreferences ||
           command == m_traits.cmdImport || command == m_traits.cmdExport;
}

void CItemRowsMainView::NotifyCommandsChanged() {
    if (IFrameHost* frame = FrameHostOf(this))
        frame->UpdateCommands();
}

bool CItemRowsMainView::IsCommandEnabled(int command) const {
    if (IsEditCommand(command) && m_labelEditing)
        return false;
    const bool rows = TreeHasItems() && m_model->rowCount() > 0 && ListHasSelection();
    if (command == m_traits.cmdRenameCategory || command == m_traits.cmdDeleteCategory)
        return TreeHasItems() && SelectedCategoryIndex() >= 0;
    if (command == m_traits.cmdNew)
        return TreeHasItems();
    if (command == m_traits.cmdEdit || command == m_traits.cmdDelete ||
        command == m_traits.cmdDuplicate)
        return rows;
    if (command == m_traits.cmdMove)
        return rows && m_tree->Categories().Count() >= 2;
    if (command == m_traits.cmdFind || command == m_traits.cmdFindNext)
        return m_traits.searchable;
    return true;
}

void CItemRowsMainView::UpdateCommand(QAction* action) {
    const int command = action->data().toInt();
    if (IsViewCommand(command))
        action->setEnabled(IsCommandEnabled(command));
}

bool CItemRowsMainView::OnCommand(int command) {
    if (!IsViewCommand(command) || !m_doc || !m_doc->Db())
        return false;
    if (IsEditCommand(command) && m_labelEditing)
        return true; // the edit finishes first
    if (command == m_traits.cmdNewCategory)
        OnNewCategory();
    else if (command == m_traits.cmdRenameCategory)
        OnRenameCategory();
    else if (command == m_traits.cmdDeleteCategory)
        OnDeleteCategory();
    else if (command == m_traits.cmdNew)
        OnNewItem();
    else if (command == m_traits.cmdEdit)
        OnEditItem();
    else if (command == m_traits.cmdDelete)
        OnDeleteItem();
    else if (command == m_traits.cmdMove)
        OnMoveItem();
    else if (command == m_traits.cmdDuplicate)
        OnDuplicateItem();
    else if (command == m_traits.cmdFind && m_traits.searchable)
        OnFind(false);
    else if (command == m_traits.cmdFindNext && m_traits.searchable)
        OnFind(true);
    else if (command == m_traits.cmdPreferences)
        OnPreferences();
    else if (command == m_traits.cmdExport)
        OnExport();
    else if (command == m_traits.cmdImport)
        OnImport();
    return true;
}

void CItemRowsMainView::RunCommand(int command) {
    // Through the frame when there is one, as a menu item would: it updates the bars after.
    if (IFrameHost* frame = FrameHostOf(this))
        frame->OnCommand(command);
    else
        OnCommand(command);
}

bool CItemRowsMainView::eventFilter(QObject* watched, QEvent* event) {
    // The tree's keys below come before the frame's shortcuts for the list's commands.
    if (event->type() == QEvent::ShortcutOverride && watched == m_tree && !m_labelEditing) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert || key == Qt::Key_Delete || key == Qt::Key_F2) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && !m_labelEditing &&
        (watched == m_list || watched == m_tree)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool inList = watched == m_list;
        int command = 0;
        if (key == Qt::Key_Insert)
            command = inList ? m_traits.cmdNew : m_traits.cmdNewCategory;
        else if (key == Qt::Key_Delete)
            command = inList ? m_traits.cmdDelete : m_traits.cmdDeleteCategory;
        else if (key == Qt::Key_F2)
            command = inList ? m_traits.cmdEdit : m_traits.cmdRenameCategory;
        else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && inList)
            command = m_traits.cmdEdit;
        if (command != 0) {
            RunCommand(command);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CItemRowsMainView::ShowTreeMenu(const QPoint& pos) {
    if (QTreeWidgetItem* item = m_tree->itemAt(pos))
        m_tree->setCurrentItem(item);
    QMenu menu(this);
    const std::pair<int, const char*> items[] = {{m_traits.cmdNewCategory, "New category"},
                                                 {m_traits.cmdRenameCategory, "Rename category"},
                                                 {m_traits.cmdDeleteCategory, "Delete category"}};
    for (const auto& [command, text] : items) {
        QAction* action = menu.addAction(QString::fromLatin1(text));
        action->setData(command);
        action->setEnabled(IsCommandEnabled(command));
    }
    if (QAction* chosen = menu.exec(m_tree->viewport()->mapToGlobal(pos)))
        RunCommand(chosen->data().toInt());
}

void CItemRowsMainView::ShowListMenu(const QPoint& pos) {
    QMenu menu(this);
    const int commands[] = {m_traits.cmdNew, m_traits.cmdEdit, m_traits.cmdDelete, m_traits.cmdMove,
                            m_traits.cmdDuplicate};
    for (int i = 0; i < 5; ++i) {
        QAction* action = menu.addAction(QString::fromLatin1(m_traits.listMenuTexts[i]));
        action->setData(commands[i]);
        action->setEnabled(IsCommandEnabled(commands[i]));
    }
    if (QAction* chosen = menu.exec(m_list->viewport()->mapToGlobal(pos)))
        RunCommand(chosen->data().toInt());
}

// --- Label editing -----------------------------------------------------------------------

void CItemRowsMainView::OnLabelEditStarted() {
    m_labelEditing = true;
    NotifyCommandsChanged();
}

void CItemRowsMainView::OnLabelEditEnded() {
    m_labelEditing = false;
    m_labelEditor.clear();
    NotifyCommandsChanged();
}

void CItemRowsMainView::FinishLabelEdit() {
    if (m_labelEditing && m_labelEditor)
        m_tree->CommitEditor(m_labelEditor);
    ApplyLabelEdit();
}

void CItemRowsMainView::ApplyLabelEdit() {
    if (!m_labelEdit.pending)
        return;
    const LabelEdit edit = m_labelEdit;
    m_labelEdit = LabelEdit();
    OnLabelEdited(edit.categoryIndex, edit.oldText, edit.newText);
}

void CItemRowsMainView::OnLabelEdited(int categoryIndex, const QString& oldText,
                                      const QString& newText) {
    if (!m_doc || !m_doc->Db() || categoryIndex < 0)
        return;
    CCategoriesStore& categories = m_doc->Db()->Categories();
    const QString text = newText.trimmed();
    if (text.isEmpty()) {
        Say(kEnterCategoryName);
        return;
    }
    if (text == oldText)
        return;
    if (categories.PositionByName(m_traits.kind, text) >= 0) {
        Say(kCategoryExists, {text});
        return;
    }
    CCategoryRecord record;
    const int pos =
        categories.PositionById(m_traits.kind, m_tree->Categories().IdAt(categoryIndex));
    if (pos < 0 || !categories.ReadCategory(pos, record))
        return;
    record.SetName(text);
    categories.AddOrUpdateCategory(m_traits.kind, record);
    RefreshView(text, QString(), true);
}

// --- Categories --------------------------------------------------------------------------

void CItemRowsMainView::OnNewCategory() {
    CCategoriesStore& categories = m_doc->Db()->Categories();
    const QString name = QString::fromLatin1(m_traits.newCategoryName);
    if (categories.PositionByName(m_traits.kind, name) >= 0) {
        Say(kCategoryExists, {name});
        return;
    }
    CCategoryRecord record;
    record.SetName(name);
    if (!categories.AddOrUpdateCategory(m_traits.kind, record)) {
        Say(kCannotCreateCategory);
        return;
    }
    RefreshView(name, QString(), true);
    if (QTreeWidgetItem* node = m_tree->CategoryNode(name))
        m_tree->editItem(node);
}

void CItemRowsMainView::OnRenameCategory() {
    if (QTreeWidgetItem* node = m_tree->SelectedNode()) {
        m_tree->editItem(node);
        return;
    }
    Say(TreeHasItems() ? kSelectCategoryToRename : kNoCategorySelected);
}

void CItemRowsMainView::OnDeleteCategory() {
    QTreeWidgetItem* node = m_tree->SelectedNode();
    const int index = m_tree->CategoryIndexOf(node);
    if (index < 0) {
        Say(TreeHasItems() ? kSelectCategoryToDelete : kNoCategorySelected);
        return;
    }
    const QString name = m_tree->Categories().NameAt(index);
    const qint32 id = m_tree->Categories().IdAt(index);
    if (!Ask(m_traits.deleteCategoryQuestion, {name}))
        return;
    // The category selected afterwards: the next one, or the previous one for the last.
    const int at = m_tree->indexOfTopLevelItem(node);
    QString neighbour;
    if (at + 1 < m_tree->topLevelItemCount())
        neighbour = m_tree->topLevelItem(at + 1)->text(0);
    else if (at > 0)
        neighbour = m_tree->topLevelItem(at - 1)->text(0);

    CDietDb& db = *m_doc->Db();
    {
        CWaitCursor wait;
        if (!Store().DeleteItemsOfCategory(id))
            Say(kCannotDeleteItemsOfCategory);
        const int pos = db.Categories().PositionById(m_traits.kind, id);
        if (pos < 0 || !db.Categories().DeleteCategoryAt(pos))
            Say(kCannotDeleteCategory);
    }
    RefreshView(neighbour, QString(), true);
}

// --- Menus and recipes -------------------------------------------------------------------

void CItemRowsMainView::OnNewItem() {
    const int index = SelectedCategoryIndex();
    if (index < 0) {
        Say(TreeHasItems() ? kSelectCategory : m_traits.createCategoryFirst);
        return;
    }
    std::unique_ptr<CItemRowDlg> dlg = m_traits.makeDialog(this, m_doc, Settings(), index, -1);
    if (!dlg->IsLoaded() || dlg->exec() != QDialog::Accepted)
        return;
    RefreshView(dlg->CategoryName(), dlg->Row().GetName(), true);
}

void CItemRowsMainView::OnEditItem() {
    ItemRowEntry entry;
    if (!SingleSelected(m_traits.selectToEdit, m_traits.selectOneToEdit, entry))
        return;
    std::unique_ptr<CItemRowDlg> dlg =
        m_traits.makeDialog(this, m_doc, Settings(), SelectedCategoryIndex(), entry.position);
    // Storage has said why the row could not be read; an OK would write over it.
    if (!dlg->IsLoaded() || dlg->exec() != QDialog::Accepted)
        return;
    RefreshView(dlg->CategoryName(), dlg->Row().GetName(), true);
}

void CItemRowsMainView::OnDeleteItem() {
    const std::vector<ItemRowEntry> chosen = SelectedEntries();
    if (chosen.empty()) {
        Say(m_traits.selectToDelete);
        return;
    }
    const int firstRow = SelectedRows().first();
    CItemRowStore& store = Store();
    int deleted = 0;
    if (chosen.size() == 1) {
        if (!Ask(m_traits.deleteOneQuestion, {chosen.front().name}))
            return;
        if (DeleteItemAt(store, chosen.front().position))
            ++deleted;
        else
            Say(m_traits.cannotDelete);
    } else {
        if (!Ask(m_traits.deleteManyQuestion, {QString::number(chosen.size())}))
            return;
        CWaitCursor wait;
        for (const ItemRowEntry& entry : chosen) {
            if (!DeleteItemByName(store, entry.parentId, entry.name)) {
                Say(m_traits.cannotDelete);
                break;
            }
            ++deleted;
        }
    }
    if (deleted == 0)
        return;
    RefreshView(SelectedCategoryName(), QString(), false);
    m_pendingRow = firstRow;
}

void CItemRowsMainView::OnMoveItem() {
    const std::vector<ItemRowEntry> chosen = SelectedEntries();
    if (chosen.empty()) {
        Say(m_traits.selectToMove);
        return;
    }
    if (m_tree->Categories().Count() < 2) {
        Say(m_traits.onlyOneCategory);
        return;
    }
    CSelectCategoryDlg dlg(this, m_doc, m_traits.kind, QString::fromLatin1(m_traits.movePrompt));
    if (dlg.exec() != QDialog::Accepted)
        return;
    const qint32 target = dlg.SelectedCategoryId();
    const QString targetName = dlg.SelectedCategoryName();
    const bool yes =
        chosen.size() == 1
            ? Ask(m_traits.moveOneQuestion, {chosen.front().name, targetName})
            : Ask(m_traits.moveManyQuestion, {QString::number(chosen.size()), targetName});
    if (!yes)
        return;
    int moved = 0;
    for (const ItemRowEntry& entry : chosen) {
        // Moving keeps the id, so the members follow; they take the new category as
        // "Item ID".
        if (Store().Move(entry.parentId, entry.name, target))
            ++moved;
        else
            Say(m_traits.cannotMove, {entry.name, targetName});
    }
    if (moved > 0)
        RefreshView(targetName, chosen.front().name, true);
}

void CItemRowsMainView::OnDuplicateItem() {
    ItemRowEntry entry;
    if (!SingleSelected(m_traits.selectToDuplicate, m_traits.selectOneToDuplicate, entry))
        return;
    if (!Ask(m_traits.duplicateQuestion, {entry.name}))
        return;
    QString copyName;
    qint32 copyCategory = entry.parentId;
    switch (DuplicateItem(*m_doc->Db(), Store(), entry.position, &copyName, &copyCategory)) {
    case DuplicateResult::CannotLoad:
        Say(kCannotLoadToDuplicate);
        return;
    case DuplicateResult::NoUniqueName:
        Say(kNoUniqueCopyName);
        return;
    case DuplicateResult::CannotWrite:
        Say(kCannotDuplicate);
        if (copyName.isEmpty())
            return;
        break; // the copy is there, without all of its members
    case DuplicateResult::Done:
        break;
    }
    RefreshView(CategoryNameOfId(copyCategory), copyName, true);
}

// --- Find (menus) ------------------------------------------------------------------------

void CItemRowsMainView::OnFind(bool next) {
    FindFoodTerms terms = FindFoodTerms::From(Settings());
    if (!next || terms.IsEmpty()) {
        CFindFoodDlg dlg(this, terms, QString::fromLatin1(kFindMenuPrompt), kFindMenuTexts);
        if (dlg.exec() != QDialog::Accepted)
            return;
        terms = dlg.Terms();
        terms.StoreInto(Settings());
        m_findStart = 0;
        next = false;
    }
    CItemRowStore& store = Store();
    const int pos = store.FindMenu(m_findStart, terms.name, terms.type1, terms.type2, terms.type3);
    if (pos < 0) {
        Say(kMenuNotFound);
        return;
    }
    CMenuRecord menu;
    if (!store.ReadRow(pos, menu)) {
        Say(next ? kCannotLoadMenu : kCannotLoadFood);
        return;
    }
    RefreshView(CategoryNameOfId(menu.GetParentId()), menu.GetName(), false);
    m_findStart = pos + 1;
}

// --- Preferences -------------------------------------------------------------------------

void CItemRowsMainView::OnPreferences() {
    FinishLabelEdit();
    SaveColumnWidths();
    const QString category = SelectedCategoryName();
    const std::vector<ItemRowEntry> selected = SelectedEntries();
    const QString name = selected.empty() ? QString() : selected.front().name;
    CFoodsPrefsDlg dlg(this, m_doc, Settings());
    if (dlg.exec() != QDialog::Accepted)
        return;
    BuildColumns();
    RefreshView(category, name, true);
}

// --- Import and export -------------------------------------------------------------------

void CItemRowsMainView::OnExport() {
    RefillNow();
    std::vector<int> listed;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (const ItemRowEntry* entry = m_model->EntryAt(row))
            listed.push_back(entry->position);
    std::vector<int> selected;
    for (const ItemRowEntry& entry : SelectedEntries())
        selected.push_back(entry.position);
    m_traits.runExport(this, m_doc, listed, selected);
}

void CItemRowsMainView::OnImport() {
    // What is selected now is selected again in the rebuilt tree and list.
    FinishLabelEdit();
    RefillNow();
    const QString category = SelectedCategoryName();
    const std::vector<ItemRowEntry> selected = SelectedEntries();
    const QString name = selected.empty() ? QString() : selected.front().name;
    if (m_traits.runImport(this, m_doc))
        RefreshView(category, name, true);
}
