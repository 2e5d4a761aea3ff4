#include "exercise/ExlibMainView.h"

#include "exercise/ExerciseListModels.h"
#include "exercise/ExercisesCsvCommands.h"
#include "exercise/ExlibDlg.h"
#include "exercise/ExlibRecord.h"
#include "exercise/ExlibStore.h"
#include "foods/CategoryTree.h"
#include "profile/UserPrefsDlg.h"
#include "shell/CommandIds.h"
#include "shell/FrameView.h"
#include "shell/KelvraDietDoc.h"
#include "shell/Prompt.h"
#include "shell/SplitterBar.h"
#include "ui/ListSelection.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <map>

namespace {
const char* const kCategoryExists = "Category '%s' already exists.";
const char* const kCannotCreateCategory = "Cannot create new category";
const char* const kSelectCategoryToRename = "Please select category to rename.";
const char* const kNoCategorySelected = "There is no category selected.";
const char* const kEnterCategoryName = "Please enter category name.";
const char* const kDeleteCategoryQuestion =
    "Are you sure you want to delete category '%s' and all exercises associated with this "
    "category?";
const char* const kCannotDeleteExercisesOfCategory = "Cannot delete exercises from category.";
const char* const kCannotDeleteCategory = "Cannot delete category.";
const char* const kSelectCategoryToDelete = "Please select category to delete.";
const char* const kSelectExerciseToRename = "Please select exercise to rename.";
const char* const kNoExerciseSelected = "There is no exercise selected.";
const char* const kEnterExerciseName = "Please enter exercise name.";
const char* const kCannotRename = "Cannot rename exercise.";
const char* const kSelectCategory = "Please select category.";
const char* const kCreateCategoryFirst = "Please create a category before adding new exercise.";
const char* const kCannotAdd = "Cannot add new exercise.";
const char* const kSelectToEdit = "Please select exercise to edit.";
const char* const kOnlyOneToEdit = "Please select only one exercise to edit.";
const char* const kSelectToDelete = "Please select exercise to delete.";
const char* const kDeleteOneQuestion = "Are you sure you want to delete exercise '%s, %s'?";
const char* const kDeleteManyQuestion = "Are you sure you want to delete %d exercises?";
const char* const kCannotDelete = "Cannot delete exercise.";

void Say(const char* text) {
    Prompt().Message(QString::fromLatin1(text));
}
void Say(const char* format, std::initializer_list<QString> args) {
    Prompt().Message(FormatMessage(format, args));
}
bool Ask(const char* format, std::initializer_list<QString> args) {
    return Prompt().AskYesNo(FormatMessage(format, args));
}

// The commands of the Edit menu: they wait while a tree label is being edited.
bool IsEditCommand(int command) {
    switch (command) {
    case CmdNewExlibCategory:
    case CmdRenameExlibCategory:
    case CmdDeleteExlibCategory:
    case CmdRenameExlibNames:
    case CmdNewExlib:
    case CmdEditExlib:
    case CmdDeleteExlib:
        return true;
    default:
        return false;
    }
}

bool IsExlibCommand(int command) {
    return IsEditCommand(command) || command == CmdImportExlib || command == CmdExportExlib ||
           command == CmdExlibPreferences;
}
} // namespace

// Label editing of the tree: at most 128 characters; the text is checked and stored by the
// view once the editor has gone, and the tree is rebuilt from storage when it was taken.
class CExlibLabelDelegate : public QStyledItemDelegate {
public:
    explicit CExlibLabelDelegate(CExlibMainView* view) : QStyledItemDelegate(view), m_view(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("labelEditor"));
        edit->setMaxLength(CExlibRecord::MaxTextLength);
        m_view->m_labelEditor = edit;
        m_view->m_labelEditing = true;
        m_view->NotifyCommandsChanged();
        return edit;
    }

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        QTreeWidgetItem* item = m_view->m_tree->itemFromIndex(index);
        if (!edit || !item)
            return;
        m_view->m_labelEdit = {true, CCategoryTree::IsNameNode(item),
                               m_view->m_tree->CategoryIndexOf(item), item->text(0), edit->text()};
        QTimer::singleShot(0, m_view, [view = m_view] { view->ApplyLabelEdit(); });
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        QStyledItemDelegate::destroyEditor(editor, index);
        m_view->m_labelEditing = false;
        m_view->m_labelEditor.clear();
        m_view->NotifyCommandsChanged();
    }

