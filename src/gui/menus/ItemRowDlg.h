#pragma once
// CItemRowDlg: what the "Menu" and "Recipe" dialogs share. Both edit one menu or recipe row
// with its members: tab 0 ("Menu" / "Recipe") holds the category, the name (and for a recipe
// its serving) and the members list; tab "Nutrients" the row's amounts per serving, edited in
// place; a recipe also has the tab "Instructions".
//
// The row's amounts are the totals of its members (for a recipe, divided by the number it
// serves: the amounts are one serving's): they are summed again whenever a member is added,
// edited or deleted or the number served changes, by Recalculate, and once more by OK, so a
// menu or recipe never keeps amounts its members do not add up to. They are typed in the Nutrients
// tab only while there are no members to sum (a recipe imported with its amounts alone keeps them).
//
// Members are written to the database at once when they are added, edited or deleted,
// whatever the dialog's end: Cancel of a new menu or recipe removes the members added to it,
// Cancel of an existing one leaves them. OK checks the fields and writes the menu or recipe
// row itself (over its old row, or as a new one); when the category changed its members are
// given the new one as "Item ID". The dialog keeps its own copy of the row, so the members
// written meanwhile never mix into it. A failed write keeps the dialog open (storage has
// said why), so nothing the user typed is lost and Cancel still removes a new one's members.

#include "core/foods/CategoriesStore.h"
#include "gui/widgets/PocketDialog.h"

#include <QStringList>
#include <memory>
#include <vector>

class CItemRowRecord;
class CItemRowStore;
class CItemRowsListModel;
class CKelvraDietDoc;
class CValuesList;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
struct FoodsSettings;

// The texts and rules that tell a menu dialog from a recipe dialog.
struct ItemRowDlgTexts {
    const char* title;              // window title and object name stem
    const char* objectName;         // "CMenuDlg"
    const char* mainTab;            // "Menu"
    const char* addTip;             // "Add food to menu"
    const char* deleteTip;          // "Delete foods from menu"
    const char* recalculateTip;     // "Recalculate menu nutrients from foods"
    const char* deleteOneQuestion;  // "... delete food '%s' from menu?"
    const char* deleteManyQuestion; // "... delete %d foods from menu?"
    const char* enterName;          // "Please enter menu name"
    const char* nameExists;         // "Menu '%s' already exists in category '%s'."
    CategoryKind categoryKind;
    bool isRecipe;
};

class CItemRowDlg : public CPocketDialog {
    Q_OBJECT
public:
    enum Tab { MainTab = 0, NutrientsTab = 1, InstructionsTab = 2 };
    // The name box takes this many characters; the row keeps 64 (60 and "..." beyond).
    static constexpr int MaxNameChars = 128;

    ~CItemRowDlg() override;

    // False when the row to edit could not be read (storage said why) or no id was left
    // for a new one: such a dialog must not be shown.
    bool IsLoaded() const { return m_loaded; }
    bool IsNew() const { return m_position < 0; }
    // The menu id or RecipeId.
    qint32 Id() const { return m_id; }
    // After OK: the row as written and its position.
    const CItemRowRecord& Row() const { return *m_row; }
    int WrittenPosition() const { return m_writtenPosition; }
    // The name of the category chosen in the dialog.
    QString CategoryName() const;

    int CurrentTab() const;
    void SetTab(int tab);
    CItemRowsListModel* MembersModel() const { return m_model; }
    QTableView* MembersList() const { return m_members; }
    CValuesList* NutrientsList() const { return m_nutrients; }
    // The members list rows selected, in order.
    QList<int> SelectedMembers() const;
    void SelectMembers(const QList<int>& rows);

    // The commands, as their buttons and menu items run them; each does nothing while it
    // is not available.
    void AddMember();
    void EditMember();
    void DeleteSelectedMembers();
    void Recalculate();
    // A recipe's "Save recipe as text": the fields, ingredients and nutrients as the dialog
    // shows them, written to a text file the user chooses (recipes/RecipeText.h).
    void SaveAsText();
    bool CanAdd() const;
    bool CanDelete() const;
    bool CanRecalculate() const;
    // A recipe with a name and with instructions or ingredients.
    bool CanSaveText() const;

protected:
    // `categoryIndex`: the entry of the category chosen in the view, in the categories of
    // the kind sorted by name; `position`: the row to edit, -1 for a new one.
    CItemRowDlg(QWidget* parent, CKelvraDietDoc* doc, FoodsSettings& settings,
                const ItemRowDlgTexts& texts, CItemRowStore& store, int categoryIndex,
                int position);

    void OnOK() override;
    void OnCancel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMainTab(QWidget* page);
    void BuildNutrientsTab(QWidget* page);
    void BuildInstructionsTab(QWidget* page);
    void FillNutrients();
    void ShowNutrientValue(int row, double kcalValue, bool blankZero);
    // Shows the members' totals (zero once the last one is gone); the values may be typed
    // only while there are no members.
    void ShowMemberTotals();
    // The stored value (kcal for energy) behind the Value cell of nutrients row `row`.
    double NutrientCellValue(int row) const;
    // How many the recipe serves as the dialog shows it; 1 for a menu.
    int Serves() const;
    // Loads the members again and selects the row of position `selectPosition`, or the row
    // `selectRow` (clamped), or row 0.
    void ReloadMembers(int selectPosition, int selectRow = 0);
    void UpdateButtons();
    void ShowMembersMenu(const QPoint& pos);
    // The category the add-food dialog opens on for an existing member: the category the
    // member food or recipe is filed in now, -1 when none holds it.
    qint32 MemberItemCategory(const CItemRowRecord& member) const;
    std::unique_ptr<CItemRowRecord> NewRow() const;
    // The first of the two slots of the nutrients list widths this dialog keeps.
    int NutrientListSlots() const;
    bool Validate();

    CKelvraDietDoc* m_doc;
    FoodsSettings& m_settings;
    ItemRowDlgTexts m_texts;
    CItemRowStore& m_store;
    int m_position;
    int m_writtenPosition = -1;
    bool m_loaded = true;
    qint32 m_id = 0;
    // The category the row is stored under, which its members carry as "Item ID".
    qint32 m_storedCategory = 0;
    std::unique_ptr<CItemRowRecord> m_row;
    CategoryList m_categories;
    std::vector<int> m_nutrientRows;
    // What each Value cell was last given, and the exact value behind it: a cell left as it
    // was keeps that value instead of the rounded text.
    QStringList m_shownValues;
    std::vector<double> m_exactValues;

    QTabWidget* m_tabs = nullptr;
    QComboBox* m_category = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_serving = nullptr;
    QSpinBox* m_serves = nullptr; // recipes only
    QTableView* m_members = nullptr;
    CItemRowsListModel* m_model = nullptr;
    CValuesList* m_nutrients = nullptr;
    QPlainTextEdit* m_instructions = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_recalculateButton = nullptr;
    QPushButton* m_saveTextButton = nullptr; // recipes only
};
