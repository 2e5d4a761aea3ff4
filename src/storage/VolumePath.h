#pragma once
#include <QString>

// The volume file "KelvraDietDb.db" in the program's folder, or in the per-user data folder
// when the program's folder cannot be written (a system-wide install).
QString VolumePath();

// Tests put the volume into a folder of their own; the program never calls this.
void SetVolumePathForTests(const QString& path);
