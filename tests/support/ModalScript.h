#pragma once
// Drives the modal dialogs a flow opens, one scripted step per dialog, in order: each step
// names the dialog class it expects (its objectName) and acts on it (fills fields, then
// presses OK or Cancel). A dialog that is not the one expected is cancelled and recorded.

#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QDialog;

class CModalScript {
public:
    using Action = std::function<void(QDialog*)>;

    CModalScript();
    ~CModalScript();

    void Expect(const QString& dialogName, Action action);
    // Actions for the common endings.
    static void PressOk(QDialog* dialog);
    static void PressCancel(QDialog* dialog);

    bool Finished() const { return m_steps.empty(); }
    // Dialogs that appeared out of turn, and steps still waiting.
    QStringList Problems() const;

private:
    void Poll();

    struct Step {
        QString name;
        Action action;
    };
    std::deque<Step> m_steps;
    QStringList m_unexpected;
    QTimer m_timer;
    QDialog* m_handled = nullptr;
};
