/*
 * Shows the foods of the category or food name selected in a tree, as a list below it, and runs
 * the commands that change them. A tree selection starts a zero-interval timer, and the refill it
 * fires loads the matching foods from the store, resets the list model and selects a row. Handlers
 * read the selection, ask where needed, hand the change to the food operations and then call
 * RefreshView(), which updates the tree at once but leaves the list to the timer. The m_pending...
 * fields carry the wanted row across that gap, so they must be set before control returns to the
 * event loop. Label edits take a similar detour: the delegate records the text, and the view
 * applies it after the editor has closed.
 */
#include "foods/FoodsMainView.h"

#include "foods/CategoryTree.h"
#include "foods/CsvCommands.h"
#include "foods/FindFoodDlg.h"
#include "foods/FoodDlg.h"
#include "foods/FoodsListModel.h"
#include "foods/FoodsOperations.h"
#include "foods/FoodsPrefsDlg.h"
#include "foods/FoodsStore.h"
#include "foods/NutrientNamesStore.h"
#include "foods/SelectCategoryDlg.h"
#include "shell/CommandIds.h"
#include "shell/FrameView.h"
#include "shell/KelvraDietDoc.h"
#include "shell/Prompt.h"
#include "shell/SplitterBar.h"
#include "ui/ElidedHeaderView.h"
#include "ui/ListSelection.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {
const char* const kSelectCategoryToRename = "Please select category to rename.";
const char* const kNoCategorySelected = "There is no category selected.";
const char* const kDeleteCategoryQuestion =
    "Are you sure you want to delete category '%s' and all foods associated with this "
    "category?";
const char* const kSelectCategoryToDelete = "Please select category to delete.";
const char* const kSelectFoodsToRename = "Please select foods to rename.";
const char* const kNoFoodsSelected = "There are no foods selected.";
const char* const kCreateCategoryFirst = "Please create a category before adding new food.";
const char* const kSelectCategory = "Please select category.";
const char* const kSelectFoodToEdit = "Please select food to edit.";
const char* const kSelectOneFoodToEdit = "Please select only one food to edit.";
const char* const kSelectFoodToDelete = "Please select food to delete.";
const char* const kDeleteFoodQuestion = "Are you sure you want to delete food '%s, %s'?";
const char* const kDeleteFoodsQuestion = "Are you sure you want to delete %d foods?";
const char* const kSelectFoodToMove = "Please select food to move.";
const char* const kOnlyOneCategory = "Cannot move food, there is only one category.";
const char* const kMovePrompt = "Select category to move foods:";
const char* const kMoveFoodQuestion =
    "Are you sure you want to move food '%s, %s' to category '%s'?";
const char* const kMoveFoodsQuestion = "Are you sure you want to move %d foods to category '%s'?";
const char* const kSelectFoodToDuplicate = "Please select food to duplicate.";
const char* const kSelectOneFoodToDuplicate = "Please select only one food to duplicate.";
const char* const kDuplicateQuestion = "Do you want to create a copy of food '%s, %s'?";

void Say(const char* text) {
    Prompt().Message(QString::fromLatin1(text));
}
// Arguments are handed over as text, counts included: a caller turns a number into a QString
// first, even where the format says %d.
bool Ask(const char* format, std::initializer_list<QString> args) {
    return Prompt().AskYesNo(FormatMessage(format, args));
}

// The commands of the Edit menu: all of them wait while a tree label is being edited.
bool IsEditCommand(int command) {
    // Import, export and preferences are left out, so they still run during a label edit;
    // OnPreferences() commits the open editor itself.
    switch (command) {
    case CmdNewFoodsCategory:
    case CmdRenameFoodsCategory:
    case CmdDeleteFoodsCategory:
    case CmdRenameFoodName:
    case CmdNewFood:
    case CmdEditFood:
    case CmdDeleteFood:
    case CmdMoveFood:
    case CmdDuplicateFood:
    case CmdFindFood:
    case CmdFindNextFood:
        return true;
    default:
        return false;
    }
}

// Decides which commands this view answers for. UpdateCommand() leaves the state of other actions
// alone, and OnCommand() returns false for them.
bool IsFoodsCommand(int command) {
    return IsEditCommand(command) || command == CmdImportFoods || command == CmdExportFoods ||
           command == CmdFoodsPreferences;
}

} // namespace

