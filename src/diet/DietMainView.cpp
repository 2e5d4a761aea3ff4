#include "diet/DietMainView.h"

#include "diet/AddFoodDlg.h"
#include "diet/DietEntryListModel.h"
#include "diet/DietItem.h"
#include "diet/DietMoveDlg.h"
#include "diet/DietNutrientList.h"
#include "diet/DietOperations.h"
#include "foods/FoodRecord.h"
#include "foods/NutrientNamesStore.h"
#include "profile/ProfileStore.h"
#include "profile/UserPrefsDlg.h"
#include "shell/ColorDlg.h"
#include "shell/CommandIds.h"
#include "shell/DatePickerFormat.h"
#include "shell/KelvraDietDoc.h"
#include "shell/Prompt.h"
#include "shell/SplitterBar.h"
#include "ui/ListSelection.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionHeaderV2>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <cmath>

namespace {

const char* const kSelectMeal =
    "Please select a meal. It is not possible to add a food to all meals.";
const char* const kSelectToEdit = "Please select entry to edit.";
const char* const kOnlyOneToEdit = "Please select only one entry to edit.";
const char* const kSelectToDelete = "Please select entry to delete.";
const char* const kAskDeleteOne = "Are you sure you want to delete entry '%s'?";
const char* const kAskDeleteMany = "Are you sure you want to delete %d entries?";
const char* const kSelectToDuplicate = "Please select entry to duplicate.";
const char* const kOnlyOneToDuplicate = "Please select only one entry to duplicate.";
const char* const kAskDuplicate = "Are you sure you want to duplicate entry '%s'?";
const char* const kSelectToMove = "Please select entry to move.";
const char* const kAskMoveOne = "Are you sure you want to move entry '%s'?";
const char* const kAskMoveMany = "Are you sure you want to move %d entries?";
const char* const kBackgroundPrompt = "Select background color:";

// A list lower than this is not shown at all.
constexpr int kSmallestListHeight = 5;

void Message(const char* text) {
    Prompt().Message(QString::fromLatin1(text), PromptIcon::None);
}

bool Ask(const char* format, const QString& arg) {
    return Prompt().AskYesNo(FormatMessage(format, {arg}), PromptIcon::Question);
}

// The date row's three buttons: an arrow to each side and a calendar leaf for today.
enum class DateButton { Previous, Today, Next };

QIcon DateButtonIcon(DateButton which) {
    QIcon icon;
    for (int size : {24, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 24.0, size / 24.0);
        const QColor ink(40, 90, 160);
        if (which == DateButton::Today) {
            p.setPen(QPen(ink.darker(120), 1.2));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(4, 5, 16, 15), 2, 2);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(210, 60, 50));
            p.drawRect(QRectF(4.6, 5.6, 14.8, 4));
            p.setBrush(ink);
            p.drawEllipse(QRectF(9.5, 12, 5, 5));
            p.setPen(QPen(ink.darker(120), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8, 3.5), QPointF(8, 7));
            p.drawLine(QPointF(16, 3.5), QPointF(16, 7));
        } else {
            QPainterPath arrow;
            arrow.moveTo(15, 5);
            arrow.lineTo(8, 12);
            arrow.lineTo(15, 19);
            if (which == DateButton::Next) {
                QTransform mirror;
                mirror.translate(24, 0);
                mirror.scale(-1, 1);
                arrow = mirror.map(arrow);
            }
            p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arrow);
        }
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Column titles too long for their column end in "..." instead of losing their start (the
// nutrient titles are right-aligned).
class CElidingHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        if (!rect.isValid())
            return;
        QStyleOptionHeaderV2 option;
        initStyleOptionForIndex(&option, logicalIndex);
        option.rect = rect;
        const QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
        option.text =
            QFontMetrics(font()).elidedText(option.text, Qt::ElideRight, label.width() - 2);
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
    }
};

} // namespace

