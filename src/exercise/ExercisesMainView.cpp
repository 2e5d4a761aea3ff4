#include "exercise/ExercisesMainView.h"

#include "exercise/ExerciseDlg.h"
#include "exercise/ExerciseListModels.h"
#include "exercise/ExercisesGraph.h"
#include "profile/ProfileStore.h"
#include "shell/ColorDlg.h"
#include "shell/CommandIds.h"
#include "shell/DatePickerFormat.h"
#include "shell/FrameView.h"
#include "shell/KelvraDietDoc.h"
#include "shell/Prompt.h"
#include "shell/SplitterBar.h"
#include "ui/ListSelection.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {
const char* const kSelectToEdit = "Please select exercise to edit.";
const char* const kOnlyOneToEdit = "Please select only one exercise to edit.";
const char* const kSelectToDelete = "Please select exercise to delete.";
const char* const kAskDeleteOne = "Are you sure you want to delete exercise '%s'?";
const char* const kAskDeleteMany = "Are you sure you want to delete %d exercises?";
const char* const kCannotDelete = "Cannot delete exercise.";

// A list or graph this low or lower is hidden.
constexpr int kHiddenHeight = 4;

void Say(const char* text) {
    Prompt().Message(QString::fromLatin1(text));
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
    : QWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("CExercisesMainView"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Button, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    m_current = m_doc ? m_doc->UserProfile().GetCurrentDate() : QDateTime();
    if (!m_current.isValid())
        m_current = QDateTime::currentDateTime();
    BuildControls();
    OpenWhenReady();
}

CExercisesMainView::~CExercisesMainView() {
    if (m_opened)
        StoreColumnWidths();
}

bool CExercisesMainView::IsDataReady() const {
    return m_doc && m_doc->Db() && m_doc->Db()->Profiles().IsProfileOpen();
}

void CExercisesMainView::OpenWhenReady() {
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
    int& position = m_doc->ExercisesSettings().m_splitterPosition;
    if (position < 0 || position > 1000)
        position = ExercisesViewSettings::DefaultSplitterPosition;
    BuildColumns();
    Reload();
    LayOut();
}

void CExercisesMainView::showEvent(QShowEvent* event) {
    OpenWhenReady();
    QWidget::showEvent(event);
    LayOut();
}

void CExercisesMainView::BuildControls() {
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
    m_datePicker->setMinimumWidth(130);
    m_datePicker->setDate(m_current.date());
    connect(m_datePicker, &QDateEdit::dateChanged, this, &CExercisesMainView::OnDatePicked);
    row->addWidget(m_datePicker);
    auto makeButton = [this, row](const char* name, const char* tip) {
        auto* button = new QToolButton(m_dateRow);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(tip));
        button->setAutoRaise(true);
        row->addWidget(button);
        return button;
    };
    m_previousButton = makeButton("previousDayButton", "Previous day");
    m_previousButton->setArrowType(Qt::LeftArrow);
    m_todayButton = makeButton("todayButton", "Today");
    m_todayButton->setText(QStringLiteral("Today"));
    m_nextButton = makeButton("nextDayButton", "Next day");
    m_nextButton->setArrowType(Qt::RightArrow);
    row->addStretch(1);
    connect(m_previousButton, &QToolButton::clicked, this,
            [this] { SetCurrentDate(m_current.addDays(-1)); });
    connect(m_nextButton, &QToolButton::clicked, this,
            [this] { SetCurrentDate(m_current.addDays(1)); });
    connect(m_todayButton, &QToolButton::clicked, this,
            [this] { SetCurrentDate(QDateTime::currentDateTime()); });

    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("exercisesList"));
    m_model = new CExercisesListModel(m_doc ? m_doc->Db() : nullptr, m_list);
    m_list->setHorizontalHeader(new CExerciseListHeader(m_list));
    m_list->setModel(m_model);
    connect(m_model, &CExercisesListModel::Stale, this, [this] {
        if (m_opened)
            Reload();
    });
    m_list->setFont(rowFont);
    m_list->horizontalHeader()->setFont(headerFont);
    m_list->horizontalHeader()->setStretchLastSection(false);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(QFontMetrics(rowFont).height() + 6);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_list->setWordWrap(false);
    m_list->setIconSize(QSize(16, 16));
    m_list->setAlternatingRowColors(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->installEventFilter(this);
    connect(m_list, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            RunCommand(CmdEditExercise);
    });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (IFrameHost* frame = FrameHostOf(this))
            frame->UpdateCommands();
    });

    m_listMenu = new QMenu(this);
    m_listMenu->setObjectName(QStringLiteral("exercisesListMenu"));
    const std::pair<int, const char*> listItems[] = {{CmdAddExercise, "Add exercise..."},
                                                     {CmdEditExercise, "Edit exercise..."},
                                                     {CmdDeleteExercise, "Delete exercise..."}};
    for (const auto& [id, text] : listItems)
        m_listMenu->addAction(QString::fromLatin1(text))->setData(id);
    connect(m_listMenu, &QMenu::aboutToShow, this, [this] {
        for (QAction* action : m_listMenu->actions())
            UpdateCommand(action);
    });
    connect(m_listMenu, &QMenu::triggered, this,
            [this](QAction* action) { RunCommand(action->data().toInt()); });
    connect(m_list, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_listMenu->popup(m_list->viewport()->mapToGlobal(pos)); });

    m_splitter = new CSplitterBar(this);
    connect(m_splitter, &CSplitterBar::Moved, this, &CExercisesMainView::OnSplitterMoved);

    m_graph = new CExercisesGraph(this);
    m_graphMenu = new QMenu(this);
    m_graphMenu->setObjectName(QStringLiteral("exercisesGraphMenu"));
    const std::pair<int, const char*> graphItems[] = {
        {CmdTargetsExercises, "Targets..."},
        {CmdExercisesTextColor, "Text color..."},
        {CmdExercisesLineColor, "Line color..."},
        {CmdExercisesBarColor, "Bar color..."},
        {CmdExercisesBackgroundColor, "Background color..."}};
    for (const auto& [id, text] : graphItems)
        m_graphMenu->addAction(QString::fromLatin1(text))->setData(id);
    connect(m_graphMenu, &QMenu::triggered, this,
            [this](QAction* action) { RunCommand(action->data().toInt()); });
    connect(m_graph, &CExercisesGraph::ContextMenuAt, this,
            [this](const QPoint& global) { m_graphMenu->popup(global); });
}