// Label editing of the tree: the editor holds at most 128 characters, and an edited text
// is never written into the node directly. The view checks it once the editor has gone and
// rebuilds the tree from storage when it was taken.
class CTreeLabelDelegate : public QStyledItemDelegate {
public:
    // The view is also the QObject parent, so it deletes the delegate and m_view stays valid for
    // the delegate's whole life.
    explicit CTreeLabelDelegate(CFoodsMainView* view) : QStyledItemDelegate(view), m_view(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        Q_UNUSED(option);
        Q_UNUSED(index);
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("labelEditor"));
        edit->setMaxLength(CFoodRecord::MaxNameChars);
        // Stored before the view is told of the start, and on the view because this method is
        // const. FinishLabelEdit() needs the pointer to commit an editor that is still open.
        m_view->m_labelEditor = edit;
        m_view->OnLabelEditStarted();
        return edit;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        Q_UNUSED(model);
        auto* edit = qobject_cast<QLineEdit*>(editor);
        QTreeWidgetItem* item = m_view->m_tree->itemFromIndex(index);
        if (!edit || !item)
            return;
        // Node kind, category index and old text are read now, while the node exists. Since the
        // model is not written, a refused edit needs no undoing: the node still shows its old
        // text.
        const bool nameNode = CCategoryTree::IsNameNode(item);
        const int category = m_view->m_tree->CategoryIndexOf(item);
        const QString oldText = item->text(0);
        // Taken up later: the tree may be rebuilt, and the editor's item with it. A command
        // that closes the editor itself takes it up at once (FinishLabelEdit()).
        m_view->m_labelEdit = {true, nameNode, category, oldText, edit->text()};
        // With m_view as the context object, the call is dropped if the view is destroyed first.
        // If FinishLabelEdit() has already applied the edit, the call finds nothing pending and
        // does nothing.
        QTimer::singleShot(0, m_view, [view = m_view] { view->ApplyLabelEdit(); });
    }

    // Runs for a cancelled edit as well as a committed one, whereas setModelData() runs on a
    // commit. Clearing the editing state here therefore re-enables the edit commands in both
    // cases.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        QStyledItemDelegate::destroyEditor(editor, index);
        m_view->OnLabelEditEnded();
    }

private:
    CFoodsMainView* m_view;
};

CFoodsMainView::CFoodsMainView(CKelvraDietDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("CFoodsMainView"));

    m_tree = new CCategoryTree(this);
    m_tree->setObjectName(QStringLiteral("categoryTree"));
    // The user can start an edit with the platform's edit key, but not by double-clicking. The
    // commands call editItem(), which works regardless of these triggers.
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_tree->setItemDelegate(new CTreeLabelDelegate(this));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);

    m_splitter = new CSplitterBar(this);
    m_splitter->SetLimits(SplitterMargin, SplitterMargin);

    // A view without a document is allowed: the model then gets a null database, and the first
    // fill at the end of the constructor is skipped.
    m_model = new CFoodsListModel(doc ? doc->Db() : nullptr, this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("foodsList"));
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
    auto* header = new CElidedHeaderView(m_list);
    m_list->setHorizontalHeader(header);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);

    // Single shot with interval 0 means the refill runs once, when the event loop is next reached,
    // however many requests were made before that.
    m_refillTimer.setSingleShot(true);
    m_refillTimer.setInterval(0);
    connect(&m_refillTimer, &QTimer::timeout, this, &CFoodsMainView::Refill);
    // A change made elsewhere (a dialog, an import) reloads the list; its food stays chosen.
    connect(m_model, &CFoodsListModel::Stale, this, [this] {
        // Without this test the handler would overwrite the row that RefreshView() or a delete has
        // already asked for.
        if (m_refillTimer.isActive())
            return; // a refill of our own is on its way
        const int row = SelectedRows().value(0, -1);
        // Both the absence of a selection (-1) and a row past the end of the entries leave the
        // pending fields as they are; the refill is requested all the same.
        if (row >= 0 && row < int(m_model->Entries().size())) {
            m_pendingName = m_model->Entries()[size_t(row)].name;
            m_pendingType = m_model->Entries()[size_t(row)].type;
        }
        RequestRefill();
    });
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] {
        RequestRefill();
        NotifyCommandsChanged();
    });
    connect(m_tree, &QWidget::customContextMenuRequested, this, &CFoodsMainView::ShowTreeMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CFoodsMainView::ShowListMenu);
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            RunCommand(CmdEditFood);
    });
    // Must come after setModel(), which gives the table a new selection model; a connection made
    // earlier would be to the old one.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CFoodsMainView::NotifyCommandsChanged);
    connect(m_splitter, &CSplitterBar::Moved, this, &CFoodsMainView::OnSplitterMoved);

    // Columns come first, so that the list has its format and widths before it is filled. The
    // empty category name matches no named node, so the first category gets selected.
    if (m_doc && m_doc->Db()) {
        BuildColumns();
        RefreshView(QString(), QString(), QString(), true);
    }
}

// The child widgets are deleted later, by the QWidget destructor, so the column widths can still
// be read here. The document must outlive the view, since its settings receive them.
CFoodsMainView::~CFoodsMainView() {
    m_refillTimer.stop();
    SaveColumnWidths();
}

FoodsSettings& CFoodsMainView::Settings() const {
    return m_doc->FoodSettings();
}

bool CFoodsMainView::NamesShown() const {
    return Settings().showFoodNamesInTree == 1;
}

int CFoodsMainView::SelectedCategoryIndex() const {
    return m_tree->CategoryIndexOf(m_tree->SelectedNode());
}

