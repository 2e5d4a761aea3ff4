#pragma once
// CFindFoodDlg ("Find food"): a name and up to three type words, each a part of the food's
// name or type to look for, ignoring case. Used by the foods view and by the add-food
// dialog of the diet log; both keep the terms in FoodsSettings between searches.
//
//     FindFoodTerms terms = FindFoodTerms::From(doc->FoodSettings());
//     CFindFoodDlg dlg(this, terms);
//     if (dlg.exec() == QDialog::Accepted) {
//         dlg.Terms().StoreInto(doc->FoodSettings());
//         int pos = FindFoodFrom(doc->Db()->Foods(), 0, dlg.Terms());
//     }
//
// OK with all four boxes empty shows "Please enter at least one item for find." and keeps
// the dialog open.

#include "core/foods/FindTerms.h"
#include "gui/widgets/PocketDialog.h"

#include <QCoreApplication>
#include <QString>

class QLineEdit;

// The texts of the dialog: the menus view asks for a menu name and three food names in
// the same form.
struct FindDlgTexts {
    const char* title = QT_TRANSLATE_NOOP("CFindFoodDlg", "Find food");
    const char* objectName = "CFindFoodDlg";
    const char* nameLabel = QT_TRANSLATE_NOOP("CFindFoodDlg", "Name:");
    const char* termLabel =
        QT_TRANSLATE_NOOP("CFindFoodDlg", "Type:"); // the three boxes after the first
};

class CFindFoodDlg : public CPocketDialog {
    Q_OBJECT
public:
    static constexpr const char* DefaultPrompt =
        QT_TRANSLATE_NOOP("CFindFoodDlg", "Please enter food name and/or type:");

    CFindFoodDlg(QWidget* parent, const FindFoodTerms& terms,
                 const QString& prompt = QCoreApplication::translate("CFindFoodDlg", DefaultPrompt),
                 const FindDlgTexts& texts = FindDlgTexts());

    // The terms as typed (not trimmed: a blank is a part of a name like any other letter).
    FindFoodTerms Terms() const;

protected:
    void OnOK() override;

private:
    QLineEdit* m_name = nullptr;
    QLineEdit* m_type1 = nullptr;
    QLineEdit* m_type2 = nullptr;
    QLineEdit* m_type3 = nullptr;
};
