#include "gui/widgets/DayMonitorView.h"

#include "core/app/KelvraDietDoc.h"
#include "core/profile/ProfileStore.h"
#include "core/profile/UserProfile.h"
#include "gui/widgets/ColorDlg.h"
#include "gui/widgets/DateRow.h"
#include "gui/widgets/ListSelection.h"
#include "gui/widgets/SplitterBar.h"

#include <QAction>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <cmath>

namespace {

// A list or lower pane lower than this is not shown at all.
constexpr int kSmallestHeight = 5;

} // namespace

CDayMonitorView::CDayMonitorView(CKelvraDietDoc* doc, const char* objectName, QWidget* parent)
    : QWidget(parent), m_doc(doc) {
    setObjectName(QString::fromLatin1(objectName));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Button, Qt::white);
    // The white ground stays under a dark desktop palette too, so its texts must be dark.
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    m_rowFont = font();
    m_rowFont.setPixelSize(14);
    m_headerFont = font();
    m_headerFont.setPixelSize(12);
    m_headerFont.setBold(true);

    m_current = m_doc ? m_doc->UserProfile().GetCurrentDate() : QDateTime();
    if (!m_current.isValid())
        m_current = QDateTime::currentDateTime();
}

// --- Building ----------------------------------------------------------------------------

void CDayMonitorView::BuildDateRow() {
    m_dateRow = new CDateRow(this);
    m_datePicker = m_dateRow->Picker();
    m_dateRow->ShowDate(m_current.date());
    connect(m_dateRow, &CDateRow::DatePicked, this, &CDayMonitorView::OnDatePicked);
    connect(m_dateRow, &CDateRow::DayStepped, this,
            [this](int days) { SetCurrentDate(m_current.addDays(days)); });
    connect(m_dateRow, &CDateRow::TodayPressed, this,
            [this] { SetCurrentDate(QDateTime::currentDateTime()); });
}

void CDayMonitorView::BuildList(const char* name, int editCommand) {
    m_editCommand = editCommand;
    m_list = new QTableView(this);
    m_list->setObjectName(QString::fromLatin1(name));
    m_list->setFont(m_rowFont);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_list->setSortingEnabled(false);
    m_list->setWordWrap(false);
    m_list->setIconSize(QSize(16, 16));
    m_list->setAlternatingRowColors(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setFont(m_rowFont);
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_rowFont).height() + 6);
    connect(m_list, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            RunCommand(m_editCommand);
    });
}

void CDayMonitorView::SetListModel(QAbstractItemModel* model, QHeaderView* header) {
    if (header)
        m_list->setHorizontalHeader(header);
    m_list->setModel(model);
    m_list->horizontalHeader()->setFont(m_headerFont);
    m_list->horizontalHeader()->setStretchLastSection(false);
    m_list->horizontalHeader()->setSectionsMovable(false);
    m_list->horizontalHeader()->setHighlightSections(false);
}

void CDayMonitorView::SetListKeys(int addCommand, int deleteCommand) {
    m_addCommand = addCommand;
    m_deleteCommand = deleteCommand;
    m_list->installEventFilter(this);
}

QMenu* CDayMonitorView::BuildListMenu(const char* name, std::initializer_list<CommandText> items) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    for (const CommandText& item : items)
        menu->addAction(tr(item.text))->setData(item.command);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        for (QAction* action : menu->actions())
            UpdateCommand(action);
    });
    connect(menu, &QMenu::triggered, this,
            [this](QAction* action) { RunCommand(action->data().toInt()); });
    connect(m_list, &QTableView::customContextMenuRequested, this,
            [this, menu](const QPoint& pos) { menu->popup(m_list->viewport()->mapToGlobal(pos)); });
    return menu;
}

void CDayMonitorView::BuildSplitter(QWidget* lower, QWidget* underList) {
    m_lower = lower;
    m_underList = underList;
    m_splitter = new CSplitterBar(this);
    connect(m_splitter, &CSplitterBar::Moved, this, &CDayMonitorView::OnSplitterMoved);
}

// --- Opening, the date and refreshing ------------------------------------------------------

bool CDayMonitorView::IsDataReady() const {
    return m_doc && m_doc->Db() && m_doc->Db()->Profiles().IsProfileOpen();
}