// Gives an empty name for an id the tree does not list; RefreshView() then falls back to the first
// category.
QString CFoodsMainView::CategoryNameOfId(qint32 id) const {
    const CategoryList& categories = m_tree->Categories();
    const int index = categories.IndexOfId(id);
    return index >= 0 ? categories.NameAt(index) : QString();
}

// Counts the categories as of the last tree fill, not by asking storage.
int CFoodsMainView::FoodCategoryCount() const {
    return m_tree->Categories().Count();
}

bool CFoodsMainView::TreeHasItems() const {
    return m_tree->topLevelItemCount() > 0;
}

bool CFoodsMainView::ListHasSelection() const {
    return !SelectedRows().isEmpty();
}

QList<int> CFoodsMainView::SelectedRows() const {
    return SelectedListRows(m_list);
}

void CFoodsMainView::SaveColumnWidths() {
    if (!m_doc)
        return;
    FoodsSettings::Widths& widths = Settings().foodsListWidths;
    // The settings hold a fixed number of widths, so columns beyond ColumnSlots are not
    // remembered. BuildColumns() applies the same limit when it reads them back.
    const int columns = qMin(m_model->columnCount(), FoodsSettings::ColumnSlots);
    for (int c = 0; c < columns; ++c)
        widths[size_t(c)] = m_list->columnWidth(c);
}

// --- Columns, layout and the refill ------------------------------------------------------

void CFoodsMainView::BuildColumns() {
    // Nutrient columns follow the nutrient index, not the order in which they were chosen: with 2
    // and 7 selected, 2 comes first. The two lists grow together, so headers[i] belongs to
    // nutrients[i].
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
    m_model->Reset();
    // Set last, because a width can only be given to a column that exists. Widths are kept by
    // column position, so a width stays with its slot when the choice of nutrients changes.
    const FoodsSettings::Widths& widths = Settings().foodsListWidths;
    for (int c = 0; c < m_model->columnCount() && c < FoodsSettings::ColumnSlots; ++c)
        m_list->setColumnWidth(c, widths[size_t(c)]);
}

void CFoodsMainView::LayOut() {
    const int w = width();
    const int h = height();
    // Without a document there are no settings to read the splitter position from, so the view is
    // split in half.
    if (!m_doc) {
        m_tree->setGeometry(0, 0, w, h / 2);
        m_splitter->setGeometry(0, h / 2, w, m_splitter->height());
        m_list->setGeometry(0, h / 2 + m_splitter->height(), w, h - h / 2);
        return;
    }
    // The position is stored in thousandths of the view's height, so the proportion survives a
    // resize. This is a reference: a value outside 0 to 1000 is replaced by 500 in the settings
    // too.
    int& position = Settings().foodsSplitter;
    if (position < 0 || position > 1000)
        position = 500;
    const int barHeight = m_splitter->height();
    // A position of 250 in a view 800 pixels high gives 250 * 800 / 1000 = 200, before the bar
    // clamps it to its margins. The clamped value is not stored, so a small window does not lose
    // the user's proportion.
    const int top = qMax(0, m_splitter->Clamp(qRound(position * h / 1000.0), h));
    m_tree->setGeometry(0, 0, w, top);
    m_splitter->setGeometry(0, top, w, barHeight);
    // In a very low window the tree and the bar may take up the whole height; the list then gets
    // height 0 instead of a negative one.
    m_list->setGeometry(0, top + barHeight, w, qMax(0, h - top - barHeight));
}

void CFoodsMainView::OnSplitterMoved(int y) {
    // The reverse of the sum in LayOut(): a bar at 200 in a view 800 high is stored as 250. The
    // height test avoids a division by zero.
    if (m_doc && height() > 0)
        Settings().foodsSplitter = qRound(1000.0 * y / height());
    LayOut();
}

void CFoodsMainView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void CFoodsMainView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    LayOut();
}

void CFoodsMainView::RequestRefill() {
    m_refillTimer.start(); // a request still pending is replaced
}

// For callers that read the list or its selection straight after a tree change. With no refill
// pending the list is already up to date, and its selection is left alone.
void CFoodsMainView::RefillNow() {
    if (m_refillTimer.isActive())
        Refill();
}

