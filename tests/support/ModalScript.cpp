#include "support/ModalScript.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

namespace {
// The scripts alive now, oldest first.
std::vector<CModalScript*>& LiveScripts() {
    static std::vector<CModalScript*> scripts;
    return scripts;
}
// Windows whose step's action runs now, whichever script runs it.
QList<QPointer<QWidget>>& BusyWindows() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}
} // namespace

CModalScript::CModalScript() {
    LiveScripts().push_back(this);
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
}

CModalScript::~CModalScript() {
    m_timer.stop();
    std::erase(LiveScripts(), this);
}

void CModalScript::PollSoon() {
    // Not only on the next tick: a window may already be waiting.
    QTimer::singleShot(0, &m_timer, [this] { Poll(); });
}

void CModalScript::Expect(const QString& dialogName, Action action) {
    PollSoon();
    m_steps.push_back(
        {dialogName,
         [action = std::move(action)](QWidget* window) { action(static_cast<QDialog*>(window)); },
         true});
}

void CModalScript::ExpectWindow(const QString& name, WindowAction action) {
    PollSoon();
    m_steps.push_back({name, std::move(action), false});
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
        problems << QStringLiteral("never shown: ") +
                        (s.name.isEmpty() ? QStringLiteral("(any dialog)") : s.name);
    return problems;
}

::testing::AssertionResult CModalScript::Done() const {
    const QStringList problems = Problems();
    if (problems.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problems.join(QStringLiteral(", ")).toStdString();
}

bool CModalScript::WaitFinished(int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!Finished() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return Finished();
}

bool CModalScript::Fits(const QWidget* window) const {
    return !m_steps.empty() &&
           (qobject_cast<const QDialog*>(window) || !m_steps.front().dialogOnly) &&
           Matches(window, m_steps.front().name);
}

bool CModalScript::Matches(const QWidget* window, const QString& name) {
    return name.isEmpty() || window->objectName() == name ||
           QLatin1String(window->metaObject()->className()) == name;
}

void CModalScript::Poll() {
    QWidget* window = QApplication::activeModalWidget();
    if (!window || !window->isVisible())
        return;
    if (BusyWindows().contains(QPointer<QWidget>(window)))
        return;
    auto* dialog = qobject_cast<QDialog*>(window);
    for (const CModalScript* script : LiveScripts())
        for (const QString& ignored : script->m_ignored)
            if (!ignored.isEmpty() && Matches(window, ignored))
                return;
    // With several scripts alive, the newest one whose next step fits takes the window;
    // when none fits, the newest one records and cancels it.
    CModalScript* owner = nullptr;
    for (auto it = LiveScripts().rbegin(); it != LiveScripts().rend() && !owner; ++it)
        if ((*it)->Fits(window))
            owner = *it;
    if (!owner)
        owner = LiveScripts().back();
    if (owner != this)
        return;
    if (!Fits(window)) {
        // Windows that are not dialogs come and go on their own (a progress window).
        if (!dialog)
            return;
        m_unexpected << QStringLiteral("unexpected: ") +
                            (dialog->objectName().isEmpty()
                                 ? QLatin1String(dialog->metaObject()->className())
                                 : dialog->objectName());
        dialog->reject();
        return;
    }
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    m_seen << (window->objectName().isEmpty() ? QLatin1String(window->metaObject()->className())
                                              : window->objectName());
    // Run from a call of its own, not from the timer's: a timer does not fire again while its
    // own call runs, and a window the action opens (OK that shows another dialog) needs the
    // next poll. Until the action returns, its window is not polled again.
    QPointer<QWidget> target(window);
    BusyWindows() << target;
    QTimer::singleShot(
        0, &m_timer, [this, target, name = step.name, action = std::move(step.action)] {
            if (!target) {
                m_unexpected << QStringLiteral("closed before its step ran: ") + name;
                return;
            }
            action(target);
            BusyWindows().removeAll(target);
            BusyWindows().removeAll(nullptr);
        });
}
