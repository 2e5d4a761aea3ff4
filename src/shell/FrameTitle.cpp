#include "shell/FrameTitle.h"

QString FrameTitle(const QString& profileName) {
    constexpr qsizetype MaxLength = 18;
    QString title = QStringLiteral("KelvraDiet:") + profileName;
    if (title.size() > MaxLength)
        title = title.left(MaxLength) + QStringLiteral("...");
    return title;
}
