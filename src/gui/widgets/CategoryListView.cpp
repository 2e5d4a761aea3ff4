#include "gui/widgets/CategoryListView.h"

#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/foods/CategoryOperations.h"
#include "gui/widgets/CategoryTree.h"
#include "gui/widgets/ListSelection.h"
#include "gui/widgets/SplitterBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {
const char* const kSelectCategoryToRename =
    QT_TRANSLATE_NOOP("CCategoryListView", "Please select category to rename.");
const char* const kNoCategorySelected =
    QT_TRANSLATE_NOOP("CCategoryListView", "There is no category selected.");
const char* const kSelectCategoryToDelete =
    QT_TRANSLATE_NOOP("CCategoryListView", "Please select category to delete.");
const char* const kSelectCategory =
    QT_TRANSLATE_NOOP("CCategoryListView", "Please select category.");

// A control lower than this is not shown at all.
constexpr int kSmallestHeight = 5;

void Say(const char* text) {
    Prompt().Message(QCoreApplication::translate("CCategoryListView", text));
}
} // namespace

// Label editing of the tree: the editor holds at most the records' name length, and an
// edited text is never written into the node directly. The view checks it once the editor
// has gone and rebuilds the tree from storage when it was taken.
class CCategoryLabelDelegate : public QStyledItemDelegate {
public:
    explicit CCategoryLabelDelegate(CCategoryListView* view)
        : QStyledItemDelegate(view), m_view(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("labelEditor"));
        edit->setMaxLength(m_view->m_labelMaxChars);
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
        // Taken up later: the tree may be rebuilt, and the editor's item with it. A command
        // that closes the editor itself takes it up at once (FinishLabelEdit()).
        m_view->m_labelEdit = {true, CCategoryTree::IsNameNode(item),
                               m_view->m_tree->CategoryIndexOf(item), item->text(0), edit->text()};
        QTimer::singleShot(0, m_view, [view = m_view] { view->ApplyLabelEdit(); });
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        QStyledItemDelegate::destroyEditor(editor, index);
        m_view->OnLabelEditEnded();
    }

private:
    CCategoryListView* m_view;
};

CCategoryListView::CCategoryListView(CKelvraDietDoc* doc, const CategoryListCommands& commands,
                                     int labelMaxChars, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_commands(commands), m_labelMaxChars(labelMaxChars) {
    m_tree = new CCategoryTree(this);
    m_tree->setObjectName(QStringLiteral("categoryTree"));
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_tree->setItemDelegate(new CCategoryLabelDelegate(this));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);

    m_splitter = new CSplitterBar(this);
    m_splitter->SetLimits(SplitterMargin, SplitterMargin);

    m_list = new QTableView(this);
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
    if (m_commands.keys) {
        m_tree->installEventFilter(this);
        m_list->installEventFilter(this);
    }

    m_refillTimer.setSingleShot(true);
    m_refillTimer.setInterval(0);
    connect(&m_refillTimer, &QTimer::timeout, this, &CCategoryListView::Refill);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] {
        RequestRefill();
        NotifyCommandsChanged();
    });
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (QTreeWidgetItem* item = m_tree->itemAt(pos))
            m_tree->setCurrentItem(item);
        PopUpMenu(m_tree, pos, TreeMenu(CCategoryTree::IsNameNode(m_tree->SelectedNode())));
    });
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopUpMenu(m_list, pos, ListMenu()); });
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            RunCommand(m_commands.editItem);
    });
    connect(m_splitter, &CSplitterBar::Moved, this, &CCategoryListView::OnSplitterMoved);
}

void CCategoryListView::Start(QAbstractItemModel* model, QHeaderView* header) {
    m_list->setHorizontalHeader(header);
    m_list->setModel(model);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CCategoryListView::NotifyCommandsChanged);
    if (!IsReady())
        return;
    ClampSplitterPosition();
    BuildColumns();
    RefreshView(QString(), QString(), QString(), true);
}

