#pragma once
// CHelpWindow: the program's help page from the program's resources, in the language the
// program runs in when there is a page in it (KelvraDiet_de.htm), else in English
// (KelvraDiet.htm), in a window of its own, so that help works without a web browser. One
// window serves the whole run: asking for help again raises it.

#include <QUrl>
#include <QWidget>

class QTextBrowser;

class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    // The English page's address in the resources.
    static constexpr const char* PageUrl = "qrc:/KelvraDiet.htm";

    // The address of the page in `language` ("de"), or of the English one when the resources
    // hold no page in that language.
    static QUrl PageUrlFor(const QString& language);

    // Shows the help window (making it at the first call), raised and active. `owner` keeps
    // it on top of the main window; it may be null.
    static CHelpWindow* ShowHelp(QWidget* owner);

    QTextBrowser* Browser() const { return m_browser; }

private:
    explicit CHelpWindow(QWidget* owner);

    QTextBrowser* m_browser = nullptr;
};
