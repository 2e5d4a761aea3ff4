#include "gui/weight/WeightMainView.h"

#include "core/app/CommandIds.h"
#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/weight/WeightListText.h"
#include "core/weight/WeightLog.h"
#include "core/weight/WeightOperations.h"
#include "core/weight/WeightViewSettings.h"
#include "gui/profile/BmiDlg.h"
#include "gui/weight/WeightEditDlg.h"
#include "gui/weight/WeightGraph.h"
#include "gui/weight/WeightListModel.h"
#include "gui/widgets/ColumnWidths.h"
#include "gui/widgets/DateRow.h"
#include "gui/widgets/LogUndo.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <functional>

namespace {

const char* const kSelectToEdit =
    QT_TRANSLATE_NOOP("CWeightMainView", "Please select weight to edit.");
const char* const kOnlyOneToEdit =
    QT_TRANSLATE_NOOP("CWeightMainView", "Please select only one weight to edit.");
const char* const kCannotAdd = QT_TRANSLATE_NOOP("CWeightMainView", "Cannot add weight.");
const char* const kSelectToDelete =
    QT_TRANSLATE_NOOP("CWeightMainView", "Please select weight to delete.");
const char* const kAskDeleteOne =
    QT_TRANSLATE_NOOP("CWeightMainView", "Are you sure you want to delete selected weight?");
const char* const kAskDeleteMany =
    QT_TRANSLATE_NOOP("CWeightMainView", "Are you sure you want to delete %d weights?");
const char* const kTextColorPrompt = QT_TRANSLATE_NOOP("CWeightMainView", "Select text color:");
const char* const kWeightLineColorPrompt =
    QT_TRANSLATE_NOOP("CWeightMainView", "Select weight line color:");
const char* const kGoalLineColorPrompt =
    QT_TRANSLATE_NOOP("CWeightMainView", "Select goal line color:");
const char* const kBackgroundColorPrompt =
    QT_TRANSLATE_NOOP("CWeightMainView", "Select background color:");

void Message(const char* text) {
    Prompt().Message(QCoreApplication::translate("CWeightMainView", text), PromptIcon::None);
}

QDateTime AtMidnight(const QDate& date) {
    return QDateTime(date, QTime(0, 0));
}

bool IsViewCommand(int command) {
    switch (command) {
    case CmdAddWeight:
    case CmdEditWeight:
    case CmdDeleteWeight:
    case CmdBmi:
    case CmdShowGoalLine:
    case CmdWeightTextColor:
    case CmdWeightLineColor:
    case CmdGoalLineColor:
    case CmdWeightBackgroundColor:
        return true;
    default:
        return false;
    }
}

// The period list tells when its drop-down closes, chosen or not, so that the weight list
// gets the focus back either way.
class CPeriodCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onPopupClosed;

    void hidePopup() override {
        QComboBox::hidePopup();
        if (onPopupClosed)
            onPopupClosed();
    }
};

} // namespace

CWeightMainView::CWeightMainView(CKelvraDietDoc* doc, QWidget* parent)
    : CDayMonitorView(doc, "CWeightMainView", parent) {
    BuildDateRow();
    m_datePicker->setKeyboardTracking(false);
    auto* period = new CPeriodCombo(m_dateRow);
    period->onPopupClosed = [this] { m_list->setFocus(); };
    m_period = period;
    m_period->setObjectName(QStringLiteral("periodList"));
    for (int period = 0; period < WeightPeriodCount; ++period)
        m_period->addItem(WeightPeriodLabel(period));
    m_period->setMaxVisibleItems(WeightPeriodCount);
    connect(m_period, &QComboBox::activated, this, [this](int period) { ChoosePeriod(period); });
    m_dateRow->AddAtEnd(m_period);

    BuildList("weightList", CmdEditWeight);
    m_list->setAlternatingRowColors(false);
    m_model = new CWeightListModel(m_doc, m_list);
    SetListModel(m_model);
    connect(m_model, &CWeightListModel::Stale, this, [this] {
        if (m_opened && IsDataReady())
            Reload();
    });
    SetListKeys(CmdAddWeight, CmdDeleteWeight);
    m_listMenu = BuildListMenu("weightListMenu", {{CmdAddWeight, "Add weight..."},
                                                  {CmdEditWeight, "Edit weight..."},
                                                  {CmdDeleteWeight, "Delete weight..."}});
    m_graph = new CWeightGraph(this);
    connect(m_graph, &CWeightGraph::CommandRequested, this, &CWeightMainView::OnGraphCommand);
    BuildSplitter(m_graph);
    OpenWhenReady();
}

