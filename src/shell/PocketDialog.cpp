/*
 * Builds a modal dialog frame with a content area above a button bar, and routes its ways of
 * ending through two virtual methods. Button clicks and the title bar's close reach OnOK or
 * OnCancel, so a derived override decides whether the dialog really ends. Key, focus and show
 * handling together keep the keyboard from triggering buttons or moving the focus.
 */
#include "shell/PocketDialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

// Any combination containing Ctrl counts, whatever the other key; without Ctrl only the listed
// keys do.
bool IsDialogSwallowedKey(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::ControlModifier)
        return true;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

CPocketDialog::CPocketDialog(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("dialogContent"));
    // Stretch 1 gives the content all spare height, while the rule and bar keep their own.
    layout->addWidget(m_content, 1);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("commandBar"));
    m_bar = new QHBoxLayout(bar);
    m_bar->setContentsMargins(10, 8, 10, 8);
    // The leading stretch pushes every button to the right edge.
    m_bar->addStretch(1);
    layout->addWidget(bar);

    // Needs m_bar to be set already; m_cancelButton is still null, so this button is appended
    // after the stretch.
    m_cancelButton = AddBarButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"),
                                  QStringLiteral("cancelButton"));
    // Not made with AddBarButton, which would now insert it to the left of "Cancel".
    m_okButton = new QPushButton(QStringLiteral("OK"), bar);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setToolTip(QStringLiteral("OK"));
    m_okButton->setAutoDefault(false);
    m_bar->addWidget(m_okButton);

    connect(m_okButton, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { OnCancel(); });
}

CPocketDialog::~CPocketDialog() = default;

QPushButton* CPocketDialog::AddBarButton(const QString& text, const QString& toolTip,
                                         const QString& objectName) {
    auto* button = new QPushButton(text, m_bar->parentWidget());
    button->setObjectName(objectName);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    // Before "Cancel" once it exists, so "Cancel" and "OK" stay at the right.
    const int at = m_cancelButton ? m_bar->indexOf(m_cancelButton) : m_bar->count();
    // Inserting at the index of "Cancel" shows added buttons in the order of the calls.
    m_bar->insertWidget(at, button);
    return button;
}

void CPocketDialog::OnOK() {
    accept();
}

void CPocketDialog::OnCancel() {
    reject();
}

void CPocketDialog::keyPressEvent(QKeyEvent* event) {
    // Only keys no control took reach this point; QDialog would turn Enter into a press of
    // the default button and Escape into Cancel.
    if (IsDialogSwallowedKey(event->key(), event->modifiers())) {
        // Accepting the event keeps it from travelling on to a parent widget.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CPocketDialog::focusNextPrevChild(bool /*next*/) {
    return false;
}

void CPocketDialog::showEvent(QShowEvent* event) {
    // Push buttons inside a QDialog default to auto-default, which makes Enter press the
    // focused one; derived dialogs add theirs before they are shown.
    const auto buttons = findChildren<QPushButton*>();
    // The search is recursive, so buttons nested inside the content area are covered too.
    for (QPushButton* button : buttons) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    QDialog::showEvent(event);
}

void CPocketDialog::closeEvent(QCloseEvent* event) {
    // A dialog that is already hidden closes without running OnCancel again.
    if (!isVisible()) {
        event->accept();
        return;
    }
    // An override may keep the dialog open; visibility afterwards tells whether the close goes
    // ahead.
    OnCancel();
    if (isVisible())
        event->ignore();
    else
        event->accept();
}