private:
    CExlibMainView* m_view;
};

CExlibMainView::CExlibMainView(CKelvraDietDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("CExlibMainView"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Button, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    QFont rowFont = font();
    rowFont.setPixelSize(14);
    QFont headerFont = font();
    headerFont.setPixelSize(12);
    headerFont.setBold(true);

    m_tree = new CCategoryTree(this);
    m_tree->setObjectName(QStringLiteral("categoryTree"));
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_tree->setItemDelegate(new CExlibLabelDelegate(this));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->installEventFilter(this);

    m_splitter = new CSplitterBar(this);
    m_splitter->SetLimits(SplitterMargin, SplitterMargin);

    m_model = new CExlibListModel(doc ? doc->Db() : nullptr, this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("exlibList"));
    m_list->setHorizontalHeader(new CExerciseListHeader(m_list));
    m_list->setModel(m_model);
    m_list->setFont(rowFont);
    m_list->horizontalHeader()->setFont(headerFont);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->horizontalHeader()->setStretchLastSection(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_list->setAlternatingRowColors(true);
    m_list->setWordWrap(false);
    m_list->setIconSize(QSize(16, 16));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(QFontMetrics(rowFont).height() + 6);
    m_list->installEventFilter(this);

    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(0);
    connect(&m_reloadTimer, &QTimer::timeout, this, &CExlibMainView::ReloadList);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] {
        RequestReload();
        NotifyCommandsChanged();
    });
    connect(m_tree, &QWidget::customContextMenuRequested, this, &CExlibMainView::ShowTreeMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CExlibMainView::ShowListMenu);
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            RunCommand(CmdEditExlib);
    });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CExlibMainView::NotifyCommandsChanged);
    connect(m_splitter, &CSplitterBar::Moved, this, &CExlibMainView::OnSplitterMoved);

    if (m_doc && m_doc->Db()) {
        int& position = Settings().m_splitterPosition;
        if (position < 0 || position > 1000)
            position = ExlibViewSettings::DefaultSplitterPosition;
        BuildColumns();
        ShowExercise(QString(), QString(), QString(), true);
    }
}

CExlibMainView::~CExlibMainView() {
    m_reloadTimer.stop();
    StoreColumnWidths();
    if (m_doc && m_doc->Db())
        m_doc->Db()->Exlib().ReleaseLists();
}

ExlibViewSettings& CExlibMainView::Settings() const {
    return m_doc->ExlibSettings();
}

bool CExlibMainView::NamesShown() const {
    return Settings().m_showNamesInTree == 1;
}

bool CExlibMainView::TreeHasItems() const {
    return m_tree->topLevelItemCount() > 0;
}

QList<int> CExlibMainView::SelectedRows() const {
    return SelectedListRows(m_list);
}

QString CExlibMainView::SelectedCategoryName() const {
    return m_tree->Categories().NameAt(m_tree->CategoryIndexOf(m_tree->SelectedNode()));
}

QString CExlibMainView::SelectedNodeName() const {
    QTreeWidgetItem* node = m_tree->SelectedNode();
    return CCategoryTree::IsNameNode(node) ? node->text(0) : QString();
}

void CExlibMainView::StoreColumnWidths() {
    if (!m_doc)
        return;
    for (int c = 0; c < ExlibViewSettings::ColumnCount; ++c)
        Settings().m_columnWidths[c] = m_list->columnWidth(c);
}

void CExlibMainView::Refresh() {
    if (!m_doc || !m_doc->Db())
        return;
    BuildColumns();
    ShowExercise(SelectedCategoryName(), SelectedNodeName(), QString(), true);
}

// --- Tree, columns, layout and the reload -------------------------------------------------

