#pragma once
// Keys sent as the keyboard sends them: to an open popup (a menu), else to the focused
// widget of the window that has the keyboard (the top modal dialog, when one is open). Every
// key sent is counted, so that a test can say how many a task took.

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace keyboardtest {

// The keys sent so far: one per key press, one per character typed.
inline int& KeysSent() {
    static int keys = 0;
    return keys;
}

// The widget a key press reaches, once the window that should have the keyboard has it;
// null when none comes within a few seconds.
inline QWidget* KeyTarget() {
    QWidget* target = nullptr;
    (void)QTest::qWaitFor(
        [&target] {
            target = QApplication::activePopupWidget();
            if (target)
                return true;
            QWidget* focus = QApplication::focusWidget();
            QWidget* modal = QApplication::activeModalWidget();
            if (focus && (!modal || focus->window() == modal))
                target = focus;
            return target != nullptr;
        },
        3000);
    return target;
}

inline void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = KeyTarget();
    ASSERT_NE(target, nullptr) << "no widget has the keyboard focus";
    ++KeysSent();
    QTest::keyClick(target, key, modifiers);
}

inline void Type(const QString& text) {
    QWidget* target = KeyTarget();
    ASSERT_NE(target, nullptr) << "no widget has the keyboard focus";
    KeysSent() += int(text.size());
    QTest::keyClicks(target, text);
}

// When a menu or a dialog closes, a desktop's window system gives the activation back to
// the window below it (the dialog under it, else the frame); the offscreen platform leaves
// the closed window as the active one, so that the keyboard would go nowhere. This does
// what the window system does, before the chosen menu item runs.
class CClosedWindowActivates : public QObject {
public:
    explicit CClosedWindowActivates(QWidget* frame) : m_frame(frame) {
        qApp->installEventFilter(this);
    }
    ~CClosedWindowActivates() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Hide || !window || !window->isWindow() ||
            QApplication::activePopupWidget())
            return false;
        QCoreApplication::processEvents(); // the platform's late news of the closed window
        QWidget* below = QApplication::activeModalWidget();
        if (!below || below == window)
            below = m_frame;
        QWidget* active = QApplication::activeWindow();
        if (!active || !active->isVisible() || active == window)
            QApplication::setActiveWindow(below);
        return false;
    }

private:
    QWidget* m_frame;
};

} // namespace keyboardtest
