#include "weight/WeightMainView.h"

#include "profile/BmiDlg.h"
#include "profile/ProfileStore.h"
#include "shell/ColorDlg.h"
#include "shell/CommandIds.h"
#include "shell/DatePickerFormat.h"
#include "shell/FrameView.h"
#include "shell/KelvraDietDoc.h"
#include "shell/Prompt.h"
#include "shell/SplitterBar.h"
#include "ui/ListSelection.h"
#include "weight/DateButton.h"
#include "weight/WeightEditDlg.h"
#include "weight/WeightGraph.h"
#include "weight/WeightListModel.h"
#include "weight/WeightListText.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <cmath>
#include <functional>

namespace {

const char* const kSelectToEdit = "Please select weight to edit.";
const char* const kOnlyOneToEdit = "Please select only one weight to edit.";
const char* const kCannotAdd = "Cannot add weight.";
const char* const kSelectToDelete = "Please select weight to delete.";
const char* const kAskDeleteOne = "Are you sure you want to delete selected weight?";
const char* const kAskDeleteMany = "Are you sure you want to delete %d weights?";
const char* const kCannotDelete = "Cannot delete weight.";
const char* const kTextColorPrompt = "Select text color:";
const char* const kWeightLineColorPrompt = "Select weight line color:";
const char* const kGoalLineColorPrompt = "Select goal line color:";
const char* const kBackgroundColorPrompt = "Select background color:";

// A list or graph this low or lower is not shown.
constexpr int kHiddenHeight = 4;

void Message(const char* text) {
    Prompt().Message(QString::fromLatin1(text), PromptIcon::None);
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
    : QWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("CWeightMainView"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Button, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    m_current = m_doc->UserProfile().GetCurrentDate();
    if (!m_current.isValid())
        m_current = QDateTime::currentDateTime();
    BuildControls();
    OpenWhenReady();
}

CWeightMainView::~CWeightMainView() {
    // Destroying the widgets hides the drop-down, which must not call back into this view.
    static_cast<CPeriodCombo*>(m_period)->onPopupClosed = nullptr;
    if (m_opened)
        StoreColumnWidths();
}

bool CWeightMainView::IsDataReady() const {
    return m_doc->Db() && m_doc->Db()->Profiles().IsProfileOpen();
}

void CWeightMainView::OpenWhenReady() {
    // A view made before the document opened its profile opens once it is there.
    if (m_opened || !IsDataReady())
        return;
    m_opened = true;
    m_current = m_doc->UserProfile().GetCurrentDate();
    if (!m_current.isValid())
        m_current = QDateTime::currentDateTime();
    m_doc->UserProfile().SetCurrentDate(m_current);
    {
        const QSignalBlocker block(m_datePicker);
        m_datePicker->setDate(m_current.date());
    }
    WeightViewSettings& settings = m_doc->WeightSettings();
    if (settings.m_splitterPosition < 0 || settings.m_splitterPosition > 1000)
        settings.m_splitterPosition = WeightViewSettings::DefaultSplitterPosition;
    {
        const QSignalBlocker block(m_period);
        const int period = settings.m_period;
        m_period->setCurrentIndex(period >= 0 && period < WeightPeriodCount ? period : 0);
    }
    RebuildColumns();
    Reload();
    LayOut();
}

void CWeightMainView::showEvent(QShowEvent* event) {
    OpenWhenReady();
    QWidget::showEvent(event);
}

void CWeightMainView::BuildControls() {
    QFont rowFont = font();
    rowFont.setPixelSize(14);
    QFont headerFont = font();
    headerFont.setPixelSize(12);
    headerFont.setBold(true);

    m_dateRow = new QWidget(this);
    m_dateRow->setObjectName(QStringLiteral("dateRow"));
    auto* row = new QHBoxLayout(m_dateRow);
    row->setContentsMargins(6, 5, 6, 5);
    row->setSpacing(4);
    m_datePicker = new QDateEdit(m_dateRow);
    m_datePicker->setObjectName(QStringLiteral("datePicker"));
    m_datePicker->setDisplayFormat(DatePickerDisplayFormat());
    m_datePicker->setCalendarPopup(true);
    m_datePicker->setKeyboardTracking(false);
    m_datePicker->setMinimumWidth(130);
    m_datePicker->setDate(m_current.date());
    connect(m_datePicker, &QDateEdit::dateChanged, this, &CWeightMainView::OnDatePicked);
    row->addWidget(m_datePicker);

    m_previousButton = new CDateButton(CDateButton::Previous, m_dateRow);
    m_previousButton->setToolTip(QStringLiteral("Previous day"));
    m_todayButton = new CDateButton(CDateButton::Today, m_dateRow);
    m_todayButton->setToolTip(QStringLiteral("Today"));
    m_nextButton = new CDateButton(CDateButton::Next, m_dateRow);
    m_nextButton->setToolTip(QStringLiteral("Next day"));
    for (CDateButton* button : {m_previousButton, m_todayButton, m_nextButton})
        row->addWidget(button);
    row->addStretch(1);
    connect(m_previousButton, &CDateButton::clicked, this,
            [this] { SetCurrentDate(m_current.addDays(-1)); });
    connect(m_nextButton, &CDateButton::clicked, this,
            [this] { SetCurrentDate(m_current.addDays(1)); });
    connect(m_todayButton, &CDateButton::clicked, this,
            [this] { SetCurrentDate(QDateTime::currentDateTime()); });

    auto* period = new CPeriodCombo(m_dateRow);
    period->onPopupClosed = [this] { m_list->setFocus(); };
    m_period = period;
    m_period->setObjectName(QStringLiteral("periodList"));
    for (int period = 0; period < WeightPeriodCount; ++period)
        m_period->addItem(WeightPeriodLabel(period));
    m_period->setMaxVisibleItems(WeightPeriodCount);
    connect(m_period, &QComboBox::activated, this, [this](int period) { ChoosePeriod(period); });
    row->addWidget(m_period);

    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("weightList"));
    m_model = new CWeightListModel(m_doc, m_list);
    m_list->setModel(m_model);
    connect(m_model, &CWeightListModel::Stale, this, [this] {
        if (m_opened && IsDataReady())
            Reload();
    });
    m_list->setFont(rowFont);
    m_list->horizontalHeader()->setFont(headerFont);
    m_list->horizontalHeader()->setStretchLastSection(false);
    m_list->horizontalHeader()->setSectionsMovable(false);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(QFontMetrics(rowFont).height() + 6);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_list->setSortingEnabled(false);
    m_list->setWordWrap(false);
    m_list->setIconSize(QSize(16, 16));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->installEventFilter(this);
    connect(m_list, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            OnCommand(CmdEditWeight);
    });

