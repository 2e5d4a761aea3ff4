#pragma once
// CFocusRing: a frame in the highlight colour around whatever control has the keyboard, in
// every window of the program. Styles mark the focus each in their own way, and some hardly
// at all (a dotted line on a tab, nothing on a list); one ring drawn the same for every
// control shows a keyboard user where the next key goes, in a light or a dark palette.
//
// The ring is a child of the focused control's parent, laid just over the control's edge
// (inside it where the parent leaves no room), raised above its siblings and transparent to
// the mouse; it follows the control as it moves, resizes or hides.

#include <QPointer>
#include <QWidget>

class CFocusRing : public QWidget {
    Q_OBJECT
public:
    // The width of the ring in pixels: a line in the text colour outside, two in the
    // highlight colour inside, so that it shows against any colour beside it (the diet
    // view's coloured nutrient list, say).
    static constexpr int Width = 3;

    // Starts following the application's focus; one ring serves the whole program, made on
    // the first call.
    static void Install();
    // The ring, or nullptr while no control shows one.
    static CFocusRing* Current();
    // The control the ring is around (the combo box of an edit field, say), or nullptr.
    QWidget* Target() const { return m_target; }
    // The control the ring goes around when `focus` has the keyboard; nullptr for none.
    static QWidget* RingTarget(QWidget* focus);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CFocusRing(QWidget* target);
    void Follow(QWidget* target);
    void Place();
    static void OnFocusChanged(QWidget* now);

    QPointer<QWidget> m_target;
};
