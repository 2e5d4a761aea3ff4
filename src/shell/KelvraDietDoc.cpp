#include "shell/KelvraDietDoc.h"

#include "shell/CommandIds.h"
#include "shell/Prompt.h"

#include <QTimer>

CKelvraDietDoc::CKelvraDietDoc() { m_startup.Read(); }

CKelvraDietDoc::~CKelvraDietDoc()
{
    m_startup.Write();
    // Destroying the storage object closes every database and unmounts the volume.
    m_db.reset();
}

bool CKelvraDietDoc::OnNewDocument()
{
    Prompt().Message(QStringLiteral("Invalid command: OnNewDocument"), PromptIcon::Stop);
    return false;
}

bool CKelvraDietDoc::OnOpenDocument(const QString& /*path*/)
{
    m_db.reset();
    m_db = std::make_unique<CDietDb>(VolumePath());
    if (!m_db->OpenSharedDatabases()) {
        Prompt().Message(QStringLiteral("Cannot open database."), PromptIcon::Stop);
        m_db.reset();
        return false;
    }
    return ActivateProfileAtStart();
}

bool CKelvraDietDoc::ActivateProfileAtStart()
{
    // Profiles come with their own commit; until then the program runs on the open volume
    // with no profile, and starts on the diet monitor tab.
    const int tab = CmdDietTab;
    QTimer::singleShot(0, this, [this, tab] { Q_EMIT TabCommandPosted(tab); });
    return true;
}
