// The keyboard in every dialog of the program: the first field has the focus when it opens,
// Tab walks its fields top to bottom and left to right and then the bar's buttons, and
// Shift+Tab walks back.

#include "support/ScriptedPrompt.h"
#include "support/TestSupport.h"

#include "core/app/KelvraDietDoc.h"
#include "core/app/StartupSettings.h"
#include "core/exercise/ExerciseEntry.h"
#include "core/exercise/ExlibRecord.h"
#include "core/foods/CategoriesStore.h"
#include "core/foods/FoodRecord.h"
#include "core/foods/FoodsStore.h"
#include "core/profile/ProfileStore.h"
#include "core/storage/VolumePath.h"
#include "core/weight/WeightEntry.h"
#include "gui/diet/DietMoveDlg.h"
#include "gui/exercise/ExerciseDlg.h"
#include "gui/exercise/ExlibDlg.h"
#include "gui/foods/AddFoodDlg.h"
#include "gui/foods/ExportOptionsDlg.h"
#include "gui/foods/FindFoodDlg.h"
#include "gui/foods/FoodDlg.h"
#include "gui/foods/FoodsPrefsDlg.h"
#include "gui/foods/ImportOptionsDlg.h"
#include "gui/foods/SelectCategoryDlg.h"
#include "gui/menus/MenuDlg.h"
#include "gui/menus/RecipeDlg.h"
#include "gui/profile/BmiDlg.h"
#include "gui/profile/ProfileDlg.h"
#include "gui/profile/TargetsDlg.h"
#include "gui/profile/UserInfoDlg.h"
#include "gui/profile/UserPrefsDlg.h"
#include "gui/reports/PurgeDlg.h"
#include "gui/reports/ReportDlg.h"
#include "gui/weight/WeightEditDlg.h"
#include "gui/widgets/CellEditList.h"
#include "gui/widgets/ColorDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// What names a focus stop in the expected sequences: its objectName, else its class.
QString StopName(const QWidget* w) {
    if (!w)
        return QStringLiteral("(none)");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// A document on a fresh volume with an open profile, a food category with a food, a menu and
// a recipe category, as the dialogs find the program's data.
class DialogKeyboardTest : public ::testing::Test {
public: // the dialog tables reach the fixture's data
    void SetUp() override {
        {
            auto db = m_vol.OpenDb();
            ASSERT_TRUE(db);
            ASSERT_TRUE(db->Profiles().OpenProfileDatabases(QStringLiteral("Alex"), false));
        }
        StartupSettings startup;
        startup.Read();
        startup.userProfileName = QStringLiteral("Alex");
        startup.Write();
        SetVolumePathForTests(m_vol.Path());
        m_doc = std::make_unique<CKelvraDietDoc>();
        ASSERT_TRUE(m_doc->OnOpenDocument());
        CDietDb& db = *m_doc->Db();
        for (CategoryKind kind : {CategoryKind::Foods, CategoryKind::Menus, CategoryKind::Recipes,
                                  CategoryKind::Exercises}) {
            CCategoryRecord category;
            category.SetName(QStringLiteral("Lunch"));
            ASSERT_TRUE(db.Categories().AddOrUpdateCategory(kind, category));
        }
        CFoodRecord food;
        food.SetCategoryId(db.Categories().IdAt(
            db.Categories().PositionByName(CategoryKind::Foods, QStringLiteral("Lunch"))));
        food.SetName(QStringLiteral("Apple"));
        food.SetType(QStringLiteral("raw"));
        food.SetServingName(0, QStringLiteral("medium"));
        food.SetServingWeight(0, 182);
        ASSERT_TRUE(db.Foods().WriteFood(-1, food));
    }
    void TearDown() override {
        m_dialog.reset();
        m_doc.reset();
        SetVolumePathForTests(QString());
    }

    // Shows the dialog as exec() would and lets it settle.
    void Show(QDialog* dialog) {
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QApplication::processEvents();
    }
    // Hidden first, as exec() leaves it: the fields it takes the focus from still talk to it.
    void Close() {
        if (m_dialog)
            m_dialog->hide();
        m_dialog.reset();
    }
    // The focus stops from the focused one on, `count` presses of `key`.
    QStringList Walk(int count, Qt::Key key = Qt::Key_Tab) {
        QStringList stops{StopName(QApplication::focusWidget())};
        for (int i = 0; i < count; ++i) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus)
                break;
            QTest::keyClick(focus, key);
            stops << StopName(QApplication::focusWidget());
        }
        return stops;
    }

    CTempVolume m_vol;
    std::unique_ptr<CKelvraDietDoc> m_doc;
    std::unique_ptr<QDialog> m_dialog;
    // What the dialogs edit.
    int m_red = 10, m_green = 20, m_blue = 30;
    QDateTime m_when{QDate(2024, 5, 14), QTime(12, 30)};
    int m_meal = 1;
    AddFoodResult m_start = [] {
        AddFoodResult start;
        start.time = QTime(8, 30);
        return start;
    }();
    CExlibRecord m_exercise;
    CExerciseEntry m_exerciseEntry;
    CUserProfile m_profile;
    QString m_profileName;
    CWeightEntry m_weight;
    ReportOptions m_report = DefaultReportOptions(QDate(2024, 5, 14));
    PurgeOptions m_purge = DefaultPurgeOptions(QDate(2024, 5, 14));
};