CDietMainView::CDietMainView(CKelvraDietDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("CDietMainView"));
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

bool CDietMainView::IsDataReady() const {
    return m_doc->Db() && m_doc->Db()->Profiles().IsProfileOpen();
}

void CDietMainView::OpenWhenReady() {
    // The frame makes its first view before the document has opened its volume and
    // profile; such a view opens once they are there (when it is shown or refreshed).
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

    DietViewSettings& settings = m_doc->DietSettings();
    if (settings.m_splitterPosition < 0 || settings.m_splitterPosition > 1000)
        settings.m_splitterPosition = DietViewSettings::DefaultSplitterPosition;
    {
        const int stored = settings.m_selectedMealTab;
        const QSignalBlocker block(m_mealTabs);
        m_mealTabs->setCurrentIndex(stored >= 0 && stored <= AllMealsTab ? stored : 0);
    }
    RebuildColumns();
    ReloadDay();
    m_nutrientList->Rebuild();
    LayOut();
}

void CDietMainView::showEvent(QShowEvent* event) {
    OpenWhenReady();
    QWidget::showEvent(event);
}

CDietMainView::~CDietMainView() {
    if (m_opened)
        StoreColumnWidths();
}

void CDietMainView::BuildControls() {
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
    connect(m_datePicker, &QDateEdit::dateChanged, this, &CDietMainView::OnDatePicked);
    row->addWidget(m_datePicker);

    auto makeButton = [this, row](const char* name, const char* tip, DateButton which) {
        auto* button = new QToolButton(m_dateRow);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(tip));
        button->setIcon(DateButtonIcon(which));
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        row->addWidget(button);
        return button;
    };
    m_previousButton = makeButton("previousDayButton", "Previous day", DateButton::Previous);
    m_todayButton = makeButton("todayButton", "Today", DateButton::Today);
    m_nextButton = makeButton("nextDayButton", "Next day", DateButton::Next);
    row->addStretch(1);
    connect(m_previousButton, &QToolButton::clicked, this,
            [this] { SetCurrentDate(m_current.addDays(-1)); });
    connect(m_nextButton, &QToolButton::clicked, this,
            [this] { SetCurrentDate(m_current.addDays(1)); });
    connect(m_todayButton, &QToolButton::clicked, this,
            [this] { SetCurrentDate(QDateTime::currentDateTime()); });

    m_entryList = new QTableView(this);
    m_entryList->setObjectName(QStringLiteral("entryList"));
    m_entryModel = new CDietEntryListModel(m_doc, m_displayed, m_entryList);
    m_entryList->setHorizontalHeader(new CElidingHeader(Qt::Horizontal, m_entryList));
    m_entryList->setModel(m_entryModel);
    connect(m_entryModel, &CDietEntryListModel::Stale, this, [this] {
        if (m_opened && IsDataReady())
            KeepDayInStep();
    });
    m_entryList->setFont(rowFont);
    m_entryList->horizontalHeader()->setFont(headerFont);
    m_entryList->horizontalHeader()->setStretchLastSection(false);
    m_entryList->horizontalHeader()->setSectionsMovable(false);
    m_entryList->horizontalHeader()->setHighlightSections(false);
    m_entryList->verticalHeader()->hide();
    m_entryList->verticalHeader()->setFont(rowFont);
    m_entryList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_entryList->verticalHeader()->setDefaultSectionSize(QFontMetrics(rowFont).height() + 6);
    m_entryList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_entryList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_entryList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_entryList->setShowGrid(true);
    m_entryList->setSortingEnabled(false);
    m_entryList->setWordWrap(false);
    m_entryList->setIconSize(QSize(16, 16));
    m_entryList->setAlternatingRowColors(true);
    m_entryList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_entryList, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            OnCommand(CmdEditEntry);
    });

    m_entryMenu = new QMenu(this);
    m_entryMenu->setObjectName(QStringLiteral("entryListMenu"));
    const std::pair<int, const char*> items[] = {{CmdAddEntry, "Add entry..."},
                                                 {CmdEditEntry, "Edit entry..."},
                                                 {CmdDeleteEntry, "Delete entry..."},
                                                 {CmdMoveEntry, "Move entry..."},
                                                 {CmdDuplicateEntry, "Duplicate entry..."}};
    for (const auto& [id, text] : items)
        m_entryMenu->addAction(QString::fromLatin1(text))->setData(id);
    connect(m_entryMenu, &QMenu::triggered, this,
            [this](QAction* action) { OnCommand(action->data().toInt()); });
    connect(m_entryList, &QTableView::customContextMenuRequested, this, [this](const QPoint& pos) {
        m_entryMenu->popup(m_entryList->viewport()->mapToGlobal(pos));
    });

    m_mealTabs = new QTabBar(this);
    m_mealTabs->setObjectName(QStringLiteral("mealTabs"));
    m_mealTabs->setShape(QTabBar::RoundedSouth);
    m_mealTabs->setFont(headerFont);
    m_mealTabs->setExpanding(true);
    m_mealTabs->setDrawBase(false);
    for (int tab = 0; tab <= AllMealsTab; ++tab) {
        const int index = m_mealTabs->addTab(MealTabText(tab));
        m_mealTabs->setTabToolTip(index,
                                  tab < MealCount ? MealLabel(tab) : QStringLiteral("All meals"));
    }
    connect(m_mealTabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (!m_opened)
            return;
        m_doc->DietSettings().m_selectedMealTab = tab;
        ReloadDay();
    });

    m_splitter = new CSplitterBar(this);
    connect(m_splitter, &CSplitterBar::Moved, this, &CDietMainView::OnSplitterMoved);

    m_nutrientList = new CDietNutrientList(m_doc, m_displayed, this);
    m_nutrientList->setFont(rowFont);
    connect(m_nutrientList, &CDietNutrientList::CommandRequested, this,
            [this](int command) { OnCommand(command); });
}

