#include "gui/widgets/PocketDialog.h"

#include "gui/widgets/DateTabKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Sees the dialog's key presses before their receivers do, while the dialog is shown: by the
// time an unused Enter comes back to the dialog, an editor it committed, or a pick list row
// it chose, is already closed. An object of its own, since dialogs install themselves as
// application event filters for their pick lists and remove themselves again.
class CPocketDialog::KeyWatch : public QObject {
public:
    explicit KeyWatch(CPocketDialog* dialog) : QObject(dialog), m_dialog(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only where the key starts, at the focused control: a key that control leaves unused
        // passes through its parents too, and by then the pick list it chose from is closed.
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_dialog &&
            (watched == QApplication::focusWidget() || !QApplication::focusWidget()))
            m_dialog->NoteKeyPress(watched);
        return false;
    }

private:
    CPocketDialog* m_dialog;
    bool m_delivering = false; // a key press is on its way up to the dialog
};

namespace {
// True for an editor placed over the cells of a list (it lives in the list's viewport).
bool IsCellEditor(const QObject* receiver) {
    for (const QObject* o = receiver; o; o = o->parent()) {
        const QObject* viewportOwner = o->parent() ? o->parent()->parent() : nullptr;
        auto* view = qobject_cast<const QAbstractItemView*>(viewportOwner);
        if (view && o->parent() == view->viewport())
            return true;
    }
    return false;
}

bool IsFocusableField(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(w->window());
}
} // namespace

CPocketDialog::CPocketDialog(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setSizeGripEnabled(false);
    m_keyWatch = new KeyWatch(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("dialogContent"));
    layout->addWidget(m_content, 1);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);

    m_barWidget = new QWidget(this);
    m_barWidget->setObjectName(QStringLiteral("commandBar"));
    m_bar = new QHBoxLayout(m_barWidget);
    m_bar->setContentsMargins(10, 8, 10, 8);
    m_bar->addStretch(1);
    layout->addWidget(m_barWidget);

    m_cancelButton = AddBarButton(tr("Cancel"), tr("Cancel"), QStringLiteral("cancelButton"));
    m_okButton = new QPushButton(tr("OK"), m_barWidget);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setToolTip(tr("OK"));
    m_okButton->setAutoDefault(false);
    m_bar->addWidget(m_okButton);

    connect(m_okButton, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { OnCancel(); });
}

CPocketDialog::~CPocketDialog() {
    if (qApp)
        qApp->removeEventFilter(m_keyWatch);
}

QPushButton* CPocketDialog::AddBarButton(const QString& text, const QString& toolTip,
                                         const QString& objectName) {
    auto* button = new QPushButton(text, m_bar->parentWidget());
    button->setObjectName(objectName);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    // Before "Cancel" once it exists, so "Cancel" and "OK" stay at the right.
    const int at = m_cancelButton ? m_bar->indexOf(m_cancelButton) : m_bar->count();
    m_bar->insertWidget(at, button);
    return button;
}

void CPocketDialog::OnOK() {
    accept();
}

void CPocketDialog::OnCancel() {
    reject();
}

void CPocketDialog::NoteKeyPress(QObject* receiver) {
    m_keyForEditor = IsCellEditor(receiver) || IsPickListOpen();
}

void CPocketDialog::keyPressEvent(QKeyEvent* event) {
    // Only keys no control took reach this point.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        if (!plain || m_keyForEditor)
            return;
        // A focused button is pressed, as Space presses it; anywhere else Enter is OK.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else
            OnOK();
        return;
    case Qt::Key_Escape:
        event->accept();
        if (IsPickListOpen())
            ClosePickListByKey();
        else if (!m_keyForEditor)
            OnCancel();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CPocketDialog::PutBarButtonsLastInTabOrder() {
    QWidget* last = nullptr;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (m_content->isAncestorOf(w))
            last = w;
    }
    if (!last)
        return;
    for (int i = 0; i < m_bar->count(); ++i) {
        QWidget* button = m_bar->itemAt(i)->widget();
        if (!button)
            continue;
        setTabOrder(last, button);
        last = button;
    }
}

void CPocketDialog::FocusFirstField() {
    QWidget* focus = focusWidget();
    if (focus && m_content->isAncestorOf(focus) && IsFocusableField(focus))
        return;
    // A row of tabs is passed over: the first field is what the user came to fill in.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (m_content->isAncestorOf(w) && IsFocusableField(w) && !qobject_cast<QTabBar*>(w) &&
            !qobject_cast<QTabWidget*>(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void CPocketDialog::showEvent(QShowEvent* event) {
    // Push buttons inside a QDialog default to auto-default, which makes Enter press the
    // focused one; Enter is OK here, whatever has the focus.
    const auto buttons = findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    qApp->installEventFilter(m_keyWatch);
    MakeTabLeaveDateFields(this);
    MakeTabLeaveLists(this);
    PutBarButtonsLastInTabOrder();
    QDialog::showEvent(event);
    FocusFirstField();
}

void CPocketDialog::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(m_keyWatch);
    QDialog::hideEvent(event);
}

void CPocketDialog::closeEvent(QCloseEvent* event) {
    if (!isVisible()) {
        event->accept();
        return;
    }
    OnCancel();
    if (isVisible())
        event->ignore();
    else
        event->accept();
}
