#include "gui/widgets/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

namespace {
const char* const kLanguageKey = "Language";

QString SettingsFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("language.ini"));
}

// "de_DE.UTF-8", "de-CH", "de" -> "de"; "C" and "POSIX" name no language.
QString LanguageOf(const QString& name) {
    QString code = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    code = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (code.isEmpty() || code == QLatin1String("c") || code == QLatin1String("posix"))
        return QString();
    return code;
}

void AddLanguage(QStringList& list, const QString& name) {
    const QString code = LanguageOf(name);
    if (!code.isEmpty() && !list.contains(code))
        list << code;
}

QString& InstalledLanguageValue() {
    static QString language = QStringLiteral("en");
    return language;
}

QString ProgramCatalog(const QString& language) {
    return QStringLiteral(":/translations/kelvradiet_%1.qm").arg(language);
}
} // namespace

QString StoredLanguageChoice() {
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    return settings.value(QLatin1String(kLanguageKey)).toString();
}

void StoreLanguageChoice(const QString& language) {
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    if (language.isEmpty())
        settings.remove(QLatin1String(kLanguageKey));
    else
        settings.setValue(QLatin1String(kLanguageKey), language);
}

QStringList LanguageChoices() {
    return {QString(), QStringLiteral("en"), QStringLiteral("de")};
}

QStringList WantedLanguages(const QString& choice) {
    QStringList wanted;
    if (!choice.isEmpty()) {
        AddLanguage(wanted, choice);
        return wanted;
    }
    for (const QString& name : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':')))
        AddLanguage(wanted, name);
    AddLanguage(wanted, qEnvironmentVariable("LC_ALL"));
    AddLanguage(wanted, qEnvironmentVariable("LANG"));
    for (const QString& name : QLocale::system().uiLanguages())
        AddLanguage(wanted, name);
    return wanted;
}

QString InstallTranslators(const QStringList& wanted) {
    for (const QString& language : wanted) {
        if (language == QLatin1String("en"))
            return InstalledLanguageValue() = language;
        if (!QFile::exists(ProgramCatalog(language)))
            continue;
        auto* program = new QTranslator(QCoreApplication::instance());
        if (!program->load(ProgramCatalog(language))) {
            delete program;
            continue;
        }
        QCoreApplication::installTranslator(program);
        // Qt's own texts: the standard buttons (Yes, No, Cancel) and the file dialog.
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        return InstalledLanguageValue() = language;
    }
    return InstalledLanguageValue() = QStringLiteral("en");
}

QString InstalledLanguage() {
    return InstalledLanguageValue();
}
