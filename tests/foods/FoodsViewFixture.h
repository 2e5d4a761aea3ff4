#pragma once
// What the foods view and dialog tests share: a document on a fresh volume with an open
// profile, a few ways to put categories and foods into it, and a way to drive the modal
// dialogs a command opens.

#include "foods/CategoriesStore.h"
#include "foods/FoodRecord.h"
#include "foods/FoodsStore.h"
#include "profile/ProfileStore.h"
#include "shell/KelvraDietDoc.h"
#include "shell/StartupSettings.h"
#include "storage/VolumePath.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class FoodsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        {
            auto db = m_vol.OpenDb();
            ASSERT_TRUE(db);
            ASSERT_TRUE(db->Profiles().OpenProfileDatabases(QStringLiteral("Test"), false));
        }
        StartupSettings startup;
        startup.Read();
        startup.userProfileName = QStringLiteral("Test");
        startup.Write();
        SetVolumePathForTests(m_vol.Path());
        m_doc = std::make_unique<CKelvraDietDoc>();
        ASSERT_TRUE(m_doc->OnOpenDocument(QString()));
        ASSERT_EQ(m_doc->ProfileName(), QStringLiteral("Test"));
        m_doc->UserProfile().SetDecimalPlaces(2);
        m_doc->UserProfile().SetEnergyUnit(0);
        Settle();
        m_prompt.Clear();
    }
    void TearDown() override {
        delete m_modalTimer; // never to drive a dialog of the next test
        m_doc.reset();
        SetVolumePathForTests(QString());
    }

    CDietDb& Db() { return *m_doc->Db(); }

    qint32 AddCategory(const QString& name) {
        CCategoryRecord record;
        record.SetName(name);
        EXPECT_TRUE(Db().Categories().AddOrUpdateCategory(CategoryKind::Foods, record))
            << name.toStdString();
        return record.GetId();
    }

    struct Serving {
        QString name;
        double weight;
    };
    // A food with its energy and protein values and its servings.
    int AddFood(qint32 category, const QString& name, const QString& type,
                const std::vector<Serving>& servings = {{QStringLiteral("serving"), 0.0}},
                double energy = 0.0, double protein = 0.0) {
        CFoodRecord food;
        food.SetCategoryId(category);
        food.SetName(name);
        food.SetType(type);
        food.SetNutrientValue(0, energy);
        food.SetNutrientValue(1, protein);
        for (int k = 0; k < int(servings.size()); ++k) {
            food.SetServingName(k, servings[size_t(k)].name);
            food.SetServingWeight(k, servings[size_t(k)].weight);
        }
        int pos = -1;
        EXPECT_TRUE(Db().Foods().WriteFood(-1, food, &pos));
        return pos;
    }

    // The food of (category, name, type) as stored; a cleared record with category -1 when
    // there is none.
    CFoodRecord StoredFood(qint32 category, const QString& name, const QString& type) {
        CFoodRecord food;
        food.SetCategoryId(-1);
        const int pos = Db().Foods().FoodPosition(category, name, type);
        if (pos >= 0) {
            EXPECT_TRUE(Db().Foods().ReadFood(pos, food));
        }
        return food;
    }

    // The (name, type) of every food of a category, in the order of the food list.
    std::vector<std::pair<QString, QString>> FoodsOf(qint32 category) {
        CFoodsStore probe(Db());
        probe.LoadFoodList(category);
        std::vector<std::pair<QString, QString>> out;
        for (const FoodListEntry& entry : probe.FoodList())
            out.emplace_back(entry.name, entry.type);
        return out;
    }

    static void Settle() {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // Runs `drive` on the next modal dialog once it is shown (from inside its exec()).
    // `Drove()` tells whether it ran.
    void WhenModal(std::function<void(QWidget*)> drive) {
        auto ran = m_droveModal;
        *ran = false;
        delete m_modalTimer;
        auto* timer = new QTimer(qApp);
        m_modalTimer = timer;
        auto elapsed = std::make_shared<QElapsedTimer>();
        elapsed->start();
        QObject::connect(timer, &QTimer::timeout, qApp, [timer, drive, ran, elapsed] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal && elapsed->elapsed() < 5000)
                return;
            timer->stop();
            if (modal) {
                *ran = true;
                drive(modal);
            }
        });
        timer->start(10);
    }
    bool Drove() const { return *m_droveModal; }

    CTempVolume m_vol;
    CScriptedPrompt m_prompt;
    std::unique_ptr<CKelvraDietDoc> m_doc;
    QPointer<QTimer> m_modalTimer;
    std::shared_ptr<bool> m_droveModal = std::make_shared<bool>(false);
};
