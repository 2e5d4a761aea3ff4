// The measured task of a skilled user, by keys alone on the real frame: the first start
// (the profile wizard), the import of a foods CSV, and eight foods logged over three meals
// from the search line with their quantities. Every key is counted: a key press, a character
// typed, Enter on each message or question the program shows, and the file name typed into
// the file dialog with its Enter. The counts go to the file KELVRA_KEY_COUNTS names, when
// set, for bench/KeyCountBench.cpp to print; what the task stored is read back.

#include "core/app/CommandIds.h"
#include "core/diet/DietEntry.h"
#include "core/diet/DietLog.h"
#include "core/foods/FoodsStore.h"
#include "core/profile/UserProfile.h"
#include "support/FrameFixture.h"
#include "support/KeyboardSupport.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

using namespace keyboardtest;

namespace {

struct Food {
    const char* typed; // on the search line: the quantity and the start of the name
    const char* name;
    double quantity;
};

struct MealFoods {
    Qt::Key mealKey; // with Alt
    int meal;
    std::vector<Food> foods;
};

const MealFoods kDay[] = {
    {Qt::Key_B, Meal::Breakfast, {{"oat", "Oats", 1}, {"2 ban", "Banana", 2}, {"mil", "Milk", 1}}},
    {Qt::Key_L,
     Meal::Lunch,
     {{"chi", "Chicken breast", 1}, {"2 ric", "Rice", 2}, {"bro", "Broccoli", 1}}},
    {Qt::Key_D, Meal::Dinner, {{"sal", "Salmon", 1}, {"pot", "Potato", 1}}},
};
constexpr int kFoodsLogged = 8;
constexpr int kImportedFoods = 11;
// The aim: at most 8 keys per food, its quantity and its meal's key included.
constexpr int kKeysPerFoodAim = 8;

class KeyboardTask : public FrameFixture {
protected:
    KeyboardTask() : FrameFixture({}, QString()) {} // a first start: no profile yet
    void SetUp() override {
        PrepareVolume();
        KeysSent() = 0;
    }

    // The keys of a phase so far: those sent, and one Enter for every message and question
    // shown, the file name and its Enter for every file dialog.
    int PhaseKeys() const {
        int keys = KeysSent();
        for (const CScriptedPrompt::Shown& shown : m_prompt.AllShown()) {
            if (shown.kind == CScriptedPrompt::Shown::OpenFile)
                keys += int(m_fileName.size()) + 1;
            else
                keys += 1;
        }
        return keys;
    }
    void EndPhase(const char* name) {
        m_phases.push_back({QString::fromLatin1(name), PhaseKeys()});
        KeysSent() = 0;
        m_prompt.Clear();
    }

    // Alt and the menu's letter, then the item's letter.
    void MenuItem(Qt::Key menu, Qt::Key item) {
        Key(menu, Qt::AltModifier);
        ASSERT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr)
            << "no menu open";
        Key(item);
        Settle();
    }

    void WriteCounts() const {
        const QString path = qEnvironmentVariable("KELVRA_KEY_COUNTS");
        if (path.isEmpty())
            return;
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text)) << path.toStdString();
        for (const auto& [name, keys] : m_phases)
            file.write(QStringLiteral("%1\t%2\n").arg(name).arg(keys).toUtf8());
        file.write(QStringLiteral("foods\t%1\n").arg(kFoodsLogged).toUtf8());
        ASSERT_TRUE(file.commit()) << file.errorString().toStdString();
    }

    QString m_fileName = QStringLiteral("foods.csv");
    std::vector<std::pair<QString, int>> m_phases;
};

