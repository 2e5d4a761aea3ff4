// Which language the program speaks: the preferences' choice, else LANGUAGE, LANG and the
// locale; and the translators it installs for it.
#include "gui/widgets/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Sets the language variables for one case and puts them back after it.
class LanguageEnvironment {
public:
    LanguageEnvironment(const char* language, const char* lang)
        : m_language(qgetenv("LANGUAGE")), m_lang(qgetenv("LANG")), m_all(qgetenv("LC_ALL")) {
        qputenv("LANGUAGE", language);
        qputenv("LANG", lang);
        qunsetenv("LC_ALL");
    }
    ~LanguageEnvironment() {
        qputenv("LANGUAGE", m_language);
        qputenv("LANG", m_lang);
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
    QStringList firstWanted;
};

TEST(LanguageChoice, TheChoiceThenLanguageThenLang) {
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
    StoreLanguageChoice(QString());
    EXPECT_EQ(StoredLanguageChoice(), QString());
    EXPECT_EQ(LanguageChoices().indexOf(QStringLiteral("de")), 2);
}

TEST(LanguageChoice, GermanIsInstalledEnglishNeedsNoTranslatorUnknownIsSkipped) {
    EXPECT_EQ(InstallTranslators({QStringLiteral("xx"), QStringLiteral("en")}),
              QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("CommandBars", "&File"), QStringLiteral("&File"));

    EXPECT_EQ(InstallTranslators({QStringLiteral("xx"), QStringLiteral("de")}),
              QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("CommandBars", "&File"), QStringLiteral("Da&tei"));
    // Qt's own texts come with it: the standard buttons.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);
}

} // namespace
