#pragma once
// CSaveAsMenuDlg ("Save as menu"): the menu category and the name under which diet entries
// are saved as a new menu. OK saves them (diet/DietMenu.h); a refusal (no name, a name the
// category already has) is said and keeps the dialog open with what was typed.

#include "core/diet/DietEntry.h"
#include "core/foods/CategoriesStore.h"
#include "gui/widgets/PocketDialog.h"

#include <vector>

class CDietDb;
class QComboBox;
class QLineEdit;

class CSaveAsMenuDlg : public CPocketDialog {
    Q_OBJECT
public:
    CSaveAsMenuDlg(QWidget* parent, CDietDb& db, std::vector<CDietEntry> entries);

    // After OK: the new menu row's position.
    int SavedPosition() const { return m_savedPosition; }

protected:
    void OnOK() override;

private:
    CDietDb& m_db;
    std::vector<CDietEntry> m_entries;
    CategoryList m_categories;
    int m_savedPosition = -1;
    QComboBox* m_categoryCombo = nullptr;
    QLineEdit* m_nameEdit = nullptr;
};