void CFoodsMainView::Refill() {
    // RefillNow() calls this directly, so the timer may still be running; left alone, it would
    // refill again and, with the pending fields cleared, move the selection to the first row.
    m_refillTimer.stop();
    if (!m_doc || !m_doc->Db())
        return;
    CFoodsStore& foods = m_doc->Db()->Foods();
    QTreeWidgetItem* node = m_tree->SelectedNode();
    const int index = m_tree->CategoryIndexOf(node);
    // With no node selected, -1 is passed in place of a category id.
    if (index < 0) {
        foods.LoadFoodList(-1);
    } else {
        // The text of a name node narrows the list to that food name; for a category node the name
        // stays empty.
        const QString name = CCategoryTree::IsNameNode(node) ? node->text(0) : QString();
        foods.LoadFoodList(m_tree->Categories().IdAt(index), name);
    }
    // The reset must follow the load and precede SelectRow(), so that the row is chosen in the new
    // list.
    m_model->Reset();

    const auto& list = foods.FoodList();
    const int count = int(list.size());
    int row = -1;
    if (count > 0) {
        // A wanted row number wins over a wanted food and is limited to the last row: row 5 in a
        // list that now has 5 foods becomes row 4.
        if (m_pendingRow >= 0) {
            row = qMin(m_pendingRow, count - 1);
        } else {
            // Looks for the exact name and type first, then for the name alone, then settles for
            // the first row. The test on row ends each loop at its first match and skips the
            // second loop when the first has succeeded. An empty list leaves row at -1.
            for (int r = 0; r < count && row < 0; ++r) {
                if (list[size_t(r)].name == m_pendingName && list[size_t(r)].type == m_pendingType)
                    row = r;
            }
            for (int r = 0; r < count && row < 0; ++r) {
                if (list[size_t(r)].name == m_pendingName)
                    row = r;
            }
            if (row < 0)
                row = 0;
        }
    }
    // The wishes hold for one refill. If they stayed, a later click on another category could jump
    // to an old food or row.
    m_pendingName.clear();
    m_pendingType.clear();
    m_pendingRow = -1;
    SelectRow(row);
    NotifyCommandsChanged();
}

void CFoodsMainView::SelectRow(int row) {
    SelectListRow(m_list, row);
}

