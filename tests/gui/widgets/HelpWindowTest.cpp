// The help window: F1 in the main window opens the program's own page, without a browser.

#include "support/FrameFixture.h"
#include "support/ScriptedPrompt.h"

#include "core/app/CommandIds.h"
#include "core/app/KelvraDietDoc.h"
#include "gui/frame/DietFrame.h"
#include "gui/widgets/HelpWindow.h"
#include "gui/widgets/Translations.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

using HelpWindow = FrameFixture;

TEST_F(HelpWindow, F1InTheMainWindowShowsTheHelpPageInTheProgram) {
    CScriptedPrompt& prompt = m_prompt;
    CDietFrame& frame = OpenFrame();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QAction* help = frame.FindAction(CmdHelp);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
    QTest::keyClick(&frame, Qt::Key_F1);

    auto* window = frame.findChild<CHelpWindow*>(QStringLiteral("CHelpWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KelvraDiet help"));
    QTextBrowser* browser = window->Browser();
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/KelvraDiet.htm")));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("KelvraDiet help"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("KelvraDiet")));
    SaveShot(window, QStringLiteral("help-window"));

    // Asked again, the same window comes up.
    EXPECT_EQ(CHelpWindow::ShowHelp(&frame), window);
    EXPECT_TRUE(prompt.Texts().isEmpty());
    window->close();
}

// The program running in German shows the German page; a language without a page of its own
// gets the English one.
TEST(HelpPage, TheResourcesHoldTheGermanPageAndAnUnknownLanguageGetsTheEnglishOne) {
    const struct {
        const char* language;
        const char* url;
    } cases[] = {{"de", "qrc:/KelvraDiet_de.htm"},
                 {"en", "qrc:/KelvraDiet.htm"},
                 {"xx", "qrc:/KelvraDiet.htm"},
                 {"", "qrc:/KelvraDiet.htm"},
                 {"../de", "qrc:/KelvraDiet.htm"}};
    for (const auto& c : cases)
        EXPECT_EQ(CHelpWindow::PageUrlFor(QString::fromLatin1(c.language)),
                  QUrl(QString::fromLatin1(c.url)))
            << c.language;

    QTextBrowser browser;
    browser.setSource(CHelpWindow::PageUrlFor(QStringLiteral("de")));
    EXPECT_EQ(browser.documentTitle(), QStringLiteral("KelvraDiet-Hilfe"));
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Bearbeiten")));
}

// The help window follows the language the translators were installed for.
TEST(HelpPage, TheWindowShowsThePageOfTheInstalledLanguage) {
    ASSERT_EQ(InstallTranslators({QStringLiteral("de")}), QStringLiteral("de"));
    EXPECT_EQ(InstalledLanguage(), QStringLiteral("de"));
    QWidget owner;
    CHelpWindow* window = CHelpWindow::ShowHelp(&owner);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Browser()->source(), QUrl(QStringLiteral("qrc:/KelvraDiet_de.htm")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KelvraDiet-Hilfe"));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);
    EXPECT_EQ(InstallTranslators({QStringLiteral("xx"), QStringLiteral("en")}),
              QStringLiteral("en"));
    EXPECT_EQ(InstalledLanguage(), QStringLiteral("en"));
}

// The page names every view and the command that opens each dialog, and where the data is.
TEST(HelpPage, CoversEveryViewAndDialogAndWhereTheDataLives) {
    QWidget owner;
    CHelpWindow* window = CHelpWindow::ShowHelp(&owner);
    ASSERT_NE(window, nullptr);
    const QString page = window->Browser()->toPlainText();
    const char* const topics[] = {
        // the views
        "Diet", "Weight", "Exercises", "Foods", "Menus", "Recipes", "exercise library",
        // the dialogs, by the commands that open them
        "Add entry...", "Edit food", "Move entry...", "New food...", "Find food...", "Move food...",
        "Tools > Preferences...", "New menu...", "Recipe dialog", "Add weight...", "BMI...",
        "New exercise...", "Add exercise...", "Find...", "Open profile...", "first-start wizard",
        "User...", "Targets...", "Report...", "Purge...", "Import...", "Export...", "colours",
        // the keys, and where the data lives
        "F1", "Ctrl+PgUp", "Ctrl+F", "F3", "Delete", "Insert", "KelvraDietDb.db",
        "~/.local/share/kelvradiet/", "~/.config/kelvradiet/kelvradiet.conf", "portable"};
    for (const char* topic : topics)
        EXPECT_TRUE(page.contains(QString::fromLatin1(topic))) << topic;
    window->close();
}