// --- Columns, day and layout --------------------------------------------------------------

void CDietMainView::RebuildColumns() {
    const DietViewSettings& settings = m_doc->DietSettings();
    m_displayed.clear();
    for (int i = 0; i < NutrientCount; ++i)
        if (settings.m_nutrientDisplayed[size_t(i)])
            m_displayed.push_back(i);
    m_entryModel->Rebuild();
    for (int column = 0; column < m_entryModel->columnCount(); ++column) {
        int width = column < DietViewSettings::ColumnSlots ? settings.m_columnWidths[size_t(column)]
                                                           : DietViewSettings::DefaultColumnWidth;
        // A width the user never set gives way to one that shows the title and a typical
        // value whole.
        if (width == DietViewSettings::DefaultColumnWidth)
            width = std::max(width, TypicalColumnWidth(column));
        m_entryList->setColumnWidth(column, std::max(0, width));
    }
}

int CDietMainView::TypicalColumnWidth(int column) const {
    // Samples of what a column usually holds: a name of a few words, a serving with its
    // quantity, a four-digit value in the profile's decimal places.
    const CNumberFormatter format = m_doc->UserProfile().NumberFormatter();
    QString sample;
    if (column == CDietEntryListModel::NameColumn)
        sample = QStringLiteral("Oatmeal, cooked with milk");
    else if (column == CDietEntryListModel::ServingColumn)
        sample = format.Format(60.0, false) + QStringLiteral("xtablespoon");
    else
        sample = format.Format(1234.0, false);
    const int padding = 2 * m_entryList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    int cell = m_entryList->fontMetrics().horizontalAdvance(sample) + padding;
    if (column == CDietEntryListModel::NameColumn)
        cell += m_entryList->iconSize().width() > 0 ? m_entryList->iconSize().width() + 4 : 20;
    const QString title =
        m_entryModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int headerMargins =
        2 * m_entryList->style()->pixelMetric(QStyle::PM_HeaderMargin) + padding + 8;
    const int header =
        m_entryList->horizontalHeader()->fontMetrics().horizontalAdvance(title) + headerMargins;
    return std::max(cell, header);
}