// Brings the tree to the given category and name now, and has the list follow at the next refill.
// Because that refill waits for the event loop, a caller may still set pending fields after this
// returns, as OnDeleteFood() and OnPreferences() do.
void CFoodsMainView::RefreshView(const QString& category, const QString& name, const QString& type,
                                 bool rebuildTree) {
    if (!m_doc || !m_doc->Db())
        return;
    // Holds back painting while the tree is rebuilt and the selection moves. Nothing between here
    // and the matching call may return early, or the view would stay frozen.
    setUpdatesEnabled(false);
    if (rebuildTree)
        m_tree->Fill(*m_doc->Db(), CategoryKind::Foods, NamesShown());
    // Only name and type are taken here; m_pendingRow is left to callers that want a position
    // instead of a food.
    m_pendingName = name;
    m_pendingType = type;
    QTreeWidgetItem* chosen = nullptr;
    if (QTreeWidgetItem* categoryNode = m_tree->CategoryNode(category)) {
        // Its names are read first, so that the food's node can be found among them.
        m_tree->FillNames(categoryNode);
        categoryNode->setExpanded(true);
        chosen = categoryNode;
        if (NamesShown()) {
            // With names shown, a name that has no node in this category selects the category
            // itself, and the search for the food is dropped. This happens, for example, after the
            // last food of a name is deleted.
            if (QTreeWidgetItem* nameNode = CCategoryTree::NameNode(categoryNode, name)) {
                chosen = nameNode;
            } else {
                m_pendingName.clear();
                m_pendingType.clear();
            }
        }
    } else if (m_tree->topLevelItemCount() > 0) {
        // The category is gone or was not given: the first one is shown instead of leaving nothing
        // selected.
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
    // Needed in its own right when the tree is empty and no selection change has asked for a
    // refill. If one has, this merely restarts the timer.
    RequestRefill();
}

// --- Commands ----------------------------------------------------------------------------

void CFoodsMainView::NotifyCommandsChanged() {
    if (IFrameHost* frame = FrameHostOf(this))
        frame->UpdateCommands();
}

bool CFoodsMainView::IsCommandEnabled(int command) const {
    // Comes before the other tests, so an open label editor disables the whole Edit menu whatever
    // is selected.
    if (IsEditCommand(command) && m_labelEditing)
        return false;
    QTreeWidgetItem* node = m_tree->SelectedNode();
    // Commands on foods need a selected list row; having a category selected is not enough.
    const bool rows = TreeHasItems() && m_model->rowCount() > 0 && ListHasSelection();
    switch (command) {
    case CmdRenameFoodsCategory:
    case CmdDeleteFoodsCategory:
        return node && !CCategoryTree::IsNameNode(node);
    case CmdRenameFoodName:
        return CCategoryTree::IsNameNode(node);
    case CmdNewFood:
        return TreeHasItems();
    case CmdEditFood:
    case CmdDeleteFood:
    case CmdDuplicateFood:
        return rows;
    case CmdMoveFood:
        // With a single category there is nowhere to move a food to. OnMoveFood() repeats the
        // test, as a command can arrive without its action having been updated.
        return rows && FoodCategoryCount() >= 2;
    // New category, find, import, export and preferences depend on no selection.
    default:
        return true;
    }
}

void CFoodsMainView::UpdateCommand(QAction* action) {
    const int command = action->data().toInt();
    if (IsFoodsCommand(command))
        action->setEnabled(IsCommandEnabled(command));
}

bool CFoodsMainView::OnCommand(int command) {
    // The handlers below use m_doc->Db() without testing it and rely on this check, so they should
    // be reached through here. False tells the caller that the command was not handled.
    if (!IsFoodsCommand(command) || !m_doc || !m_doc->Db())
        return false;
    if (IsEditCommand(command) && m_labelEditing)
        return true; // the edit finishes first
    switch (command) {
    case CmdNewFoodsCategory:
        OnNewCategory();
        break;
    case CmdRenameFoodsCategory:
        OnRenameCategory();
        break;
    case CmdDeleteFoodsCategory:
        OnDeleteCategory();
        break;
    case CmdRenameFoodName:
        OnRenameFoodName();
        break;
    case CmdNewFood:
        OnNewFood();
        break;
    case CmdEditFood:
        OnEditFood();
        break;
    case CmdDeleteFood:
        OnDeleteFood();
        break;
    case CmdMoveFood:
        OnMoveFood();
        break;
    case CmdDuplicateFood:
        OnDuplicateFood();
        break;
    case CmdFindFood:
        OnFindFood();
        break;
    case CmdFindNextFood:
        OnFindNextFood();
        break;
    case CmdFoodsPreferences:
        OnPreferences();
        break;
    case CmdImportFoods:
        OnImportFoods();
        break;
    case CmdExportFoods:
        OnExportFoods();
        break;
    default:
        break;
    }
    // True means the command was this view's, not that anything changed: a cancelled dialog
    // returns true as well.
    return true;
}

void CFoodsMainView::RunCommand(int command) {
    // Through the frame when there is one, as a menu item would: it updates the bars after.
    if (IFrameHost* frame = FrameHostOf(this))
        frame->OnCommand(command);
    else
        OnCommand(command);
}

void CFoodsMainView::ShowTreeMenu(const QPoint& pos) {
    // A right click selects the node under the pointer first, since the commands act on the
    // selected node and not on the clicked one. A click on empty space keeps the selection.
    if (QTreeWidgetItem* item = m_tree->itemAt(pos))
        m_tree->setCurrentItem(item);
    QMenu menu(this);
    struct Item {
        int command;
        const char* text;
    };
    static const Item categoryItems[] = {{CmdNewFoodsCategory, "New category"},
                                         {CmdRenameFoodsCategory, "Rename category"},
                                         {CmdDeleteFoodsCategory, "Delete category"}};
    static const Item nameItems[] = {{CmdNewFood, "New food..."},
                                     {CmdRenameFoodName, "Rename food name"}};
    // Read after the selection has moved, so the menu fits the clicked node: food commands for a
    // name node, category commands otherwise.
    const bool nameNode = CCategoryTree::IsNameNode(m_tree->SelectedNode());
    auto add = [&](const Item& item) {
        QAction* action = menu.addAction(QString::fromLatin1(item.text));
        action->setData(item.command);
        action->setEnabled(IsCommandEnabled(item.command));
    };
    if (nameNode) {
        for (const Item& item : nameItems)
            add(item);
    } else {
        for (const Item& item : categoryItems)
            add(item);
    }
    // exec() returns null when the menu is dismissed. Otherwise the command id comes back through
    // the action's data.
    if (QAction* chosen = menu.exec(m_tree->viewport()->mapToGlobal(pos)))
        RunCommand(chosen->data().toInt());
}

void CFoodsMainView::ShowListMenu(const QPoint& pos) {
    QMenu menu(this);
    struct Item {
        int command;
        const char* text;
    };
    static const Item items[] = {{CmdNewFood, "New food..."},
                                 {CmdEditFood, "Edit food..."},
                                 {CmdDeleteFood, "Delete food..."},
                                 {CmdMoveFood, "Move food..."},
                                 {CmdDuplicateFood, "Duplicate food..."}};
    for (const Item& item : items) {
        QAction* action = menu.addAction(QString::fromLatin1(item.text));
        action->setData(item.command);
        action->setEnabled(IsCommandEnabled(item.command));
    }
    if (QAction* chosen = menu.exec(m_list->viewport()->mapToGlobal(pos)))
        RunCommand(chosen->data().toInt());
}

// --- Label editing -----------------------------------------------------------------------

void CFoodsMainView::OnLabelEditStarted() {
    m_labelEditing = true;
    NotifyCommandsChanged();
}

void CFoodsMainView::OnLabelEditEnded() {
    m_labelEditing = false;
    m_labelEditor.clear();
    NotifyCommandsChanged();
}

void CFoodsMainView::FinishLabelEdit() {
    // Committing makes the delegate record the edit in m_labelEdit, which the call below then
    // applies without waiting for the delegate's timer.
    if (m_labelEditing && m_labelEditor)
        m_tree->CommitEditor(m_labelEditor);
    // Before the caller looks at the tree: the edit may rename what it is about to keep.
    ApplyLabelEdit();
}

void CFoodsMainView::ApplyLabelEdit() {
    if (!m_labelEdit.pending)
        return;
    // The record is copied and cleared before it is applied, so a second call, such as the one
    // from the delegate's timer, cannot carry out the same rename twice.
    const LabelEdit edit = m_labelEdit;
    m_labelEdit = LabelEdit();
    OnLabelEdited(edit.nameNode, edit.categoryIndex, edit.oldText, edit.newText);
}

void CFoodsMainView::OnLabelEdited(bool nameNode, int categoryIndex, const QString& oldText,
                                   const QString& newText) {
    if (!m_doc || !m_doc->Db() || categoryIndex < 0)
        return;
    CDietDb& db = *m_doc->Db();
    // The index refers to the categories as they were when the edit was committed, so the id and
    // name are taken from it before RefreshView() refills the tree.
    const qint32 categoryId = m_tree->Categories().IdAt(categoryIndex);
    const QString categoryName = m_tree->Categories().NameAt(categoryIndex);
    if (!nameNode) {
        // Only a successful rename rebuilds the tree. The trimmed text is used to find the renamed
        // category, because nodes are matched by their exact text.
        if (RenameFoodCategory(db, categoryId, oldText, newText))
            RefreshView(newText.trimmed(), QString(), QString(), true);
        return;
    }
    // Renaming a food name also requires a selected row in the list; without one the edit is
    // dropped with a message.
    if (!ListHasSelection()) {
        Say(kSelectFoodsToRename);
        return;
    }
    if (RenameFoods(db, categoryId, categoryName, oldText, newText))
        RefreshView(categoryName, newText.trimmed(), QString(), true);
}

// --- Categories --------------------------------------------------------------------------

void CFoodsMainView::OnNewCategory() {
    const QString name = QString::fromLatin1(NewCategoryName);
    if (!AddFoodCategory(*m_doc->Db(), name))
        return;
    RefreshView(name, QString(), QString(), true);
    if (QTreeWidgetItem* node = m_tree->CategoryNode(name))
        m_tree->editItem(node);
}

void CFoodsMainView::OnRenameCategory() {
    QTreeWidgetItem* node = m_tree->SelectedNode();
    if (node && !CCategoryTree::IsNameNode(node)) {
        // This only opens the editor. The rename itself comes later, through the delegate and
        // OnLabelEdited().
        m_tree->editItem(node);
        return;
    }
    Say(TreeHasItems() ? kSelectCategoryToRename : kNoCategorySelected);
}

void CFoodsMainView::OnDeleteCategory() {
    QTreeWidgetItem* node = m_tree->SelectedNode();
    // A name node yields its parent's index, so calling this with a food name selected would
    // delete the whole category; IsCommandEnabled() keeps the command off in that case.
    const int index = m_tree->CategoryIndexOf(node);
    if (index < 0) {
        Say(TreeHasItems() ? kSelectCategoryToDelete : kNoCategorySelected);
        return;
    }
    const CategoryList& list = m_tree->Categories();
    const QString name = list.NameAt(index);
    const qint32 id = list.IdAt(index);
    if (!Ask(kDeleteCategoryQuestion, {name}))
        return;

    // The category selected afterwards: the next one, or the previous one for the last.
    QTreeWidgetItem* categoryNode = node->parent() ? node->parent() : node;
    const int at = m_tree->indexOfTopLevelItem(categoryNode);
    // Kept as text because the rebuild replaces the nodes. Of three categories, deleting the one
    // at index 1 selects index 2, and deleting index 2 selects index 1. Deleting the only one
    // leaves the name empty.
    QString neighbour;
    if (at + 1 < m_tree->topLevelItemCount())
        neighbour = m_tree->topLevelItem(at + 1)->text(0);
    else if (at > 0)
        neighbour = m_tree->topLevelItem(at - 1)->text(0);

    DeleteFoodCategory(*m_doc->Db(), id);
    RefreshView(neighbour, QString(), QString(), true);
}

void CFoodsMainView::OnRenameFoodName() {
    QTreeWidgetItem* node = m_tree->SelectedNode();
    if (CCategoryTree::IsNameNode(node)) {
        m_tree->editItem(node);
        return;
    }
    Say(TreeHasItems() ? kSelectFoodsToRename : kNoFoodsSelected);
}

// --- Foods -------------------------------------------------------------------------------

void CFoodsMainView::OnNewFood() {
    const int index = SelectedCategoryIndex();
    if (index < 0) {
        Say(TreeHasItems() ? kSelectCategory : kCreateCategoryFirst);
        return;
    }
    QString initialName;
    const QModelIndex current = m_list->selectionModel()->currentIndex();
    const QList<int> rows = SelectedRows();
    // The new food starts with the name of the current row if that row is selected, else of the
    // first selected row, else with none. The current row alone is not enough, as it can be
    // current without being selected.
    const int row = current.isValid() && m_list->selectionModel()->isRowSelected(current.row())
                        ? current.row()
                        : (rows.isEmpty() ? -1 : rows.first());
    const auto& list = m_doc->Db()->Foods().FoodList();
    if (row >= 0 && row < int(list.size()))
        initialName = list[size_t(row)].name;

    // A position of -1 stands for a food not yet in storage; WriteEditedFood() is given the same
    // value below.
    CFoodDlg dlg(this, m_doc, Settings(), index, -1, initialName);
    if (dlg.exec() != QDialog::Accepted)
        return;
    CFoodsStore& foods = m_doc->Db()->Foods();
    const CFoodRecord& food = dlg.Food();
    if (!WriteEditedFood(foods, -1, food))
        return;
    // The category comes from the saved food, since it may differ from the one selected in the
    // tree. The tree is rebuilt only when it shows food names, as only then can a food change its
    // nodes.
    RefreshView(CategoryNameOfId(food.GetCategoryId()), food.GetName(), food.GetType(),
                NamesShown());
}

// Fills entry and returns true for exactly one selected row. Otherwise it shows the matching
// message, except for a row beyond the loaded list, which fails silently. The entry is a copy, so
// it outlasts a reload of the list.
bool CFoodsMainView::SingleSelectedFood(const char* noneSelected, const char* manySelected,
                                        FoodListEntry& entry) const {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        Say(noneSelected);
        return false;
    }
    if (rows.size() > 1) {
        Say(manySelected);
        return false;
    }
    const auto& list = m_doc->Db()->Foods().FoodList();
    if (rows.first() >= int(list.size()))
        return false;
    entry = list[size_t(rows.first())];
    return true;
}

