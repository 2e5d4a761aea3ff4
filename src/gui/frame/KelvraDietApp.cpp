#include "gui/frame/KelvraDietApp.h"

#include "core/app/KelvraDietDoc.h"
#include "core/storage/VolumePath.h"
#include "gui/frame/DietFrame.h"
#include "gui/frame/FrameCommands.h"
#include "gui/frame/RunningCopy.h"
#include "gui/widgets/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {
const char* const kNotAnswering = QT_TRANSLATE_NOOP(
    "CKelvraDietApp",
    "Another copy of KelvraDiet is running and holds your data, but it does not answer.\n"
    "Close that copy (or end it), then start KelvraDiet again.");
const char* const kSettingsNotMoved = QT_TRANSLATE_NOOP(
    "CKelvraDietApp",
    "Your settings could not be moved to %s.\n%s\nKelvraDiet starts with its default settings.");

void Say(const QString& text) {
    std::fprintf(stderr, "kelvradiet: %s\n", qPrintable(text));
}
} // namespace

CKelvraDietApp::CKelvraDietApp(int& argc, char** argv) : QApplication(argc, argv) {
    // The one lowercase id of the program's folders; no organisation, so that Qt's own
    // folders for it are $XDG_DATA_HOME/kelvradiet and $XDG_CONFIG_HOME/kelvradiet too.
    setApplicationName(QString::fromLatin1(ProgramFolderId));
    // No display name: the window system would append it to every title, and the frame's
    // title already names the program ("KelvraDiet: Alex").
    SetPrompt(&m_prompt);
    // Before any window or message, so that every text is shown in the chosen language.
    InstallTranslators(WantedLanguages(StoredLanguageChoice()));
}

CKelvraDietApp::~CKelvraDietApp() {
    // The frame goes first, then the document, which saves and closes the volume.
    m_frame.reset();
    m_doc.reset();
    SetPrompt(nullptr);
}

bool CKelvraDietApp::ClaimOrHandOver(int& exitCode) {
    m_runningCopy =
        std::make_unique<CRunningCopy>([this] { return BringWindowToFront(m_frame.get()); });
    switch (m_runningCopy->ClaimOrHandOver(VolumePath())) {
    case CRunningCopy::Claim::First:
        if (!m_runningCopy->ListenError().isEmpty())
            Say(QCoreApplication::translate("CKelvraDietApp",
                                            "a later start cannot hand over to this one: ") +
                m_runningCopy->ListenError());
        return true;
    case CRunningCopy::Claim::HandedOver:
        Say(m_runningCopy->WindowActivated()
                ? QCoreApplication::translate(
                      "CKelvraDietApp", "already running; its window was brought to the front.")
                : QCoreApplication::translate(
                      "CKelvraDietApp",
                      "already running; its window was asked to come to the front."));
        exitCode = 0;
        return false;
    case CRunningCopy::Claim::NotAnswering:
        break;
    }
    Say(QCoreApplication::translate("CKelvraDietApp", kNotAnswering)
            .replace(QLatin1Char('\n'), QLatin1Char(' ')));
    Prompt().Message(QCoreApplication::translate("CKelvraDietApp", kNotAnswering),
                     PromptIcon::Stop);
    exitCode = 1;
    return false;
}

bool CKelvraDietApp::InitInstance() {
    QString cause;
    if (!MoveEarlierStartupSettings(&cause) && !cause.isEmpty())
        Prompt().Message(
            FormatMessage(QCoreApplication::translate("CKelvraDietApp", kSettingsNotMoved),
                          {QDir::toNativeSeparators(StartupSettingsFile()), cause}),
            PromptIcon::Warning);
    m_startup.Read();
    // The command line is not consulted: the document always opens the user's volume.
    m_doc = std::make_unique<CKelvraDietDoc>();
    m_frame = std::make_unique<CDietFrame>(m_doc.get());
    m_prompt.SetParent(m_frame.get());
    ConnectFrameToDocument(*m_frame, *m_doc);
    if (!m_doc->OnOpenDocument()) {
        m_frame.reset();
        m_doc.reset();
        return false;
    }
    m_frame->UpdateTitle();
    m_frame->show();
    return true;
}
