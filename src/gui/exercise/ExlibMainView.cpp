/*
 * Shows the exercise library as a category tree above a list and carries out its commands,
 * supplying the parts that the shared base view calls for. Selecting a node leads to LoadList,
 * which has the store load its list and then the model reload. The edit commands turn selected
 * rows into store positions through that same list, write or delete, and call RefreshView to
 * select what changed. Layout state lives in the document's ExlibViewSettings, so widths on screen
 * must be stored before columns are rebuilt from it.
 */
#include "gui/exercise/ExlibMainView.h"

#include "core/app/CommandIds.h"
#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/exercise/ExlibOperations.h"
#include "core/exercise/ExlibRecord.h"
#include "core/exercise/ExlibViewSettings.h"
#include "gui/exercise/ExerciseListModels.h"
#include "gui/exercise/ExercisesCsvCommands.h"
#include "gui/exercise/ExlibDlg.h"
#include "gui/profile/UserPrefsDlg.h"
#include "gui/widgets/CategoryTree.h"
#include "gui/widgets/ColumnWidths.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <map>
#include <optional>

namespace {
// These texts are only marked for translation here; tr() or Ask() looks them up when shown, so the
// context must stay CExlibMainView.
const char* const kCannotAdd = QT_TRANSLATE_NOOP("CExlibMainView", "Cannot add new exercise.");
const char* const kSelectToEdit =
    QT_TRANSLATE_NOOP("CExlibMainView", "Please select exercise to edit.");
const char* const kOnlyOneToEdit =
    QT_TRANSLATE_NOOP("CExlibMainView", "Please select only one exercise to edit.");
const char* const kSelectToDelete =
    QT_TRANSLATE_NOOP("CExlibMainView", "Please select exercise to delete.");
const char* const kDeleteOneQuestion =
    QT_TRANSLATE_NOOP("CExlibMainView", "Are you sure you want to delete exercise '%s, %s'?");
const char* const kDeleteManyQuestion =
    QT_TRANSLATE_NOOP("CExlibMainView", "Are you sure you want to delete %d exercises?");

// The entries are matched to the fields of CategoryListCommands by position, so a field added or
// moved there must be added or moved here too.
const CategoryListCommands kExlibCommands = {
    CategoryKind::Exercises,
    CExlibMainView::NewCategoryName,
    QT_TRANSLATE_NOOP(
        "CCategoryListView",
        "Are you sure you want to delete category '%s' and all exercises associated with this "
        "category?"),
    QT_TRANSLATE_NOOP("CCategoryListView", "Please create a category before adding new exercise."),
    QT_TRANSLATE_NOOP("CCategoryListView", "Please select exercise to rename."),
    QT_TRANSLATE_NOOP("CCategoryListView", "There is no exercise selected."),
    CmdNewExlibCategory,
    CmdRenameExlibCategory,
    CmdDeleteExlibCategory,
    CmdRenameExlibNames,
    CmdNewExlib,
    CmdEditExlib,
    CmdDeleteExlib,
    0,
    0,
    0,
    0,
    CmdExlibPreferences,
    CmdImportExlib,
    CmdExportExlib,
    false,
    true,
    &RunExercisesExport,
    &RunExercisesImport,
};

// Translates first and fills in the arguments afterwards, because the translation is found by the
// unfilled source text.
bool Ask(const char* format, std::initializer_list<QString> args) {
    return Prompt().AskYesNo(
        FormatMessage(QCoreApplication::translate("CExlibMainView", format), args));
}
} // namespace

