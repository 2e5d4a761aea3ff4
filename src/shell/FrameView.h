#pragma once
// IFrameView: what the main frame asks of the view of a tab. A view class derives from
// its QWidget base and from this interface; the frame finds it with dynamic_cast, so a view
// that does not implement it still works (it just receives no commands).

class QAction;

class IFrameView {
public:
    virtual ~IFrameView() = default;

    // A menu item, tool button or forwarded command. The view sees every command except the
    // tab commands before the frame does; true means it was handled and the frame does
    // nothing more. A command the view passes on to the frame (CDietFrame::OnCommand, for
    // example "Targets..." from a graph's context menu) must return false here.
    virtual bool OnCommand(int command) {
        (void)command;
        return false;
    }

    // Sets the enabled and checked state of a command of the tab's menus or tool bar
    // (QAction::data() holds its id). The frame calls it before a menu opens and after
    // every command; an action the view leaves alone stays enabled and unchecked.
    virtual void UpdateCommand(QAction* action) { (void)action; }

    // Sent before the preferences, user, targets and profile dialogs: store the list column
    // widths into the view's settings block.
    virtual void StoreColumnWidths() {}

    // Sent after those dialogs ended with OK, after a report was written and after a purge:
    // settings or data changed, so rebuild, reload and repaint.
    virtual void Refresh() {}
};
