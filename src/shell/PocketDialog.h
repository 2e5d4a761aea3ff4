#pragma once
// CPocketDialog: the base of every dialog of the program. A modal QDialog with the
// dialog's own controls above a bottom bar of "Cancel" and "OK" buttons.
//
// Derived dialogs put their controls into Content() (give it a layout) and override
// OnOK() to validate and then call accept() (the default accepts at once); OnCancel() ends
// the dialog with Cancel, also when the window is closed by its title bar.
//
// Keys. Enter, Delete, Escape, Tab, Up, Down and every key pressed with Ctrl never act as
// dialog commands: Enter does not press a default button, Escape does not cancel, and Tab,
// Backtab, Up and Down do not move the focus between controls. The keys are stopped at the
// dialog level only, so a control still gets them first and may use them itself: a line
// edit receives its typed characters, Delete and Ctrl+C; an in-place cell editor commits on
// Enter and cancels on Escape (its delegate sees the keys before anything else). Only what
// a control leaves unhandled reaches keyPressEvent() here and is swallowed. Focus moves by
// Tab and by the arrow keys of push buttons are stopped in focusNextPrevChild(), through
// which Qt routes them to the window; the push buttons of the dialog are made non-default,
// so Enter on a focused button does not press it either (Space does). Radio buttons of one
// group keep moving among themselves with the arrow keys, which is their own handling.

#include <QDialog>

class QHBoxLayout;
class QPushButton;

class CPocketDialog : public QDialog {
    Q_OBJECT
public:
    explicit CPocketDialog(QWidget* parent = nullptr);
    ~CPocketDialog() override;

    // The area above the bottom bar, for the dialog's own controls.
    QWidget* Content() const { return m_content; }
    QPushButton* OkButton() const { return m_okButton; }
    QPushButton* CancelButton() const { return m_cancelButton; }
    // Adds a button to the bottom bar, left of "Cancel" (a derived dialog's own commands).
    QPushButton* AddBarButton(const QString& text, const QString& toolTip,
                              const QString& objectName);

protected:
    // OK pressed: validate, then accept(). The default accepts.
    virtual void OnOK();
    // Cancel pressed or the window closed: reject(). The default rejects.
    virtual void OnCancel();

    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_content = nullptr;
    QHBoxLayout* m_bar = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_okButton = nullptr;
};

// True for the keys a dialog swallows (see CPocketDialog).
bool IsDialogSwallowedKey(int key, Qt::KeyboardModifiers modifiers);
