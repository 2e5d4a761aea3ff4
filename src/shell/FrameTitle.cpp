#include "shell/FrameTitle.h"

QString FrameTitle(const QString& profileName) {
    constexpr qsizetype MaxLength = 18;
    QString title = QStringLiteral("KelvraDiet:") + profileName;
    if (title.size() > MaxLength)
        title = title.left(MaxLength) + QStringLiteral("...");
    return title;
}

QString ShownProfileName(const QString& rememberedName, const QString& recordName) {
    if (!recordName.isEmpty() && recordName.compare(rememberedName, Qt::CaseInsensitive) == 0)
        return recordName;
    return rememberedName;
}
