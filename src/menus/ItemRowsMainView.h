#pragma once
// CItemRowsMainView: what the menus and recipes views share. Each browses one database of
// item rows (menus/ItemRowStore.h): a one-level tree of its categories on top (the foods
// view's CCategoryTree), the list of the selected category's menus or recipes below, and the
// splitter bar between them. The view keeps no copy of the database; its list model is
// handed the rows again after each change.
//
// The mechanics follow the foods view: a burst of tree selection changes refills the list
// once; a refresh after a change names the category and the item to select; category labels
// are edited in place and checked when the edit ends; every Edit command waits while a
// label is being edited. Keys: Insert adds, Delete deletes, F2 renames the category (in the
// tree) or edits the item (in the list), Enter edits the item.

#include "foods/CategoriesStore.h"
#include "menus/ItemRowStore.h"
#include "shell/FrameView.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "foods/FoodsSettings.h"

class CCategoryTree;
class CItemRowDlg;
class CItemRowsListModel;
class CKelvraDietDoc;
class CSplitterBar;
class QTableView;
class QTreeWidgetItem;

// The texts, commands and settings slots that tell the menus view from the recipes view.
struct ItemRowsViewTraits {
    CategoryKind kind;
    const char* objectName;
    const char* listName;
    const char* newCategoryName;
    const char* deleteCategoryQuestion;
    const char* createCategoryFirst;
    const char* selectToEdit;
    const char* selectOneToEdit;
    const char* selectToDelete;
    const char* deleteOneQuestion;
    const char* deleteManyQuestion;
    const char* cannotDelete;
    const char* selectToMove;
    const char* onlyOneCategory;
    const char* movePrompt;
    const char* moveOneQuestion;
    const char* moveManyQuestion;
    const char* cannotMove;
    const char* selectToDuplicate;
    const char* selectOneToDuplicate;
    const char* duplicateQuestion;
    // The list's context menu: New, Edit, Delete, Move, Duplicate.
    const char* listMenuTexts[5];
    int cmdNewCategory;
    int cmdRenameCategory;
    int cmdDeleteCategory;
    int cmdNew;
    int cmdEdit;
    int cmdDelete;
    int cmdMove;
    int cmdDuplicate;
    int cmdFind;
    int cmdFindNext;
    int cmdPreferences;
    int cmdImport;
    int cmdExport;
    // The exchange of the kind (menus/MenusCsvCommands.h, recipes/RecipesCsvCommands.h).
    bool (*runExport)(QWidget* parent, CKelvraDietDoc* doc, const std::vector<int>& listed,
                      const std::vector<int>& selected);
    bool (*runImport)(QWidget* parent, CKelvraDietDoc* doc);
    int FoodsSettings::*splitter;
    FoodsSettings::Widths FoodsSettings::*columnWidths;
    // The list shows only rows of the database's own item type (menus); else every row of
    // the category (recipes, whose rows of another type show the food image).
    bool listOnlyOwnType;
    // Find and Find next search the database (menus); else they are not offered.
    bool searchable;
    // The dialog that creates (position -1) or edits a menu or recipe.
    std::unique_ptr<CItemRowDlg> (*makeDialog)(QWidget* parent, CKelvraDietDoc* doc,
                                               FoodsSettings& settings, int categoryIndex,
                                               int position);
};

class CItemRowsMainView : public QWidget, public IFrameView {
    Q_OBJECT
public:
    // The least height of the tree and of the list next to the splitter bar.
    static constexpr int SplitterMargin = 40;
    // Name and at most 49 nutrients.
    static constexpr int MaxListColumns = 50;

    ~CItemRowsMainView() override;

    bool OnCommand(int command) override;
    void UpdateCommand(QAction* action) override;
    bool IsCommandEnabled(int command) const;

    // After a change: rebuild the tree when asked, choose the category named `category` (or
    // the first) and have the refill select the item named `name` (or row 0).
    void RefreshView(const QString& category, const QString& name, bool rebuildTree);
    // Carries out a pending refill now.
    void RefillNow();

    CCategoryTree* Tree() const { return m_tree; }
    QTableView* List() const { return m_list; }
    CItemRowsListModel* ListModel() const { return m_model; }
    CSplitterBar* Splitter() const { return m_splitter; }
    bool IsLabelEditing() const { return m_labelEditing; }
    QList<int> SelectedRows() const;
    void SaveColumnWidths();

protected:
    CItemRowsMainView(CKelvraDietDoc* doc, const ItemRowsViewTraits& traits, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CItemRowsLabelDelegate;

    FoodsSettings& Settings() const;
    CItemRowStore& Store() const;
    bool IsViewCommand(int command) const;
    bool IsEditCommand(int command) const;
    int SelectedCategoryIndex() const;
    QString SelectedCategoryName() const;
    QString CategoryNameOfId(qint32 id) const;
    bool TreeHasItems() const;
    bool ListHasSelection() const;
    // The entries of the selected rows, in row order (copies).
    std::vector<ItemRowEntry> SelectedEntries() const;
    bool SingleSelected(const char* none, const char* many, ItemRowEntry& entry) const;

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

    void OnLabelEditStarted();
    void OnLabelEditEnded();
    void FinishLabelEdit();
    void ApplyLabelEdit();
    void OnLabelEdited(int categoryIndex, const QString& oldText, const QString& newText);

    void OnNewCategory();
    void OnRenameCategory();
    void OnDeleteCategory();
    void OnNewItem();
    void OnEditItem();
    void OnDeleteItem();
    void OnMoveItem();
    void OnDuplicateItem();
    void OnFind(bool next);
    void OnPreferences();
    void OnExport();
    void OnImport();

    CKelvraDietDoc* m_doc;
    ItemRowsViewTraits m_traits;
    CCategoryTree* m_tree = nullptr;
    CSplitterBar* m_splitter = nullptr;
    QTableView* m_list = nullptr;
    CItemRowsListModel* m_model = nullptr;
    QTimer m_refillTimer;
    bool m_labelEditing = false;
    QPointer<QWidget> m_labelEditor;
    struct LabelEdit {
        bool pending = false;
        int categoryIndex = -1;
        QString oldText;
        QString newText;
    } m_labelEdit;
    QString m_pendingName;
    int m_pendingRow = -1;
    int m_findStart = 0;
};