// A dialog made for a test, on one of its tabs.
using MakeDialog = std::function<QDialog*(DialogKeyboardTest&)>;

QTabWidget* Tabs(QDialog* dialog) {
    return dialog->findChild<QTabWidget*>();
}

struct TabCase {
    const char* dialog;
    MakeDialog make;
    int tab; // the page shown (-1: the one the dialog opens on)
    // The focus when the dialog opens, then each stop of one round of Tab, back to the first.
    std::vector<const char*> round;
};

// Each dialog walked once round with Tab (and one step back with Shift+Tab). A date or time
// field is one stop; a row of tabs follows OK, since it stands above the fields. Where the
// dialog knows what the user came to change, that field has the focus first: the name of a
// new food, menu or exercise (the category is the one chosen in the view), the weight of a
// weight entry, the duration of an exercise already logged.
std::vector<TabCase> TabCases() {
    return {
        {"color",
         [](DialogKeyboardTest& t) {
             return new CColorDlg(nullptr, t.m_red, t.m_green, t.m_blue, "Select color:");
         },
         -1,
         {"redSlider", "greenSlider", "blueSlider", "cancelButton", "okButton", "redSlider"}},
        {"move entries",
         [](DialogKeyboardTest& t) { return new CDietMoveDlg(nullptr, t.m_when, t.m_meal); },
         -1,
         {"mealCombo", "dateEdit", "timeEdit", "cancelButton", "okButton", "mealCombo"}},
        {"add food",
         [](DialogKeyboardTest& t) {
             CKelvraDietDoc* doc = t.m_doc.get();
             return new CAddFoodDlg(nullptr, doc, doc->FoodSettings(), 7, t.m_start);
         },
         -1,
         {"quickFind", "categoryCombo", "nameCombo", "typeCombo", "servingCombo", "quantityCombo",
          "timeEdit", "nutrientValues", "findFoodButton", "findNextFoodButton", "cancelButton",
          "okButton", "kindTabs", "quickFind"}},
        {"menu",
         [](DialogKeyboardTest& t) {
             return new CMenuDlg(nullptr, t.m_doc.get(), t.m_doc->FoodSettings(), 0, -1);
         },
         -1,
         {"nameEdit", "membersList", "addMemberButton", "cancelButton", "okButton",
          "qt_tabwidget_tabbar", "categoryCombo", "nameEdit"}},
        {"menu, Nutrients tab",
         [](DialogKeyboardTest& t) {
             return new CMenuDlg(nullptr, t.m_doc.get(), t.m_doc->FoodSettings(), 0, -1);
         },
         CItemRowDlg::NutrientsTab,
         {"nutrientsList", "cancelButton", "okButton", "qt_tabwidget_tabbar", "nutrientsList"}},
        {"recipe",
         [](DialogKeyboardTest& t) {
             return new CRecipeDlg(nullptr, t.m_doc.get(), t.m_doc->FoodSettings(), 0, -1);
         },
         -1,
         {"nameEdit", "servingEdit", "servesSpin", "membersList", "addMemberButton", "cancelButton",
          "okButton", "qt_tabwidget_tabbar", "categoryCombo", "nameEdit"}},
        {"recipe, Instructions tab",
         [](DialogKeyboardTest& t) {
             return new CRecipeDlg(nullptr, t.m_doc.get(), t.m_doc->FoodSettings(), 0, -1);
         },
         CItemRowDlg::InstructionsTab,
         {"instructionsEdit", "cancelButton", "okButton", "qt_tabwidget_tabbar",
          "instructionsEdit"}},
        {"exercise library entry",
         [](DialogKeyboardTest& t) {
             return new CExlibDlg(nullptr, t.m_doc.get(), t.m_doc->ExlibSettings(), t.m_exercise);
         },
         -1,
         {"nameCombo", "typeEdit", "energyEdit", "metCheck", "cancelButton", "okButton",
          "categoryCombo", "nameCombo"}},
        {"exercise",
         [](DialogKeyboardTest& t) {
             return new CExerciseDlg(nullptr, t.m_doc.get(), t.m_doc->ExercisesSettings(),
                                     t.m_exerciseEntry);
         },
         -1,
         {"categoryCombo", "nameCombo", "typeCombo", "hoursCombo", "minutesCombo", "energyEdit",
          "findButton", "findNextButton", "cancelButton", "okButton", "timeEdit", "categoryCombo"}},
        {"user information",
         [](DialogKeyboardTest& t) { return new CUserInfoDlg(nullptr, t.m_profile); },
         -1,
         {"nameEdit", "femaleRadio", "birthDateEdit", "heightEdit", "activityCombo", "cancelButton",
          "okButton", "nameEdit"}},
        {"user information in feet and inches",
         [](DialogKeyboardTest& t) {
             t.m_profile.SetHeightUnit(HeightFeetInches);
             return new CUserInfoDlg(nullptr, t.m_profile);
         },
         -1,
         {"nameEdit", "femaleRadio", "birthDateEdit", "heightEdit", "inchesEdit", "activityCombo",
          "cancelButton", "okButton", "nameEdit"}},
        {"targets",
         [](DialogKeyboardTest& t) {
             return new CTargetsDlg(nullptr, t.m_doc.get(), t.m_profile, t.m_doc->DietSettings());
         },
         -1,
         {"startDateEdit", "startWeightEdit", "goalWeightEdit", "rateCombo", "goalDateEdit",
          "dailyEnergyEdit", "dietTypeCombo", "cancelButton", "okButton", "qt_tabwidget_tabbar",
          "startDateEdit"}},
        {"targets, Nutrients tab",
         [](DialogKeyboardTest& t) {
             return new CTargetsDlg(nullptr, t.m_doc.get(), t.m_profile, t.m_doc->DietSettings());
         },
         CTargetsDlg::NutrientsPage,
         {"targetsList", "cancelButton", "okButton", "qt_tabwidget_tabbar", "targetsList"}},
        {"user preferences",
         [](DialogKeyboardTest& t) {
             return new CUserPrefsDlg(nullptr, t.m_doc.get(), t.m_profile,
                                      &t.m_doc->DietSettings());
         },
         -1,
         {"heightUnitCombo", "weightUnitCombo", "energyUnitCombo", "decimalsCombo", "languageCombo",
          "cancelButton", "okButton", "qt_tabwidget_tabbar", "heightUnitCombo"}},
        {"user preferences, Nutrients tab",
         [](DialogKeyboardTest& t) {
             return new CUserPrefsDlg(nullptr, t.m_doc.get(), t.m_profile, &t.m_doc->DietSettings(),
                                      CUserPrefsDlg::NutrientsPage);
         },
         -1,
         {"nutrientsList", "cancelButton", "okButton", "qt_tabwidget_tabbar", "nutrientsList"}},
        {"profiles",
         [](DialogKeyboardTest& t) {
             return new CProfileDlg(nullptr, t.m_doc.get(), t.m_profileName);
         },
         -1,
         {"profileList", "createButton", "deleteButton", "cancelButton", "okButton",
          "profileList"}},
        {"body mass index",
         [](DialogKeyboardTest& t) { return new CBmiDlg(nullptr, t.m_doc.get(), t.m_when); },
         -1,
         {"bmiList", "cancelButton", "okButton", "bmiList"}},
        {"weight entry",
         [](DialogKeyboardTest& t) { return new CWeightEditDlg(nullptr, t.m_profile, t.m_weight); },
         -1,
         {"weightEdit", "chestEdit", "waistEdit", "hipsEdit", "bicepEdit", "forearmEdit",
          "thighEdit", "calfEdit", "bodyFatEdit", "cancelButton", "okButton", "dateEdit",
          "timeEdit", "weightEdit"}},
        {"weight entry in stones and pounds",
         [](DialogKeyboardTest& t) {
             t.m_profile.SetWeightUnit(WeightStonesPounds);
             return new CWeightEditDlg(nullptr, t.m_profile, t.m_weight);
         },
         -1,
         {"weightEdit", "poundsEdit", "chestEdit", "waistEdit", "hipsEdit", "bicepEdit",
          "forearmEdit", "thighEdit", "calfEdit", "bodyFatEdit", "cancelButton", "okButton",
          "dateEdit", "timeEdit", "weightEdit"}},
        {"report",
         [](DialogKeyboardTest& t) { return new CReportDlg(nullptr, t.m_report); },
         -1,
         {"dietCheck", "weightCheck", "exercisesCheck", "fromDateEdit", "toDateEdit",
          "combineCombo", "cancelButton", "okButton", "dietCheck"}},
        {"purge",
         [](DialogKeyboardTest& t) { return new CPurgeDlg(nullptr, t.m_purge); },
         -1,
         {"beginDateEdit", "endDateEdit", "dietCheck", "exercisesCheck", "weightsCheck",
          "cancelButton", "okButton", "beginDateEdit"}},
        {"food",
         [](DialogKeyboardTest& t) {
             return new CFoodDlg(nullptr, t.m_doc.get(), t.m_doc->FoodSettings(), 0, -1, QString());
         },
         -1,
         {"nameCombo", "typeEdit", "weightedCheck", "servingsList", "cancelButton", "okButton",
          "qt_tabwidget_tabbar", "categoryCombo", "nameCombo"}},
        {"food, Nutrients tab",
         [](DialogKeyboardTest& t) {
             return new CFoodDlg(nullptr, t.m_doc.get(), t.m_doc->FoodSettings(), 0, -1, QString());
         },
         CFoodDlg::NutrientsTab,
         {"nutrientsList", "cancelButton", "okButton", "qt_tabwidget_tabbar", "nutrientsList"}},
        {"find food",
         [](DialogKeyboardTest&) { return new CFindFoodDlg(nullptr, FindFoodTerms()); },
         -1,
         {"nameEdit", "type1Edit", "type2Edit", "type3Edit", "cancelButton", "okButton",
          "nameEdit"}},
        {"foods preferences",
         [](DialogKeyboardTest& t) {
             return new CFoodsPrefsDlg(nullptr, t.m_doc.get(), t.m_doc->FoodSettings());
         },
         -1,
         {"showNamesCheck", "confirmServingCheck", "cancelButton", "okButton",
          "qt_tabwidget_tabbar", "showNamesCheck"}},
        {"foods preferences, Nutrients tab",
         [](DialogKeyboardTest& t) {
             return new CFoodsPrefsDlg(nullptr, t.m_doc.get(), t.m_doc->FoodSettings());
         },
         CFoodsPrefsDlg::NutrientsTab,
         {"nutrientsList", "cancelButton", "okButton", "qt_tabwidget_tabbar", "nutrientsList"}},
        {"select category",
         [](DialogKeyboardTest& t) {
             return new CSelectCategoryDlg(nullptr, t.m_doc.get(), CategoryKind::Foods,
                                           "Select category to move foods:");
         },
         -1,
         {"categoryTree", "cancelButton", "okButton", "categoryTree"}},
        {"import options",
         [](DialogKeyboardTest&) { return new CImportOptionsDlg(nullptr, CsvKind::Foods); },
         -1,
         {"option0", "cancelButton", "okButton", "option0"}},
        {"export options",
         [](DialogKeyboardTest&) { return new CExportOptionsDlg(nullptr, CsvKind::Foods); },
         -1,
         {"option0", "cancelButton", "okButton", "option0"}},
    };
}

