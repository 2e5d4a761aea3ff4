// What the program writes to files and stores in the volume does not follow the language it
// speaks: the exchange files and the report written with the German translation installed
// and a German locale, on a volume made under them, are byte for byte those written under
// English (the report's golden files, and the same fixture exported under English).

#include "core/diet/DietViewSettings.h"
#include "core/exercise/ExercisesCsv.h"
#include "core/exercise/ExlibStore.h"
#include "core/foods/FoodsCsv.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/menus/MenusCsv.h"
#include "core/reports/ReportWriter.h"
#include "gui/widgets/Translations.h"
#include "support/CsvTestSupport.h"
#include "support/DietViewTestSupport.h"
#include "support/ProfileTestDoc.h"
#include "support/ReportTestSupport.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>
#include <functional>

namespace {

// German texts and a German locale for as long as it lives.
class CGermanLanguage {
public:
    // QLocale() is a copy of the current default locale, so it is read here, before the body
    // replaces that default.
    CGermanLanguage() : m_locale(QLocale()) {
        // The result is kept instead of checked here, because a fatal test assertion cannot be
        // used in a constructor. Each test asserts Installed() before it relies on German.
        m_installed = InstallTranslators({QStringLiteral("de")}) == QLatin1String("de");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~CGermanLanguage() {
        // The translators are found as children of the application object. Taking them out of use
        // here keeps German from reaching the tests that run later in the same process.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(t);
        QLocale::setDefault(m_locale);
    }
    bool Installed() const { return m_installed; }

private:
    QLocale m_locale;
    bool m_installed = false;
};

// The fixture's foods, menu and exercises on a new volume, and each exchange's file of them.
class CExchangeVolume {
public:
    CExchangeVolume() : m_doc({QStringLiteral("Anna")}, QStringLiteral("Anna")) {}
    bool Fill() {
        if (!m_doc.Ok())
            return false;
        CDietDb& db = m_doc.Db();
        CCategoryRecord fruit;
        fruit.SetName(QStringLiteral("Fruit"));
        CCategoryRecord lunch;
        lunch.SetName(QStringLiteral("Lunch"));
        CCategoryRecord sports;
        sports.SetName(QStringLiteral("Sports"));
        // The categories are stored before any row, because the rows below take their category ids
        // from these records. The first failure ends the fill.
        if (!db.Categories().AddOrUpdateCategory(CategoryKind::Foods, fruit) ||
            !db.Categories().AddOrUpdateCategory(CategoryKind::Menus, lunch) ||
            !db.Categories().AddOrUpdateCategory(CategoryKind::Exercises, sports))
            return false;
        CFoodRecord apple;
        apple.SetCategoryId(fruit.GetId());
        apple.SetName(QStringLiteral("Apple"));
        apple.SetType(QStringLiteral("raw"));
        // The fractions make a locale's decimal separator visible: German formatting would turn
        // 52.5 into 52,5 and change the bytes of the file.
        apple.SetNutrientValue(NutrientIndex::Energy, 52.5);
        apple.SetServingName(0, QStringLiteral("medium"));
        apple.SetServingWeight(0, 182);
        CMenuRecord soup;
        soup.SetParentId(lunch.GetId());
        soup.SetItemType(MenuItemType::Menu);
        soup.SetItemId(1);
        soup.SetName(QStringLiteral("Soup"));
        soup.SetNutrientValue(NutrientIndex::Energy, 120.25);
        soup.SetServingName(QStringLiteral("1 serving"));
        soup.SetServingX(1.5);
        CExlibRecord running;
        running.SetCategoryId(sports.GetId());
        running.SetName(QStringLiteral("Running"));
        running.SetType(QStringLiteral("easy"));
        running.SetEnergyPerMinute(10.75);
        // The writes run from left to right and stop at the first failure, so a false result can
        // leave the volume partly filled.
        return db.Foods().WriteFood(-1, apple) && db.Menus().WriteRow(-1, soup) &&
               db.Exlib().WriteExlibRecord(-1, running);
    }

