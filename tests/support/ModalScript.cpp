#include "support/ModalScript.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

CModalScript::CModalScript() {
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
}

CModalScript::~CModalScript() {
    m_timer.stop();
}

void CModalScript::Expect(const QString& dialogName, Action action) {
    m_steps.push_back({dialogName, std::move(action)});
}

void CModalScript::PressOk(QDialog* dialog) {
    if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton")))
        ok->click();
    else
        dialog->accept();
}

void CModalScript::PressCancel(QDialog* dialog) {
    if (auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("cancelButton")))
        cancel->click();
    else
        dialog->reject();
}

QStringList CModalScript::Problems() const {
    QStringList problems = m_unexpected;
    for (const Step& s : m_steps)
        problems << QStringLiteral("never shown: ") + s.name;
    return problems;
}

void CModalScript::Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    if (m_steps.empty() || dialog->objectName() != m_steps.front().name) {
        m_unexpected << QStringLiteral("unexpected: ") + dialog->objectName();
        dialog->reject();
        return;
    }
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step.action(dialog);
}
