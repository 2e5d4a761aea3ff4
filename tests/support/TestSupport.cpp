#include "support/TestSupport.h"

#include <QDir>
#include <QWidget>

CTempVolume::CTempVolume() : m_path(QDir(m_dir.path()).filePath(QStringLiteral("KelvraDietDb.db")))
{
}

std::unique_ptr<CDietDb> CTempVolume::OpenDb() const
{
    auto db = std::make_unique<CDietDb>(m_path);
    if (!db->OpenSharedDatabases())
        return nullptr;
    return db;
}

void SaveShot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("KELVRA_SHOTS");
    if (folder.isEmpty() || !widget)
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QString TestDataPath(const QString& name)
{
    return QDir(QStringLiteral(KELVRA_TEST_DATA)).filePath(name);
}
