#pragma once
// The main window's title for the open profile.

#include <QString>

// "KelvraDiet:" followed by the profile name; a title longer than 18 characters is cut to
// its first 18 characters followed by "...".
QString FrameTitle(const QString& profileName);