CCategoryListView::~CCategoryListView() {
    m_refillTimer.stop();
}

bool CCategoryListView::IsReady() const {
    return m_doc && m_doc->Db();
}

int CCategoryListView::SelectedCategoryIndex() const {
    return m_tree->CategoryIndexOf(m_tree->SelectedNode());
}

QString CCategoryListView::SelectedCategoryName() const {
    return m_tree->Categories().NameAt(SelectedCategoryIndex());
}

QString CCategoryListView::SelectedNodeName() const {
    QTreeWidgetItem* node = m_tree->SelectedNode();
    return CCategoryTree::IsNameNode(node) ? node->text(0) : QString();
}

QString CCategoryListView::CategoryNameOfId(qint32 id) const {
    const int index = m_tree->Categories().IndexOfId(id);
    return index >= 0 ? m_tree->Categories().NameAt(index) : QString();
}

bool CCategoryListView::TreeHasItems() const {
    return m_tree->topLevelItemCount() > 0;
}

bool CCategoryListView::ListHasSelection() const {
    return !SelectedRows().isEmpty();
}

QList<int> CCategoryListView::SelectedRows() const {
    return SelectedListRows(m_list);
}

bool CCategoryListView::SingleSelectedRow(const char* noneSelected, const char* manySelected,
                                          int& row) const {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty() || rows.size() > 1) {
        Say(rows.isEmpty() ? noneSelected : manySelected);
        return false;
    }
    row = rows.first();
    return true;
}

int CCategoryListView::CategoryForNewItem() const {
    const int index = SelectedCategoryIndex();
    if (index < 0)
        Say(TreeHasItems() ? kSelectCategory : m_commands.createCategoryFirst);
    return index;
}

// --- Layout and the refill ---------------------------------------------------------------

void CCategoryListView::ClampSplitterPosition() const {
    // A stored position outside the view is taken as the middle.
    int& position = SplitterPosition();
    if (position < 0 || position > 1000)
        position = 500;
}

void CCategoryListView::LayOut() {
    const int w = width();
    const int h = height();
    const int barHeight = m_splitter->height();
    int top = h / 2;
    if (m_doc) {
        ClampSplitterPosition();
        top = qMax(0, m_splitter->Clamp(qRound(SplitterPosition() * h / 1000.0), h));
    }
    m_tree->setGeometry(0, 0, w, top);
    m_splitter->setGeometry(0, top, w, barHeight);
    const int listHeight = qMax(0, h - top - barHeight);
    m_list->setGeometry(0, top + barHeight, w, listHeight);
    m_tree->setVisible(top >= kSmallestHeight);
    m_list->setVisible(listHeight >= kSmallestHeight);
    if (QTreeWidgetItem* node = m_tree->SelectedNode())
        m_tree->scrollToItem(node);
    if (m_list->currentIndex().isValid())
        m_list->scrollTo(m_list->currentIndex());
}

void CCategoryListView::OnSplitterMoved(int y) {
    if (m_doc && height() > 0)
        SplitterPosition() = qRound(1000.0 * y / height());
    LayOut();
}

void CCategoryListView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void CCategoryListView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    LayOut();
}

void CCategoryListView::RequestRefill() {
    m_refillTimer.start(); // a request still pending is replaced
}

void CCategoryListView::RefillAfterOutsideChange() {
    if (m_refillTimer.isActive())
        return; // a refill of our own is on its way
    const int row = SelectedRows().value(0, -1);
    if (row >= 0 && row < m_list->model()->rowCount()) {
        m_pendingName = RowName(row);
        m_pendingType = RowType(row);
    }
    RequestRefill();
}

void CCategoryListView::RefillNow() {
    if (m_refillTimer.isActive())
        Refill();
}

void CCategoryListView::Refill() {
    m_refillTimer.stop();
    if (!IsReady())
        return;
    const int count = LoadList();
    int row = -1;
    if (count > 0) {
        row = m_pendingRow >= 0 ? qMin(m_pendingRow, count - 1) : PendingNameRow(count);
        if (row < 0)
            row = 0;
    }
    m_pendingName.clear();
    m_pendingType.clear();
    m_pendingRow = -1;
    SelectListRow(m_list, row);
    NotifyCommandsChanged();
}