void CExlibMainView::FillTree() {
    CDietDb& db = *m_doc->Db();
    m_tree->Fill(db, CategoryKind::Exercises, false);
    if (!NamesShown())
        return;
    std::map<qint32, QTreeWidgetItem*> nodes;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        nodes[m_tree->Categories().IdAt(m_tree->CategoryIndexOf(m_tree->topLevelItem(i)))] =
            m_tree->topLevelItem(i);
    db.Exlib().FillArrayWithUniqueExlibNames(-1);
    for (const UniqueExlibName& entry : db.Exlib().UniqueExlibNames()) {
        const auto node = nodes.find(entry.categoryId);
        if (node != nodes.end())
            m_tree->AddNameNode(node->second, entry.name);
    }
}

void CExlibMainView::BuildColumns() {
    m_model->SetFormat(m_doc->UserProfile().NumberFormatter(),
                       m_doc->UserProfile().GetEnergyUnit());
    for (int c = 0; c < ExlibViewSettings::ColumnCount; ++c)
        m_list->setColumnWidth(c, std::max(0, Settings().m_columnWidths[c]));
}

void CExlibMainView::LayOut() {
    const int w = width();
    const int h = height();
    const int position =
        m_doc ? Settings().m_splitterPosition : ExlibViewSettings::DefaultSplitterPosition;
    const int barHeight = m_splitter->height();
    const int top = std::max(0, m_splitter->Clamp(int(std::lround(position * h / 1000.0)), h));
    m_tree->setGeometry(0, 0, w, top);
    m_tree->setVisible(top > 4);
    m_splitter->setGeometry(0, top, w, barHeight);
    const int listHeight = std::max(0, h - top - barHeight);
    m_list->setGeometry(0, top + barHeight, w, listHeight);
    m_list->setVisible(listHeight > 4);
    if (QTreeWidgetItem* node = m_tree->SelectedNode())
        m_tree->scrollToItem(node);
    if (m_list->currentIndex().isValid())
        m_list->scrollTo(m_list->currentIndex());
}

void CExlibMainView::OnSplitterMoved(int y) {
    if (m_doc && height() > 0)
        Settings().m_splitterPosition = int(std::lround(1000.0 * y / height()));
    LayOut();
}

void CExlibMainView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void CExlibMainView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    LayOut();
}

void CExlibMainView::RequestReload() {
    m_reloadTimer.start(); // a request still pending is replaced
}

void CExlibMainView::ReloadNow() {
    if (m_reloadTimer.isActive())
        ReloadList();
}

void CExlibMainView::ReloadList() {
    m_reloadTimer.stop();
    if (!m_doc || !m_doc->Db())
        return;
    CExlibStore& library = m_doc->Db()->Exlib();
    QTreeWidgetItem* node = m_tree->SelectedNode();
    const int index = m_tree->CategoryIndexOf(node);
    // A category node lists all its exercises; the pending name only picks the row (a
    // filter would leave the list empty after the exercise of that name was deleted).
    if (index < 0)
        library.LoadExlibList(-1);
    else
        library.LoadExlibList(m_tree->Categories().IdAt(index), SelectedNodeName());
    m_model->Reload();

    const auto& list = library.ExlibList();
    const int count = int(list.size());
    int row = -1;
    if (count > 0) {
        if (m_pendingRow >= 0) {
            row = std::min(m_pendingRow, count - 1);
        } else {
            for (int r = 0; r < count && row < 0; ++r)
                if (list[size_t(r)].name == m_pendingName && list[size_t(r)].type == m_pendingType)
                    row = r;
            for (int r = 0; r < count && row < 0; ++r)
                if (list[size_t(r)].name == m_pendingName)
                    row = r;
            if (row < 0)
                row = 0;
        }
    }
    m_pendingName.clear();
    m_pendingType.clear();
    m_pendingRow = -1;
    SelectRow(row);
    NotifyCommandsChanged();
}

void CExlibMainView::SelectRow(int row) {
    SelectListRow(m_list, row);
}