void CExercisesMainView::BuildColumns() {
    m_model->SetEnergyUnit(m_doc->UserProfile().GetEnergyUnit());
    const ExercisesViewSettings& settings = m_doc->ExercisesSettings();
    for (int column = 0; column < CExercisesListModel::ColumnCount; ++column)
        m_list->setColumnWidth(column, std::max(0, settings.m_columnWidths[size_t(column)]));
}

void CExercisesMainView::StoreColumnWidths() {
    if (!m_opened)
        return;
    ExercisesViewSettings& settings = m_doc->ExercisesSettings();
    for (int column = 0; column < CExercisesListModel::ColumnCount; ++column)
        settings.m_columnWidths[size_t(column)] = m_list->columnWidth(column);
}

void CExercisesMainView::Refresh() {
    if (!m_opened) {
        OpenWhenReady();
        return;
    }
    if (!IsDataReady())
        return;
    BuildColumns();
    Reload();
    LayOut();
    update();
}

void CExercisesMainView::Reload() {
    if (!IsDataReady())
        return;
    // A date typed into the picker and not confirmed yet counts.
    if (m_datePicker->date().isValid() && m_datePicker->date() != m_current.date()) {
        m_current.setDate(m_datePicker->date());
        m_doc->UserProfile().SetCurrentDate(m_current);
    }
    CWaitCursor wait;
    m_doc->Db()->Profiles().LoadExercises(m_current.date());
    m_model->Reload();
    SelectRow(0);
    m_graph->SetData(m_doc, &m_doc->ExercisesSettings(), m_current.date());
    if (IFrameHost* frame = FrameHostOf(this))
        frame->UpdateCommands();
}

void CExercisesMainView::SetCurrentDate(const QDateTime& dateTime) {
    m_current = dateTime;
    if (m_doc)
        m_doc->UserProfile().SetCurrentDate(m_current);
    {
        const QSignalBlocker block(m_datePicker);
        m_datePicker->setDate(m_current.date());
    }
    if (m_opened)
        Reload();
}

void CExercisesMainView::OnDatePicked(const QDate& date) {
    if (!date.isValid() || date == m_current.date())
        return;
    m_current.setDate(date);
    if (m_doc)
        m_doc->UserProfile().SetCurrentDate(m_current);
    if (m_opened)
        Reload();
}

std::vector<int> CExercisesMainView::SelectedRows() const {
    const QList<int> rows = SelectedListRows(m_list);
    return {rows.begin(), rows.end()};
}

void CExercisesMainView::SelectRow(int row) {
    SelectNearestListRow(m_list, row);
}

// --- Layout -------------------------------------------------------------------------------

void CExercisesMainView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void CExercisesMainView::LayOut() {
    const int w = width();
    const int h = height();
    const int dateHeight = m_dateRow->sizeHint().height();
    m_dateRow->setGeometry(0, 0, w, dateHeight);
    m_splitter->SetLimits(dateHeight, 0);
    const int position = m_doc ? m_doc->ExercisesSettings().m_splitterPosition
                               : ExercisesViewSettings::DefaultSplitterPosition;
    const int top = m_splitter->Clamp(int(std::lround(h * position / 1000.0)), h);
    m_splitter->setGeometry(0, top, w, m_splitter->height());
    const int listHeight = top - dateHeight;
    m_list->setGeometry(0, dateHeight, w, std::max(0, listHeight));
    m_list->setVisible(listHeight > kHiddenHeight);
    const int graphTop = top + m_splitter->height();
    const int graphHeight = h - graphTop;
    m_graph->setGeometry(0, graphTop, w, std::max(0, graphHeight));
    m_graph->setVisible(graphHeight > kHiddenHeight);
    if (m_list->isVisible() && m_list->currentIndex().isValid())
        m_list->scrollTo(m_list->currentIndex());
}