TEST_F(DialogKeyboardTest, TabWalksEachDialogFromItsFirstFieldToOkAndShiftTabWalksBack) {
    for (const TabCase& c : TabCases()) {
        SCOPED_TRACE(c.dialog);
        m_profile = CUserProfile();
        m_dialog.reset(c.make(*this));
        if (c.tab >= 0) {
            ASSERT_NE(Tabs(m_dialog.get()), nullptr);
            Tabs(m_dialog.get())->setCurrentIndex(c.tab);
        }
        Show(m_dialog.get());
        QStringList expected;
        for (const char* name : c.round)
            expected << QString::fromLatin1(name);
        EXPECT_EQ(Walk(int(expected.size()) - 1).join(' ').toStdString(),
                  expected.join(' ').toStdString());
        // One step back from the first field reaches the last stop of the round.
        EXPECT_EQ(Walk(1, Qt::Key_Backtab).last().toStdString(),
                  expected[expected.size() - 2].toStdString());
        EXPECT_TRUE(m_dialog->isVisible()) << "no key of the walk closed the dialog";
        Close();
    }
}

// A refused OK: the fields a case fills in before OK is clicked, and the field that has the
// focus once the message has been shown.
struct RefusalCase {
    const char* what;
    MakeDialog make;
    std::function<void(QDialog*)> fill;
    const char* focus;
    int row = -1; // for a list: its current row
};