    using Exporter =
        std::function<int(CDietDb&, const std::vector<int>&, const QString&, ICsvProgress*)>;
    // Writes the given positions through one exporter and returns the raw bytes of the file. The
    // exporter must report as many rows as it was given. All exports of a volume share one path,
    // so the bytes are read before the next export uses it.
    QByteArray Export(const Exporter& write, const std::vector<int>& positions) {
        const QString path = QDir(m_files.path()).filePath(QStringLiteral("out.csv"));
        CRecordingProgress progress;
        EXPECT_EQ(write(m_doc.Db(), positions, path, &progress), int(positions.size()));
        return ReadBytes(path);
    }
    QByteArray Foods() { return Export(ExportFoods, FoodsToExport(m_doc.Db(), ExportAll, {}, {})); }
    QByteArray Menus() { return Export(ExportMenus, MenusToExport(m_doc.Db(), ExportAll, {}, {})); }
    QByteArray Exercises() {
        return Export(ExportExercises, ExercisesToExport(m_doc.Db(), ExportAll, {}, {}));
    }
    // The names a new volume stored for its nutrients.
    QStringList StoredNutrientNames() {
        // The names are listed in index order, so comparing two lists compares each nutrient with
        // the same nutrient of the other volume.
        QStringList names;
        for (int i = 0; i < NutrientCount; ++i)
            names << m_doc.Db().NutrientNames().StoredName(i);
        return names;
    }

private:
    // Declared before m_doc, so it exists when the document is made and is destroyed after it.
    CScriptedPrompt m_prompt;
    CProfileTestDoc m_doc;
    QTemporaryDir m_files;
};

struct ExchangeCase {
    const char* what;
    // A pointer to a member function is tied to no volume, so one table serves both the English
    // and the German one.
    QByteArray (CExchangeVolume::*write)();
};

TEST(GermanFiles, ExchangeFilesAndStoredNamesAreThoseWrittenUnderEnglish) {
    const ExchangeCase cases[] = {{"foods", &CExchangeVolume::Foods},
                                  {"menus", &CExchangeVolume::Menus},
                                  {"exercises", &CExchangeVolume::Exercises}};
    std::vector<QByteArray> english;
    QStringList englishNames;
    {
        // This volume lives only inside the block: it is made, filled, exported and destroyed
        // before the language changes. Only its bytes and names are kept for the comparison.
        CExchangeVolume volume;
        ASSERT_TRUE(volume.Fill());
        for (const ExchangeCase& c : cases)
            english.push_back((volume.*c.write)());
        englishNames = volume.StoredNutrientNames();
    }
    // Declared before the second volume, so German is in force while that volume is created,
    // filled, exported and destroyed. Names stored at creation are therefore covered too.
    CGermanLanguage german;
    ASSERT_TRUE(german.Installed());
    // Shows that German reaches the texts in the CsvFields context. Without this, equal files
    // could just mean that nothing had been translated.
    ASSERT_NE(QCoreApplication::translate("CsvFields", "foods"), QStringLiteral("foods"));
    CExchangeVolume volume;
    ASSERT_TRUE(volume.Fill());
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const QByteArray written = (volume.*cases[i].write)();
        // Two empty files would also be equal, so the length check makes sure that there is
        // content to compare.
        EXPECT_GT(written.size(), 40);
        EXPECT_EQ(written.toStdString(), english[i].toStdString());
    }
    EXPECT_EQ(volume.StoredNutrientNames(), englishNames);
    // Equal lists could both hold wrong names, so one is pinned to its English text. value(1)
    // gives an empty string for a list that is too short, which fails the check without reading
    // past the end.
    EXPECT_EQ(englishNames.value(1), QStringLiteral("Protein (g)"));
}

TEST(GermanFiles, TheReportIsItsGoldenFile) {
    // German comes first, so the profiles and the fixture are also created under it.
    CGermanLanguage german;
    ASSERT_TRUE(german.Installed());
    CScriptedPrompt prompt;
    CProfileTestDoc profiles({QStringLiteral("Anna"), QStringLiteral("Bert")},
                             QStringLiteral("Anna"));
    ASSERT_TRUE(profiles.Ok());
    CDietDb& db = profiles.Db();
    ASSERT_TRUE(reporttest::WriteFixture(db));
    CUserProfile& profile = profiles.Doc()->UserProfile();
    // The decimals, start weight, shown nutrients and units are set explicitly, because the output
    // is compared byte for byte with stored files.
    profile.SetDecimalPlaces(2);
    profile.SetStartWeight(72);
    reporttest::ShowFixtureNutrients(profiles.Doc()->DietSettings());
    // Each folder holds the expected file for one combination. The two cases differ in grouping,
    // energy unit and weight unit, and share the height unit.
    const struct {
        const char* folder;
        ReportCombine combine;
        int energy, weight, height;
    } cases[] = {
        {"report-date-kcal-kg-cm", ReportCombine::ByDate, EnergyKcal, WeightKilograms,
         HeightCentimeters},
        {"report-type-kj-stlb-cm", ReportCombine::ByType, EnergyKj, WeightStonesPounds,
         HeightCentimeters},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // Both cases change the same profile, so all three units are set again on each pass,
        // before the writer is built.
        profile.SetEnergyUnit(c.energy);
        profile.SetWeightUnit(c.weight);
        profile.SetHeightUnit(c.height);
        // The range reaches one day beyond the fixture's days on both sides, so kDay1 and kDay2
        // lie inside it and not on its edges.
        const ReportOptions options{reporttest::kDay1.addDays(-1), reporttest::kDay2.addDays(1),
                                    ReportData::All, c.combine};
        CReportWriter writer(db, QStringLiteral("Anna"), profile, profiles.Doc()->DietSettings(),
                             reporttest::kDateFormat);
        const QString path = QDir(dir.path()).filePath(QStringLiteral("report.csv"));
        // Both cases write to the same path. A failed write ends the test here, so a file left by
        // the first case cannot be compared with the second case's expected one.
        ASSERT_EQ(writer.Write(path, options), CReportWriter::Result::Written);
        const QByteArray expected = reporttest::ReadAll(
            TestDataPath(QStringLiteral("%1/expected.csv").arg(QLatin1String(c.folder))));
        EXPECT_EQ(reporttest::ReadAll(path).toStdString(), expected.toStdString());
    }
}

} // namespace