void CDietMainView::ReloadDay() {
    // A date typed into the picker and not yet confirmed counts.
    if (m_datePicker->date() != m_current.date() && m_datePicker->date().isValid()) {
        m_current.setDate(m_datePicker->date());
        m_doc->UserProfile().SetCurrentDate(m_current);
    }
    m_entryList->setUpdatesEnabled(false);
    const int tab = SelectedMealTab();
    const int count =
        m_doc->Db()->Profiles().LoadDietDay(m_current.date(), tab == AllMealsTab ? AllMeals : tab);
    m_entryModel->SetShowMeal(tab == AllMealsTab);
    m_entryList->verticalHeader()->setVisible(tab == AllMealsTab);
    m_entryModel->Reload();
    if (count > 0)
        SelectRow(0);
    m_entryList->setUpdatesEnabled(true);
    m_nutrientList->Refresh();
}

void CDietMainView::KeepDayInStep() {
    // The rows no longer name entries once the diet database changed under them (another
    // dialog wrote to it, or the profile's databases were closed and opened again, as making
    // a new profile in the profile list does). The same day and meal load the same entries,
    // so the rows the user selected are selected again.
    if (!m_entryModel->IsStale())
        return;
    const std::vector<int> rows = SelectedRows();
    ReloadDay();
    m_entryList->clearSelection();
    for (int row : rows) {
        if (row < m_entryModel->rowCount())
            m_entryList->selectionModel()->select(m_entryModel->index(row, 0),
                                                  QItemSelectionModel::Select |
                                                      QItemSelectionModel::Rows);
    }
}

int CDietMainView::SelectedMealTab() const {
    return m_mealTabs->currentIndex();
}

void CDietMainView::SelectMealTab(int tab) {
    m_mealTabs->setCurrentIndex(tab);
}

void CDietMainView::SetCurrentDate(const QDateTime& dateTime) {
    m_current = dateTime;
    m_doc->UserProfile().SetCurrentDate(m_current);
    {
        const QSignalBlocker block(m_datePicker);
        m_datePicker->setDate(m_current.date());
    }
    if (m_opened)
        ReloadDay();
}

void CDietMainView::OnDatePicked(const QDate& date) {
    if (!date.isValid() || date == m_current.date())
        return;
    m_current.setDate(date);
    m_doc->UserProfile().SetCurrentDate(m_current);
    if (m_opened)
        ReloadDay();
}

std::vector<int> CDietMainView::SelectedRows() const {
    const QList<int> rows = SelectedListRows(m_entryList);
    return {rows.begin(), rows.end()};
}

void CDietMainView::SelectRow(int row) {
    SelectNearestListRow(m_entryList, row);
}

void CDietMainView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void CDietMainView::LayOut() {
    const int h = height();
    const int w = width();
    const int dateHeight = m_dateRow->sizeHint().height();
    m_dateRow->setGeometry(0, 0, w, dateHeight);
    const int tabsHeight = m_mealTabs->sizeHint().height();
    m_splitter->SetLimits(dateHeight + tabsHeight, 0);

    const int wanted = int(std::lround(h * m_doc->DietSettings().m_splitterPosition / 1000.0));
    const int splitterTop = m_splitter->Clamp(wanted, h);
    m_splitter->setGeometry(0, splitterTop, w, m_splitter->height());
    m_mealTabs->setGeometry(0, splitterTop - tabsHeight, w, tabsHeight);

    const int listHeight = splitterTop - tabsHeight - dateHeight;
    m_entryList->setGeometry(0, dateHeight, w, std::max(0, listHeight));
    m_entryList->setVisible(listHeight >= kSmallestListHeight);

    const int nutrientsTop = splitterTop + m_splitter->height();
    const int nutrientsHeight = h - nutrientsTop;
    m_nutrientList->setGeometry(0, nutrientsTop, w, std::max(0, nutrientsHeight));
    m_nutrientList->setVisible(nutrientsHeight >= kSmallestListHeight);
    m_nutrientList->UpdateColumnWidths();
}

