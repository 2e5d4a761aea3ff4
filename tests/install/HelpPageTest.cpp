// The Help command's page is found beside the program in its build folder and in the share
// folder of an install, wherever that install's prefix is.

#include "core/app/HelpPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray& SourcePage() {
    static const QByteArray page =
        Contents(QStringLiteral(KELVRA_SOURCE_DIR "/resources/KelvraDiet.htm"));
    return page;
}

const QByteArray& GermanSourcePage() {
    static const QByteArray page =
        Contents(QStringLiteral(KELVRA_SOURCE_DIR "/resources/KelvraDiet_de.htm"));
    return page;
}

void MakeEmptyFile(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

TEST(HelpPage, IsFoundInTheInstallAndInTheBuildFolder) {
    const QString installed = QStringLiteral(KELVRA_INSTALL_PREFIX);
    ASSERT_TRUE(QFileInfo::exists(installed + QStringLiteral("/bin/kelvradiet")))
        << "run the install.tree test first";
    ASSERT_FALSE(SourcePage().isEmpty());

    const QString fromInstall = FindHelpPage(installed + QStringLiteral("/bin"));
    EXPECT_EQ(fromInstall, installed + QStringLiteral("/share/kelvradiet/KelvraDiet.htm"));
    EXPECT_EQ(Contents(fromInstall), SourcePage());

    const QString buildFolder = QFileInfo(QStringLiteral(KELVRA_PROGRAM)).path();
    const QString fromBuild = FindHelpPage(buildFolder);
    EXPECT_EQ(fromBuild, buildFolder + QStringLiteral("/KelvraDiet.htm"));
    EXPECT_EQ(Contents(fromBuild), SourcePage());
}

TEST(HelpPage, TheGermanPageIsInstalledAndCopiedBesideTheEnglishOne) {
    const QString installed = QStringLiteral(KELVRA_INSTALL_PREFIX);
    ASSERT_TRUE(QFileInfo::exists(installed + QStringLiteral("/bin/kelvradiet")))
        << "run the install.tree test first";
    ASSERT_FALSE(GermanSourcePage().isEmpty());
    ASSERT_NE(GermanSourcePage(), SourcePage());

    const QString fromInstall =
        FindHelpPage(installed + QStringLiteral("/bin"), QStringLiteral("de"));
    EXPECT_EQ(fromInstall, installed + QStringLiteral("/share/kelvradiet/KelvraDiet_de.htm"));
    EXPECT_EQ(Contents(fromInstall), GermanSourcePage());

    const QString buildFolder = QFileInfo(QStringLiteral(KELVRA_PROGRAM)).path();
    const QString fromBuild = FindHelpPage(buildFolder, QStringLiteral("de"));
    EXPECT_EQ(fromBuild, buildFolder + QStringLiteral("/KelvraDiet_de.htm"));
    EXPECT_EQ(Contents(fromBuild), GermanSourcePage());
}

TEST(HelpPage, NamesThePageOfALanguageAndTheEnglishOneForAnythingElse) {
    const struct {
        const char* language;
        const char* page;
    } cases[] = {{"de", "KelvraDiet_de.htm"},
                 {"pt_BR", "KelvraDiet_pt_BR.htm"},
                 {"en", "KelvraDiet.htm"},
                 {"", "KelvraDiet.htm"},
                 {"../x", "KelvraDiet.htm"},
                 {"de/../../etc", "KelvraDiet.htm"},
                 {"d e", "KelvraDiet.htm"},
                 {"ab\\c", "KelvraDiet.htm"},
                 {"toolonglanguage", "KelvraDiet.htm"}};
    for (const auto& c : cases)
        EXPECT_EQ(HelpPageName(QString::fromLatin1(c.language)), QString::fromLatin1(c.page))
            << c.language;
}

// A language with a page of its own gets it from either place; one without, or one whose
// page is missing, gets the English page.
TEST(HelpPage, TakesThePageInTheLanguageWhereThereIsOneElseTheEnglishOne) {
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString share = prefix.filePath(QStringLiteral("share/kelvradiet"));
    MakeEmptyFile(share + QStringLiteral("/KelvraDiet.htm"));
    EXPECT_EQ(FindHelpPage(bin, QStringLiteral("de")), share + QStringLiteral("/KelvraDiet.htm"))
        << "no German";

    MakeEmptyFile(share + QStringLiteral("/KelvraDiet_de.htm"));
    EXPECT_EQ(FindHelpPage(bin, QStringLiteral("de")),
              share + QStringLiteral("/KelvraDiet_de.htm"));
    EXPECT_EQ(FindHelpPage(bin, QStringLiteral("fr")), share + QStringLiteral("/KelvraDiet.htm"));
    EXPECT_EQ(FindHelpPage(bin, QStringLiteral("en")), share + QStringLiteral("/KelvraDiet.htm"));
    EXPECT_EQ(FindHelpPage(bin), share + QStringLiteral("/KelvraDiet.htm"));

    // The German page beside the program wins over the installed one; the English page
    // beside it does not take German's place.
    MakeEmptyFile(bin + QStringLiteral("/KelvraDiet.htm"));
    EXPECT_EQ(FindHelpPage(bin, QStringLiteral("de")),
              share + QStringLiteral("/KelvraDiet_de.htm"));
    EXPECT_EQ(FindHelpPage(bin, QStringLiteral("fr")), bin + QStringLiteral("/KelvraDiet.htm"));
    MakeEmptyFile(bin + QStringLiteral("/KelvraDiet_de.htm"));
    EXPECT_EQ(FindHelpPage(bin, QStringLiteral("de")), bin + QStringLiteral("/KelvraDiet_de.htm"));
}

TEST(HelpPage, PrefersThePageBesideTheProgramAndNamesThatPlaceWhenThereIsNone) {
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString beside = bin + QStringLiteral("/KelvraDiet.htm");
    const QString shared = prefix.filePath(QStringLiteral("share/kelvradiet/KelvraDiet.htm"));
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(FindHelpPage(bin), beside) << "neither exists";

    ASSERT_TRUE(QDir().mkpath(QFileInfo(shared).path()));
    QFile(shared).open(QIODevice::WriteOnly);
    EXPECT_EQ(FindHelpPage(bin), shared);

    QFile(beside).open(QIODevice::WriteOnly);
    EXPECT_EQ(FindHelpPage(bin), beside);
}
