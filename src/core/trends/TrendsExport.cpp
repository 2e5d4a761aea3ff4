#include "core/trends/TrendsExport.h"

#include <QCoreApplication>
#include <QSaveFile>

bool SaveExportFile(const QString& path, const QByteArray& contents, QString* cause) {
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    ok = ok && file.commit();
    if (!ok && cause)
        *cause = file.errorString();
    return ok;
}

QString ExportFailureMessage(const QString& path, const QString& cause) {
    return QCoreApplication::translate("TrendsExport", "Cannot write %1:\n%2").arg(path, cause);
}
