#include "gui/widgets/WidgetPrompt.h"

#include "core/app/FileFolders.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {
QMessageBox::Icon BoxIcon(PromptIcon icon) {
    switch (icon) {
    case PromptIcon::Stop:
        return QMessageBox::Critical;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The extension of a filter's first pattern: "csv" for "CSV file (*.csv)".
QString DefaultSuffix(const QString& filter) {
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    if (star < 0)
        return QString();
    qsizetype end = star + 2;
    while (end < filter.size() && filter.at(end).isLetterOrNumber())
        ++end;
    return filter.mid(star + 2, end - star - 2);
}

QString Caption(const QString& caption) {
    return caption.isEmpty() ? QCoreApplication::translate("CWidgetPrompt", "KelvraDiet") : caption;
}
} // namespace

void CWidgetPrompt::Message(const QString& text, PromptIcon icon, const QString& caption) {
    QMessageBox box(BoxIcon(icon), Caption(caption), text, QMessageBox::Ok, m_parent);
    box.exec();
}

void CWidgetPrompt::MessageWithFolder(const QString& text, const QString& folder) {
    QMessageBox box(QMessageBox::Information, Caption(QString()), text, QMessageBox::Ok, m_parent);
    QPushButton* open = box.addButton(QCoreApplication::translate("CWidgetPrompt", "Open folder"),
                                      QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == open)
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool CWidgetPrompt::AskYesNo(const QString& text, PromptIcon icon, const QString& caption) {
    QMessageBox box(BoxIcon(icon), Caption(caption), text, QMessageBox::Yes | QMessageBox::No,
                    m_parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString CWidgetPrompt::ChooseOpenFile(const QString& title, const QString& filter,
                                      const QString& folder) {
    const QString chosen =
        QFileDialog::getOpenFileName(m_parent, title, OpenDialogStart(filter, folder), filter);
    RememberDialogFolder(filter, chosen);
    return chosen;
}

QString CWidgetPrompt::ChooseSaveFile(const QString& title, const QString& filter,
                                      const QString& suggested) {
    QFileDialog dialog(m_parent, title, SaveDialogStart(filter, suggested), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets the filter's, before the dialog asks whether to
    // replace an existing file of that name.
    dialog.setDefaultSuffix(DefaultSuffix(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    RememberDialogFolder(filter, chosen);
    return chosen;
}

void CWidgetPrompt::BeginWait() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CWidgetPrompt::EndWait() {
    QApplication::restoreOverrideCursor();
}
