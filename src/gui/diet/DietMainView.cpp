#include "gui/diet/DietMainView.h"

#include "core/app/CommandIds.h"
#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/diet/DietCopy.h"
#include "core/diet/DietItem.h"
#include "core/diet/DietOperations.h"
#include "core/diet/RecentItems.h"
#include "core/diet/TargetComparison.h"
#include "core/foods/FoodRecord.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/profile/UserProfile.h"
#include "gui/diet/DietEntryListModel.h"
#include "gui/diet/DietMoveDlg.h"
#include "gui/diet/DietNutrientList.h"
#include "gui/diet/SaveAsMenuDlg.h"
#include "gui/foods/AddFoodDlg.h"
#include "gui/profile/UserPrefsDlg.h"
#include "gui/widgets/ColumnWidths.h"
#include "gui/widgets/LogUndo.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionHeaderV2>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const char* const kSelectToEdit =
    QT_TRANSLATE_NOOP("CDietMainView", "Please select entry to edit.");
const char* const kOnlyOneToEdit =
    QT_TRANSLATE_NOOP("CDietMainView", "Please select only one entry to edit.");
const char* const kSelectToDelete =
    QT_TRANSLATE_NOOP("CDietMainView", "Please select entry to delete.");
const char* const kAskDeleteOne =
    QT_TRANSLATE_NOOP("CDietMainView", "Are you sure you want to delete entry '%s'?");
const char* const kAskDeleteMany =
    QT_TRANSLATE_NOOP("CDietMainView", "Are you sure you want to delete %d entries?");
const char* const kSelectToDuplicate =
    QT_TRANSLATE_NOOP("CDietMainView", "Please select entry to duplicate.");
const char* const kOnlyOneToDuplicate =
    QT_TRANSLATE_NOOP("CDietMainView", "Please select only one entry to duplicate.");
const char* const kAskDuplicate =
    QT_TRANSLATE_NOOP("CDietMainView", "Are you sure you want to duplicate entry '%s'?");
const char* const kSelectToMove =
    QT_TRANSLATE_NOOP("CDietMainView", "Please select entry to move.");
const char* const kAskMoveOne =
    QT_TRANSLATE_NOOP("CDietMainView", "Are you sure you want to move entry '%s'?");
const char* const kAskMoveMany =
    QT_TRANSLATE_NOOP("CDietMainView", "Are you sure you want to move %d entries?");
const char* const kBackgroundPrompt =
    QT_TRANSLATE_NOOP("CDietMainView", "Select background color:");

void Message(const char* text) {
    Prompt().Message(QCoreApplication::translate("CDietMainView", text), PromptIcon::None);
}

std::function<QTime()>& Clock() {
    static std::function<QTime()> clock;
    return clock;
}

QTime Now() {
    return Clock() ? Clock()() : QTime::currentTime();
}

