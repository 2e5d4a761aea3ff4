#pragma once
// CFoodsMainView: the view of the foods tab. It browses and edits the shared food database:
// the category tree on top (with the food names of each category beneath when the foods
// settings ask for it), the list of the selected category's foods below, and the splitter
// bar between them. Every change goes through the storage object; the view keeps no copy of
// the database, and reloads the list from storage after each change.
//
// Selection changes in the tree are coalesced: each one restarts a single-shot timer, so a
// burst of changes refills the list once. A refresh after a change names the category, food
// name and type to select; the refill that follows selects that food's row.

#include "foods/FoodsStore.h"
#include "shell/FrameView.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class CCategoryTree;
class CFoodsListModel;
class CKelvraDietDoc;
class CSplitterBar;
class QTableView;
class QTreeWidgetItem;
struct FoodsSettings;

class CFoodsMainView : public QWidget, public IFrameView {
    Q_OBJECT
public:
    // The name a new category gets before the user types its own.
    static constexpr const char* NewCategoryName = "New food category";
    // The least height of the tree and of the list next to the splitter bar.
    static constexpr int SplitterMargin = 40;

    explicit CFoodsMainView(CKelvraDietDoc* doc, QWidget* parent = nullptr);
    ~CFoodsMainView() override;

    // IFrameView: the foods menu bar, tool bar and context menus.
    bool OnCommand(int command) override;
    void UpdateCommand(QAction* action) override;
    bool IsCommandEnabled(int command) const;

    // After a change: rebuild the tree when asked, choose the category named `category`
    // (its `name` node when names are shown) and have the refill select the food of that
    // name and type.
    void RefreshView(const QString& category, const QString& name, const QString& type,
                     bool rebuildTree);
    // Carries out a pending refill now (the timer would do it once the event loop runs).
    void RefillNow();

    CCategoryTree* Tree() const { return m_tree; }
    QTableView* List() const { return m_list; }
    CFoodsListModel* ListModel() const { return m_model; }
    CSplitterBar* Splitter() const { return m_splitter; }
    bool IsLabelEditing() const { return m_labelEditing; }
    // The list rows selected, in list order.
    QList<int> SelectedRows() const;
    // The one food selected; with none or several, says so with the given message and gives
    // false.
    bool SingleSelectedFood(const char* noneSelected, const char* manySelected,
                            FoodListEntry& entry) const;
    // Writes the list column widths into the foods settings.
    void SaveColumnWidths();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class CTreeLabelDelegate;

    FoodsSettings& Settings() const;
    bool NamesShown() const;
    // The category of the selected tree node (or of its parent name node), -1 for none.
    int SelectedCategoryIndex() const;
    QString CategoryNameOfId(qint32 id) const;
    int FoodCategoryCount() const;
    bool TreeHasItems() const;
    bool ListHasSelection() const;

    void BuildColumns();
    void LayOut();
    void OnSplitterMoved(int y);
    void RequestRefill();
    void Refill();
    void SelectRow(int row);
    void NotifyCommandsChanged();

    void RunCommand(int command);
    void ShowTreeMenu(const QPoint& pos);
    void ShowListMenu(const QPoint& pos);

    // Label editing of the tree.
    void OnLabelEditStarted();
    void OnLabelEditEnded();
    void OnLabelEdited(bool nameNode, int categoryIndex, const QString& oldText,
                       const QString& newText);
    // Closes an open label editor and takes up its text now.
    void FinishLabelEdit();
    // Takes up the last committed label edit, if it has not been yet.
    void ApplyLabelEdit();

    void OnNewCategory();
    void OnRenameCategory();
    void OnDeleteCategory();
    void OnRenameFoodName();
    void OnNewFood();
    void OnEditFood();
    void OnDeleteFood();
    void OnMoveFood();
    void OnDuplicateFood();
    void OnFindFood();
    void OnFindNextFood();
    void Search();
    void OnPreferences();
    void OnImportFoods();
    void OnExportFoods();

    CKelvraDietDoc* m_doc;
    CCategoryTree* m_tree = nullptr;
    CSplitterBar* m_splitter = nullptr;
    QTableView* m_list = nullptr;
    CFoodsListModel* m_model = nullptr;
    QTimer m_refillTimer;
    bool m_labelEditing = false;
    QPointer<QWidget> m_labelEditor;
    // A committed label edit that waits to be checked and stored.
    struct LabelEdit {
        bool pending = false;
        bool nameNode = false;
        int categoryIndex = -1;
        QString oldText;
        QString newText;
    };
    LabelEdit m_labelEdit;

    // What the next refill selects; cleared after use.
    QString m_pendingName;
    QString m_pendingType;
    int m_pendingRow = -1;
    // Where "Find next food" goes on.
    int m_findStart = 0;
};