template <class T> T* Child(QDialog* dialog, const char* name) {
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}
void SetText(QDialog* dialog, const char* name, const char* text) {
    if (auto* combo = dialog->findChild<QComboBox*>(QString::fromLatin1(name)))
        combo->setEditText(QString::fromLatin1(text));
    else if (auto* edit = Child<QLineEdit>(dialog, name))
        edit->setText(QString::fromLatin1(text));
}
void SetCell(QDialog* dialog, const char* list, int row, int column, const char* text) {
    if (auto* cells = Child<CCellEditList>(dialog, list))
        cells->SetCellText(row, column, QString::fromLatin1(text));
}

std::vector<RefusalCase> RefusalCases() {
    const MakeDialog food = [](DialogKeyboardTest& t) {
        return new CFoodDlg(nullptr, t.m_doc.get(), t.m_doc->FoodSettings(), 0, -1, QString());
    };
    const MakeDialog exlib = [](DialogKeyboardTest& t) {
        return new CExlibDlg(nullptr, t.m_doc.get(), t.m_doc->ExlibSettings(), t.m_exercise);
    };
    const MakeDialog exercise = [](DialogKeyboardTest& t) {
        return new CExerciseDlg(nullptr, t.m_doc.get(), t.m_doc->ExercisesSettings(),
                                t.m_exerciseEntry);
    };
    const MakeDialog userInfo = [](DialogKeyboardTest& t) {
        return new CUserInfoDlg(nullptr, t.m_profile);
    };
    const MakeDialog report = [](DialogKeyboardTest& t) {
        return new CReportDlg(nullptr, t.m_report);
    };
    const auto nothing = [](QDialog*) {};
    return {
        {"find food without terms",
         [](DialogKeyboardTest&) { return new CFindFoodDlg(nullptr, FindFoodTerms()); }, nothing,
         "nameEdit"},
        {"food without a name", food, nothing, "nameCombo"},
        {"food that exists", food,
         [](QDialog* d) {
             SetText(d, "nameCombo", "Apple");
             SetText(d, "typeEdit", "raw");
         },
         "nameCombo"},
        {"weighted food with a serving without weight",
         [](DialogKeyboardTest& t) {
             return new CFoodDlg(nullptr, t.m_doc.get(), t.m_doc->FoodSettings(), 0, 0, QString());
         },
         [](QDialog* d) {
             Tabs(d)->setCurrentIndex(CFoodDlg::NutrientsTab);
             SetCell(d, "servingsList", 1, 0, "cup");
         },
         "servingsList", 1},
        {"food with a nutrient value out of range", food,
         [](QDialog* d) {
             SetText(d, "nameCombo", "Pear");
             SetText(d, "typeEdit", "raw");
             SetCell(d, "servingsList", 0, 0, "medium");
             SetCell(d, "servingsList", 0, 1, "150");
             SetCell(d, "nutrientsList", 2, 1, "1e999");
         },
         "nutrientsList", 2},
        {"menu without a name",
         [](DialogKeyboardTest& t) {
             return new CMenuDlg(nullptr, t.m_doc.get(), t.m_doc->FoodSettings(), 0, -1);
         },
         [](QDialog* d) { Tabs(d)->setCurrentIndex(CItemRowDlg::NutrientsTab); }, "nameEdit"},
        {"library exercise without a name", exlib, nothing, "nameCombo"},
        {"library exercise without a type", exlib,
         [](QDialog* d) { SetText(d, "nameCombo", "Running"); }, "typeEdit"},
        {"library exercise without energy", exlib,
         [](QDialog* d) {
             SetText(d, "nameCombo", "Running");
             SetText(d, "typeEdit", "slow");
             SetText(d, "energyEdit", "");
         },
         "energyEdit"},
        {"exercise without a name", exercise, nothing, "nameCombo"},
        {"exercise without a type", exercise,
         [](QDialog* d) { SetText(d, "nameCombo", "Running"); }, "typeCombo"},
        {"profile without a name", userInfo, [](QDialog* d) { SetText(d, "nameEdit", ""); },
         "nameEdit"},
        {"profile name the volume cannot hold", userInfo,
         [](QDialog* d) { SetText(d, "nameEdit", "a\\b"); }, "nameEdit"},
        {"profile without a height", userInfo,
         [](QDialog* d) {
             SetText(d, "nameEdit", "Sam");
             SetText(d, "heightEdit", "");
         },
         "heightEdit"},
        {"target out of range",
         [](DialogKeyboardTest& t) {
             return new CTargetsDlg(nullptr, t.m_doc.get(), t.m_profile, t.m_doc->DietSettings());
         },
         [](QDialog* d) { SetCell(d, "targetsList", 1, 1, "1e999"); }, "targetsList", 1},
        {"report of nothing", report,
         [](QDialog* d) {
             for (const char* name : {"dietCheck", "weightCheck", "exercisesCheck"})
                 Child<QCheckBox>(d, name)->setChecked(false);
         },
         "dietCheck"},
        {"report ending before it begins", report,
         [](QDialog* d) {
             Child<QDateEdit>(d, "fromDateEdit")->setDate(QDate(2024, 6, 1));
             Child<QDateEdit>(d, "toDateEdit")->setDate(QDate(2024, 5, 1));
         },
         "fromDateEdit"},
        {"no category selected",
         [](DialogKeyboardTest& t) {
             return new CSelectCategoryDlg(nullptr, t.m_doc.get(), CategoryKind::Foods,
                                           "Select category to move foods:");
         },
         [](QDialog* d) { Child<QTreeWidget>(d, "categoryTree")->clearSelection(); },
         "categoryTree"},
        {"no profile selected",
         [](DialogKeyboardTest& t) {
             return new CProfileDlg(nullptr, t.m_doc.get(), t.m_profileName);
         },
         [](QDialog* d) { Child<QTreeWidget>(d, "profileList")->clearSelection(); }, "profileList"},
        {"weight entry without a weight",
         [](DialogKeyboardTest& t) { return new CWeightEditDlg(nullptr, t.m_profile, t.m_weight); },
         [](QDialog* d) { SetText(d, "weightEdit", ""); }, "weightEdit"},
    };
}