void CDietMainView::OnSplitterMoved(int y) {
    if (height() <= 0 || !m_opened)
        return;
    m_doc->DietSettings().m_splitterPosition = int(std::lround(1000.0 * y / height()));
    LayOut();
}

// --- Frame interface ----------------------------------------------------------------------

bool CDietMainView::OnCommand(int command) {
    const bool ours = command == CmdAddEntry || command == CmdEditEntry ||
                      command == CmdDeleteEntry || command == CmdMoveEntry ||
                      command == CmdDuplicateEntry || command == CmdDietNutrients ||
                      command == CmdDietBackgroundColor;
    if (ours && !m_opened) {
        OpenWhenReady();
        if (!m_opened)
            return true; // nothing to act on without a profile
    }
    if (ours) {
        if (!IsDataReady())
            return true; // the profile has been closed since
        KeepDayInStep();
    }
    switch (command) {
    case CmdAddEntry:
        AddEntry();
        return true;
    case CmdEditEntry:
        EditEntry();
        return true;
    case CmdDeleteEntry:
        DeleteEntry();
        return true;
    case CmdMoveEntry:
        MoveEntry();
        return true;
    case CmdDuplicateEntry:
        DuplicateEntry();
        return true;
    case CmdPreviousDay:
    case CmdNextDay:
        if (m_opened)
            SetCurrentDate(m_current.addDays(command == CmdNextDay ? 1 : -1));
        return true;
    case CmdDietNutrients:
        ChooseNutrients();
        return true;
    case CmdDietBackgroundColor:
        ChooseBackgroundColor();
        return true;
    default:
        return false;
    }
}

void CDietMainView::StoreColumnWidths() {
    if (!m_opened)
        return;
    DietViewSettings& settings = m_doc->DietSettings();
    const int columns = std::min(m_entryModel->columnCount(), DietViewSettings::ColumnSlots);
    for (int column = 0; column < columns; ++column)
        settings.m_columnWidths[size_t(column)] = m_entryList->columnWidth(column);
}

void CDietMainView::Refresh() {
    if (!m_opened) {
        OpenWhenReady();
        return;
    }
    RebuildColumns();
    ReloadDay();
    m_nutrientList->Rebuild();
    LayOut();
    update();
}

// --- Commands -----------------------------------------------------------------------------

void CDietMainView::AddEntry() {
    const int meal = SelectedMealTab();
    if (!IsValidMeal(meal)) {
        Message(kSelectMeal);
        return;
    }
    AddFoodResult start;
    start.time = QTime::currentTime();
    CAddFoodDlg dlg(this, m_doc, m_doc->FoodSettings(), ItemFlags::All, 0, start);
    dlg.ShowTarget(m_current.date(), meal);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const AddFoodResult& chosen = dlg.Result();
    AddDietEntry(*m_doc->Db(), m_current.date(), *chosen.time, meal, ItemKindFromFlags(chosen.kind),
                 chosen.item);
    ReloadDay();
}

void CDietMainView::EditEntry() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Message(kSelectToEdit);
        return;
    }
    if (rows.size() > 1) {
        Message(kOnlyOneToEdit);
        return;
    }
    int position = -1;
    CDietEntry entry;
    AddFoodResult start;
    if (!ReadDietRow(*m_doc->Db(), rows[0], position, entry, start.item))
        return;
    start.kind = ItemFlagsFromKind(entry.GetItemKind());
    start.itemPosition = 0;
    start.quantity = entry.GetQuantity();
    start.time = entry.GetTime();
    CAddFoodDlg dlg(this, m_doc, m_doc->FoodSettings(), start.kind, 0, start);
    dlg.ShowTarget(entry.GetDateTime().date(), entry.GetMeal());
    if (dlg.exec() != QDialog::Accepted)
        return;
    UpdateDietEntry(*m_doc->Db(), position, entry, *dlg.Result().time, dlg.Result().item);
    ReloadDay();
}

