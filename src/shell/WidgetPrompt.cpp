#include "shell/WidgetPrompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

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

QString Caption(const QString& caption) {
    return caption.isEmpty() ? QStringLiteral("KelvraDiet") : caption;
}
} // namespace

void CWidgetPrompt::Message(const QString& text, PromptIcon icon, const QString& caption) {
    QMessageBox box(BoxIcon(icon), Caption(caption), text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool CWidgetPrompt::AskYesNo(const QString& text, PromptIcon icon, const QString& caption) {
    QMessageBox box(BoxIcon(icon), Caption(caption), text, QMessageBox::Yes | QMessageBox::No,
                    m_parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString CWidgetPrompt::ChooseOpenFile(const QString& title, const QString& filter,
                                      const QString& folder) {
    return QFileDialog::getOpenFileName(m_parent, title, folder, filter);
}

QString CWidgetPrompt::ChooseSaveFile(const QString& title, const QString& filter,
                                      const QString& suggested) {
    return QFileDialog::getSaveFileName(m_parent, title, suggested, filter);
}

void CWidgetPrompt::BeginWait() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CWidgetPrompt::EndWait() {
    QApplication::restoreOverrideCursor();
}