CExlibMainView::CExlibMainView(CKelvraDietDoc* doc, QWidget* parent)
    : CCategoryListView(doc, kExlibCommands, CExlibRecord::MaxTextLength, parent) {
    setObjectName(QStringLiteral("CExlibMainView"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Button, Qt::white);
    // The white ground stays under a dark desktop palette too, so its texts must be dark.
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    QFont rowFont = font();
    rowFont.setPixelSize(14);
    QFont headerFont = font();
    headerFont.setPixelSize(12);
    headerFont.setBold(true);

    // Without a document the model gets a null database; the view owns the model as its Qt parent.
    m_model = new CExlibListModel(doc ? doc->Db() : nullptr, this);
    m_list->setObjectName(QStringLiteral("exlibList"));
    m_list->setFont(rowFont);
    m_list->setIconSize(QSize(16, 16));
    auto* header = new CExerciseListHeader(m_list);
    header->setFont(headerFont);
    connect(m_model, &CExlibListModel::Stale, this, [this] { RefillAfterOutsideChange(); });
    // Runs last, when model and header exist. Virtual calls made from here reach this class's
    // overrides, which they would not from the base constructor.
    Start(m_model, header);
}

CExlibMainView::~CExlibMainView() {
    StoreColumnWidths();
    // The lists that FillTree and LoadList had filled belong to the store and would outlive the
    // view, so they are released here.
    if (m_doc && m_doc->Db())
        m_doc->Db()->Exlib().ReleaseLists();
}

// Uses m_doc unchecked: a caller that may run without a document has to test it first, as
// StoreColumnWidths does.
ExlibViewSettings& CExlibMainView::Settings() const {
    return m_doc->ExlibSettings();
}

// Returns a reference into the settings, so a position assigned through it is kept there without a
// separate store step.
int& CExlibMainView::SplitterPosition() const {
    return Settings().m_splitterPosition;
}

bool CExlibMainView::NamesShown() const {
    // Only the value 1 turns the names on; any other number counts as off.
    return Settings().m_showNamesInTree == 1;
}

void CExlibMainView::StoreColumnWidths() {
    if (!m_doc)
        return;
    for (int c = 0; c < ExlibViewSettings::ColumnCount; ++c)
        Settings().m_columnWidths[c] = m_list->columnWidth(c);
}

void CExlibMainView::Refresh() {
    if (!IsReady())
        return;
    // Columns come first so that the refilled list already uses the profile's current number
    // format and energy unit.
    BuildColumns();
    RefreshView(SelectedCategoryName(), SelectedNodeName(), QString(), true);
}

// --- Tree, columns and the list -----------------------------------------------------------

void CExlibMainView::FillTree() {
    CDietDb& db = *m_doc->Db();
    m_tree->Fill(db, CategoryKind::Exercises, false);
    if (!NamesShown())
        return;
    // Maps category id to its top-level node, so each name below finds its parent by lookup
    // instead of a walk through the tree.
    std::map<qint32, QTreeWidgetItem*> nodes;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        nodes[m_tree->Categories().IdAt(m_tree->CategoryIndexOf(m_tree->topLevelItem(i)))] =
            m_tree->topLevelItem(i);
    db.Exlib().FillArrayWithUniqueExlibNames(-1);
    // A name whose category has no node in the tree is skipped.
    for (const UniqueExlibName& entry : db.Exlib().UniqueExlibNames()) {
        const auto node = nodes.find(entry.categoryId);
        if (node != nodes.end())
            m_tree->AddNameNode(node->second, entry.name);
    }
}

void CExlibMainView::BuildColumns() {
    // The format has to be set before the loop, which measures columns by the model's typical cell
    // text.
    m_model->SetFormat(m_doc->UserProfile().NumberFormatter(),
                       m_doc->UserProfile().GetEnergyUnit());
    for (int c = 0; c < ExlibViewSettings::ColumnCount; ++c)
        m_list->setColumnWidth(
            c,
            StartingColumnWidth(m_list, c, Settings().m_columnWidths[c],
                                ExlibViewSettings::DefaultColumnWidth, m_model->TypicalCellText(c),
                                c == CExlibListModel::NameColumn ? ListIconRoom(m_list) : 0));
}

// Returns the number of rows loaded.
int CExlibMainView::LoadList() {
    CExlibStore& library = m_doc->Db()->Exlib();
    const int index = SelectedCategoryIndex();
    // A category node lists all its exercises; the pending name only picks the row (a
    // filter would leave the list empty after the exercise of that name was deleted).
    if (index < 0)
        library.LoadExlibList(-1);
    else
        library.LoadExlibList(m_tree->Categories().IdAt(index), SelectedNodeName());
    // Reloading right after the store's load keeps model rows and ExlibList() in step. The new,
    // edit and delete commands index the store's list by view row, so a gap between the two would
    // hit the wrong exercise.
    m_model->Reload();
    return int(library.ExlibList().size());
}

QString CExlibMainView::RowName(int row) const {
    return row >= 0 && row < int(m_model->Entries().size()) ? m_model->Entries()[size_t(row)].name
                                                            : QString();
}

QString CExlibMainView::RowType(int row) const {
    return row >= 0 && row < int(m_model->Entries().size()) ? m_model->Entries()[size_t(row)].type
                                                            : QString();
}

// Gives the exercise's position in the store, which is not its row; -1 for a row out of range.
int CExlibMainView::RowPosition(int row) const {
    return row >= 0 && row < int(m_model->Entries().size())
               ? m_model->Entries()[size_t(row)].position
               : -1;
}

// The argument is ignored: category nodes and name nodes get the same menu.
std::vector<CCategoryListView::CommandText> CExlibMainView::TreeMenu(bool) const {
    return {{CmdNewExlibCategory, QT_TRANSLATE_NOOP("CCategoryListView", "New category")},
            {CmdRenameExlibNames, QT_TRANSLATE_NOOP("CCategoryListView", "Rename exercises")},
            {CmdRenameExlibCategory, QT_TRANSLATE_NOOP("CCategoryListView", "Rename category")},
            {CmdDeleteExlibCategory, QT_TRANSLATE_NOOP("CCategoryListView", "Delete category")}};
}

std::vector<CCategoryListView::CommandText> CExlibMainView::ListMenu() const {
    return {{CmdNewExlib, QT_TRANSLATE_NOOP("CCategoryListView", "New exercise...")},
            {CmdEditExlib, QT_TRANSLATE_NOOP("CCategoryListView", "Edit exercise...")},
            {CmdDeleteExlib, QT_TRANSLATE_NOOP("CCategoryListView", "Delete exercise...")}};
}

// --- Categories and names -----------------------------------------------------------------

bool CExlibMainView::DeleteCategoryWithItems(qint32 categoryId) {
    CWaitCursor wait;
    return DeleteExerciseCategory(*m_doc->Db(), categoryId);
}

void CExlibMainView::RenameNames(int categoryIndex, const QString& oldText,
                                 const QString& newText) {
    // The view is refreshed only if the rename succeeded. The name is trimmed for the selection,
    // so " Run " typed looks for the node "Run".
    if (RenameExercises(m_doc->Db()->Exlib(), m_tree->Categories().IdAt(categoryIndex), oldText,
                        newText))
        RefreshView(m_tree->Categories().NameAt(categoryIndex), newText.trimmed(), QString(), true);
}

// --- Exercises ----------------------------------------------------------------------------

void CExlibMainView::WriteAndShow(int position, const CExlibRecord& exercise) {
    // A failed write leaves tree, list and selection as they were.
    if (!m_doc->Db()->Exlib().WriteExlibRecord(position, exercise)) {
        Prompt().Message(tr(kCannotAdd));
        return;
    }
    // Selects by the record's own category, not the selected one, so the view follows an exercise
    // filed elsewhere.
    RefreshView(CategoryNameOfId(exercise.GetCategoryId()), exercise.GetName(), exercise.GetType(),
                NamesShown());
}

void CExlibMainView::OnNewItem() {
    const int index = CategoryForNewItem();
    if (index < 0)
        return;
    CExlibRecord exercise;
    exercise.SetCategoryId(m_tree->Categories().IdAt(index));
    const QList<int> rows = SelectedRows();
    const auto& list = m_doc->Db()->Exlib().ExlibList();
    // The first selected row lends its name, so another type of the same exercise needs no
    // retyping. The bounds test covers a row the store's list no longer has.
    if (!rows.isEmpty() && rows.first() < int(list.size()))
        exercise.SetName(list[size_t(rows.first())].name);
    CExlibDlg dlg(this, m_doc, Settings(), exercise);
    if (dlg.exec() == QDialog::Accepted)
        WriteAndShow(-1, exercise);
}

void CExlibMainView::OnEditItem() {
    int row = -1;
    // Shows the first message for no selection, the second for several.
    if (!SingleSelectedRow(kSelectToEdit, kOnlyOneToEdit, row))
        return;
    CExlibStore& library = m_doc->Db()->Exlib();
    if (row >= int(library.ExlibList().size()))
        return;
    // The row is turned into a store position before the dialog opens; the later write uses that
    // position, whatever the list shows by then.
    const int position = library.ExlibList()[size_t(row)].position;
    CExlibRecord exercise;
    if (!library.ReadExlibRecord(position, exercise))
        return;
    CExlibDlg dlg(this, m_doc, Settings(), exercise);
    if (dlg.exec() == QDialog::Accepted)
        WriteAndShow(position, exercise);
}

void CExlibMainView::OnDeleteItem() {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        Prompt().Message(tr(kSelectToDelete));
        return;
    }
    CExlibStore& library = m_doc->Db()->Exlib();
    // Holds copies of the entries, since the names and types are still needed after the deletion
    // and the refresh.
    std::vector<ExlibListEntry> chosen;
    for (int row : rows)
        if (row < int(library.ExlibList().size()))
            chosen.push_back(library.ExlibList()[size_t(row)]);
    if (chosen.empty())
        return;
    const bool yes = chosen.size() == 1
                         ? Ask(kDeleteOneQuestion, {chosen.front().name, chosen.front().type})
                         : Ask(kDeleteManyQuestion, {QString::number(chosen.size())});
    if (!yes)
        return;
    int deleted = 0;
    {
        // Optional, so that only a deletion of several exercises shows the wait cursor; the block
        // ends it before the view is refreshed.
        std::optional<CWaitCursor> wait;
        if (chosen.size() > 1)
            wait.emplace();
        deleted = DeleteExercises(library, chosen);
    }
    // Also guards the index below, where 0 - 1 would wrap round to a huge size_t.
    if (deleted == 0)
        return;
    // Reads the count as a run from the front of the selection: with 5 chosen and 3 deleted, the
    // last one gone is chosen[2]. DeleteExercises must therefore work in order and stop at the
    // first failure.
    const ExlibListEntry& last = chosen[size_t(deleted) - 1];
    RefreshView(SelectedCategoryName(), last.name, last.type, NamesShown());
    // With only row 4 deleted, the exercise after it moves up into row 4, so that number is kept
    // as the pending row.
    m_pendingRow = rows.first();
}

void CExlibMainView::OnPreferences() {
    FinishLabelEdit();
    // BuildColumns below takes its widths from the settings, so widths the user has dragged would
    // be lost if not stored first.
    StoreColumnWidths();
    // Category and name are noted before the dialog runs, to restore the same selection
    // afterwards.
    const QString category = SelectedCategoryName();
    const QString name = SelectedNodeName();
    CUserPrefsDlg dlg(this, m_doc, m_doc->UserProfile(), nullptr, CUserPrefsDlg::DisplayPage);
    if (dlg.exec() != QDialog::Accepted)
        return;
    BuildColumns();
    RefreshView(category, name, QString(), NamesShown());
}