int CCategoryListView::PendingNameRow(int count) const {
    for (int r = 0; r < count; ++r) {
        if (RowName(r) == m_pendingName && RowType(r) == m_pendingType)
            return r;
    }
    for (int r = 0; r < count; ++r) {
        if (RowName(r) == m_pendingName)
            return r;
    }
    return -1;
}

void CCategoryListView::OpenCategoryNode(QTreeWidgetItem* categoryNode) {
    if (NamesShown())
        categoryNode->setExpanded(true);
}

void CCategoryListView::RefreshView(const QString& category, const QString& name,
                                    const QString& type, bool rebuildTree) {
    if (!IsReady())
        return;
    setUpdatesEnabled(false);
    if (rebuildTree)
        FillTree();
    m_pendingName = name;
    m_pendingType = type;
    QTreeWidgetItem* chosen = nullptr;
    if (QTreeWidgetItem* categoryNode = m_tree->CategoryNode(category)) {
        OpenCategoryNode(categoryNode);
        chosen = categoryNode;
        if (NamesShown()) {
            if (QTreeWidgetItem* nameNode = CCategoryTree::NameNode(categoryNode, name)) {
                chosen = nameNode;
            } else {
                m_pendingName.clear();
                m_pendingType.clear();
            }
        }
    } else if (TreeHasItems()) {
        chosen = m_tree->topLevelItem(0);
    }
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

bool CCategoryListView::IsEditCommand(int command) const {
    const CategoryListCommands& c = m_commands;
    const int edit[] = {c.newCategory,   c.renameCategory, c.deleteCategory, c.renameNames,
                        c.newItem,       c.editItem,       c.deleteItem,     c.moveItem,
                        c.duplicateItem, c.find,           c.findNext};
    return command != 0 && std::find(std::begin(edit), std::end(edit), command) != std::end(edit);
}

bool CCategoryListView::IsViewCommand(int command) const {
    return IsEditCommand(command) || command == m_commands.preferences ||
           command == m_commands.importItems || command == m_commands.exportItems;
}

void CCategoryListView::NotifyCommandsChanged() {
    if (IFrameHost* frame = FrameHostOf(this))
        frame->UpdateCommands();
}

bool CCategoryListView::IsCommandEnabled(int command) const {
    if (IsEditCommand(command) && m_labelEditing)
        return false;
    const CategoryListCommands& c = m_commands;
    QTreeWidgetItem* node = m_tree->SelectedNode();
    const bool rows = TreeHasItems() && m_list->model()->rowCount() > 0 && ListHasSelection();
    if (command == c.renameCategory || command == c.deleteCategory)
        return node && !CCategoryTree::IsNameNode(node);
    if (command == c.renameNames)
        return CCategoryTree::IsNameNode(node);
    if (command == c.newItem)
        return TreeHasItems();
    if (command == c.editItem || command == c.deleteItem || command == c.duplicateItem)
        return rows;
    if (command == c.moveItem)
        return rows && m_tree->Categories().Count() >= 2;
    if (command == c.find || command == c.findNext)
        return c.searchable;
    return true;
}

void CCategoryListView::UpdateCommand(QAction* action) {
    const int command = action->data().toInt();
    if (IsViewCommand(command))
        action->setEnabled(IsCommandEnabled(command));
}

bool CCategoryListView::OnCommand(int command) {
    if (!IsViewCommand(command) || !IsReady())
        return false;
    if (IsEditCommand(command) && m_labelEditing)
        return true; // the edit finishes first
    const CategoryListCommands& c = m_commands;
    if (command == c.newCategory)
        OnNewCategory();
    else if (command == c.renameCategory)
        OnRenameCategory();
    else if (command == c.deleteCategory)
        OnDeleteCategory();
    else if (command == c.renameNames)
        OnRenameNameNode();
    else if (command == c.newItem)
        OnNewItem();
    else if (command == c.editItem)
        OnEditItem();
    else if (command == c.deleteItem)
        OnDeleteItem();
    else if (command == c.moveItem)
        OnMoveItem();
    else if (command == c.duplicateItem)
        OnDuplicateItem();
    else if ((command == c.find || command == c.findNext) && c.searchable)
        OnFind(command == c.findNext);
    else if (command == c.preferences)
        OnPreferences();
    else if (command == c.importItems)
        OnImport();
    else if (command == c.exportItems)
        OnExport();
    return true;
}

void CCategoryListView::RunCommand(int command) {
    if (IFrameHost* frame = FrameHostOf(this))
        frame->OnCommand(command);
    else
        OnCommand(command);
}

int CCategoryListView::KeyCommand(bool inList, int key) const {
    const CategoryListCommands& c = m_commands;
    const bool nameNode = CCategoryTree::IsNameNode(m_tree->SelectedNode());
    switch (key) {
    case Qt::Key_Insert:
        return inList ? c.newItem : c.newCategory;
    case Qt::Key_Delete:
        return inList ? c.deleteItem : (nameNode ? 0 : c.deleteCategory);
    case Qt::Key_F2:
        return inList ? c.editItem : (nameNode ? c.renameNames : c.renameCategory);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return inList ? c.editItem : 0;
    default:
        return 0;
    }
}

bool CCategoryListView::eventFilter(QObject* watched, QEvent* event) {
    const bool keyEvent =
        event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!keyEvent || m_labelEditing || (watched != m_list && watched != m_tree))
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int command = KeyCommand(watched == m_list, key->key());
    if (command == 0)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // The tree's own keys come before the frame's shortcuts for the list's commands.
        if (watched != m_tree)
            return QWidget::eventFilter(watched, event);
        event->accept();
        return true;
    }
    RunCommand(command);
    return true;
}