void CExercisesMainView::OnSplitterMoved(int y) {
    if (!m_doc || height() <= 0)
        return;
    m_doc->ExercisesSettings().m_splitterPosition = int(std::lround(1000.0 * y / height()));
    LayOut();
}

// --- Commands -----------------------------------------------------------------------------

void CExercisesMainView::RunCommand(int command) {
    if (IFrameHost* frame = FrameHostOf(this))
        frame->OnCommand(command);
    else
        OnCommand(command);
}

bool CExercisesMainView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        switch (key->key()) {
        case Qt::Key_Delete:
            RunCommand(CmdDeleteExercise);
            return true;
        case Qt::Key_Insert:
            RunCommand(CmdAddExercise);
            return true;
        case Qt::Key_F2:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            RunCommand(CmdEditExercise);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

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
        ChooseColor(command);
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
    m_doc->Db()->Profiles().WriteExerciseEntry(-1, entry);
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
    CProfileStore& store = m_doc->Db()->Profiles();
    const int position = store.GetExerciseList()[size_t(rows[0])].position;
    CExerciseEntry entry;
    if (!store.ReadExerciseEntry(position, entry))
        return;
    CExerciseDlg dlg(this, m_doc, m_doc->ExercisesSettings(), entry);
    if (dlg.exec() != QDialog::Accepted)
        return;
    store.WriteExerciseEntry(position, entry);
    Reload();
    SelectRow(rows[0]);
}

int CExercisesMainView::DeleteRows(const std::vector<int>& rows) {
    CDietDb& db = *m_doc->Db();
    CProfileStore& store = db.Profiles();
    // Positions are taken before the first deletion; each deletion moves the later ones up.
    const ExerciseList list = store.GetExerciseList();
    std::vector<int> positions;
    for (int row : rows)
        positions.push_back(list[size_t(row)].position);
    int deleted = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        const ExerciseSummary& summary = list[size_t(rows[k])];
        const int pos = positions[k];
        // The entry the row shows, not the first of the day that looks like it.
        CExerciseEntry entry;
        const bool same = store.ReadExerciseEntry(pos, entry) &&
                          entry.GetFileTime() == summary.dateTime &&
                          entry.GetName() == summary.name && entry.GetType() == summary.type &&
                          entry.GetDuration() == summary.duration;
        if (!same || !db.DeleteRecord(DbId::Exercises, pos)) {
            Say(kCannotDelete);
            break;
        }
        ++deleted;
        for (size_t j = k + 1; j < positions.size(); ++j)
            if (positions[j] > pos)
                --positions[j];
    }
    return deleted;
}

void CExercisesMainView::DeleteExercise() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Say(kSelectToDelete);
        return;
    }
    const ExerciseList& list = m_doc->Db()->Profiles().GetExerciseList();
    if (rows.size() == 1) {
        if (!Prompt().AskYesNo(FormatMessage(kAskDeleteOne, {list[size_t(rows[0])].name})))
            return;
        DeleteRows(rows);
    } else {
        if (!Prompt().AskYesNo(FormatMessage(kAskDeleteMany, {QString::number(rows.size())})))
            return;
        CWaitCursor wait;
        DeleteRows(rows);
    }
    Reload();
    SelectRow(rows.front());
    m_list->setFocus();
}

void CExercisesMainView::ChooseColor(int command) {
    ExercisesViewSettings& settings = m_doc->ExercisesSettings();
    qint32* color = nullptr;
    const char* prompt = nullptr;
    switch (command) {
    case CmdExercisesTextColor:
        color = &settings.m_textColor;
        prompt = "Select text color:";
        break;
    case CmdExercisesLineColor:
        color = &settings.m_lineColor;
        prompt = "Select line color:";
        break;
    case CmdExercisesBarColor:
        color = &settings.m_barColor;
        prompt = "Select bar graph color:";
        break;
    case CmdExercisesBackgroundColor:
        color = &settings.m_backgroundColor;
        prompt = "Select background color:";
        break;
    default:
        return;
    }
    int red = *color & 0xff;
    int green = (*color >> 8) & 0xff;
    int blue = (*color >> 16) & 0xff;
    CColorDlg dlg(this, red, green, blue, QString::fromLatin1(prompt));
    if (dlg.exec() != QDialog::Accepted)
        return;
    *color = ToStoredColor(red, green, blue);
    m_graph->update();
}