CWeightMainView::~CWeightMainView() {
    // Destroying the widgets hides the drop-down, which must not call back into this view.
    static_cast<CPeriodCombo*>(m_period)->onPopupClosed = nullptr;
    if (m_opened)
        StoreColumnWidths();
}

int& CWeightMainView::SplitterPosition() const {
    return m_doc->WeightSettings().m_splitterPosition;
}

int CWeightMainView::DefaultSplitterPosition() const {
    return WeightViewSettings::DefaultSplitterPosition;
}

void CWeightMainView::OnOpened() {
    {
        const QSignalBlocker block(m_period);
        const int period = m_doc->WeightSettings().m_period;
        m_period->setCurrentIndex(period >= 0 && period < WeightPeriodCount ? period : 0);
    }
    RebuildColumns();
    Reload();
}

void CWeightMainView::Rebuild() {
    if (!IsDataReady())
        return;
    RebuildColumns();
    Reload();
    m_graph->update();
}

// --- Columns, period and layout -----------------------------------------------------------

void CWeightMainView::RebuildColumns() {
    m_model->Rebuild();
    const WeightViewSettings& settings = m_doc->WeightSettings();
    for (int column = 0; column < WeightColumnCount; ++column)
        m_list->setColumnWidth(
            column, StartingColumnWidth(m_list, column, settings.m_columnWidths[size_t(column)],
                                        WeightViewSettings::DefaultColumnWidth,
                                        m_model->TypicalCellText(column),
                                        column == WeightColumnDate ? ListIconRoom(m_list) : 0));
}

void CWeightMainView::Reload() {
    TakeTypedDate();
    CWaitCursor wait;
    m_list->setUpdatesEnabled(false);
    const CUserProfile& profile = m_doc->UserProfile();
    m_range = WeightPeriodRange(Period(), m_current.date(), profile.GetStartDate(),
                                profile.GetGoalDate());
    const int count = m_model->Load(m_range.from, m_range.to);
    if (count > 0)
        SelectRow(count - 1);
    m_list->setUpdatesEnabled(true);
    m_graph->SetData(m_doc, &m_doc->WeightSettings(), AtMidnight(m_range.from),
                     AtMidnight(m_range.to), &m_model->Entries());
}

int CWeightMainView::Period() const {
    return m_period->currentIndex();
}

void CWeightMainView::ChoosePeriod(int period) {
    if (period < 0 || period >= WeightPeriodCount)
        return;
    {
        const QSignalBlocker block(m_period);
        m_period->setCurrentIndex(period);
    }
    m_doc->WeightSettings().m_period = period;
    if (m_opened && IsDataReady())
        Reload();
    m_list->setFocus();
}

// --- Frame interface ----------------------------------------------------------------------

bool CWeightMainView::OnCommand(int command) {
    if (!IsViewCommand(command))
        return false;
    OpenWhenReady();
    if (!m_opened || !IsDataReady())
        return true; // nothing to act on without a profile
    if (m_model->IsStale())
        Reload(); // the rows no longer name entries: the log changed under them
    switch (command) {
    case CmdAddWeight:
        AddWeight();
        break;
    case CmdEditWeight:
        EditWeight();
        break;
    case CmdDeleteWeight:
        DeleteWeight();
        break;
    case CmdBmi:
        ShowBmi();
        break;
    case CmdShowGoalLine:
        ToggleGoalLine();
        break;
    case CmdWeightTextColor:
        ChooseGraphColor(m_doc->WeightSettings().m_textColor, kTextColorPrompt);
        break;
    case CmdWeightLineColor:
        ChooseGraphColor(m_doc->WeightSettings().m_weightLineColor, kWeightLineColorPrompt);
        break;
    case CmdGoalLineColor:
        ChooseGraphColor(m_doc->WeightSettings().m_goalLineColor, kGoalLineColorPrompt);
        break;
    case CmdWeightBackgroundColor:
        ChooseGraphColor(m_doc->WeightSettings().m_backgroundColor, kBackgroundColorPrompt);
        break;
    default:
        break;
    }
    return true;
}

