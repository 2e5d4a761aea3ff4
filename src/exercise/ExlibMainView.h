#pragma once
// CExlibMainView: the view of the exercise library tab. The tree of the exercise categories
// on top (with the exercise names of each category beneath when the library settings ask
// for it), the list of the selected category's or name's exercises below, and the splitter
// bar between them. Every change goes through storage; the list is reloaded after each.
//
// Selection changes in the tree are coalesced: each one restarts a single-shot timer, so a
// burst of changes reloads the list once. A refresh after a change names the category, the
// name and the type to select; the reload that follows selects that exercise's row.

#include "shell/FrameView.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class CCategoryTree;
class CExlibListModel;
class CKelvraDietDoc;
class CSplitterBar;
class QTableView;
class QTreeWidgetItem;
struct ExlibViewSettings;

class CExlibMainView : public QWidget, public IFrameView {
    Q_OBJECT
public:
    // The name a new category gets before the user types its own.
    static constexpr const char* NewCategoryName = "New exercise category";
    // The least height of the tree and of the list next to the splitter bar.
    static constexpr int SplitterMargin = 40;

    explicit CExlibMainView(CKelvraDietDoc* doc, QWidget* parent = nullptr);
    ~CExlibMainView() override;

    // IFrameView.
    bool OnCommand(int command) override;
    void UpdateCommand(QAction* action) override;
    void StoreColumnWidths() override;
    void Refresh() override;

    // Shows an exercise after a change: rebuilds the tree when asked, selects the category
    // named `category` (its `name` node when names are shown), and has the reload select
    // the row of that name and type.
    void ShowExercise(const QString& category, const QString& name, const QString& type,
                      bool rebuildTree);
    // Carries out a pending list reload now.
    void ReloadNow();

    CCategoryTree* Tree() const { return m_tree; }
    QTableView* List() const { return m_list; }
    CExlibListModel* ListModel() const { return m_model; }
    CSplitterBar* Splitter() const { return m_splitter; }
    QList<int> SelectedRows() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CExlibLabelDelegate;

    ExlibViewSettings& Settings() const;
    bool NamesShown() const;
    bool TreeHasItems() const;
    void FillTree();
    void BuildColumns();
    void LayOut();
    void OnSplitterMoved(int y);
    void RequestReload();
    void ReloadList();
    void SelectRow(int row);
    void RunCommand(int command);
    void NotifyCommandsChanged();
    void ShowTreeMenu(const QPoint& pos);
    void ShowListMenu(const QPoint& pos);
    // The category of the selected node and the node's name ("" for a category node).
    QString SelectedCategoryName() const;
    QString SelectedNodeName() const;

    void OnLabelEdited(bool nameNode, int categoryIndex, const QString& oldText,
                       const QString& newText);
    void ApplyLabelEdit();
    void FinishLabelEdit();

    void OnNewCategory();
    void OnRenameCategory();
    void OnDeleteCategory();
    void OnRenameExercises();
    void OnNewExercise();
    void OnEditExercise();
    void OnDeleteExercise();
    void OnPreferences();
    void OnExportExercises();
    void OnImportExercises();

    CKelvraDietDoc* m_doc;
    CCategoryTree* m_tree = nullptr;
    CSplitterBar* m_splitter = nullptr;
    QTableView* m_list = nullptr;
    CExlibListModel* m_model = nullptr;
    QTimer m_reloadTimer;
    bool m_labelEditing = false;
    QPointer<QWidget> m_labelEditor;
    struct LabelEdit {
        bool pending = false;
        bool nameNode = false;
        int categoryIndex = -1;
        QString oldText;
        QString newText;
    };
    LabelEdit m_labelEdit;

    // What the next reload selects; cleared after it.
    QString m_pendingName;
    QString m_pendingType;
    int m_pendingRow = -1;
};
