#include "gui/frame/ExportAllCommand.h"

#include "core/app/KelvraDietDoc.h"
#include "core/app/PlainExport.h"
#include "core/base/Prompt.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QStandardPaths>

namespace {
const char* const kExportFilter =
    QT_TRANSLATE_NOOP("ExportAllCommand", "SQLite files (*.sqlite *.db);;All files (*)");
const char* const kExported = QT_TRANSLATE_NOOP(
    "ExportAllCommand",
    "All data was exported to %s (%s rows). Any SQLite tool reads it; its tables are described "
    "in the program's documentation (plain-export.md).");
const char* const kExportFailed =
    QT_TRANSLATE_NOOP("ExportAllCommand", "The data could not be exported.\n%s");
} // namespace

bool ExportAllDataCommand(CKelvraDietDoc& doc) {
    CDietDb* db = doc.Db();
    if (!db)
        return false;
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("KelvraDiet-data-%1.sqlite")
                          .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    const QString path = Prompt().ChooseSaveFile(
        QCoreApplication::translate("ExportAllCommand", "Export all data"),
        QCoreApplication::translate("ExportAllCommand", kExportFilter), suggested);
    if (path.isEmpty())
        return false;
    // The export holds the profile's settings as they are now.
    doc.SaveAllSettings();
    QString cause;
    PlainExportRows rows;
    bool exported = false;
    {
        CWaitCursor wait;
        exported = ExportAllData(db->VolumeFile(), path, &cause, &rows);
    }
    if (!exported) {
        Prompt().Message(
            FormatMessage(QCoreApplication::translate("ExportAllCommand", kExportFailed), {cause}),
            PromptIcon::Stop);
        return false;
    }
    Prompt().Message(FormatMessage(QCoreApplication::translate("ExportAllCommand", kExported),
                                   {QDir::toNativeSeparators(path), QString::number(rows.total)}),
                     PromptIcon::Information);
    return true;
}
