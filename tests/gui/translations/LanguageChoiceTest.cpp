// Which language the program speaks: the preferences' choice, else LANGUAGE, LANG and the
// locale; and the translators it installs for it.
#include "gui/widgets/Translations.h"

#include "core/diet/DietEntry.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Sets the language variables for one case and puts them back after it.
class LanguageEnvironment {
public:
    // The old values are read in the initializer list, before the body overwrites them. LC_ALL is
    // unset because it takes precedence over LANG and would hide the value under test.
    LanguageEnvironment(const char* language, const char* lang)
        : m_language(qgetenv("LANGUAGE")), m_lang(qgetenv("LANG")), m_all(qgetenv("LC_ALL")) {
        qputenv("LANGUAGE", language);
        qputenv("LANG", lang);
        qunsetenv("LC_ALL");
    }
    ~LanguageEnvironment() {
        qputenv("LANGUAGE", m_language);
        qputenv("LANG", m_lang);
        // An LC_ALL that was unset or empty before the case stays unset.
        if (!m_all.isEmpty())
            qputenv("LC_ALL", m_all);
    }

private:
    QByteArray m_language, m_lang, m_all;
};

struct WantedCase {
    const char* choice;
    const char* language;
    const char* lang;
    // Only the start of the expected list; more languages may follow it.
    QStringList firstWanted;
};

TEST(LanguageChoice, TheChoiceThenLanguageThenLang) {
    // In the third case the choice is empty, so LANGUAGE "de_DE:en" is split at the colon and
    // gives de and en, then LANG "fr_FR.UTF-8" adds fr. Country, encoding and a modifier such as
    // @euro are dropped, and a hyphen works like an underscore.
    const WantedCase cases[] = {
        {"de", "fr_FR:en", "en_US.UTF-8", {"de"}},
        {"en", "de_DE", "de_DE.UTF-8", {"en"}},
        {"", "de_DE:en", "fr_FR.UTF-8", {"de", "en", "fr"}},
        {"", "", "de_AT.UTF-8", {"de"}},
        {"", "de-CH", "C", {"de"}},
        {"", "pt_BR@euro", "", {"pt"}},
    };
    for (const WantedCase& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " / " + c.language + " / " + c.lang);
        LanguageEnvironment env(c.language, c.lang);
        const QStringList wanted = WantedLanguages(QString::fromLatin1(c.choice));
        ASSERT_GE(wanted.size(), c.firstWanted.size());
        EXPECT_EQ(wanted.mid(0, c.firstWanted.size()), c.firstWanted);
    }
}

TEST(LanguageChoice, TheStoredChoiceIsReadBackAndSystemDefaultIsNoEntry) {
    StoreLanguageChoice(QStringLiteral("de"));
    EXPECT_EQ(StoredLanguageChoice(), QStringLiteral("de"));
    // Storing an empty choice after "de" shows that it replaces the earlier one, and keeps "de"
    // from staying behind for later tests.
    StoreLanguageChoice(QString());
    EXPECT_EQ(StoredLanguageChoice(), QString());
    EXPECT_EQ(LanguageChoices().indexOf(QStringLiteral("de")), 2);
}

TEST(LanguageChoice, GermanIsInstalledEnglishNeedsNoTranslatorUnknownIsSkipped) {
    // English is checked before German is installed, while the source text still comes back
    // unchanged.
    EXPECT_EQ(InstallTranslators({QStringLiteral("xx"), QStringLiteral("en")}),
              QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("CommandBars", "&File"), QStringLiteral("&File"));

    EXPECT_EQ(InstallTranslators({QStringLiteral("xx"), QStringLiteral("de")}),
              QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("CommandBars", "&File"), QStringLiteral("Da&tei"));
    // Qt's own texts come with it: the standard buttons.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // The translators belong to the application and would outlast this test, so they are taken out
    // of use here.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);
}

// The meal tabs' Alt letters follow the letters the tabs show; a translation whose letters
// would not give six different keys leaves the English ones.
class CTabLetters : public QTranslator {
public:
    explicit CTabLetters(QStringList letters) : m_letters(std::move(letters)) {}
    // A QTranslator that has loaded no file reports itself as empty; this one has its texts in
    // memory and must say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        static const char* const english[] = {"B", "M", "L", "A", "D", "E"};
        // The position of the English letter picks the replacement: with F V M N A S, the source
        // "A" is at index 3 and becomes "N". A text that does not match gets a null string, which
        // lets the lookup fall back to the source text.
        for (int i = 0; i < 6; ++i)
            if (qstrcmp(context, "CDietEntry") == 0 && qstrcmp(source, english[i]) == 0)
                return m_letters.value(i);
        return QString();
    }

private:
    QStringList m_letters;
};

TEST(LanguageChoice, TheMealKeysAreTheLettersTheTabsShow) {
    const QStringList english{"B", "M", "L", "A", "D", "E"};
    // The starting point: without a translator the keys are the English letters.
    EXPECT_EQ(MealKeyLetters(), english);
    ASSERT_EQ(InstallTranslators({QStringLiteral("de")}), QStringLiteral("de"));
    EXPECT_EQ(MealKeyLetters(), QStringList({"F", "V", "M", "N", "A", "S"}));
    // German is removed so that each case below sees only its own translator.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);

    // Lower case letters are accepted and give upper case keys. One unusable letter rejects the
    // whole set: with "AS" in last place the other five are fine, yet all six keys return to
    // English.
    const struct {
        QStringList shown;
        QStringList keys;
    } cases[] = {
        {{"f", "v", "m", "n", "a", "s"}, {"F", "V", "M", "N", "A", "S"}},
        {{"F", "V", "M", "N", "A", "AS"}, english}, // two letters
        {{"F", "V", "M", "N", "A", "A"}, english},  // the same letter twice
        {{"F", "V", "M", "N", "A", "1"}, english},  // not a letter
    };
    for (const auto& c : cases) {
        // The translator lives for one pass of the loop, so it is removed before the pass ends.
        // The check in between is not fatal, so the removal is reached even after a mismatch.
        CTabLetters translator(c.shown);
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(MealKeyLetters(), c.keys) << c.shown.join(QLatin1Char(' ')).toStdString();
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
