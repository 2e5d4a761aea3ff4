#include "ui/TapPickCombo.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

CTapPickCombo::CTapPickCombo(QWidget* parent, bool editable) : QComboBox(parent) {
    setEditable(editable);
    WatchLineEdit();
}

void CTapPickCombo::showPopup() {
    Q_EMIT PickRequested(this);
}

void CTapPickCombo::WatchLineEdit() {
    // Installing twice keeps one filter.
    if (QLineEdit* edit = lineEdit())
        edit->installEventFilter(this);
}

bool CTapPickCombo::event(QEvent* event) {
    // An edit part made later (setEditable, setLineEdit) is polished before it is used.
    if (event->type() == QEvent::ChildPolished)
        WatchLineEdit();
    return QComboBox::event(event);
}

bool CTapPickCombo::eventFilter(QObject* watched, QEvent* event) {
    // A click on the edit part never reaches the combo box, which would otherwise take it
    // as a click on the box; the edit part still places its caret.
    if (watched == lineEdit() && (event->type() == QEvent::MouseButtonPress ||
                                  event->type() == QEvent::MouseButtonDblClick)) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Q_EMIT PickRequested(this);
    }
    return QComboBox::eventFilter(watched, event);
}