void CDayMonitorView::OpenWhenReady() {
    if (m_opened || !IsDataReady())
        return;
    m_opened = true;
    m_current = m_doc->UserProfile().GetCurrentDate();
    if (!m_current.isValid())
        m_current = QDateTime::currentDateTime();
    m_doc->UserProfile().SetCurrentDate(m_current);
    m_dateRow->ShowDate(m_current.date());
    int& position = SplitterPosition();
    if (position < 0 || position > 1000)
        position = DefaultSplitterPosition();
    OnOpened();
    LayOut();
}

void CDayMonitorView::Refresh() {
    if (!m_opened) {
        OpenWhenReady();
        return;
    }
    Rebuild();
    LayOut();
    update();
}

void CDayMonitorView::TakeTypedDate() {
    if (m_datePicker->date().isValid() && m_datePicker->date() != m_current.date()) {
        m_current.setDate(m_datePicker->date());
        m_doc->UserProfile().SetCurrentDate(m_current);
    }
}

void CDayMonitorView::SetCurrentDate(const QDateTime& dateTime) {
    m_current = dateTime;
    if (m_doc)
        m_doc->UserProfile().SetCurrentDate(m_current);
    m_dateRow->ShowDate(m_current.date());
    if (m_opened && IsDataReady())
        ReloadDay();
}

void CDayMonitorView::OnDatePicked(const QDate& date) {
    if (!date.isValid() || date == m_current.date())
        return;
    m_current.setDate(date);
    if (m_doc)
        m_doc->UserProfile().SetCurrentDate(m_current);
    if (m_opened && IsDataReady())
        ReloadDay();
}

std::vector<int> CDayMonitorView::SelectedRows() const {
    const QList<int> rows = SelectedListRows(m_list);
    return {rows.begin(), rows.end()};
}

void CDayMonitorView::SelectRow(int row) {
    SelectNearestListRow(m_list, row);
}

// --- Layout --------------------------------------------------------------------------------

void CDayMonitorView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void CDayMonitorView::showEvent(QShowEvent* event) {
    OpenWhenReady();
    QWidget::showEvent(event);
    LayOut();
}

void CDayMonitorView::LayOut() {
    const int w = width();
    const int h = height();
    const int dateHeight = m_dateRow->sizeHint().height();
    m_dateRow->setGeometry(0, 0, w, dateHeight);
    const int underHeight = m_underList ? m_underList->sizeHint().height() : 0;
    m_splitter->SetLimits(dateHeight + underHeight, 0);

    const int position = m_doc ? SplitterPosition() : DefaultSplitterPosition();
    const int top = m_splitter->Clamp(int(std::lround(h * position / 1000.0)), h);
    m_splitter->setGeometry(0, top, w, m_splitter->height());
    if (m_underList)
        m_underList->setGeometry(0, top - underHeight, w, underHeight);

    const int listHeight = top - underHeight - dateHeight;
    m_list->setGeometry(0, dateHeight, w, std::max(0, listHeight));
    m_list->setVisible(listHeight >= kSmallestHeight);

    const int lowerTop = top + m_splitter->height();
    const int lowerHeight = h - lowerTop;
    m_lower->setGeometry(0, lowerTop, w, std::max(0, lowerHeight));
    m_lower->setVisible(lowerHeight >= kSmallestHeight);
    AfterLayOut();
    if (m_list->isVisible() && m_list->currentIndex().isValid())
        m_list->scrollTo(m_list->currentIndex());
}

void CDayMonitorView::OnSplitterMoved(int y) {
    if (height() <= 0 || !m_opened)
        return;
    SplitterPosition() = int(std::lround(1000.0 * y / height()));
    LayOut();
}

// --- Commands ------------------------------------------------------------------------------

void CDayMonitorView::RunCommand(int command) {
    if (IFrameHost* frame = FrameHostOf(this))
        frame->OnCommand(command);
    else
        OnCommand(command);
}

bool CDayMonitorView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QWidget::eventFilter(watched, event);
    int command = 0;
    switch (key->key()) {
    case Qt::Key_Insert:
        command = m_addCommand;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        command = m_editCommand;
        break;
    case Qt::Key_Delete:
        command = m_deleteCommand;
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    RunCommand(command);
    return true;
}

bool CDayMonitorView::ChooseColor(qint32& stored, const char* prompt) {
    int red = stored & 0xff;
    int green = (stored >> 8) & 0xff;
    int blue = (stored >> 16) & 0xff;
    CColorDlg dlg(this, red, green, blue, tr(prompt));
    if (dlg.exec() != QDialog::Accepted)
        return false;
    stored =
        qint32(qBound(0, red, 255) | (qBound(0, green, 255) << 8) | (qBound(0, blue, 255) << 16));
    return true;
}