void CFoodsMainView::OnEditFood() {
    FoodListEntry selected;
    if (!SingleSelectedFood(kSelectFoodToEdit, kSelectOneFoodToEdit, selected))
        return;
    CFoodsStore& foods = m_doc->Db()->Foods();
    // The position identifies the food in the store and is not its row in the list, which shows
    // just one category or name.
    const int position = selected.position;
    CFoodDlg dlg(this, m_doc, Settings(), SelectedCategoryIndex(), position, QString());
    // Storage has said why it could not be read; an OK would write another food over it.
    if (!dlg.IsLoaded() || dlg.exec() != QDialog::Accepted)
        return;
    const CFoodRecord& food = dlg.Food();
    if (!WriteEditedFood(foods, position, food))
        return;
    RefreshView(CategoryNameOfId(food.GetCategoryId()), food.GetName(), food.GetType(),
                NamesShown());
}

void CFoodsMainView::OnDeleteFood() {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        Say(kSelectFoodToDelete);
        return;
    }
    CFoodsStore& foods = m_doc->Db()->Foods();
    // Turns the rows into store entries before the question is asked, so the deletion works on
    // these copies and not on row numbers.
    const std::vector<FoodListEntry> chosen = FoodsAtRows(foods.FoodList(), rows);
    if (chosen.empty())
        return;
    const bool yes = chosen.size() == 1
                         ? Ask(kDeleteFoodQuestion, {chosen.front().name, chosen.front().type})
                         : Ask(kDeleteFoodsQuestion, {QString::number(chosen.size())});
    // DeleteFoods() reports how many foods went; with none deleted, the tree and list stay as they
    // are.
    if (!yes || DeleteFoods(foods, chosen) == 0)
        return;
    QTreeWidgetItem* node = m_tree->SelectedNode();
    const QString category = m_tree->Categories().NameAt(m_tree->CategoryIndexOf(node));
    const QString name = CCategoryTree::IsNameNode(node) ? node->text(0) : QString();
    RefreshView(category, name, QString(), NamesShown());
    // Selects the food that moved up into the first deleted row. With two of five foods deleted
    // from row 3 on, three remain and the refill limits 3 to row 2, the last one.
    m_pendingRow = rows.first();
}

