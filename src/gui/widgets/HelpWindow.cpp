#include "gui/widgets/HelpWindow.h"

#include "core/app/HelpPage.h"
#include "gui/widgets/Translations.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

static void InitHelpResources() {
    Q_INIT_RESOURCE(kelvradiet);
}

QUrl CHelpWindow::PageUrlFor(const QString& language) {
    InitHelpResources();
    const QString page = QStringLiteral(":/") + HelpPageName(language);
    if (!QFile::exists(page))
        return QUrl(QString::fromLatin1(PageUrl));
    return QUrl(QStringLiteral("qrc") + page);
}

CHelpWindow::CHelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    InitHelpResources();
    setObjectName(QStringLiteral("CHelpWindow"));
    setWindowTitle(tr("KelvraDiet help"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Links within the page are followed here; links to the web go to the browser, if any.
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(true);
    m_browser->setSource(PageUrlFor(InstalledLanguage()));
    layout->addWidget(m_browser);
    resize(640, 720);
}

CHelpWindow* CHelpWindow::ShowHelp(QWidget* owner) {
    static QPointer<CHelpWindow> window;
    if (!window)
        window = new CHelpWindow(owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
