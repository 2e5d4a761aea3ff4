#include "core/app/FrameTitle.h"

#include <QCoreApplication>

QString FrameTitle(const QString& profileName) {
    if (profileName.isEmpty())
        return QCoreApplication::translate("FrameTitle", "KelvraDiet");
    return QCoreApplication::translate("FrameTitle", "KelvraDiet: ") + profileName;
}

QString ShownProfileName(const QString& rememberedName, const QString& recordName) {
    if (!recordName.isEmpty() && recordName.compare(rememberedName, Qt::CaseInsensitive) == 0)
        return recordName;
    return rememberedName;
}