void CFoodsMainView::OnMoveFood() {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        Say(kSelectFoodToMove);
        return;
    }
    if (FoodCategoryCount() < 2) {
        Say(kOnlyOneCategory);
        return;
    }
    CFoodsStore& foods = m_doc->Db()->Foods();
    const std::vector<FoodListEntry> chosen = FoodsAtRows(foods.FoodList(), rows);
    if (chosen.empty())
        return;
    // The target is chosen before the confirmation, because the question names it.
    CSelectCategoryDlg dlg(this, m_doc, CategoryKind::Foods, QString::fromLatin1(kMovePrompt));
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
    QTreeWidgetItem* node = m_tree->SelectedNode();
    // The view stays with the category the foods came from instead of following them to the
    // target.
    const QString category = m_tree->Categories().NameAt(m_tree->CategoryIndexOf(node));
    const QString name = CCategoryTree::IsNameNode(node) ? node->text(0) : QString();
    RefreshView(category, name, QString(), NamesShown());
}

void CFoodsMainView::OnDuplicateFood() {
    FoodListEntry entry;
    if (!SingleSelectedFood(kSelectFoodToDuplicate, kSelectOneFoodToDuplicate, entry))
        return;
    CFoodsStore& foods = m_doc->Db()->Foods();
    if (!Ask(kDuplicateQuestion, {entry.name, entry.type}))
        return;
    if (!DuplicateFood(foods, entry.position))
        return;
    // Read after the copy has succeeded: the working food supplies the category, name and type
    // that the refresh selects.
    const CFoodRecord& food = foods.WorkingFood();
    RefreshView(CategoryNameOfId(food.GetCategoryId()), food.GetName(), food.GetType(),
                NamesShown());
}

