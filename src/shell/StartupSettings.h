#pragma once
// The start-up values kept in the per-user settings store.

#include <QString>

struct StartupSettings {
    int positionX = -1; // window placement: read and written back unchanged
    int positionY = -1;
    int sizeX = -1;
    int sizeY = -1;
    QString userProfileName; // the profile that was open last

    void Read();
    void Write() const;
};

// The settings store's company and section.
inline constexpr const char* SettingsCompany = "Kelvra Software";
inline constexpr const char* SettingsSection = "KelvraDiet for PPC";
