#include "core/app/HelpPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// KELVRA_HELP_FOLDER_FROM_PROGRAM, the help page's install folder relative to the program's,
// comes from the install rules (cmake/Install.cmake).

namespace {
const QString kEnglishPage = QStringLiteral("KelvraDiet.htm");

// Only a plain code ("de", "pt_BR") becomes part of a file name, so that no language
// setting can point the page elsewhere.
bool IsLanguageCode(const QString& language) {
    if (language.isEmpty() || language.size() > 8)
        return false;
    for (const QChar c : language)
        if (!(c.isLetter() && c.unicode() < 0x80) && c != QLatin1Char('_'))
            return false;
    return true;
}

QString FirstPlaceOf(const QDir& folder, const QString& name) {
    const QString beside = folder.filePath(name);
    if (QFileInfo(beside).isFile())
        return beside;
    const QString installed = QDir::cleanPath(
        folder.filePath(QStringLiteral(KELVRA_HELP_FOLDER_FROM_PROGRAM "/") + name));
    if (QFileInfo(installed).isFile())
        return installed;
    return QString();
}
} // namespace

QString HelpPageName(const QString& language) {
    if (!IsLanguageCode(language) || language == QLatin1String("en"))
        return kEnglishPage;
    return QStringLiteral("KelvraDiet_%1.htm").arg(language);
}

QString FindHelpPage(const QString& programFolder, const QString& language) {
    const QDir folder(programFolder);
    const QString name = HelpPageName(language);
    if (name != kEnglishPage) {
        const QString translated = FirstPlaceOf(folder, name);
        if (!translated.isEmpty())
            return translated;
    }
    const QString english = FirstPlaceOf(folder, kEnglishPage);
    return english.isEmpty() ? folder.filePath(kEnglishPage) : english;
}

QString HelpPagePath(const QString& language) {
    return FindHelpPage(QCoreApplication::applicationDirPath(), language);
}