// --- Import and export -------------------------------------------------------------------

void CFoodsMainView::OnExportFoods() {
    // A tree selection made just before may still be waiting for its refill; without this the
    // export would take the foods of the previous node.
    RefillNow();
    const auto& list = m_doc->Db()->Foods().FoodList();
    // Both lists hold store positions, not rows. The first covers the foods now listed, the second
    // the selected ones among them.
    std::vector<int> listed;
    std::vector<int> selected;
    listed.reserve(list.size());
    for (const FoodListEntry& entry : list)
        listed.push_back(entry.position);
    for (int row : SelectedRows())
        if (row >= 0 && row < int(list.size()))
            selected.push_back(list[size_t(row)].position);
    RunFoodsExport(this, m_doc, listed, selected);
}

void CFoodsMainView::OnImportFoods() {
    // What is selected now is selected again in the rebuilt tree and list.
    RefillNow();
    const int index = SelectedCategoryIndex();
    // Category, name and type are copied as text, because the import may change the list and the
    // refresh replaces the tree nodes.
    const QString category = index >= 0 ? m_tree->Categories().NameAt(index) : QString();
    QString name;
    QString type;
    const auto& list = m_doc->Db()->Foods().FoodList();
    const QList<int> rows = SelectedRows();
    if (!rows.isEmpty() && rows.first() < int(list.size())) {
        name = list[size_t(rows.first())].name;
        type = list[size_t(rows.first())].type;
    }
    if (RunFoodsImport(this, m_doc))
        RefreshView(category, name, type, true);
}

// --- Find --------------------------------------------------------------------------------

void CFoodsMainView::OnFindFood() {
    CFindFoodDlg dlg(this, FindFoodTerms::From(Settings()));
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The terms go into the settings, where Find next reads them and the dialog finds them when it
    // is next opened. A new search starts from position 0.
    dlg.Terms().StoreInto(Settings());
    m_findStart = 0;
    Search();
}

void CFoodsMainView::OnFindNextFood() {
    // With no terms stored there is nothing to repeat, so the command acts as Find.
    if (FindFoodTerms::From(Settings()).IsEmpty()) {
        OnFindFood();
        return;
    }
    Search();
}

void CFoodsMainView::Search() {
    CFoodRecord food;
    const int pos =
        FindNextFood(m_doc->Db()->Foods(), m_findStart, FindFoodTerms::From(Settings()), food);
    if (pos < 0)
        return;
    // A search changes no data, so the existing tree is kept and only the selection moves to the
    // found food's category.
    RefreshView(CategoryNameOfId(food.GetCategoryId()), food.GetName(), food.GetType(), false);
    // The next search begins one past the hit: after a food at position 7 it starts at 8, so the
    // same food is not found again.
    m_findStart = pos + 1;
}

// --- Preferences -------------------------------------------------------------------------

void CFoodsMainView::OnPreferences() {
    // Comes first, since applying the edit can rename the category or food name that is read
    // below.
    FinishLabelEdit();
    // Must precede BuildColumns(), which sets the widths from the settings and would otherwise
    // undo what the user has dragged since the last save.
    SaveColumnWidths();
    QTreeWidgetItem* node = m_tree->SelectedNode();
    const QString category = m_tree->Categories().NameAt(m_tree->CategoryIndexOf(node));
    const QString name = CCategoryTree::IsNameNode(node) ? node->text(0) : QString();
    // The food selected now stays selected.
    QString rowName;
    QString rowType;
    const QList<int> rows = SelectedRows();
    const auto& list = m_doc->Db()->Foods().FoodList();
    if (!rows.isEmpty() && rows.first() < int(list.size())) {
        rowName = list[size_t(rows.first())].name;
        rowType = list[size_t(rows.first())].type;
    }

    CFoodsPrefsDlg dlg(this, m_doc, Settings());
    if (dlg.exec() != QDialog::Accepted)
        return;
    BuildColumns();
    // The tree is rebuilt in any case, because the dialog may have switched the food names in it
    // on or off.
    RefreshView(category, name, rowType, true);
    // Set after RefreshView(), which has just stored an empty name and, with names shown, cleared
    // the type too. The refill has not run yet, so it still sees these values.
    if (name.isEmpty()) {
        // A category node stays chosen; its refill still finds the food.
        m_pendingName = rowName;
        m_pendingType = rowType;
    }
}