void CExlibMainView::ShowExercise(const QString& category, const QString& name, const QString& type,
                                  bool rebuildTree) {
    if (!m_doc || !m_doc->Db())
        return;
    setUpdatesEnabled(false);
    if (rebuildTree)
        FillTree();
    m_pendingName = name;
    m_pendingType = type;
    QTreeWidgetItem* chosen = nullptr;
    if (QTreeWidgetItem* categoryNode = m_tree->CategoryNode(category)) {
        chosen = categoryNode;
        if (NamesShown()) {
            categoryNode->setExpanded(true);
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
        // Deselected first, so that choosing the selected node again still reloads.
        if (chosen->isSelected())
            chosen->setSelected(false);
        m_tree->setCurrentItem(chosen);
    }
    setUpdatesEnabled(true);
    RequestReload();
}

// --- Commands -----------------------------------------------------------------------------

void CExlibMainView::NotifyCommandsChanged() {
    if (IFrameHost* frame = FrameHostOf(this))
        frame->UpdateCommands();
}

void CExlibMainView::UpdateCommand(QAction* action) {
    const int command = action->data().toInt();
    if (!IsExlibCommand(command))
        return;
    if (IsEditCommand(command) && m_labelEditing) {
        action->setEnabled(false);
        return;
    }
    QTreeWidgetItem* node = m_tree->SelectedNode();
    const bool rows = m_model->rowCount() > 0 && !SelectedRows().isEmpty();
    switch (command) {
    case CmdRenameExlibCategory:
    case CmdDeleteExlibCategory:
        action->setEnabled(node && !CCategoryTree::IsNameNode(node));
        break;
    case CmdRenameExlibNames:
        action->setEnabled(CCategoryTree::IsNameNode(node));
        break;
    case CmdNewExlib:
        action->setEnabled(TreeHasItems());
        break;
    case CmdEditExlib:
    case CmdDeleteExlib:
        action->setEnabled(rows);
        break;
    default:
        action->setEnabled(true);
        break;
    }
}

bool CExlibMainView::OnCommand(int command) {
    if (!IsExlibCommand(command) || !m_doc || !m_doc->Db())
        return false;
    if (IsEditCommand(command) && m_labelEditing)
        return true; // the edit finishes first
    switch (command) {
    case CmdNewExlibCategory:
        OnNewCategory();
        break;
    case CmdRenameExlibCategory:
        OnRenameCategory();
        break;
    case CmdDeleteExlibCategory:
        OnDeleteCategory();
        break;
    case CmdRenameExlibNames:
        OnRenameExercises();
        break;
    case CmdNewExlib:
        OnNewExercise();
        break;
    case CmdEditExlib:
        OnEditExercise();
        break;
    case CmdDeleteExlib:
        OnDeleteExercise();
        break;
    case CmdExlibPreferences:
        OnPreferences();
        break;
    case CmdImportExlib:
        OnImportExercises();
        break;
    case CmdExportExlib:
        OnExportExercises();
        break;
    default:
        break;
    }
    return true;
}

void CExlibMainView::RunCommand(int command) {
    if (IFrameHost* frame = FrameHostOf(this))
        frame->OnCommand(command);
    else
        OnCommand(command);
}

bool CExlibMainView::eventFilter(QObject* watched, QEvent* event) {
    // The tree's keys below come before the frame's shortcuts for the list's commands.
    if (event->type() == QEvent::ShortcutOverride && watched == m_tree && !m_labelEditing) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool nameNode = CCategoryTree::IsNameNode(m_tree->SelectedNode());
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            (key->key() == Qt::Key_Insert || key->key() == Qt::Key_F2 ||
             (key->key() == Qt::Key_Delete && !nameNode))) {
            event->accept();
            return true;
        }
    }
    if (event->type() != QEvent::KeyPress || m_labelEditing)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (watched == m_list) {
        switch (key->key()) {
        case Qt::Key_Delete:
            RunCommand(CmdDeleteExlib);
            return true;
        case Qt::Key_Insert:
            RunCommand(CmdNewExlib);
            return true;
        case Qt::Key_F2:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            RunCommand(CmdEditExlib);
            return true;
        default:
            break;
        }
    } else if (watched == m_tree) {
        const bool nameNode = CCategoryTree::IsNameNode(m_tree->SelectedNode());
        switch (key->key()) {
        case Qt::Key_Delete:
            if (!nameNode) {
                RunCommand(CmdDeleteExlibCategory);
                return true;
            }
            break;
        case Qt::Key_Insert:
            RunCommand(CmdNewExlibCategory);
            return true;
        case Qt::Key_F2:
            RunCommand(nameNode ? CmdRenameExlibNames : CmdRenameExlibCategory);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CExlibMainView::ShowTreeMenu(const QPoint& pos) {
    if (QTreeWidgetItem* item = m_tree->itemAt(pos))
        m_tree->setCurrentItem(item);
    QMenu menu(this);
    const std::pair<int, const char*> items[] = {{CmdNewExlibCategory, "New category"},
                                                 {CmdRenameExlibNames, "Rename exercises"},
                                                 {CmdRenameExlibCategory, "Rename category"},
                                                 {CmdDeleteExlibCategory, "Delete category"}};
    for (const auto& [id, text] : items) {
        QAction* action = menu.addAction(QString::fromLatin1(text));
        action->setData(id);
        UpdateCommand(action);
    }
    if (QAction* chosen = menu.exec(m_tree->viewport()->mapToGlobal(pos)))
        RunCommand(chosen->data().toInt());
}

void CExlibMainView::ShowListMenu(const QPoint& pos) {
    QMenu menu(this);
    const std::pair<int, const char*> items[] = {{CmdNewExlib, "New exercise..."},
                                                 {CmdEditExlib, "Edit exercise..."},
                                                 {CmdDeleteExlib, "Delete exercise..."}};
    for (const auto& [id, text] : items) {
        QAction* action = menu.addAction(QString::fromLatin1(text));
        action->setData(id);
        UpdateCommand(action);
    }
    if (QAction* chosen = menu.exec(m_list->viewport()->mapToGlobal(pos)))
        RunCommand(chosen->data().toInt());
}

// --- Label editing ------------------------------------------------------------------------

void CExlibMainView::FinishLabelEdit() {
    if (m_labelEditing && m_labelEditor)
        m_tree->CommitEditor(m_labelEditor);
    ApplyLabelEdit();
}

void CExlibMainView::ApplyLabelEdit() {
    if (!m_labelEdit.pending)
        return;
    const LabelEdit edit = m_labelEdit;
    m_labelEdit = LabelEdit();
    OnLabelEdited(edit.nameNode, edit.categoryIndex, edit.oldText, edit.newText);
}

void CExlibMainView::OnLabelEdited(bool nameNode, int categoryIndex, const QString& oldText,
                                   const QString& newText) {
    if (!m_doc || !m_doc->Db() || categoryIndex < 0)
        return;
    CDietDb& db = *m_doc->Db();
    const QString text = newText.trimmed();
    const qint32 categoryId = m_tree->Categories().IdAt(categoryIndex);
    const QString categoryName = m_tree->Categories().NameAt(categoryIndex);

    if (!nameNode) {
        if (text.isEmpty()) {
            Say(kEnterCategoryName);
            return;
        }
        if (text == oldText)
            return;
        if (db.Categories().PositionByName(CategoryKind::Exercises, text) >= 0) {
            Say(kCategoryExists, {text});
            return;
        }
        CCategoryRecord record;
        const int pos = db.Categories().PositionById(CategoryKind::Exercises, categoryId);
        if (pos < 0 || !db.Categories().ReadCategory(pos, record))
            return;
        record.SetName(text);
        db.Categories().AddOrUpdateCategory(CategoryKind::Exercises, record);
        ShowExercise(text, QString(), QString(), true);
        return;
    }

    if (SelectedRows().isEmpty()) {
        Say(kSelectExerciseToRename);
        return;
    }
    if (text.isEmpty()) {
        Say(kEnterExerciseName);
        return;
    }
    if (text == oldText)
        return;
    if (db.Exlib().RenameExlib(categoryId, oldText, text) <= 0) {
        Say(kCannotRename);
        return;
    }
    ShowExercise(categoryName, text, QString(), true);
}

// --- Categories ---------------------------------------------------------------------------

void CExlibMainView::OnNewCategory() {
    CCategoriesStore& categories = m_doc->Db()->Categories();
    const QString name = QString::fromLatin1(NewCategoryName);
    if (categories.PositionByName(CategoryKind::Exercises, name) >= 0) {
        Say(kCategoryExists, {name});
        return;
    }
    CCategoryRecord record;
    record.SetName(name);
    if (!categories.AddOrUpdateCategory(CategoryKind::Exercises, record)) {
        Say(kCannotCreateCategory);
        return;
    }
    ShowExercise(name, QString(), QString(), true);
    if (QTreeWidgetItem* node = m_tree->CategoryNode(name))
        m_tree->editItem(node);
}

void CExlibMainView::OnRenameCategory() {
    QTreeWidgetItem* node = m_tree->SelectedNode();
    if (node && !CCategoryTree::IsNameNode(node)) {
        m_tree->editItem(node);
        return;
    }
    Say(TreeHasItems() ? kSelectCategoryToRename : kNoCategorySelected);
}

void CExlibMainView::OnDeleteCategory() {
    FinishLabelEdit();
    QTreeWidgetItem* node = m_tree->SelectedNode();
    const int index = m_tree->CategoryIndexOf(node);
    if (index < 0) {
        Say(TreeHasItems() ? kSelectCategoryToDelete : kNoCategorySelected);
        return;
    }
    const QString name = m_tree->Categories().NameAt(index);
    const qint32 id = m_tree->Categories().IdAt(index);
    if (!Ask(kDeleteCategoryQuestion, {name}))
        return;
    QTreeWidgetItem* categoryNode = node->parent() ? node->parent() : node;
    const int at = m_tree->indexOfTopLevelItem(categoryNode);
    QString neighbour;
    if (at + 1 < m_tree->topLevelItemCount())
        neighbour = m_tree->topLevelItem(at + 1)->text(0);
    else if (at > 0)
        neighbour = m_tree->topLevelItem(at - 1)->text(0);

    CDietDb& db = *m_doc->Db();
    {
        CWaitCursor wait;
        if (!db.Exlib().DeleteExlibCategory(id))
            Say(kCannotDeleteExercisesOfCategory);
        const int pos = db.Categories().PositionById(CategoryKind::Exercises, id);
        if (pos < 0 || !db.Categories().DeleteCategoryAt(pos)) {
            Say(kCannotDeleteCategory);
            ShowExercise(name, QString(), QString(), true);
            return;
        }
    }
    ShowExercise(neighbour, QString(), QString(), true);
}

void CExlibMainView::OnRenameExercises() {
    QTreeWidgetItem* node = m_tree->SelectedNode();
    if (CCategoryTree::IsNameNode(node)) {
        m_tree->editItem(node);
        return;
    }
    Say(TreeHasItems() ? kSelectExerciseToRename : kNoExerciseSelected);
}

// --- Exercises ----------------------------------------------------------------------------

void CExlibMainView::OnNewExercise() {
    const int index = m_tree->CategoryIndexOf(m_tree->SelectedNode());
    if (index < 0) {
        Say(TreeHasItems() ? kSelectCategory : kCreateCategoryFirst);
        return;
    }
    CExlibRecord exercise;
    exercise.SetCategoryId(m_tree->Categories().IdAt(index));
    const QList<int> rows = SelectedRows();
    const auto& list = m_doc->Db()->Exlib().ExlibList();
    if (!rows.isEmpty() && rows.first() < int(list.size()))
        exercise.SetName(list[size_t(rows.first())].name);
    CExlibDlg dlg(this, m_doc, Settings(), exercise);
    if (dlg.exec() != QDialog::Accepted)
        return;
    if (!m_doc->Db()->Exlib().WriteExlibRecord(-1, exercise)) {
        Say(kCannotAdd);
        return;
    }
    const CategoryList& categories = m_tree->Categories();
    ShowExercise(categories.NameAt(categories.IndexOfId(exercise.GetCategoryId())),
                 exercise.GetName(), exercise.GetType(), NamesShown());
}

void CExlibMainView::OnEditExercise() {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        Say(kSelectToEdit);
        return;
    }
    if (rows.size() > 1) {
        Say(kOnlyOneToEdit);
        return;
    }
    CExlibStore& library = m_doc->Db()->Exlib();
    const auto& list = library.ExlibList();
    if (rows.first() >= int(list.size()))
        return;
    const int position = list[size_t(rows.first())].position;
    CExlibRecord exercise;
    if (!library.ReadExlibRecord(position, exercise))
        return;
    CExlibDlg dlg(this, m_doc, Settings(), exercise);
    if (dlg.exec() != QDialog::Accepted)
        return;
    if (!library.WriteExlibRecord(position, exercise)) {
        Say(kCannotAdd);
        return;
    }
    const CategoryList& categories = m_tree->Categories();
    ShowExercise(categories.NameAt(categories.IndexOfId(exercise.GetCategoryId())),
                 exercise.GetName(), exercise.GetType(), NamesShown());
}

void CExlibMainView::OnDeleteExercise() {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        Say(kSelectToDelete);
        return;
    }
    CExlibStore& library = m_doc->Db()->Exlib();
    const std::vector<ExlibListEntry> list = library.ExlibList(); // reloaded below
    std::vector<ExlibListEntry> chosen;
    for (int row : rows)
        if (row < int(list.size()))
            chosen.push_back(list[size_t(row)]);
    if (chosen.empty())
        return;

    int deleted = 0;
    const ExlibListEntry* last = nullptr;
    if (chosen.size() == 1) {
        if (!Ask(kDeleteOneQuestion, {chosen.front().name, chosen.front().type}))
            return;
        if (library.DeleteExlibAt(chosen.front().position)) {
            ++deleted;
            last = &chosen.front();
        } else {
            Say(kCannotDelete);
        }
    } else {
        if (!Ask(kDeleteManyQuestion, {QString::number(chosen.size())}))
            return;
        CWaitCursor wait;
        // By category, name and type: positions move after each deletion.
        for (const ExlibListEntry& entry : chosen) {
            if (!library.DeleteExlibRecord(entry.categoryId, entry.name, entry.type)) {
                Say(kCannotDelete);
                break;
            }
            ++deleted;
            last = &entry;
        }
    }
    if (deleted == 0)
        return;
    ShowExercise(SelectedCategoryName(), last->name, last->type, NamesShown());
    m_pendingRow = rows.first();
}

