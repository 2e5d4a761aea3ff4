/*
 * Turns errno values and SQLite result codes into sentences for the user, and records a volume's
 * failures as a code with its sentence. ErrnoCause and SqliteErrorCause keep no state, and the
 * second hands over to the first where the system's errno explains more. SetErrno and
 * SetSqliteError end in SetError, which replaces code and cause together, so the two always
 * describe the same failure. SQLite failures are also offered to NoteDamage, which keeps the first
 * sign of a damaged file apart from the last error.
 */
#include "core/storage/Volume.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>

QString ErrnoCause(int error, const QString& path) {
    const QString where = QDir::toNativeSeparators(path);
    switch (error) {
    case 0:
        return QString();
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("VolumeErrors", "The disk is full.");
    case EACCES:
    case EPERM:
    case EROFS:
        return QCoreApplication::translate("VolumeErrors", "Permission denied: %1").arg(where);
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("VolumeErrors",
                                           "The file or its folder does not exist: %1")
            .arg(where);
    case ENOMEM:
        return QCoreApplication::translate("VolumeErrors", "Not enough memory.");
    // On Linux this is the same number as EAGAIN, so a separate case for that would not compile.
    case EWOULDBLOCK:
        return QCoreApplication::translate("VolumeErrors",
                                           "Another copy of KelvraDiet is using %1.")
            .arg(where);
    default:
        return QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(std::strerror(error)), where);
    }
}

QString SqliteErrorCause(int sqliteCode, int systemErrno, const QString& path) {
    const QString where = QDir::toNativeSeparators(path);
    // The errno says more than SQLite's own code when the system refused the call.
    if (systemErrno == ENOSPC || systemErrno == EDQUOT || systemErrno == EACCES ||
        systemErrno == EPERM || systemErrno == EROFS)
        return ErrnoCause(systemErrno, path);
    // The low byte is the primary code, so extended codes land in their family's case:
    // SQLITE_IOERR_WRITE is 778, and 778 & 0xff is 10, SQLITE_IOERR.
    switch (sqliteCode & 0xff) {
    case SQLITE_FULL:
        return QCoreApplication::translate("VolumeErrors", "The disk is full.");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QCoreApplication::translate("VolumeErrors", "Permission denied: %1").arg(where);
    case SQLITE_CORRUPT:
        return QCoreApplication::translate("VolumeErrors", "The file is damaged: %1").arg(where);
    case SQLITE_NOTADB:
        return QCoreApplication::translate(
                   "VolumeErrors", "The file is damaged or is not a KelvraDiet data file: %1")
            .arg(where);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QCoreApplication::translate("VolumeErrors", "Another program is using %1.")
            .arg(where);
    case SQLITE_NOMEM:
        return QCoreApplication::translate("VolumeErrors", "Not enough memory.");
    // Refused permissions and a full disk have returned above; an errno left here is one such as
    // ENOENT, which names the cause better than the general sentence.
    case SQLITE_CANTOPEN:
        return systemErrno
                   ? ErrnoCause(systemErrno, path)
                   : QCoreApplication::translate("VolumeErrors", "The file cannot be opened: %1")
                         .arg(where);
    case SQLITE_IOERR:
        return systemErrno ? QCoreApplication::translate(
                                 "VolumeErrors", "The file cannot be read or written (%1): %2")
                                 .arg(QString::fromLocal8Bit(std::strerror(systemErrno)), where)
                           : QCoreApplication::translate("VolumeErrors",
                                                         "The file cannot be read or written: %1")
                                 .arg(where);
    default:
        return QString::fromUtf8(sqlite3_errstr(sqliteCode)) + QLatin1Char('.');
    }
}

// The old cause is cleared first, or a code without a sentence of its own would keep the one from
// an earlier failure.
void CVolume::SetError(int code) {
    m_lastError = code;
    m_lastCause.clear();
    if (code == ErrorNotFound)
        m_lastCause =
            QCoreApplication::translate("VolumeErrors", "There is no such record or database.");
}

void CVolume::SetError(int code, const QString& cause) {
    m_lastError = code;
    m_lastCause = cause;
}

void CVolume::SetErrno(int error, const QString& path) {
    SetError(error, ErrnoCause(error, path));
}

void CVolume::SetSqliteError() {
    // Without a connection there is no error state to ask for, so the cause stays empty and no
    // damage is noted.
    if (!m_db) {
        SetError(SQLITE_MISUSE, QString());
        return;
    }
    const int code = sqlite3_extended_errcode(m_db);
    // A statement SQLite cannot run (a table or trigger of the file gone) is told by its own
    // words: the code alone says no more than "SQL logic error".
    if (code == SQLITE_ERROR)
        SetError(code, QStringLiteral("%1: %2").arg(QString::fromUtf8(sqlite3_errmsg(m_db)),
                                                    QDir::toNativeSeparators(m_path)));
    else
        SetError(code, SqliteErrorCause(code, sqlite3_system_errno(m_db), m_path));
    // Must come after SetError, as it reads the code and cause just stored.
    NoteDamage();
}

// Expects a SQLite code in m_lastError. SetErrno stores errno values in the same field and does
// not call this: on Linux EAGAIN is 11, the number of SQLITE_CORRUPT.
void CVolume::NoteDamage() {
    const int primary = m_lastError & 0xff;
    // Only the first damage is kept, with its full extended code: 267 (SQLITE_CORRUPT_VTAB)
    // matches as 11 but is stored as 267.
    if (m_damageError == 0 && (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)) {
        m_damageError = m_lastError;
        m_damageCause = m_lastCause;
    }
}
