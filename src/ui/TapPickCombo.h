#pragma once
// CTapPickCombo: a combo box that does not drop down its own list. A click or double click
// on it (on its edit part too, when it is editable), and the keys that would open its list,
// send PickRequested() instead; the dialog shows a pick list of its own under the box and
// ignores further requests while that list is shown.

#include <QComboBox>

class CTapPickCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CTapPickCombo(QWidget* parent = nullptr, bool editable = false);

    // Asks the dialog for its pick list instead of opening the combo box's own.
    void showPopup() override;

Q_SIGNALS:
    void PickRequested(CTapPickCombo* combo);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchLineEdit();
};
