#pragma once
// CDietMainView: the view of the diet monitor tab. One day of the active profile's diet log:
// a date row at the top, the list of the day's entries (of one meal, or of all of them),
// the meal tabs, and below a movable splitter the nutrient list that sets the totals of the
// listed entries against the profile's daily targets.
//
// The date is the document's current date: every change here is copied back to the
// profile, so the other monitor views and the next opening start on the same day. Entries
// are read and written only through the storage object; after each change the day is
// loaded again, because record positions shift with every write.

#include "shell/FrameView.h"

#include <QDateTime>
#include <QWidget>
#include <vector>

class CDietEntryListModel;
class CDietNutrientList;
class CKelvraDietDoc;
class CSplitterBar;
class QDateEdit;
class QMenu;
class QTabBar;
class QTableView;
class QToolButton;

class CDietMainView : public QWidget, public IFrameView {
    Q_OBJECT
public:
    explicit CDietMainView(CKelvraDietDoc* doc, QWidget* parent = nullptr);
    ~CDietMainView() override;

    // IFrameView: the Edit menu, the tool buttons and the context menus.
    bool OnCommand(int command) override;
    void StoreColumnWidths() override;
    void Refresh() override;

    // The day shown (its time of day is kept when stepping days).
    QDateTime CurrentDate() const { return m_current; }
    void SetCurrentDate(const QDateTime& dateTime);
    // The meal tab shown, 0..5 or 6 for "All".
    int SelectedMealTab() const;
    void SelectMealTab(int tab);

    // The nutrients that have a column and a nutrient line, in NutrientIndex order.
    const std::vector<int>& DisplayedNutrients() const { return m_displayed; }
    QTableView* EntryList() const { return m_entryList; }
    CDietNutrientList* NutrientList() const { return m_nutrientList; }
    QMenu* EntryContextMenu() const { return m_entryMenu; }
    // The selected rows of the entry list, in row order.
    std::vector<int> SelectedRows() const;
    void SelectRow(int row);

    // False until the document has an open profile to show.
    bool IsOpened() const { return m_opened; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    bool IsDataReady() const;
    void OpenWhenReady();
    void RebuildColumns();
    void ReloadDay();
    // The width of a column that shows its title and a typical value whole.
    int TypicalColumnWidth(int column) const;
    // Loads the day again when storage's day list no longer matches the rows shown.
    void KeepDayInStep();
    void LayOut();
    void OnSplitterMoved(int y);
    void OnDatePicked(const QDate& date);

    void AddEntry();
    void EditEntry();
    void DeleteEntry();
    void MoveEntry();
    void DuplicateEntry();
    void ChooseNutrients();
    void ChooseBackgroundColor();

    CKelvraDietDoc* m_doc;
    bool m_opened = false;
    QDateTime m_current;
    std::vector<int> m_displayed;

    QWidget* m_dateRow = nullptr;
    QDateEdit* m_datePicker = nullptr;
    QToolButton* m_previousButton = nullptr;
    QToolButton* m_todayButton = nullptr;
    QToolButton* m_nextButton = nullptr;
    QTableView* m_entryList = nullptr;
    CDietEntryListModel* m_entryModel = nullptr;
    QMenu* m_entryMenu = nullptr;
    QTabBar* m_mealTabs = nullptr;
    CSplitterBar* m_splitter = nullptr;
    CDietNutrientList* m_nutrientList = nullptr;
};