std::vector<CCategoryListView::CommandText> CCategoryListView::TreeMenu(bool nameNode) const {
    (void)nameNode;
    return {{m_commands.newCategory, "New category"},
            {m_commands.renameCategory, "Rename category"},
            {m_commands.deleteCategory, "Delete category"}};
}

void CCategoryListView::PopUpMenu(QAbstractItemView* over, const QPoint& pos,
                                  const std::vector<CommandText>& items) {
    QMenu menu(this);
    for (const CommandText& item : items) {
        QAction* action = menu.addAction(tr(item.text));
        action->setData(item.command);
        action->setEnabled(IsCommandEnabled(item.command));
    }
    if (QAction* chosen = menu.exec(over->viewport()->mapToGlobal(pos)))
        RunCommand(chosen->data().toInt());
}

// --- Label editing -----------------------------------------------------------------------

void CCategoryListView::OnLabelEditStarted() {
    m_labelEditing = true;
    NotifyCommandsChanged();
}

void CCategoryListView::OnLabelEditEnded() {
    m_labelEditing = false;
    m_labelEditor.clear();
    NotifyCommandsChanged();
}

void CCategoryListView::FinishLabelEdit() {
    if (m_labelEditing && m_labelEditor)
        m_tree->CommitEditor(m_labelEditor);
    // Before the caller looks at the tree: the edit may rename what it is about to keep.
    ApplyLabelEdit();
}

void CCategoryListView::ApplyLabelEdit() {
    if (!m_labelEdit.pending)
        return;
    const LabelEdit edit = m_labelEdit;
    m_labelEdit = LabelEdit();
    OnLabelEdited(edit.nameNode, edit.categoryIndex, edit.oldText, edit.newText);
}