TEST_F(KeyboardTask, FirstStartImportAndEightFoodsInThreeMeals) {
    // The first start: the wizard's three pages, the name and height typed.
    {
        CModalScript wizard;
        wizard.Expect(QStringLiteral("CUserPrefsDlg"), [](QDialog*) { Key(Qt::Key_Return); });
        wizard.Expect(QStringLiteral("CUserInfoDlg"), [](QDialog*) {
            Type(QStringLiteral("Alex"));
            for (int tabs = 0;
                 KeyTarget() && KeyTarget()->objectName() != QStringLiteral("heightEdit"); ++tabs) {
                ASSERT_LT(tabs, 12) << "Tab never reaches the height";
                Key(Qt::Key_Tab);
            }
            Type(QStringLiteral("180"));
            Key(Qt::Key_Return);
        });
        wizard.Expect(QStringLiteral("CTargetsDlg"), [](QDialog*) { Key(Qt::Key_Return); });
        ASSERT_TRUE(StartProgram(QSize(1000, 700)));
        EXPECT_TRUE(wizard.Done());
    }
    ASSERT_EQ(m_doc->ProfileName(), QStringLiteral("Alex"));
    EndPhase("first start");
    CClosedWindowActivates activation(m_frame.get());

    // File > Foods..., File > Import foods... (the file typed in the dialog, the options
    // taken as offered), File > Close foods.
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    const QString csv = documents.filePath(m_fileName);
    ASSERT_TRUE(QFile::copy(QStringLiteral(KELVRA_TEST_DATA "/keyboard-task/foods.csv"), csv));
    MenuItem(Qt::Key_F, Qt::Key_F);
    ASSERT_EQ(Frame().CurrentTabCommand(), CmdFoodsTab);
    {
        CModalScript options;
        options.Expect(QStringLiteral("CImportOptionsDlg"), [](QDialog*) { Key(Qt::Key_Return); });
        m_prompt.QueueFileName(csv);
        MenuItem(Qt::Key_F, Qt::Key_I);
        EXPECT_TRUE(options.Done());
    }
    EXPECT_TRUE(m_prompt.Texts().contains(QStringLiteral("Imported %1 foods.").arg(kImportedFoods)))
        << m_prompt.Texts().join('|').toStdString();
    ASSERT_EQ(Db().Foods().RecordCount(), kImportedFoods);
    MenuItem(Qt::Key_F, Qt::Key_C);
    ASSERT_EQ(Frame().CurrentTabCommand(), CmdDietTab);
    EndPhase("import");

    // Eight foods: each meal's key once, then per food Insert, the line, Enter to pick and
    // Enter to log.
    std::vector<int> perFood;
    for (const MealFoods& meal : kDay) {
        Key(meal.mealKey, Qt::AltModifier);
        for (const Food& food : meal.foods) {
            const int before = KeysSent();
            CModalScript add;
            add.Expect(QStringLiteral("CAddFoodDlg"), [&](QDialog*) {
                Type(QString::fromLatin1(food.typed));
                Key(Qt::Key_Return); // picks: the keyboard goes to the quantity
                Key(Qt::Key_Return); // logs
            });
            Key(Qt::Key_Insert);
            Settle();
            EXPECT_TRUE(add.Done()) << food.typed;
            perFood.push_back(KeysSent() - before);
        }
    }
    EXPECT_TRUE(m_prompt.Texts().isEmpty()) << m_prompt.Texts().join('|').toStdString();
    EndPhase("eight foods");

    // What the day holds: each food at its meal with its quantity.
    const QDate today = m_doc->UserProfile().GetCurrentDate().date();
    QStringList logged;
    for (const DietEntrySummary& s : Db().DietLog().ReadDietDay(today, AllMeals)) {
        CDietEntry entry;
        ASSERT_TRUE(Db().DietLog().ReadDietEntry(s.position, entry));
        logged << QStringLiteral("%1 %2 x%3").arg(s.meal).arg(s.name).arg(entry.GetQuantity());
    }
    logged.sort();
    QStringList expected;
    for (const MealFoods& meal : kDay)
        for (const Food& food : meal.foods)
            expected << QStringLiteral("%1 %2 x%3")
                            .arg(meal.meal)
                            .arg(QString::fromLatin1(food.name))
                            .arg(food.quantity);
    expected.sort();
    EXPECT_EQ(logged, expected);

    ASSERT_EQ(int(perFood.size()), kFoodsLogged);
    const int foodKeys = m_phases.back().second;
    EXPECT_LE(foodKeys, kKeysPerFoodAim * kFoodsLogged) << "keys for eight foods";
    for (int keys : perFood)
        EXPECT_LE(keys, kKeysPerFoodAim);
    WriteCounts();
}

} // namespace
