#pragma once
// Checked copies of a volume file, made through SQLite (its backup API), never by copying the
// file's bytes: the copy is then a consistent picture of the volume even while the program
// has it open, and it is checked before it takes its place.

#include <QString>
#include <functional>
#include <map>

struct VolumeCounts {
    qint64 databases = 0;
    qint64 records = 0;
    std::map<QString, qint64> recordsByDatabase; // every database by name, empty ones too

    bool operator==(const VolumeCounts&) const = default;
};

// Copies the volume file `from` to `to` and checks the copy: SQLite's quick check of every
// page (the copy is the original's pages unchanged, so comparing its indexes with its tables
// would check the original again; CheckVolumeFile does that before a restore), this
// program's application id and a format version it knows, and the same numbers of
// databases and records of every database as the original; the check reads the
// finished copy through a read-only connection of its own. The copy is written beside `to` and
// renamed to it only when it passed, so `to` is either the whole checked copy or as it was.
// `from` is only read, also while another connection of this process has it open. False
// with the cause in words in `cause`.
// `progress`, when given, is told how far the copy is (0..100) every so often; returning
// false cancels the copy (nothing is left; the cause says so).
using CopyProgress = std::function<bool(int percent)>;
bool CopyVolumeChecked(const QString& from, const QString& to, QString* cause = nullptr,
                       const CopyProgress& progress = {});

// The numbers of databases and records of a volume file; false (with the cause)
// when it cannot be read or is not a volume of a format this program knows.
bool CountVolume(const QString& path, VolumeCounts& counts, QString* cause = nullptr);
// As CountVolume, and the file must also pass SQLite's integrity check: what a backup must
// be before anything is restored from it.
bool CheckVolumeFile(const QString& path, VolumeCounts& counts, QString* cause = nullptr);
