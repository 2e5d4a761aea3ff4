#pragma once
// CDietMainView: the view of the diet monitor tab. One day of the active profile's diet log
// (the date row, the layout and the opening: ui/DayMonitorView.h): the list of the day's
// entries (of one meal, or of all of them), the meal tabs under it, and below the splitter
// the nutrient list that sets the totals of the listed entries against the profile's daily
// targets. The entry commands call diet/DietOperations.h.

#include "gui/widgets/DayMonitorView.h"

#include <QTime>
#include <functional>
#include <vector>

class CDietEntryListModel;
class CDietNutrientList;
class QLabel;
class QTabBar;

class CDietMainView : public CDayMonitorView {
    Q_OBJECT
public:
    explicit CDietMainView(CKelvraDietDoc* doc, QWidget* parent = nullptr);
    ~CDietMainView() override;

    // IFrameView: the Edit menu, the tool buttons and the context menus.
    bool OnCommand(int command) override;
    void StoreColumnWidths() override;

    // The meal tab shown, 0..5 or 6 for "All".
    int SelectedMealTab() const;
    void SelectMealTab(int tab);

    // The nutrients that have a column and a nutrient line, in NutrientIndex order.
    const std::vector<int>& DisplayedNutrients() const { return m_displayed; }
    QTableView* EntryList() const { return m_list; }
    CDietNutrientList* NutrientList() const { return m_nutrientList; }
    QMenu* EntryContextMenu() const { return m_entryMenu; }
    // The time of day a new entry starts with (and under "All" its meal); the clock by
    // default, an empty function restores it.
    static void SetClockForTests(std::function<QTime()> clock);

protected:
    int& SplitterPosition() const override;
    int DefaultSplitterPosition() const override;
    void OnOpened() override;
    void Rebuild() override;
    void ReloadDay() override;
    void AfterLayOut() override;

private:
    void RebuildColumns();
    // A value the column typically holds, for its starting width.
    QString TypicalCellText(int column) const;
    // Loads the day again when the diet log changed under the rows shown.
    void KeepDayInStep();
    // The line above the bars: the meal they show, and the day's energy against its target.
    void ShowDayEnergy();

    void AddEntry();
    void EditEntry();
    void DeleteEntry();
    void MoveEntry();
    void DuplicateEntry();
    // Copies the shown meal (or, under "All", the whole day) to the date and meal asked for.
    void CopyToDay();
    // Saves the selected entries, or all those shown when none is selected, as a new menu
    // under the category and name asked for.
    void SaveAsMenu();
    void ChooseNutrients();

    std::vector<int> m_displayed;
    CDietEntryListModel* m_entryModel = nullptr;
    QMenu* m_entryMenu = nullptr;
    QTabBar* m_mealTabs = nullptr;
    CDietNutrientList* m_nutrientList = nullptr;
    QLabel* m_barsLabel = nullptr;
    QLabel* m_dayEnergyLabel = nullptr;
};
