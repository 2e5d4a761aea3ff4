#pragma once
// The language of the program's texts: chosen in the user preferences or, by default, the
// system's (LANGUAGE, then LANG, then the locale's UI languages), loaded before any window.

#include <QString>
#include <QStringList>

// What the preferences store: empty for the system's language, else a language code ("en").
QString StoredLanguageChoice();
void StoreLanguageChoice(const QString& language);

// The codes of the preferences' choices, in their order: "" (the system's), "en", "de".
QStringList LanguageChoices();

// The languages to try, best first, for a choice ("" = the system's): "de" from
// LANGUAGE=de_DE:en, LANG=de_AT.UTF-8 or a locale whose UI languages start with de-CH.
QStringList WantedLanguages(const QString& choice);

// Installs the program's and Qt's translators for the first wanted language the program has
// texts for and returns that language ("en" when none, which needs no translator).
QString InstallTranslators(const QStringList& wanted);

// The language InstallTranslators chose, for what else comes in that language (the help
// page); "en" before it ran.
QString InstalledLanguage();
