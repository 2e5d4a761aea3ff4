#pragma once
// The one driver of the modal windows a flow opens: one scripted step per window, in order.
// Each step names the window it expects (its objectName or its class name; an empty name
// takes whichever modal dialog comes next) and acts on it: fills fields, types keys, then
// presses OK or Cancel. A dialog that is not the one expected is cancelled and recorded;
// dialogs named by Ignore() are left to the test (the dialog under test itself, say).
// Modal windows that are not dialogs (a progress window) are driven only by ExpectWindow().
//
// Several scripts may be alive at once (a fixture's and a test's own): the newest one whose
// next step fits takes a window, and only when none fits is it cancelled as unexpected.
// A step may leave its dialog open: the next step then gets it again. A step whose action
// opens another modal window (OK that asks a question) is left while the next step drives
// that one.

#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

class QDialog;
class QWidget;

class CModalScript {
public:
    using Action = std::function<void(QDialog*)>;
    using WindowAction = std::function<void(QWidget*)>;

    CModalScript();
    ~CModalScript();
    CModalScript(const CModalScript&) = delete;
    CModalScript& operator=(const CModalScript&) = delete;

    void Expect(const QString& dialogName, Action action);
    // The next modal dialog, whatever its name.
    void ExpectAny(Action action) { Expect(QString(), std::move(action)); }
    // A modal window that need not be a dialog.
    void ExpectWindow(const QString& name, WindowAction action);
    // Dialogs of this name are never touched nor recorded.
    void Ignore(const QString& dialogName) { m_ignored << dialogName; }

    // Actions for the common endings.
    static void PressOk(QDialog* dialog);
    static void PressCancel(QDialog* dialog);

    bool Finished() const { return m_steps.empty(); }
    // Dialogs that appeared out of turn, and steps still waiting.
    QStringList Problems() const;
    // Finished with no problem, for EXPECT_TRUE: the problems are its message.
    ::testing::AssertionResult Done() const;
    // The names of the windows the steps were given, in order.
    QStringList Seen() const { return m_seen; }
    // Lets events run until every step has had its window, at most `timeoutMs`; Finished().
    bool WaitFinished(int timeoutMs = 5000);

private:
    void Poll();
    void PollSoon();
    bool Fits(const QWidget* window) const;
    static bool Matches(const QWidget* window, const QString& name);

    struct Step {
        QString name;
        WindowAction action;
        bool dialogOnly = true;
    };
    std::deque<Step> m_steps;
    QStringList m_unexpected;
    QStringList m_ignored;
    QStringList m_seen;
    QTimer m_timer;
};
