#pragma once
// CExerciseDlg ("Edit exercise"): one entry of the exercise log. The user takes the
// exercise from the library (a category, one of its names, one of that name's types, or
// Find exercise), sets the duration in hours and minutes and sees the energy burned
// computed: kcal per minute x minutes, or MET x minutes x the body weight on the entry's
// day x 0.0175. The energy can also be typed. A stored entry that already has an energy is
// rescaled with its duration until another exercise is picked.
//
// The dialog edits the caller's entry in place; the caller writes it after OK. The rules
// live in exercise/ExerciseCalc.h.

#include "core/exercise/ExerciseCalc.h"
#include "core/exercise/ExlibRecord.h"
#include "core/foods/CategoriesStore.h"
#include "gui/widgets/PocketDialog.h"

#include <vector>

class CKelvraDietDoc;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimeEdit;
struct ExercisesViewSettings;
struct FindFoodTerms;

// The exercise search's terms as the exercises view's settings keep them, and back.
FindFoodTerms ExerciseFindTerms(const ExercisesViewSettings& settings);
void StoreExerciseFindTerms(const FindFoodTerms& terms, ExercisesViewSettings& settings);

class CExerciseDlg : public CPocketDialog {
    Q_OBJECT
public:
    static constexpr const char* FindPrompt =
        QT_TRANSLATE_NOOP("CExerciseDlg", "Please enter exercise name and/or type:");
    // Minutes a freshly picked category or name starts with.
    static constexpr int PickedMinutes = 10;

    CExerciseDlg(QWidget* parent, CKelvraDietDoc* doc, ExercisesViewSettings& settings,
                 CExerciseEntry& entry);

    // The body weight (kg) MET exercises are computed with.
    double BodyWeight() const { return m_weight; }
    bool IsRescaling() const { return m_rescale.active; }

    void FindExercise();
    void FindNextExercise();

protected:
    void OnOK() override;

private:
    int EnergyUnit() const;
    void FillNames();
    void FillTypes();
    void OnCategoryChosen(int index);
    void OnNameChosen(int index);
    void OnTypeChosen(int index);
    void ResetDurationAndEnergy();
    void Recompute();
    // Takes the library exercise at `pos` as if its type had been picked.
    bool TakeLibraryExercise(int pos);
    void Search(int start);

    CKelvraDietDoc* m_doc;
    ExercisesViewSettings& m_settings;
    CExerciseEntry& m_entry;
    QDate m_date; // the entry's day, kept whatever the fields do
    CExlibRecord m_picked;
    EnergyRescale m_rescale;
    double m_weight = 0.0;
    CategoryList m_categories;
    std::vector<int> m_typePositions; // library position of each type of the type list
    int m_findNext = 0;

    QTimeEdit* m_timeEdit = nullptr;
    QComboBox* m_categoryCombo = nullptr;
    QComboBox* m_nameCombo = nullptr;
    QComboBox* m_typeCombo = nullptr;
    QComboBox* m_hoursCombo = nullptr;
    QComboBox* m_minutesCombo = nullptr;
    QLineEdit* m_energyEdit = nullptr;
    QLabel* m_unitLabel = nullptr;
};
