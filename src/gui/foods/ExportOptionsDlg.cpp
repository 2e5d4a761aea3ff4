#include "gui/foods/ExportOptionsDlg.h"

#include <QCoreApplication>

CExportOptionsDlg::CExportOptionsDlg(QWidget* parent, CsvKind kind, int initial)
    : CCsvOptionsDlg(parent, QCoreApplication::translate("CExportOptionsDlg", "Export options"),
                     QStringLiteral("CExportOptionsDlg"),
                     QCoreApplication::translate("CExportOptionsDlg", "Export options:"),
                     ExportOptionTexts(kind), initial) {}