void CCategoryListView::OnLabelEdited(bool nameNode, int categoryIndex, const QString& oldText,
                                      const QString& newText) {
    if (!IsReady() || categoryIndex < 0)
        return;
    if (!nameNode) {
        if (RenameCategory(m_doc->Db()->Categories(), m_commands.kind,
                           m_tree->Categories().IdAt(categoryIndex), oldText, newText))
            RefreshView(newText.trimmed(), QString(), QString(), true);
        return;
    }
    if (!ListHasSelection()) {
        Say(m_commands.selectNamesToRename);
        return;
    }
    RenameNames(categoryIndex, oldText, newText);
}

void CCategoryListView::RenameNames(int categoryIndex, const QString& oldText,
                                    const QString& newText) {
    (void)categoryIndex;
    (void)oldText;
    (void)newText;
}

// --- Categories --------------------------------------------------------------------------

void CCategoryListView::OnNewCategory() {
    const QString name = tr(m_commands.newCategoryName);
    if (!AddCategory(m_doc->Db()->Categories(), m_commands.kind, name))
        return;
    RefreshView(name, QString(), QString(), true);
    if (QTreeWidgetItem* node = m_tree->CategoryNode(name))
        m_tree->editItem(node);
}

void CCategoryListView::OnRenameCategory() {
    QTreeWidgetItem* node = m_tree->SelectedNode();
    if (node && !CCategoryTree::IsNameNode(node)) {
        m_tree->editItem(node);
        return;
    }
    Say(TreeHasItems() ? kSelectCategoryToRename : kNoCategorySelected);
}

void CCategoryListView::OnRenameNameNode() {
    QTreeWidgetItem* node = m_tree->SelectedNode();
    if (CCategoryTree::IsNameNode(node)) {
        m_tree->editItem(node);
        return;
    }
    Say(TreeHasItems() ? m_commands.selectNamesToRename : m_commands.noNamesSelected);
}

void CCategoryListView::OnDeleteCategory() {
    FinishLabelEdit();
    QTreeWidgetItem* node = m_tree->SelectedNode();
    const int index = m_tree->CategoryIndexOf(node);
    if (index < 0) {
        Say(TreeHasItems() ? kSelectCategoryToDelete : kNoCategorySelected);
        return;
    }
    const QString name = m_tree->Categories().NameAt(index);
    const qint32 id = m_tree->Categories().IdAt(index);
    if (!Prompt().AskYesNo(FormatMessage(tr(m_commands.deleteCategoryQuestion), {name})))
        return;
    // The category selected afterwards: the next one, or the previous one for the last.
    QTreeWidgetItem* categoryNode = node->parent() ? node->parent() : node;
    const int at = m_tree->indexOfTopLevelItem(categoryNode);
    QString neighbour;
    if (at + 1 < m_tree->topLevelItemCount())
        neighbour = m_tree->topLevelItem(at + 1)->text(0);
    else if (at > 0)
        neighbour = m_tree->topLevelItem(at - 1)->text(0);
    // A category that could not be deleted stays chosen.
    const bool deleted = DeleteCategoryWithItems(id);
    RefreshView(deleted ? neighbour : name, QString(), QString(), true);
}

// --- Import and export -------------------------------------------------------------------

void CCategoryListView::OnExport() {
    RefillNow();
    const int count = m_list->model()->rowCount();
    std::vector<int> listed;
    std::vector<int> selected;
    listed.reserve(size_t(count));
    for (int row = 0; row < count; ++row)
        listed.push_back(RowPosition(row));
    for (int row : SelectedRows())
        if (row >= 0 && row < count)
            selected.push_back(RowPosition(row));
    m_commands.runExport(this, m_doc, listed, selected);
}

void CCategoryListView::OnImport() {
    // What is selected now is selected again in the rebuilt tree and list.
    FinishLabelEdit();
    RefillNow();
    const QString category = SelectedCategoryName();
    QString name = SelectedNodeName();
    QString type;
    const QList<int> rows = SelectedRows();
    if (!rows.isEmpty() && rows.first() < m_list->model()->rowCount()) {
        name = RowName(rows.first());
        type = RowType(rows.first());
    }
    if (m_commands.runImport(this, m_doc))
        RefreshView(category, name, type, true);
}
