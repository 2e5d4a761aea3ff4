#pragma once
// What the diet view and dialog tests share: a document on a fresh volume with an open
// profile "Test" (2 decimal places, kcal, a few targets), and helpers that store categories,
// foods, menus and diet entries through the storage object.

#include "diet/DietEntry.h"
#include "foods/CategoriesStore.h"
#include "foods/FoodRecord.h"
#include "foods/FoodsStore.h"
#include "foods/NutrientNamesStore.h"
#include "menus/ItemRowStore.h"
#include "menus/MenuRecord.h"
#include "profile/ProfileStore.h"
#include "shell/KelvraDietDoc.h"
#include "shell/SettingsStore.h"
#include "shell/StartupSettings.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>

// Failure messages show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace diettest {

// The day most tests work on.
inline const QDate kDay(2024, 3, 14);

// Runs `drive` on the next modal dialog as soon as it is shown (a dialog's exec() does not
// return to the test before that). Deleting the watcher it gives stops the wait.
inline QTimer* OnNextModal(std::function<void(QDialog*)> drive) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, drive] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        drive(dialog);
    });
    timer->start();
    return timer;
}

// Clicks the row of the dialog's pick list that reads `text`; false when there is none.
inline bool ClickPick(QWidget* dialog, const QString& text) {
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("pickList"));
    if (!list || !list->isVisible())
        return false;
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    if (items.isEmpty())
        return false;
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.first()).center());
    return true;
}

// The texts of the dialog's pick list, or an empty list when it is not shown.
inline QStringList PickTexts(QWidget* dialog) {
    QStringList texts;
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("pickList"));
    if (list && list->isVisible())
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
    return texts;
}

// Replaces the text of an editable combo box as typing would.
inline void TypeInto(QComboBox* combo, const QString& text) {
    combo->lineEdit()->selectAll();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(combo->lineEdit(), text);
}

inline void Click(QWidget* parent, const char* objectName) {
    auto* button = parent->findChild<QAbstractButton*>(QString::fromLatin1(objectName));
    ASSERT_NE(button, nullptr) << objectName;
    QTest::mouseClick(button, Qt::LeftButton);
}

class DietDocTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings(QString::fromLatin1(SettingsCompany), QString::fromLatin1(SettingsSection))
            .clear();
        {
            // The profile exists before the document opens, so it opens as the remembered one.
            auto db = m_vol.OpenDb();
            ASSERT_TRUE(db);
            ASSERT_TRUE(db->Profiles().OpenProfileDatabases(QStringLiteral("Test"), false));
        }
        QSettings settings(QString::fromLatin1(SettingsCompany),
                           QString::fromLatin1(SettingsSection));
        settings.setValue(QStringLiteral("UserProfileName"), QStringLiteral("Test"));
        settings.sync();
        SetVolumePathForTests(m_vol.Path());
        m_doc = std::make_unique<CKelvraDietDoc>();
        ASSERT_TRUE(m_doc->OnOpenDocument(QString()));
        ASSERT_TRUE(m_doc->Db()->Profiles().IsProfileOpen());
        CUserProfile& profile = m_doc->UserProfile();
        profile.SetDecimalPlaces(2);
        profile.SetEnergyUnit(EnergyKcal);
        for (int i = 0; i < NutrientCount; ++i)
            profile.SetTarget(i, 0.0);
        profile.SetTarget(NutrientIndex::Energy, 2000);
        profile.SetTarget(NutrientIndex::Protein, 50);
        profile.SetTarget(NutrientIndex::TotalLipid, 70);
        profile.SetTarget(NutrientIndex::Carbohydrate, 260);
        profile.SetCurrentDate(QDateTime(kDay, QTime(12, 0)));
    }
    void TearDown() override {
        m_doc.reset();
        SetVolumePathForTests(QString());
    }

    CDietDb& Db() { return *m_doc->Db(); }
    CProfileStore& Store() { return Db().Profiles(); }

    qint32 AddCategory(CategoryKind kind, const QString& name) {
        CCategoryRecord record;
        record.SetName(name);
        EXPECT_TRUE(Db().Categories().AddOrUpdateCategory(kind, record));
        return record.GetId();
    }

    // A food; `servingGrams` > 0 makes its values per 100 g with that serving.
    void AddFood(qint32 category, const QString& name, const QString& type, double kcal,
                 const QString& serving, double servingGrams, double protein = 0.0) {
        CFoodRecord food;
        food.SetCategoryId(category);
        food.SetName(name);
        food.SetType(type);
        food.SetNutrientValue(NutrientIndex::Energy, kcal);
        food.SetNutrientValue(NutrientIndex::Protein, protein);
        food.SetServingName(0, serving);
        food.SetServingWeight(0, servingGrams);
        EXPECT_TRUE(Db().Foods().WriteFood(-1, food));
    }

    void AddMenu(qint32 category, qint32 menuId, const QString& name, double kcal) {
        CMenuRecord row;
        row.SetParentId(category);
        row.SetItemType(MenuItemType::Menu);
        row.SetItemId(menuId);
        row.SetName(name);
        row.SetNutrientValue(NutrientIndex::Energy, kcal);
        row.SetServingName(QStringLiteral("1 serving"));
        row.SetServingX(1.0);
        EXPECT_TRUE(Db().Menus().WriteRow(-1, row));
    }

    // A diet entry stored as the add-food dialog would leave it.
    void AddEntry(const QDate& date, const QTime& time, int meal, const QString& name, double kcal,
                  double quantity = 1.0, int kind = ItemKind::Food, const QString& type = QString(),
                  double protein = 0.0) {
        CDietEntry entry;
        entry.SetDateTime(date, time);
        entry.SetMeal(meal);
        entry.SetItemKind(kind);
        entry.SetCategoryName(QStringLiteral("Fruit"));
        entry.SetName(name);
        entry.SetType(type);
        entry.SetNutrientValue(NutrientIndex::Energy, kcal);
        entry.SetNutrientValue(NutrientIndex::Protein, protein);
        entry.SetServingName(QStringLiteral("serving"));
        entry.SetQuantity(quantity);
        EXPECT_TRUE(Store().WriteDietEntry(-1, entry));
    }

    // The entries of a day as "hh:mm meal name" in list order.
    QStringList DayEntries(const QDate& date, int meal = AllMeals) {
        Store().LoadDietDay(date, meal);
        QStringList texts;
        for (const DietEntrySummary& s : Store().GetDietDayList())
            texts << QStringLiteral("%1 %2 %3")
                         .arg(s.DateTime().time().toString(QStringLiteral("hh:mm")))
                         .arg(s.meal)
                         .arg(s.name);
        return texts;
    }

    CTempVolume m_vol;
    CScriptedPrompt m_prompt;
    std::unique_ptr<CKelvraDietDoc> m_doc;
};

} // namespace diettest