bool Ask(const char* format, const QString& arg) {
    return Prompt().AskYesNo(
        FormatMessage(QCoreApplication::translate("CDietMainView", format), {arg}),
        PromptIcon::Question);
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

CDietMainView::CDietMainView(CKelvraDietDoc* doc, QWidget* parent)
    : CDayMonitorView(doc, "CDietMainView", parent) {
    BuildDateRow();
    BuildList("entryList", CmdEditEntry);
    m_entryModel = new CDietEntryListModel(m_doc, m_displayed, m_list);
    SetListModel(m_entryModel, new CElidingHeader(Qt::Horizontal, m_list));
    connect(m_entryModel, &CDietEntryListModel::Stale, this, [this] {
        if (m_opened && IsDataReady())
            KeepDayInStep();
    });
    m_entryMenu = BuildListMenu(
        "entryListMenu",
        {{CmdAddEntry, QT_TRANSLATE_NOOP("CDayMonitorView", "Add entry...")},
         {CmdEditEntry, QT_TRANSLATE_NOOP("CDayMonitorView", "Edit entry...")},
         {CmdDeleteEntry, QT_TRANSLATE_NOOP("CDayMonitorView", "Delete entry...")},
         {CmdMoveEntry, QT_TRANSLATE_NOOP("CDayMonitorView", "Move entry...")},
         {CmdDuplicateEntry, QT_TRANSLATE_NOOP("CDayMonitorView", "Duplicate entry...")}});

    m_mealTabs = new QTabBar(this);
    m_mealTabs->setObjectName(QStringLiteral("mealTabs"));
    m_mealTabs->setShape(QTabBar::RoundedSouth);
    m_mealTabs->setFont(m_headerFont);
    m_mealTabs->setExpanding(true);
    m_mealTabs->setDrawBase(false);
    for (int tab = 0; tab <= AllMealsTab; ++tab) {
        const int index = m_mealTabs->addTab(MealTabText(tab));
        m_mealTabs->setTabToolTip(index, tab < MealCount ? MealLabel(tab) : tr("All meals"));
    }
    connect(m_mealTabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (!m_opened)
            return;
        m_doc->DietSettings().m_selectedMealTab = tab;
        ReloadDay();
    });

    // Alt and a meal's letter, as its tab shows it (Alt+0 for all of them), choose its tab
    // from the keyboard.
    const QStringList mealLetters = MealKeyLetters();
    for (int tab = 0; tab <= AllMealsTab; ++tab) {
        const QString letter = tab < MealCount ? mealLetters.value(tab) : QStringLiteral("0");
        auto* key = new QShortcut(QKeySequence(QStringLiteral("Alt+") + letter), this);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, [this, tab] { SelectMealTab(tab); });
    }

    // Above the bars: what they add up (one meal, or the day) and the day's energy, which a
    // meal's bars alone would hide.
    auto* lower = new QWidget(this);
    lower->setObjectName(QStringLiteral("nutrientPane"));
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(4, 2, 4, 2);
    m_barsLabel = new QLabel(lower);
    m_barsLabel->setObjectName(QStringLiteral("barsLabel"));
    m_barsLabel->setFont(m_headerFont);
    m_dayEnergyLabel = new QLabel(lower);
    m_dayEnergyLabel->setObjectName(QStringLiteral("dayEnergyLabel"));
    m_dayEnergyLabel->setFont(m_headerFont);
    m_dayEnergyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    header->addWidget(m_barsLabel, 1);
    header->addWidget(m_dayEnergyLabel);
    lowerLayout->addLayout(header);
    m_nutrientList = new CDietNutrientList(m_doc, m_displayed, m_entryModel->Totals(), lower);
    m_nutrientList->setFont(m_rowFont);
    connect(m_nutrientList, &CDietNutrientList::CommandRequested, this,
            [this](int command) { OnCommand(command); });
    lowerLayout->addWidget(m_nutrientList, 1);
    BuildSplitter(lower, m_mealTabs);
    OpenWhenReady();
}

CDietMainView::~CDietMainView() {
    if (m_opened)
        StoreColumnWidths();
}

int& CDietMainView::SplitterPosition() const {
    return m_doc->DietSettings().m_splitterPosition;
}

int CDietMainView::DefaultSplitterPosition() const {
    return DietViewSettings::DefaultSplitterPosition;
}

void CDietMainView::OnOpened() {
    {
        const int stored = m_doc->DietSettings().m_selectedMealTab;
        const QSignalBlocker block(m_mealTabs);
        m_mealTabs->setCurrentIndex(stored >= 0 && stored <= AllMealsTab ? stored : 0);
    }
    Rebuild();
}

void CDietMainView::Rebuild() {
    RebuildColumns();
    ReloadDay();
    m_nutrientList->Rebuild();
}

void CDietMainView::AfterLayOut() {
    m_nutrientList->UpdateColumnWidths();
}

// --- Columns and the day ------------------------------------------------------------------

void CDietMainView::RebuildColumns() {
    const DietViewSettings& settings = m_doc->DietSettings();
    m_displayed.clear();
    for (int i = 0; i < NutrientCount; ++i)
        if (settings.m_nutrientDisplayed[size_t(i)])
            m_displayed.push_back(i);
    m_entryModel->Rebuild();
    for (int column = 0; column < m_entryModel->columnCount(); ++column) {
        const int stored = column < DietViewSettings::ColumnSlots
                               ? settings.m_columnWidths[size_t(column)]
                               : DietViewSettings::DefaultColumnWidth;
        // The name column's cells begin with the icon of the item's kind.
        const int icon = column == CDietEntryListModel::NameColumn ? ListIconRoom(m_list) : 0;
        m_list->setColumnWidth(column, StartingColumnWidth(m_list, column, stored,
                                                           DietViewSettings::DefaultColumnWidth,
                                                           TypicalCellText(column), icon));
    }
}

