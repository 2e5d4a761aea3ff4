#pragma once
// CPocketDialog: the base of every dialog of the program. A modal QDialog with the
// dialog's own controls above a bottom bar of "Cancel" and "OK" buttons.
//
// Derived dialogs put their controls into Content() (give it a layout) and override
// OnOK() to validate and then call accept() (the default accepts at once); OnCancel() ends
// the dialog with Cancel, also when the window is closed by its title bar.
//
// Keyboard, as on a desktop. Tab and Shift+Tab move the focus through the dialog's controls
// in the order they were made, then through the bar's buttons; a date or time field and a list
// are one stop each (widgets/DateTabKeys.h). Enter presses OK (or the
// focused button) and Escape Cancel, except while a cell editor or a pick list is open: then Enter
// commits the editor or chooses the pick list's row, and Escape cancels the editor or closes the
// pick list, and the dialog goes on. When the dialog opens, its first field has the focus (unless
// the dialog gave it to another one). A dialog whose OK refuses a field gives that field the focus.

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
    // A dialog with a pick list of its own: whether it is shown, and closing it by Escape.
    virtual bool IsPickListOpen() const { return false; }
    virtual void ClosePickListByKey() {}

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class KeyWatch;
    friend class KeyWatch;
    // Called for every key press inside the dialog before its receiver sees it.
    void NoteKeyPress(QObject* receiver);
    void PutBarButtonsLastInTabOrder();
    void FocusFirstField();

    QWidget* m_content = nullptr;
    QWidget* m_barWidget = nullptr;
    QHBoxLayout* m_bar = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_okButton = nullptr;
    KeyWatch* m_keyWatch = nullptr;
    // The key being delivered began in a cell editor or an open pick list: if it comes back
    // to the dialog unused, it is not OK or Cancel.
    bool m_keyForEditor = false;
};