void CExlibMainView::OnPreferences() {
    FinishLabelEdit();
    StoreColumnWidths();
    const QString category = SelectedCategoryName();
    const QString name = SelectedNodeName();
    CUserPrefsDlg dlg(this, m_doc, m_doc->UserProfile(), nullptr, CUserPrefsDlg::DisplayPage);
    if (dlg.exec() != QDialog::Accepted)
        return;
    BuildColumns();
    ShowExercise(category, name, QString(), NamesShown());
}

// --- Import and export -------------------------------------------------------------------

void CExlibMainView::OnExportExercises() {
    ReloadNow();
    const auto& list = m_doc->Db()->Exlib().ExlibList();
    std::vector<int> listed;
    std::vector<int> selected;
    listed.reserve(list.size());
    for (const ExlibListEntry& entry : list)
        listed.push_back(entry.position);
    for (int row : SelectedRows())
        if (row >= 0 && row < int(list.size()))
            selected.push_back(list[size_t(row)].position);
    RunExercisesExport(this, m_doc, listed, selected);
}

void CExlibMainView::OnImportExercises() {
    // The category, name and type selected now are shown again in the rebuilt tree.
    FinishLabelEdit();
    ReloadNow();
    const QString category = SelectedCategoryName();
    QString name = SelectedNodeName();
    QString type;
    const auto& list = m_doc->Db()->Exlib().ExlibList();
    const QList<int> rows = SelectedRows();
    if (!rows.isEmpty() && rows.first() < int(list.size())) {
        name = list[size_t(rows.first())].name;
        type = list[size_t(rows.first())].type;
    }
    if (RunExercisesImport(this, m_doc))
        ShowExercise(category, name, type, true);
}
