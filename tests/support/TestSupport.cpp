#include "support/TestSupport.h"

#include <QDir>
#include <QWidget>
#include <sqlite3.h>

CTempVolume::CTempVolume()
    : m_path(QDir(m_dir.path()).filePath(QStringLiteral("KelvraDietDb.db"))) {}

std::unique_ptr<CDietDb> CTempVolume::OpenDb() const {
    auto db = std::make_unique<CDietDb>(m_path);
    if (!db->OpenSharedDatabases())
        return nullptr;
    return db;
}

CWriteLock::CWriteLock(const QString& volumePath) {
    if (sqlite3_open(volumePath.toUtf8().constData(), &m_db) == SQLITE_OK)
        m_locked = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

CWriteLock::~CWriteLock() {
    if (m_locked)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_db);
}

void SaveShot(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("KELVRA_SHOTS");
    if (folder.isEmpty() || !widget)
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QString TestDataPath(const QString& name) {
    return QDir(QStringLiteral(KELVRA_TEST_DATA)).filePath(name);
}
