#include "gui/exercise/ExercisesMainView.h"

#include "core/app/CommandIds.h"
#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/exercise/ExerciseLog.h"
#include "core/exercise/ExerciseOperations.h"
#include "core/exercise/ExercisesViewSettings.h"
#include "core/profile/ProfileStore.h"
#include "core/profile/UserProfile.h"
#include "gui/exercise/ExerciseDlg.h"
#include "gui/exercise/ExerciseListModels.h"
#include "gui/exercise/ExercisesGraph.h"
#include "gui/widgets/ColumnWidths.h"
#include "gui/widgets/LogUndo.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QMenu>
#include <QTableView>
#include <algorithm>

namespace {
const char* const kSelectToEdit =
    QT_TRANSLATE_NOOP("CExercisesMainView", "Please select exercise to edit.");
const char* const kOnlyOneToEdit =
    QT_TRANSLATE_NOOP("CExercisesMainView", "Please select only one exercise to edit.");
const char* const kSelectToDelete =
    QT_TRANSLATE_NOOP("CExercisesMainView", "Please select exercise to delete.");
const char* const kAskDeleteOne =
    QT_TRANSLATE_NOOP("CExercisesMainView", "Are you sure you want to delete exercise '%s'?");
const char* const kAskDeleteMany =
    QT_TRANSLATE_NOOP("CExercisesMainView", "Are you sure you want to delete %d exercises?");
const char* const kCannotDelete =
    QT_TRANSLATE_NOOP("CExercisesMainView", "Cannot delete exercise.");

void Say(const char* text) {
    Prompt().Message(QCoreApplication::translate("CExercisesMainView", text));
}

bool IsViewCommand(int command) {
    switch (command) {
    case CmdAddExercise:
    case CmdEditExercise:
    case CmdDeleteExercise:
    case CmdExercisesTextColor:
    case CmdExercisesLineColor:
    case CmdExercisesBarColor:
    case CmdExercisesBackgroundColor:
        return true;
    default:
        return false;
    }
}
} // namespace

CExercisesMainView::CExercisesMainView(CKelvraDietDoc* doc, QWidget* parent)
    : CDayMonitorView(doc, "CExercisesMainView", parent) {
    BuildDateRow();
    BuildList("exercisesList", CmdEditExercise);
    m_model = new CExercisesListModel(m_doc ? m_doc->Db() : nullptr, m_list);
    SetListModel(m_model, new CExerciseListHeader(m_list));
    connect(m_model, &CExercisesListModel::Stale, this, [this] {
        if (m_opened)
            Reload();
    });
    SetListKeys(CmdAddExercise, CmdDeleteExercise);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (IFrameHost* frame = FrameHostOf(this))
            frame->UpdateCommands();
    });
    m_listMenu = BuildListMenu(
        "exercisesListMenu",
        {{CmdAddExercise, QT_TRANSLATE_NOOP("CDayMonitorView", "Add exercise...")},
         {CmdEditExercise, QT_TRANSLATE_NOOP("CDayMonitorView", "Edit exercise...")},
         {CmdDeleteExercise, QT_TRANSLATE_NOOP("CDayMonitorView", "Delete exercise...")}});
    m_graph = new CExercisesGraph(this);
    m_graphMenu = new QMenu(this);
    m_graphMenu->setObjectName(QStringLiteral("exercisesGraphMenu"));
    const std::pair<int, const char*> graphItems[] = {
        {CmdTargetsExercises, QT_TRANSLATE_NOOP("CExercisesMainView", "Targets...")},
        {CmdExercisesTextColor, QT_TRANSLATE_NOOP("CExercisesMainView", "Text color...")},
        {CmdExercisesLineColor, QT_TRANSLATE_NOOP("CExercisesMainView", "Line color...")},
        {CmdExercisesBarColor, QT_TRANSLATE_NOOP("CExercisesMainView", "Bar color...")},
        {CmdExercisesBackgroundColor,
         QT_TRANSLATE_NOOP("CExercisesMainView", "Background color...")}};
    for (const auto& [id, text] : graphItems)
        m_graphMenu->addAction(tr(text))->setData(id);
    connect(m_graphMenu, &QMenu::triggered, this,
            [this](QAction* action) { RunCommand(action->data().toInt()); });
    connect(m_graph, &CExercisesGraph::ContextMenuAt, this,
            [this](const QPoint& global) { m_graphMenu->popup(global); });
    BuildSplitter(m_graph);
    OpenWhenReady();
}

CExercisesMainView::~CExercisesMainView() {
    if (m_opened)
        StoreColumnWidths();
}

int& CExercisesMainView::SplitterPosition() const {
    return m_doc->ExercisesSettings().m_splitterPosition;
}

int CExercisesMainView::DefaultSplitterPosition() const {
    return ExercisesViewSettings::DefaultSplitterPosition;
}

void CExercisesMainView::OnOpened() {
    BuildColumns();
    Reload();
}

void CExercisesMainView::Rebuild() {
    if (!IsDataReady())
        return;
    BuildColumns();
    Reload();
}

void CExercisesMainView::BuildColumns() {
    m_model->SetEnergyUnit(m_doc->UserProfile().GetEnergyUnit());
    const ExercisesViewSettings& settings = m_doc->ExercisesSettings();
    for (int column = 0; column < CExercisesListModel::ColumnCount; ++column)
        m_list->setColumnWidth(
            column, StartingColumnWidth(
                        m_list, column, settings.m_columnWidths[size_t(column)],
                        ExercisesViewSettings::DefaultColumnWidth, m_model->TypicalCellText(column),
                        column == CExercisesListModel::ExerciseColumn ? ListIconRoom(m_list) : 0));
}

