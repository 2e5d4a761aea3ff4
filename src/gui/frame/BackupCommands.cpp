#include "gui/frame/BackupCommands.h"

#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/db/VolumeBackup.h"
#include "core/profile/ProfileStore.h"
#include "gui/widgets/ProgressWnd.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {

const char* const kBackupFilter =
    QT_TRANSLATE_NOOP("BackupCommands", "KelvraDiet backups (*.db);;All files (*)");
const char* const kBackupSaved =
    QT_TRANSLATE_NOOP("BackupCommands", "Backup saved: %s (%s records).");
const char* const kBackupFailed =
    QT_TRANSLATE_NOOP("BackupCommands", "The backup could not be made.\n%s");
const char* const kNotTheVolume = QT_TRANSLATE_NOOP(
    "BackupCommands", "The backup cannot be written over the data file itself: %s");
const char* const kCannotRestore =
    QT_TRANSLATE_NOOP("BackupCommands", "This file cannot be restored.\n%s");
const char* const kRestoreQuestion = QT_TRANSLATE_NOOP(
    "BackupCommands",
    "Replace all data by the backup '%s' of %s?\n"
    "It holds %s records in %s databases (%s user profiles). Everything entered since the "
    "backup was made is replaced; the data as it is now is kept in %s.");
const char* const kRestored = QT_TRANSLATE_NOOP(
    "BackupCommands", "The data was restored from %s. The data as it was before is kept "
                      "in %s.");
const char* const kRestoreFailed =
    QT_TRANSLATE_NOOP("BackupCommands", "The data could not be restored.\n%s");

// The progress window's percentage, and its Cancel button as the copy's answer.
CopyProgress ShowIn(CProgressWnd& window) {
    return [&window](int percent) {
        window.SetPos(percent);
        return !window.Cancelled();
    };
}

QString DocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

int ProfileCount(const VolumeCounts& counts) {
    // Each profile has its own database and three logs named after it.
    int profiles = 0;
    for (const auto& [name, records] : counts.recordsByDatabase)
        if (name.endsWith(QLatin1String("_Exercises")) &&
            counts.recordsByDatabase.count(name.chopped(10)) &&
            counts.recordsByDatabase.count(name.chopped(10) + QLatin1String("_Diet")))
            ++profiles;
    return profiles;
}

} // namespace

bool BackUpData(CKelvraDietDoc& doc) {
    CDietDb* db = doc.Db();
    if (!db)
        return false;
    const QString path =
        Prompt().ChooseSaveFile(QCoreApplication::translate("BackupCommands", "Back up data"),
                                QCoreApplication::translate("BackupCommands", kBackupFilter),
                                QDir(DocumentsFolder()).filePath(DefaultBackupFileName()));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(db->VolumeFile()).absoluteFilePath()) {
        Prompt().Message(FormatMessage(QCoreApplication::translate("BackupCommands", kNotTheVolume),
                                       {Native(path)}),
                         PromptIcon::Stop);
        return false;
    }
    // The backup holds the profile's settings as they are now.
    doc.SaveAllSettings();
    QString cause;
    VolumeCounts counts;
    bool saved = false;
    {
        CWaitCursor wait;
        CProgressWnd window(nullptr, QCoreApplication::translate("BackupCommands", "Back up data"));
        window.SetRange(0, 100);
        window.SetText(
            QCoreApplication::translate("BackupCommands", "Copying and checking all data..."));
        saved = CopyVolumeChecked(db->VolumeFile(), path, &cause, ShowIn(window)) &&
                CountVolume(path, counts, &cause);
    }
    if (!saved) {
        Prompt().Message(
            FormatMessage(QCoreApplication::translate("BackupCommands", kBackupFailed), {cause}),
            PromptIcon::Stop);
        return false;
    }
    Prompt().Message(FormatMessage(QCoreApplication::translate("BackupCommands", kBackupSaved),
                                   {Native(path), QString::number(counts.records)}),
                     PromptIcon::Information);
    return true;
}

bool RestoreFromBackup(CKelvraDietDoc& doc, bool* profileOpen) {
    CDietDb* db = doc.Db();
    if (profileOpen)
        *profileOpen = db && db->Profiles().IsProfileOpen();
    if (!db)
        return false;
    const QString path = Prompt().ChooseOpenFile(
        QCoreApplication::translate("BackupCommands", "Restore from backup"),
        QCoreApplication::translate("BackupCommands", kBackupFilter), DocumentsFolder());
    if (path.isEmpty())
        return false;
    VolumeCounts counts;
    QString cause;
    bool checked = false;
    {
        CWaitCursor wait;
        checked = CheckVolumeFile(path, counts, &cause);
    }
    if (!checked) {
        Prompt().Message(
            FormatMessage(QCoreApplication::translate("BackupCommands", kCannotRestore), {cause}),
            PromptIcon::Stop);
        return false;
    }
    const QString before = BeforeRestorePath(db->VolumeFile());
    const QString made = QLocale().toString(QFileInfo(path).lastModified(), QLocale::ShortFormat);
    if (!Prompt().AskYesNo(
            FormatMessage(QCoreApplication::translate("BackupCommands", kRestoreQuestion),
                          {Native(path), made, QString::number(counts.records),
                           QString::number(counts.databases), QString::number(ProfileCount(counts)),
                           Native(before)}),
            PromptIcon::Warning))
        return false;

    doc.SaveAllSettings();
    bool restored = false;
    {
        CWaitCursor wait;
        CProgressWnd window(nullptr,
                            QCoreApplication::translate("BackupCommands", "Restore from backup"));
        window.SetRange(0, 100);
        window.SetText(QCoreApplication::translate(
            "BackupCommands", "Copying and checking the data and the backup..."));
        restored = doc.ReplaceVolume(path, before, &cause, ShowIn(window));
    }
    if (!restored)
        Prompt().Message(
            FormatMessage(QCoreApplication::translate("BackupCommands", kRestoreFailed), {cause}),
            PromptIcon::Stop);
    else
        Prompt().Message(FormatMessage(QCoreApplication::translate("BackupCommands", kRestored),
                                       {Native(path), Native(before)}),
                         PromptIcon::Information);
    // The remembered profile, or one the user picks; without one the program cannot go on.
    const bool open = doc.ReopenProfile();
    if (profileOpen)
        *profileOpen = open;
    return restored;
}
