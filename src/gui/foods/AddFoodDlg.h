#pragma once
// CAddFoodDlg ("Add Food"): picks one food, menu or recipe from the databases with a serving
// and a quantity (and, for the diet log, a time of day), shows the portion's nutrient
// amounts, lets the user correct them, and hands the result back in an item record.
//
// Used by the diet view (add and edit an entry) and by the menu and recipe dialogs (add and
// edit a member or an ingredient). The caller hands it an AddFoodResult to start from and,
// after OK, takes the user's choice from Result(); the dialog works on its own item record,
// so a cancelled dialog changes nothing of the caller's. On OK the record holds: the chosen
// category id (-1 for none),
// the trimmed name and type, serving 0 = (the trimmed serving name, the quantity), servings
// 1..9 empty, and the portion's amount of every nutrient, listed or not: the amount typed
// into a Value cell the user edited (energy typed in kJ stored in kcal), else the computed
// amount itself, not its text rounded to the decimal places.
//
// A name or type may be typed instead of picked: one of the category's names (or of the
// chosen name's types), in any case, is chosen as a pick chooses it when its field is left
// or at OK. OK refuses a name or type that is no item's, so that no entry of an unknown
// item with no amounts is handed back.
//
// Editing mode (an item position of 0 or more) holds the amounts of the given quantity, so
// a new quantity scales them; it ends when the user picks another item, switches tab or
// uses Find. Otherwise a picked food holds its database values (per 100 g with weighted
// servings) and the amounts are computed from them.

#include "core/diet/DietEntry.h"
#include "core/foods/FoodRecord.h"
#include "core/foods/NutrientTable.h"
#include "gui/widgets/PocketDialog.h"

#include <QStringList>
#include <QTime>
#include <QTimer>
#include <array>
#include <optional>
#include <vector>

class CCategoriesStore;
class CQuickFindBox;
struct QuickItem;
class CKelvraDietDoc;
class CTapPickCombo;
class CValuesList;
class QComboBox;
class QDate;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTabBar;
class QTimeEdit;
struct FoodsSettings;

// What the add-food dialog starts from, and what it hands back on OK.
struct AddFoodResult {
    // ItemFlags: the tab shown first and, on OK, the kind of the chosen item.
    int kind = ItemFlags::Food;
    // -1 picks a new item (and stays -1); 0 or more edits the item in `item`.
    int itemPosition = -1;
    double quantity = 1.0;
    // The time of day of a diet entry; none hides the time row (and none comes back).
    std::optional<QTime> time;
    CFoodRecord item;
};

class CAddFoodDlg : public CPocketDialog {
    Q_OBJECT
public:
    // The texts of the Serving field and of the quantity it starts with for a new item.
    static constexpr const char* OneServing = QT_TRANSLATE_NOOP("CAddFoodDlg", "1 serving");
    // The largest quantity taken (a serving of 1 g may be eaten by the gram).
    static constexpr double MaxQuantity = 100000.0;

    // `offeredKinds` are ItemFlags.
    CAddFoodDlg(QWidget* parent, CKelvraDietDoc* doc, FoodsSettings& settings, int offeredKinds,
                const AddFoodResult& start);
    ~CAddFoodDlg() override;

    // After OK, the user's choice; until then what the dialog started from.
    const AddFoodResult& Result() const { return m_result; }

    // The kind (ItemFlags) of the tab shown.
    int CurrentKind() const;
    bool IsEditing() const { return m_editing; }
    // Which pick list is shown.
    enum class PickList { None, Category, Name, Type };
    PickList ShownPickList() const { return m_pick; }
    // The rows of the nutrient list, by NutrientIndex.
    const std::vector<int>& ListedNutrients() const { return m_listed; }
    // True while a recalculation is waiting to run.
    bool RecalculationPending() const { return m_recalcTimer.isActive(); }
    // Runs a waiting recalculation at once.
    void RecalculateNow();
    // Names the day and meal the dialog adds to (when editing, those of the entry) in a line
    // above the tabs: "Add food: Breakfast, " or "Edit food: Breakfast, " and the day in the
    // program's date text. Without a call the line stays hidden.
    void ShowTarget(const QDate& day, int meal);