void CDietMainView::DeleteEntry() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Message(kSelectToDelete);
        return;
    }
    const DietDayList& list = m_doc->Db()->Profiles().GetDietDayList();
    int deleted = 0;
    if (rows.size() == 1) {
        if (!Ask(kAskDeleteOne, list[size_t(rows[0])].name))
            return;
        deleted = DeleteDietRows(*m_doc->Db(), rows);
    } else {
        if (!Ask(kAskDeleteMany, QString::number(rows.size())))
            return;
        CWaitCursor wait;
        deleted = DeleteDietRows(*m_doc->Db(), rows);
    }
    if (deleted > 0) {
        ReloadDay();
        SelectRow(rows.front());
    }
}

void CDietMainView::DuplicateEntry() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Message(kSelectToDuplicate);
        return;
    }
    if (rows.size() > 1) {
        Message(kOnlyOneToDuplicate);
        return;
    }
    const DietEntrySummary summary = m_doc->Db()->Profiles().GetDietDayList()[size_t(rows[0])];
    if (!Ask(kAskDuplicate, summary.name) || !DuplicateDietRow(*m_doc->Db(), rows[0]))
        return;
    ReloadDay();
    SelectRow(rows[0]);
}

void CDietMainView::MoveEntry() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Message(kSelectToMove);
        return;
    }
    const DietDayList& list = m_doc->Db()->Profiles().GetDietDayList();
    const DietEntrySummary first = list[size_t(rows[0])];
    if (rows.size() == 1) {
        if (!Ask(kAskMoveOne, first.name))
            return;
    } else if (!Ask(kAskMoveMany, QString::number(rows.size()))) {
        return;
    }
    QDateTime when = first.DateTime();
    int meal = first.meal;
    CDietMoveDlg dlg(this, when, meal);
    if (dlg.exec() != QDialog::Accepted)
        return;
    int moved = 0;
    {
        CWaitCursor wait;
        moved = MoveDietRows(*m_doc->Db(), rows, when, meal);
    }
    if (moved > 0) {
        ReloadDay();
        SelectRow(rows[size_t(moved) - 1]);
    }
}

void CDietMainView::ChooseNutrients() {
    StoreColumnWidths();
    CUserPrefsDlg dlg(this, m_doc, m_doc->UserProfile(), &m_doc->DietSettings(),
                      CUserPrefsDlg::NutrientsPage);
    if (dlg.exec() != QDialog::Accepted)
        return;
    update();
    m_doc->Db()->NutrientNames().EnergyNameUpdate(
        EnergyUnitWord(m_doc->UserProfile().GetEnergyUnit()));
    QMetaObject::invokeMethod(this, &CDietMainView::Refresh, Qt::QueuedConnection);
}

void CDietMainView::ChooseBackgroundColor() {
    DietViewSettings& settings = m_doc->DietSettings();
    const qint32 stored = settings.m_backgroundColor;
    int red = stored & 0xff;
    int green = (stored >> 8) & 0xff;
    int blue = (stored >> 16) & 0xff;
    CColorDlg dlg(this, red, green, blue, QString::fromLatin1(kBackgroundPrompt));
    if (dlg.exec() != QDialog::Accepted)
        return;
    settings.m_backgroundColor =
        qint32(qBound(0, red, 255) | (qBound(0, green, 255) << 8) | (qBound(0, blue, 255) << 16));
    m_nutrientList->Rebuild();
}