TEST_F(DialogKeyboardTest, AfterARefusedOkTheFocusIsOnTheFieldTheMessageIsAbout) {
    for (const RefusalCase& c : RefusalCases()) {
        SCOPED_TRACE(c.what);
        CScriptedPrompt prompt;
        m_profile = CUserProfile();
        m_dialog.reset(c.make(*this));
        Show(m_dialog.get());
        c.fill(m_dialog.get());
        // The click gives OK the focus, as a click of the user's does.
        auto* ok = Child<QPushButton>(m_dialog.get(), "okButton");
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(m_dialog->isVisible());
        EXPECT_EQ(prompt.Texts().size(), 1) << prompt.Texts().join('|').toStdString();
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(StopName(focus).toStdString(), c.focus);
        if (c.row >= 0) {
            auto* list = qobject_cast<QAbstractItemView*>(focus);
            EXPECT_EQ(list ? list->currentIndex().row() : -2, c.row);
        }
        Close();
    }
}

// Enter and Escape while a cell editor of a dialog's list is open, then without one.
struct EditorKeysCase {
    const char* what;
    MakeDialog make;
    int tab;
    const char* list;
    int row, column;
    bool enterAccepts; // Enter without an editor ends the dialog with OK (else OK refuses)
};

std::vector<EditorKeysCase> EditorKeysCases() {
    const MakeDialog apple = [](DialogKeyboardTest& t) {
        return new CFoodDlg(nullptr, t.m_doc.get(), t.m_doc->FoodSettings(), 0, 0, QString());
    };
    return {
        {"food, a serving's weight", apple, CFoodDlg::FoodTab, "servingsList", 0, 1, true},
        {"food, a nutrient value", apple, CFoodDlg::NutrientsTab, "nutrientsList", 1, 1, true},
        {"menu, a nutrient value",
         [](DialogKeyboardTest& t) {
             return new CMenuDlg(nullptr, t.m_doc.get(), t.m_doc->FoodSettings(), 0, -1);
         },
         CItemRowDlg::NutrientsTab, "nutrientsList", 1, 1, false},
        {"targets, a nutrient target",
         [](DialogKeyboardTest& t) {
             return new CTargetsDlg(nullptr, t.m_doc.get(), t.m_profile, t.m_doc->DietSettings());
         },
         CTargetsDlg::NutrientsPage, "targetsList", 1, 1, true},
        {"foods preferences, a nutrient's own name",
         [](DialogKeyboardTest& t) {
             return new CFoodsPrefsDlg(nullptr, t.m_doc.get(), t.m_doc->FoodSettings());
         },
         CFoodsPrefsDlg::NutrientsTab, "nutrientsList", 40, 0, true},
    };
}

