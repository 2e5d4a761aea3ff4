#pragma once
// CExercisesMainView: the view of the exercises monitor tab. One day of the active
// profile's exercise log: a date row, the list of the day's exercises, and below a movable
// splitter the graph of the seven days ending with that day (energy burned against the
// energy eaten above the daily target).
//
// The date is the document's current date, shared with the diet and weight views. Entries
// are read and written only through storage; the day is loaded again after every change,
// because record positions shift with every write.

#include "shell/FrameView.h"

#include <QDateTime>
#include <QWidget>
#include <vector>

class CExercisesGraph;
class CExercisesListModel;
class CKelvraDietDoc;
class CSplitterBar;
class QDateEdit;
class QMenu;
class QTableView;
class QToolButton;

class CExercisesMainView : public QWidget, public IFrameView {
    Q_OBJECT
public:
    explicit CExercisesMainView(CKelvraDietDoc* doc, QWidget* parent = nullptr);
    ~CExercisesMainView() override;

    // IFrameView.
    bool OnCommand(int command) override;
    void UpdateCommand(QAction* action) override;
    void StoreColumnWidths() override;
    void Refresh() override;

    QDateTime CurrentDate() const { return m_current; }
    void SetCurrentDate(const QDateTime& dateTime);

    QTableView* List() const { return m_list; }
    CExercisesListModel* ListModel() const { return m_model; }
    CExercisesGraph* Graph() const { return m_graph; }
    CSplitterBar* Splitter() const { return m_splitter; }
    QMenu* ListMenu() const { return m_listMenu; }
    QMenu* GraphMenu() const { return m_graphMenu; }
    // The selected rows, in row order.
    std::vector<int> SelectedRows() const;
    void SelectRow(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsDataReady() const;
    void OpenWhenReady();
    void BuildControls();
    void BuildColumns();
    void Reload();
    void LayOut();
    void OnSplitterMoved(int y);
    void OnDatePicked(const QDate& date);
    // A command of a context menu or key, through the frame as a menu item would go.
    void RunCommand(int command);

    void AddExercise();
    void EditExercise();
    void DeleteExercise();
    // Deletes the entries of `rows`, each the very entry its row shows; stops at the first
    // failure with its message. The number deleted.
    int DeleteRows(const std::vector<int>& rows);
    void ChooseColor(int command);

    CKelvraDietDoc* m_doc;
    bool m_opened = false;
    QDateTime m_current;

    QWidget* m_dateRow = nullptr;
    QDateEdit* m_datePicker = nullptr;
    QToolButton* m_previousButton = nullptr;
    QToolButton* m_todayButton = nullptr;
    QToolButton* m_nextButton = nullptr;
    QTableView* m_list = nullptr;
    CExercisesListModel* m_model = nullptr;
    CSplitterBar* m_splitter = nullptr;
    CExercisesGraph* m_graph = nullptr;
    QMenu* m_listMenu = nullptr;
    QMenu* m_graphMenu = nullptr;
};