    m_listMenu = new QMenu(this);
    m_listMenu->setObjectName(QStringLiteral("weightListMenu"));
    const std::pair<int, const char*> items[] = {{CmdAddWeight, "Add weight..."},
                                                 {CmdEditWeight, "Edit weight..."},
                                                 {CmdDeleteWeight, "Delete weight..."}};
    for (const auto& [id, text] : items)
        m_listMenu->addAction(QString::fromLatin1(text))->setData(id);
    connect(m_listMenu, &QMenu::triggered, this,
            [this](QAction* action) { OnCommand(action->data().toInt()); });
    connect(m_list, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_listMenu->popup(m_list->viewport()->mapToGlobal(pos)); });

    m_splitter = new CSplitterBar(this);
    connect(m_splitter, &CSplitterBar::Moved, this, &CWeightMainView::OnSplitterMoved);

    m_graph = new CWeightGraph(this);
    connect(m_graph, &CWeightGraph::CommandRequested, this, &CWeightMainView::OnGraphCommand);
}

bool CWeightMainView::eventFilter(QObject* watched, QEvent* event) {
    // The list's keys: Insert adds, Enter and F2 edit, Delete deletes.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return QWidget::eventFilter(watched, event);
        switch (key->key()) {
        case Qt::Key_Insert:
            OnCommand(CmdAddWeight);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            OnCommand(CmdEditWeight);
            return true;
        case Qt::Key_Delete:
            OnCommand(CmdDeleteWeight);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Columns, period and layout -----------------------------------------------------------

void CWeightMainView::RebuildColumns() {
    m_model->Rebuild();
    const WeightViewSettings& settings = m_doc->WeightSettings();
    for (int column = 0; column < WeightColumnCount; ++column)
        m_list->setColumnWidth(column, std::max(0, settings.m_columnWidths[size_t(column)]));
}

void CWeightMainView::Reload() {
    // A date typed into the picker and not yet confirmed counts.
    if (m_datePicker->date().isValid() && m_datePicker->date() != m_current.date()) {
        m_current.setDate(m_datePicker->date());
        m_doc->UserProfile().SetCurrentDate(m_current);
    }
    CWaitCursor wait;
    m_list->setUpdatesEnabled(false);
    const CUserProfile& profile = m_doc->UserProfile();
    m_range = WeightPeriodRange(Period(), m_current.date(), profile.GetStartDate(),
                                profile.GetGoalDate());
    const int count = m_doc->Db()->Profiles().LoadWeights(m_range.from, m_range.to);
    m_model->Reload();
    if (count > 0)
        SelectRow(count - 1);
    m_list->setUpdatesEnabled(true);
    m_graph->SetData(m_doc, &m_doc->WeightSettings(), AtMidnight(m_range.from),
                     AtMidnight(m_range.to));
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

void CWeightMainView::SetCurrentDate(const QDateTime& dateTime) {
    m_current = dateTime;
    m_doc->UserProfile().SetCurrentDate(m_current);
    {
        const QSignalBlocker block(m_datePicker);
        m_datePicker->setDate(m_current.date());
    }
    if (m_opened && IsDataReady())
        Reload();
}

void CWeightMainView::OnDatePicked(const QDate& date) {
    if (!date.isValid() || date == m_current.date())
        return;
    m_current.setDate(date);
    m_doc->UserProfile().SetCurrentDate(m_current);
    if (m_opened && IsDataReady())
        Reload();
}

std::vector<int> CWeightMainView::SelectedRows() const {
    const QList<int> rows = SelectedListRows(m_list);
    return {rows.begin(), rows.end()};
}

void CWeightMainView::SelectRow(int row) {
    SelectNearestListRow(m_list, row);
}

void CWeightMainView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void CWeightMainView::LayOut() {
    const int h = height();
    const int w = width();
    const int dateHeight = m_dateRow->sizeHint().height();
    m_dateRow->setGeometry(0, 0, w, dateHeight);
    m_splitter->SetLimits(dateHeight, 0);

    const int wanted = int(std::lround(h * m_doc->WeightSettings().m_splitterPosition / 1000.0));
    const int splitterTop = m_splitter->Clamp(wanted, h);
    m_splitter->setGeometry(0, splitterTop, w, m_splitter->height());

    const int listHeight = splitterTop - dateHeight;
    m_list->setGeometry(0, dateHeight, w, std::max(0, listHeight));
    m_list->setVisible(listHeight > kHiddenHeight);

    const int graphTop = splitterTop + m_splitter->height();
    const int graphHeight = h - graphTop;
    m_graph->setGeometry(0, graphTop, w, std::max(0, graphHeight));
    m_graph->setVisible(graphHeight > kHiddenHeight);
}

void CWeightMainView::OnSplitterMoved(int y) {
    if (height() <= 0 || !m_opened)
        return;
    m_doc->WeightSettings().m_splitterPosition = int(std::lround(1000.0 * y / height()));
    LayOut();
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
        ChooseColor(m_doc->WeightSettings().m_textColor, kTextColorPrompt);
        break;
    case CmdWeightLineColor:
        ChooseColor(m_doc->WeightSettings().m_weightLineColor, kWeightLineColorPrompt);
        break;
    case CmdGoalLineColor:
        ChooseColor(m_doc->WeightSettings().m_goalLineColor, kGoalLineColorPrompt);
        break;
    case CmdWeightBackgroundColor:
        ChooseColor(m_doc->WeightSettings().m_backgroundColor, kBackgroundColorPrompt);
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

void CWeightMainView::Refresh() {
    if (!m_opened) {
        OpenWhenReady();
        return;
    }
    if (!IsDataReady())
        return;
    RebuildColumns();
    Reload();
    LayOut();
    update();
    m_graph->update();
}

// --- Commands -----------------------------------------------------------------------------

void CWeightMainView::AddWeight() {
    CProfileStore& store = m_doc->Db()->Profiles();
    CWeightEntry entry;
    entry.SetDateTime(m_current.date(), QTime::currentTime());
    entry.SetWeight(store.GetWeightOnDate(m_current.date(), m_doc->UserProfile().GetStartWeight()));
    CWeightEditDlg dlg(this, m_doc->UserProfile(), entry);
    if (dlg.exec() == QDialog::Accepted)
        store.WriteWeightEntry(-1, entry); // storage reports its own failure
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
    CProfileStore& store = m_doc->Db()->Profiles();
    const int row = rows.front();
    const int position = m_model->Entries()[size_t(row)].position;
    CWeightEntry entry;
    if (!store.ReadWeightEntry(position, entry))
        return;
    CWeightEditDlg dlg(this, m_doc->UserProfile(), entry);
    if (dlg.exec() == QDialog::Accepted && !store.WriteWeightEntry(position, entry))
        Message(kCannotAdd);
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
    const QString question = several ? FormatMessage(kAskDeleteMany, {QString::number(rows.size())})
                                     : QString::fromLatin1(kAskDeleteOne);
    if (!Prompt().AskYesNo(question, PromptIcon::Question))
        return;
    CProfileStore& store = m_doc->Db()->Profiles();
    // The rows' days and weights are taken before the first deletion changes the list.
    const ::WeightList list = m_model->Entries();
    {
        std::unique_ptr<CWaitCursor> wait(several ? new CWaitCursor : nullptr);
        for (int row : rows) {
            const WeightSummary& weight = list[size_t(row)];
            if (!store.DeleteWeightEntry(weight.Date(), weight.weight)) {
                Message(kCannotDelete);
                break;
            }
        }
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

void CWeightMainView::ChooseColor(qint32& stored, const char* prompt) {
    int red = stored & 0xff;
    int green = (stored >> 8) & 0xff;
    int blue = (stored >> 16) & 0xff;
    CColorDlg dlg(this, red, green, blue, QString::fromLatin1(prompt));
    if (dlg.exec() != QDialog::Accepted)
        return;
    stored =
        qint32(qBound(0, red, 255) | (qBound(0, green, 255) << 8) | (qBound(0, blue, 255) << 16));
    update();
    m_graph->update();
}

void CWeightMainView::ShowBmi() {
    CBmiDlg dlg(this, m_doc, m_current);
    dlg.exec();
    Reload();
}
