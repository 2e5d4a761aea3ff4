#pragma once
// CUserPrefsDlg: the "User preferences" dialog. The Display page sets the profile's units and
// decimal places; the Nutrients page, shown only when the diet view's settings are given,
// chooses the nutrients the diet view shows and renames the twenty user-defined nutrients.
// Everything is taken over at OK only: the units into the profile, the check boxes into the
// diet view settings, and the renamed nutrients and the energy name into storage.

#include "core/diet/DietViewSettings.h"
#include "core/profile/UserProfile.h"
#include "gui/widgets/PocketDialog.h"

#include <QStringList>

class CKelvraDietDoc;
class CValuesList;
class QComboBox;
class QTabWidget;

class CUserPrefsDlg : public CPocketDialog {
    Q_OBJECT
public:
    enum Page { DisplayPage = 0, NutrientsPage = 1 };

    // Without `dietSettings` there is no Nutrients page. Without `doc` (or without its
    // storage) the names are the default ones and nothing is written to storage.
    CUserPrefsDlg(QWidget* parent, CKelvraDietDoc* doc, CUserProfile& profile,
                  DietViewSettings* dietSettings, int firstPage = 0);

protected:
    void OnOK() override;
    void OnCancel() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* MakeDisplayPage();
    QWidget* MakeNutrientsPage();
    void EndCellEdit();

    CKelvraDietDoc* m_doc;
    CUserProfile& m_profile;
    DietViewSettings* m_dietSettings;
    QTabWidget* m_tabs = nullptr;
    QComboBox* m_heightUnit = nullptr;
    QComboBox* m_weightUnit = nullptr;
    QComboBox* m_energyUnit = nullptr;
    QComboBox* m_decimals = nullptr;
    QComboBox* m_language = nullptr;
    CValuesList* m_nutrients = nullptr;
    // The names as the list was filled, to write back only those the user renamed.
    QStringList m_shownNames;
};
