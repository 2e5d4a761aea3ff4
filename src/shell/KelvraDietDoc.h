#pragma once
// CKelvraDietDoc: owner of the storage object for the whole run, and of the start-up
// values. Views and dialogs reach the data only through it.

#include "shell/StartupSettings.h"
#include "storage/DietDb.h"

#include <QObject>
#include <memory>

class CKelvraDietDoc : public QObject {
    Q_OBJECT
public:
    CKelvraDietDoc(); // reads the start-up values
    ~CKelvraDietDoc() override;

    // The program never makes a document without a path: always false, with a message.
    bool OnNewDocument();
    // Opens the volume and its shared databases, then makes a profile active. The path is
    // not used: the storage object opens its own volume file.
    bool OnOpenDocument(const QString& path);

    CDietDb* Db() { return m_db.get(); }
    StartupSettings& Startup() { return m_startup; }
    QString ProfileName() const { return m_startup.userProfileName; }

    // Makes a profile active once the shared databases are open.
    bool ActivateProfileAtStart();

Q_SIGNALS:
    // A tab command for the frame to carry out once the event loop runs.
    void TabCommandPosted(int command);

private:
    StartupSettings m_startup;
    std::unique_ptr<CDietDb> m_db;
};