void CExercisesMainView::StoreColumnWidths() {
    if (!m_opened)
        return;
    ExercisesViewSettings& settings = m_doc->ExercisesSettings();
    for (int column = 0; column < CExercisesListModel::ColumnCount; ++column)
        settings.m_columnWidths[size_t(column)] = m_list->columnWidth(column);
}

void CExercisesMainView::Reload() {
    if (!IsDataReady())
        return;
    TakeTypedDate();
    CWaitCursor wait;
    m_model->Load(m_current.date());
    SelectRow(0);
    m_graph->SetData(m_doc, &m_doc->ExercisesSettings(), m_current.date());
    if (IFrameHost* frame = FrameHostOf(this))
        frame->UpdateCommands();
}

// --- Commands -----------------------------------------------------------------------------

void CExercisesMainView::UpdateCommand(QAction* action) {
    const int command = action->data().toInt();
    if (command == CmdEditExercise || command == CmdDeleteExercise)
        action->setEnabled(m_model->rowCount() > 0);
}

bool CExercisesMainView::OnCommand(int command) {
    if (!IsViewCommand(command))
        return false;
    OpenWhenReady();
    if (!m_opened || !IsDataReady())
        return true; // nothing to act on without a profile
    // The rows no longer name entries once the log changed under them (the profile's
    // databases closed and opened again).
    if (m_model->IsStale())
        Reload();
    switch (command) {
    case CmdAddExercise:
        AddExercise();
        break;
    case CmdEditExercise:
        EditExercise();
        break;
    case CmdDeleteExercise:
        DeleteExercise();
        break;
    default:
        ChooseGraphColor(command);
        break;
    }
    return true;
}

void CExercisesMainView::AddExercise() {
    CExerciseEntry entry;
    entry.SetDateTime(m_current.date(), QTime::currentTime());
    entry.SetDuration(1.0);
    CExerciseDlg dlg(this, m_doc, m_doc->ExercisesSettings(), entry);
    if (dlg.exec() != QDialog::Accepted)
        return;
    entry.SetDateTime(m_current.date(), entry.GetTime());
    {
        const CLogUndoScope undo(*m_doc->Db(), DbId::Exercises, {entry.GetDate()},
                                 tr("Add exercise"));
        m_doc->Db()->ExerciseLog().WriteExerciseEntry(-1, entry);
    }
    Reload();
}

void CExercisesMainView::EditExercise() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Say(kSelectToEdit);
        return;
    }
    if (rows.size() > 1) {
        Say(kOnlyOneToEdit);
        Reload();
        return;
    }
    if (rows[0] >= int(m_model->Entries().size()))
        return; // the list was read again since the selection was taken
    CExerciseLog& store = m_doc->Db()->ExerciseLog();
    const int position = m_model->Entries()[size_t(rows[0])].position;
    CExerciseEntry entry;
    if (!store.ReadExerciseEntry(position, entry))
        return;
    const QDate before = entry.GetDate();
    CExerciseDlg dlg(this, m_doc, m_doc->ExercisesSettings(), entry);
    if (dlg.exec() != QDialog::Accepted)
        return;
    {
        const CLogUndoScope undo(*m_doc->Db(), DbId::Exercises, {before, entry.GetDate()},
                                 tr("Edit exercise"));
        store.WriteExerciseEntry(position, entry);
    }
    Reload();
    SelectRow(rows[0]);
}

void CExercisesMainView::DeleteExercise() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Say(kSelectToDelete);
        return;
    }
    const ExerciseList& list = m_model->Entries();
    if (rows.back() >= int(list.size()))
        return; // the list was read again since the selection was taken
    const CLogUndoScope undo(*m_doc->Db(), DbId::Exercises, {m_current.date()},
                             tr("Delete exercises"));
    if (rows.size() == 1) {
        if (!Prompt().AskYesNo(FormatMessage(tr(kAskDeleteOne), {list[size_t(rows[0])].name})))
            return;
        DeleteExerciseRows(*m_doc->Db(), list, rows);
    } else {
        if (!Prompt().AskYesNo(FormatMessage(tr(kAskDeleteMany), {QString::number(rows.size())})))
            return;
        CWaitCursor wait;
        DeleteExerciseRows(*m_doc->Db(), list, rows);
    }
    Reload();
    SelectRow(rows.front());
    m_list->setFocus();
}

void CExercisesMainView::ChooseGraphColor(int command) {
    ExercisesViewSettings& settings = m_doc->ExercisesSettings();
    qint32* color = nullptr;
    const char* prompt = nullptr;
    switch (command) {
    case CmdExercisesTextColor:
        color = &settings.m_textColor;
        prompt = QT_TRANSLATE_NOOP("CDayMonitorView", "Select text color:");
        break;
    case CmdExercisesLineColor:
        color = &settings.m_lineColor;
        prompt = QT_TRANSLATE_NOOP("CDayMonitorView", "Select line color:");
        break;
    case CmdExercisesBarColor:
        color = &settings.m_barColor;
        prompt = QT_TRANSLATE_NOOP("CDayMonitorView", "Select bar graph color:");
        break;
    case CmdExercisesBackgroundColor:
        color = &settings.m_backgroundColor;
        prompt = QT_TRANSLATE_NOOP("CDayMonitorView", "Select background color:");
        break;
    default:
        return;
    }
    if (ChooseColor(*color, prompt))
        m_graph->update();
}
