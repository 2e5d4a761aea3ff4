/*
 * Loads and saves the start-up values through a settings object opened afresh for each call, with
 * the same key names on both sides.
 */
#include "shell/StartupSettings.h"

#include <QSettings>

namespace {
QSettings Store() {
    return QSettings(QString::fromLatin1(SettingsCompany), QString::fromLatin1(SettingsSection));
}
} // namespace

void StartupSettings::Read() {
    QSettings s = Store();
    // A missing key gives -1, but a stored text that is not a number gives 0, because toInt
    // ignores the default.
    positionX = s.value(QStringLiteral("PositionX"), -1).toInt();
    positionY = s.value(QStringLiteral("PositionY"), -1).toInt();
    sizeX = s.value(QStringLiteral("SizeX"), -1).toInt();
    sizeY = s.value(QStringLiteral("SizeY"), -1).toInt();
    userProfileName = s.value(QStringLiteral("UserProfileName")).toString();
}

void StartupSettings::Write() const {
    QSettings s = Store();
    s.setValue(QStringLiteral("PositionX"), positionX);
    s.setValue(QStringLiteral("PositionY"), positionY);
    s.setValue(QStringLiteral("SizeX"), sizeX);
    s.setValue(QStringLiteral("SizeY"), sizeY);
    s.setValue(QStringLiteral("UserProfileName"), userProfileName);
    // Written through at once, so that an abnormal end later still finds it.
    s.sync();
}