    // Opens a pick list as a tap on its field does.
    void OpenPickList(PickList list);
    // The texts and data of a pick list, with the one shown now; false when it is empty.
    bool PickItems(PickList list, QStringList& texts, std::vector<int>& data, int& current) const;
    QStringList PickTexts(PickList list) const;
    // The search line and its list.
    CQuickFindBox* QuickFind() const { return m_quick; }

protected:
    void OnOK() override;
    void OnCancel() override;
    bool IsPickListOpen() const override { return m_pick != PickList::None; }
    void ClosePickListByKey() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls(int offeredKinds);
    void FillCategories(bool selectRecordCategory);
    void FillNutrients();
    void ApplyKindLayout();
    void OnKindTab(int index);
    void OnPickRequested(CTapPickCombo* combo);
    void ShowPickList(PickList list, QWidget* under, const QStringList& texts,
                      const std::vector<int>& data, int current);
    void ClosePickList();
    void OnPickChosen(QListWidgetItem* item);
    void ChoosePick(PickList list, int data, const QString& text);
    void OnCompletionChosen(CTapPickCombo* combo, const QString& text);
    // Starts over in the category at `comboIndex`; `openNames` then opens its names' list.
    void ChooseCategory(int comboIndex, bool openNames = true);
    // With `openTypes`, a food's Type list opens next, as after a pick.
    void ChooseName(int data, bool openTypes = true);
    void ChooseType(int position);
    // A typed name (or type) that is one of the category's names (or of the name's types)
    // is chosen as if it were picked (true); another text is left as typed, for OK to refuse.
    bool TakeTypedName(bool openTypes);
    bool TakeTypedType();
    // The same for the fields at OK, which keeps the type and quantity as typed.
    void TakeTypedFieldsAtOk();
    // True when the record holds the item the Name and Type fields show.
    bool FieldsShowChosenItem() const;
    void FindFood(bool next);
    // Chooses a found item as the pick lists would, with the quantity and unit typed on
    // the search line, and puts the keyboard in the quantity; a unit the item has not is
    // refused and the keyboard stays on the line.
    void TakeQuickItem(QuickItem item);
    // OK on a name that is no item's of the category: says so and, for a food, offers to
    // make it (the food dialog, the name filled in), then shows the new food.
    void RefuseUnknownName(const QString& name);
    void ShowFood(int position);
    // Fills the Serving field with the record's named servings, the first one selected.
    void FillServings();
    void ResetServingAndQuantity();

    void PostRecalculate();
    void Recalculate();
    double ServingWeightOfField() const;
    // The portion's amounts into the Value cells of the listed nutrients.
    void ShowPortion();
    // The Value cells the user edited (their text is not the one shown) whose numbers are in
    // range, into `values` (empty = 0, kJ back to kcal). With `report`, the first cell out of
    // range shows its message and the result is false; without, such a cell is passed over.
    bool TakeEditedValues(std::array<double, NutrientCount>& values, bool report);
    qint32 SelectedCategoryId() const;
    CCategoriesStore& Categories() const;

    CKelvraDietDoc* m_doc;
    FoodsSettings& m_settings;
    AddFoodResult m_result;
    // The record the user's picks fill, handed back in m_result on OK.
    CFoodRecord m_item;

    bool m_editing = false;
    // What the record holds of the user's choice: nothing yet, a food's name (its type not
    // yet chosen), or a whole item (also the item being edited).
    enum class Chosen { Nothing, Name, Item };
    Chosen m_chosen = Chosen::Nothing;
    double m_previousQuantity = 1.0;
    // Where Find next goes on from: the last food found, or -1.
    int m_lastFound = -1;
    // The rewrite of a typed quantity of 0 waits until the field is left, so that typing
    // "0.5" is not broken off at the "0".
    bool m_fixQuantityText = false;
    std::vector<int> m_listed;
    // The portion's amount of every nutrient in stored units, listed or not.
    std::array<double, NutrientCount> m_portion{};
    // The Value cells' texts as last shown.
    QStringList m_shownValues;
    QTimer m_recalcTimer;

    QLabel* m_targetLabel = nullptr;
    CQuickFindBox* m_quick = nullptr;
    QTabBar* m_kindTabs = nullptr;
    CTapPickCombo* m_categoryCombo = nullptr;
    CTapPickCombo* m_nameCombo = nullptr;
    CTapPickCombo* m_typeCombo = nullptr;
    QLabel* m_typeLabel = nullptr;
    QComboBox* m_servingCombo = nullptr;
    QComboBox* m_quantityCombo = nullptr;
    QLabel* m_timeLabel = nullptr;
    QTimeEdit* m_timeEdit = nullptr;
    CValuesList* m_values = nullptr;
    QListWidget* m_pickList = nullptr;
    PickList m_pick = PickList::None;
    QWidget* m_pickUnder = nullptr;
};