void CWeightMainView::UpdateCommand(QAction* action) {
    if (action->data().toInt() == CmdShowGoalLine && action->isCheckable())
        action->setChecked(m_doc->WeightSettings().m_showGoalLine == 1);
}

void CWeightMainView::OnGraphCommand(int command) {
    if (OnCommand(command))
        return;
    if (IFrameHost* frame = FrameHostOf(this))
        frame->OnCommand(command);
}

void CWeightMainView::StoreColumnWidths() {
    if (!m_opened)
        return;
    WeightViewSettings& settings = m_doc->WeightSettings();
    for (int column = 0; column < WeightColumnCount; ++column)
        settings.m_columnWidths[size_t(column)] = m_list->columnWidth(column);
}

// --- Commands -----------------------------------------------------------------------------

void CWeightMainView::AddWeight() {
    CWeightLog& store = m_doc->Db()->WeightLog();
    CWeightEntry entry;
    entry.SetDateTime(m_current.date(), QTime::currentTime());
    entry.SetWeight(store.GetWeightOnDate(m_current.date(), m_doc->UserProfile().GetStartWeight()));
    CWeightEditDlg dlg(this, m_doc->UserProfile(), entry);
    if (dlg.exec() == QDialog::Accepted) {
        const CLogUndoScope undo(*m_doc->Db(), DbId::Weight, {entry.GetDate()}, tr("Add weight"));
        store.WriteWeightEntry(-1, entry); // storage reports its own failure
    }
    Reload();
}

void CWeightMainView::EditWeight() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Message(kSelectToEdit);
        return;
    }
    if (rows.size() > 1) {
        Message(kOnlyOneToEdit);
        Reload();
        return;
    }
    const int row = rows.front();
    if (row >= int(m_model->Entries().size()))
        return; // the list was read again since the selection was taken
    CWeightLog& store = m_doc->Db()->WeightLog();
    const int position = m_model->Entries()[size_t(row)].position;
    CWeightEntry entry;
    if (!store.ReadWeightEntry(position, entry))
        return;
    const QDate before = entry.GetDate();
    CWeightEditDlg dlg(this, m_doc->UserProfile(), entry);
    if (dlg.exec() == QDialog::Accepted) {
        const CLogUndoScope undo(*m_doc->Db(), DbId::Weight, {before, entry.GetDate()},
                                 tr("Edit weight"));
        if (!store.WriteWeightEntry(position, entry))
            Message(kCannotAdd);
    }
    Reload();
    SelectRow(row);
}

void CWeightMainView::DeleteWeight() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Message(kSelectToDelete);
        return;
    }
    const bool several = rows.size() > 1;
    const QString question = several
                                 ? FormatMessage(tr(kAskDeleteMany), {QString::number(rows.size())})
                                 : tr(kAskDeleteOne);
    if (!Prompt().AskYesNo(question, PromptIcon::Question))
        return;
    {
        const auto& list = m_model->Entries();
        std::vector<QDate> days;
        for (int row : rows)
            if (row >= 0 && row < int(list.size()))
                days.push_back(list[size_t(row)].Date());
        const CLogUndoScope undo(*m_doc->Db(), DbId::Weight, days, tr("Delete weights"));
        std::unique_ptr<CWaitCursor> wait(several ? new CWaitCursor : nullptr);
        DeleteWeightRows(*m_doc->Db(), m_model->Entries(), rows);
    }
    Reload();
    SelectRow(rows.front());
    m_list->setFocus();
}

void CWeightMainView::ToggleGoalLine() {
    int& flag = m_doc->WeightSettings().m_showGoalLine;
    flag = flag == 1 ? 0 : 1;
    m_graph->update();
}

void CWeightMainView::ChooseGraphColor(qint32& stored, const char* prompt) {
    if (!ChooseColor(stored, prompt))
        return;
    update();
    m_graph->update();
}

void CWeightMainView::ShowBmi() {
    CBmiDlg dlg(this, m_doc, m_current);
    dlg.exec();
    Reload();
}