TEST_F(DialogKeyboardTest, EnterAndEscapeEndAnOpenCellEditorFirstAndThenTheDialog) {
    for (const EditorKeysCase& c : EditorKeysCases()) {
        for (const Qt::Key last : {Qt::Key_Return, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(c.what) + (last == Qt::Key_Return ? ", Enter" : ", Escape"));
            CScriptedPrompt prompt;
            m_profile = CUserProfile();
            m_dialog.reset(c.make(*this));
            Tabs(m_dialog.get())->setCurrentIndex(c.tab);
            Show(m_dialog.get());
            auto* list = Child<CCellEditList>(m_dialog.get(), c.list);
            ASSERT_NE(list, nullptr);
            list->setFocus();
            list->setCurrentCell(c.row, c.column);
            const QString before = list->CellText(c.row, c.column);

            // F2 opens the cell; Enter keeps the text, Escape drops it; the dialog stays.
            QTest::keyClick(list, Qt::Key_F2);
            ASSERT_NE(list->OpenEditor(), nullptr);
            QTest::keyClicks(list->OpenEditor(), QStringLiteral("7"));
            QTest::keyClick(list->OpenEditor(), Qt::Key_Return);
            EXPECT_FALSE(list->IsEditing());
            EXPECT_EQ(list->CellText(c.row, c.column), QStringLiteral("7"));
            QTest::keyClick(list, Qt::Key_F2);
            ASSERT_NE(list->OpenEditor(), nullptr);
            QTest::keyClicks(list->OpenEditor(), QStringLiteral("9"));
            QTest::keyClick(list->OpenEditor(), Qt::Key_Escape);
            EXPECT_FALSE(list->IsEditing());
            EXPECT_EQ(list->CellText(c.row, c.column), QStringLiteral("7")) << before.toStdString();
            EXPECT_TRUE(m_dialog->isVisible());
            EXPECT_EQ(m_dialog->result(), 0);
            EXPECT_TRUE(list->hasFocus());

            // Without an editor the same keys are OK and Cancel.
            QTest::keyClick(list, last);
            QApplication::processEvents();
            if (last == Qt::Key_Escape) {
                EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
            } else if (c.enterAccepts) {
                EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
            } else {
                EXPECT_TRUE(m_dialog->isVisible());
                EXPECT_EQ(prompt.Texts().size(), 1) << "OK was pressed and refused";
            }
            Close();
        }
    }
}

