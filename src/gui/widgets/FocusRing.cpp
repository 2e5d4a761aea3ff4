#include "gui/widgets/FocusRing.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

namespace {

QPointer<CFocusRing>& TheRing() {
    static QPointer<CFocusRing> ring;
    return ring;
}

// A cell editor inside a list shows itself; the list's own ring is around the list.
bool IsInsideItemView(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    }
    return false;
}

} // namespace

void CFocusRing::Install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The ring moves once the focus change is over: moving it to another parent while Qt
    // is still handing the focus around (a window closing) would pull widgets out from
    // under that work.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget*) {
        static bool pending = false;
        if (pending)
            return;
        pending = true;
        QTimer::singleShot(0, qApp, [] {
            pending = false;
            OnFocusChanged(QApplication::focusWidget());
        });
    });
    OnFocusChanged(QApplication::focusWidget());
}

CFocusRing* CFocusRing::Current() {
    CFocusRing* ring = TheRing();
    return ring && ring->m_target ? ring : nullptr;
}

QWidget* CFocusRing::RingTarget(QWidget* focus) {
    if (!focus || focus->isWindow() || !focus->parentWidget())
        return nullptr;
    // The edit part of a combo box or a number field: the ring goes around the whole box.
    QWidget* target = focus;
    if (QWidget* parent = focus->parentWidget();
        qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent))
        target = parent;
    if (target->isWindow() || !target->parentWidget() || IsInsideItemView(target))
        return nullptr;
    return target;
}

void CFocusRing::OnFocusChanged(QWidget* now) {
    QWidget* target = RingTarget(now);
    QPointer<CFocusRing>& ring = TheRing();
    if (!target) {
        if (ring)
            ring->Follow(nullptr);
        return;
    }
    if (!ring)
        ring = new CFocusRing(target);
    ring->Follow(target);
}

CFocusRing::CFocusRing(QWidget* target) : QWidget(target->parentWidget()) {
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoChildEventsForParent);
    setFocusPolicy(Qt::NoFocus);
}

void CFocusRing::Follow(QWidget* target) {
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (!target) {
        hide();
        return;
    }
    // A child of the control's parent, so that it may lie just outside the control; the
    // ring lives on when a dialog that held it goes (it moves back to no parent then).
    if (parentWidget() != target->parentWidget())
        setParent(target->parentWidget());
    target->installEventFilter(this);
    Place();
}

void CFocusRing::Place() {
    if (!m_target || !m_target->isVisible()) {
        hide();
        return;
    }
    // Just outside the control where its parent has room, on its edge where it has not.
    const QRect around = m_target->geometry()
                             .adjusted(-Width, -Width, Width, Width)
                             .intersected(parentWidget()->rect());
    setGeometry(around);
    const QRegion outer(rect());
    setMask(outer.subtracted(QRegion(rect().adjusted(Width, Width, -Width, -Width))));
    show();
    raise();
    update();
}

void CFocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette colours = m_target ? m_target->palette() : palette();
    painter.fillRect(rect(), colours.color(QPalette::Active, QPalette::WindowText));
    painter.fillRect(rect().adjusted(1, 1, -1, -1),
                     colours.color(QPalette::Active, QPalette::Highlight));
}

bool CFocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            Place();
            break;
        case QEvent::ParentChange:
            Follow(m_target);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
