#pragma once
// CWeightMainView: the view of the weight monitor tab. The active profile's weight log over
// a chosen period: a date row with the period list at its right end, the list of the
// period's weights, and below a movable splitter the weight graph.
//
// The date is the document's current date, shared with the other monitor views. Entries are
// read and written only through the storage object; after each write the period is loaded
// again, because record positions shift.

#include "shell/FrameView.h"
#include "weight/WeightPeriod.h"

#include <QDateTime>
#include <QWidget>
#include <vector>

class CDateButton;
class CKelvraDietDoc;
class CSplitterBar;
class CWeightGraph;
class CWeightListModel;
class QComboBox;
class QDateEdit;
class QMenu;
class QTableView;

class CWeightMainView : public QWidget, public IFrameView {
    Q_OBJECT
public:
    explicit CWeightMainView(CKelvraDietDoc* doc, QWidget* parent = nullptr);
    ~CWeightMainView() override;

    // IFrameView
    bool OnCommand(int command) override;
    void UpdateCommand(QAction* action) override;
    void StoreColumnWidths() override;
    void Refresh() override;

    QDateTime CurrentDate() const { return m_current; }
    void SetCurrentDate(const QDateTime& dateTime);
    int Period() const;
    // As a choice in the period list.
    void ChoosePeriod(int period);
    // The days the list shows.
    DateRange Range() const { return m_range; }

    QTableView* WeightList() const { return m_list; }
    CWeightListModel* ListModel() const { return m_model; }
    CWeightGraph* Graph() const { return m_graph; }
    CSplitterBar* Splitter() const { return m_splitter; }
    QComboBox* PeriodList() const { return m_period; }
    QMenu* ListContextMenu() const { return m_listMenu; }
    std::vector<int> SelectedRows() const;
    void SelectRow(int row);

    bool IsOpened() const { return m_opened; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    bool IsDataReady() const;
    void OpenWhenReady();
    void RebuildColumns();
    void Reload();
    void LayOut();
    void OnSplitterMoved(int y);
    void OnDatePicked(const QDate& date);
    // A command of the graph's menu: the view's own, or on to the frame ("Targets...").
    void OnGraphCommand(int command);

    void AddWeight();
    void EditWeight();
    void DeleteWeight();
    void ToggleGoalLine();
    void ChooseColor(qint32& stored, const char* prompt);
    void ShowBmi();

    CKelvraDietDoc* m_doc;
    bool m_opened = false;
    QDateTime m_current;
    DateRange m_range;

    QWidget* m_dateRow = nullptr;
    QDateEdit* m_datePicker = nullptr;
    CDateButton* m_previousButton = nullptr;
    CDateButton* m_todayButton = nullptr;
    CDateButton* m_nextButton = nullptr;
    QComboBox* m_period = nullptr;
    QTableView* m_list = nullptr;
    CWeightListModel* m_model = nullptr;
    QMenu* m_listMenu = nullptr;
    CSplitterBar* m_splitter = nullptr;
    CWeightGraph* m_graph = nullptr;
};