QString CDietMainView::TypicalCellText(int column) const {
    // What a column usually holds: a name of a few words, a serving with its quantity, a
    // four-digit value in the profile's decimal places.
    const CNumberFormatter format = m_doc->UserProfile().NumberFormatter();
    if (column == CDietEntryListModel::NameColumn)
        return QStringLiteral("Oatmeal, cooked with milk");
    if (column == CDietEntryListModel::ServingColumn)
        return format.Format(60.0, false) + QStringLiteral("xtablespoon");
    return format.Format(1234.0, false);
}

void CDietMainView::ReloadDay() {
    TakeTypedDate();
    m_list->setUpdatesEnabled(false);
    const int tab = SelectedMealTab();
    m_entryModel->SetShowMeal(tab == AllMealsTab);
    m_list->verticalHeader()->setVisible(tab == AllMealsTab);
    const int count = m_entryModel->Load(m_current.date(), tab == AllMealsTab ? AllMeals : tab);
    if (count > 0)
        SelectRow(0);
    m_list->setUpdatesEnabled(true);
    m_nutrientList->Refresh();
    ShowDayEnergy();
}

void CDietMainView::ShowDayEnergy() {
    const int tab = SelectedMealTab();
    m_barsLabel->setText(IsValidMeal(tab) ? tr("This meal: %1").arg(MealLabel(tab))
                                          : tr("All meals"));
    // Under "All" the bars' totals are the day's; a meal's are read once more for the day.
    DayTotals day = m_entryModel->Totals();
    if (IsValidMeal(tab))
        m_doc->Db()->DietLog().ReadDietDay(m_current.date(), AllMeals, &day);
    const CUserProfile& profile = m_doc->UserProfile();
    m_dayEnergyLabel->setText(DayEnergyLine(DayTotal(day, NutrientIndex::Energy),
                                            profile.GetTarget(NutrientIndex::Energy),
                                            profile.GetEnergyUnit()));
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
    m_list->clearSelection();
    for (int row : rows) {
        if (row < m_entryModel->rowCount())
            m_list->selectionModel()->select(m_entryModel->index(row, 0),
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

// --- Frame interface ----------------------------------------------------------------------

bool CDietMainView::OnCommand(int command) {
    const bool ours = command == CmdAddEntry || command == CmdEditEntry ||
                      command == CmdDeleteEntry || command == CmdMoveEntry ||
                      command == CmdDuplicateEntry || command == CmdCopyToDay ||
                      command == CmdSaveAsMenu || command == CmdDietNutrients ||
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
    case CmdCopyToDay:
        CopyToDay();
        return true;
    case CmdSaveAsMenu:
        SaveAsMenu();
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
        if (ChooseColor(m_doc->DietSettings().m_backgroundColor, kBackgroundPrompt))
            m_nutrientList->Rebuild();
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
        settings.m_columnWidths[size_t(column)] = m_list->columnWidth(column);
}

// --- Commands -----------------------------------------------------------------------------

void CDietMainView::SetClockForTests(std::function<QTime()> clock) {
    Clock() = std::move(clock);
}

void CDietMainView::AddEntry() {
    // Under "All" the entry goes to the meal of the time of day, which the dialog names.
    const QTime now = Now();
    const int tab = SelectedMealTab();
    const int meal = IsValidMeal(tab) ? tab : MealAtTime(now);
    AddFoodResult start;
    start.time = now;
    CAddFoodDlg dlg(this, m_doc, m_doc->FoodSettings(), ItemFlags::All, start);
    dlg.ShowTarget(m_current.date(), meal);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const AddFoodResult& chosen = dlg.Result();
    {
        const CLogUndoScope undo(*m_doc->Db(), DbId::Diet, {m_current.date()}, tr("Add entry"));
        AddDietEntry(*m_doc->Db(), m_current.date(), *chosen.time, meal,
                     ItemKindFromFlags(chosen.kind), chosen.item);
    }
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
    if (!ReadDietRow(*m_doc->Db(), m_entryModel->Entries(), rows[0], position, entry, start.item))
        return;
    start.kind = ItemFlagsFromKind(entry.GetItemKind());
    start.itemPosition = 0;
    start.quantity = entry.GetQuantity();
    start.time = entry.GetTime();
    CAddFoodDlg dlg(this, m_doc, m_doc->FoodSettings(), start.kind, start);
    dlg.ShowTarget(entry.GetDateTime().date(), entry.GetMeal());
    if (dlg.exec() != QDialog::Accepted)
        return;
    {
        const CLogUndoScope undo(*m_doc->Db(), DbId::Diet, {entry.GetDate()}, tr("Edit entry"));
        UpdateDietEntry(*m_doc->Db(), position, entry, *dlg.Result().time, dlg.Result().item);
    }
    ReloadDay();
}

void CDietMainView::DeleteEntry() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Message(kSelectToDelete);
        return;
    }
    const DietDayList& list = m_entryModel->Entries();
    if (rows.back() >= int(list.size()))
        return; // the day was read again since the selection was taken
    int deleted = 0;
    const CLogUndoScope undo(*m_doc->Db(), DbId::Diet, {m_current.date()}, tr("Delete entries"));
    if (rows.size() == 1) {
        if (!Ask(kAskDeleteOne, list[size_t(rows[0])].name))
            return;
        deleted = DeleteDietRows(*m_doc->Db(), list, rows);
    } else {
        if (!Ask(kAskDeleteMany, QString::number(rows.size())))
            return;
        CWaitCursor wait;
        deleted = DeleteDietRows(*m_doc->Db(), list, rows);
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
    if (rows[0] >= int(m_entryModel->Entries().size()))
        return; // the day was read again since the selection was taken
    const DietEntrySummary summary = m_entryModel->Entries()[size_t(rows[0])];
    if (!Ask(kAskDuplicate, summary.name))
        return;
    {
        const CLogUndoScope undo(*m_doc->Db(), DbId::Diet, {summary.Date()}, tr("Duplicate entry"));
        if (!DuplicateDietRow(*m_doc->Db(), m_entryModel->Entries(), rows[0]))
            return;
    }
    ReloadDay();
    SelectRow(rows[0]);
}

void CDietMainView::MoveEntry() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Message(kSelectToMove);
        return;
    }
    const DietDayList& list = m_entryModel->Entries();
    if (rows.back() >= int(list.size()))
        return; // the day was read again since the selection was taken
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
        const CLogUndoScope undo(*m_doc->Db(), DbId::Diet, {m_current.date(), when.date()},
                                 tr("Move entries"));
        CWaitCursor wait;
        moved = MoveDietRows(*m_doc->Db(), list, rows, when, meal);
    }
    if (moved > 0) {
        ReloadDay();
        SelectRow(rows[size_t(moved) - 1]);
    }
}