TEST_F(DialogKeyboardTest, EnterChoosesFromTheFoodDialogsPickListAndEscapeClosesItOnly) {
    CScriptedPrompt prompt;
    auto* dlg = new CFoodDlg(nullptr, m_doc.get(), m_doc->FoodSettings(), 0, 0, QString());
    m_dialog.reset(dlg);
    Show(dlg);
    auto* category = Child<QComboBox>(dlg, "categoryCombo");
    auto* picker = Child<QTreeWidget>(dlg, "pickList");
    ASSERT_TRUE(category && picker);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        QTest::mouseClick(category, Qt::LeftButton);
        ASSERT_EQ(dlg->PickListShown(), CFoodDlg::CategoryPickList);
        ASSERT_TRUE(picker->hasFocus());
        QTest::keyClick(picker, key);
        QApplication::processEvents();
        EXPECT_EQ(dlg->PickListShown(), CFoodDlg::NoPickList) << key;
        EXPECT_TRUE(dlg->isVisible()) << key;
        EXPECT_EQ(dlg->result(), 0) << key;
    }
    EXPECT_EQ(category->currentText(), QStringLiteral("Lunch"));
    EXPECT_TRUE(prompt.Texts().isEmpty());
    Close();
}

// Names as long as a record holds, in every category kind and in the items the dialogs
// show: no dialog widens past the screen for them.
TEST_F(DialogKeyboardTest, LongNamesNeverWidenADialogPastTheScreen) {
    CDietDb& db = *m_doc->Db();
    const QString longName = QString(CFoodRecord::MaxNameChars - 8, QLatin1Char('W'));
    for (CategoryKind kind : {CategoryKind::Foods, CategoryKind::Menus, CategoryKind::Recipes,
                              CategoryKind::Exercises}) {
        CCategoryRecord category;
        category.SetName(longName);
        ASSERT_TRUE(db.Categories().AddOrUpdateCategory(kind, category));
    }
    CFoodRecord food;
    food.SetCategoryId(
        db.Categories().IdAt(db.Categories().PositionByName(CategoryKind::Foods, longName)));
    food.SetName(longName);
    food.SetType(longName);
    food.SetServingName(0, longName);
    food.SetServingWeight(0, 182);
    ASSERT_TRUE(db.Foods().WriteFood(-1, food));
    m_start.item = food;
    m_exercise.SetName(longName);
    m_exercise.SetType(longName);
    m_exerciseEntry.SetName(longName);
    m_exerciseEntry.SetType(longName);
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    for (const TabCase& c : TabCases()) {
        SCOPED_TRACE(c.dialog);
        m_profile = CUserProfile();
        m_dialog.reset(c.make(*this));
        Show(m_dialog.get());
        EXPECT_LE(m_dialog->frameGeometry().width(), screen);
        SaveShot(m_dialog.get(),
                 QStringLiteral("long-names-") + QString::fromLatin1(c.dialog).replace(' ', '-'));
        Close();
    }
}

} // namespace
