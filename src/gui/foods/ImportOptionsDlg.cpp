#include "gui/foods/ImportOptionsDlg.h"

#include <QCoreApplication>

CImportOptionsDlg::CImportOptionsDlg(QWidget* parent, CsvKind kind, int initial)
    : CCsvOptionsDlg(parent, QCoreApplication::translate("CImportOptionsDlg", "Import options"),
                     QStringLiteral("CImportOptionsDlg"),
                     QCoreApplication::translate("CImportOptionsDlg", "Import options:"),
                     ImportOptionTexts(kind), initial) {}