void CDietMainView::CopyToDay() {
    const int tab = SelectedMealTab();
    const int meal = IsValidMeal(tab) ? tab : AllMeals;
    if (m_entryModel->Entries().empty()) {
        Message(QT_TRANSLATE_NOOP("CDietMainView", "There are no entries to copy."));
        return;
    }
    // The next day, same meal: the usual target of a repeated meal. Under "All" the copies
    // keep their own meals whatever is chosen.
    QDateTime when(m_current.date().addDays(1), QTime(12, 0));
    int toMeal = IsValidMeal(meal) ? meal : Meal::Breakfast;
    CDietMoveDlg dlg(this, when, toMeal);
    dlg.setWindowTitle(tr("Copy to day"));
    if (dlg.exec() != QDialog::Accepted)
        return;
    {
        const CLogUndoScope undo(*m_doc->Db(), DbId::Diet, {when.date()},
                                 IsValidMeal(meal) ? tr("Copy meal") : tr("Copy day"));
        CopyDietEntries(*m_doc->Db(), m_current.date(), meal, when.date(), toMeal);
    }
    ReloadDay();
}

void CDietMainView::SaveAsMenu() {
    const DietDayList& list = m_entryModel->Entries();
    std::vector<int> rows = SelectedRows();
    if (rows.empty())
        for (int row = 0; row < int(list.size()); ++row)
            rows.push_back(row);
    if (rows.empty()) {
        Message(QT_TRANSLATE_NOOP("CDietMainView", "There are no entries to save as a menu."));
        return;
    }
    if (rows.back() >= int(list.size()))
        return; // the day was read again since the selection was taken
    std::vector<CDietEntry> entries;
    for (int row : rows) {
        CDietEntry entry;
        if (!m_doc->Db()->DietLog().ReadDietEntry(list[size_t(row)].position, entry))
            return; // storage has said why
        entries.push_back(entry);
    }
    CSaveAsMenuDlg dlg(this, *m_doc->Db(), std::move(entries));
    dlg.exec();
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
