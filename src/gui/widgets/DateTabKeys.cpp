#include "gui/widgets/DateTabKeys.h"

#include <QAbstractItemView>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>

namespace {

// Before the field sees Tab, its current section becomes the last one (the first one for
// Shift+Tab): from there Qt's field passes the key on to the dialog's focus chain.
class CDateTabFilter : public QObject {
public:
    explicit CDateTabFilter(QObject* parent) : QObject(parent) {
        setObjectName(QStringLiteral("dateTabFilter"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* edit = qobject_cast<QDateTimeEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!edit || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const bool back = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (back)
            edit->setCurrentSectionIndex(0);
        else if (key->key() == Qt::Key_Tab)
            edit->setCurrentSectionIndex(edit->sectionCount() - 1);
        return false;
    }
};

} // namespace

void MakeTabLeaveDateFields(QWidget* dialog) {
    if (!dialog)
        return;
    QObject* filter =
        dialog->findChild<QObject*>(QStringLiteral("dateTabFilter"), Qt::FindDirectChildrenOnly);
    if (!filter)
        filter = new CDateTabFilter(dialog);
    const auto edits = dialog->findChildren<QDateTimeEdit*>();
    for (QDateTimeEdit* edit : edits) {
        edit->removeEventFilter(filter); // installed once, however often this runs
        edit->installEventFilter(filter);
    }
}

void MakeTabLeaveLists(QWidget* root) {
    if (!root)
        return;
    if (auto* view = qobject_cast<QAbstractItemView*>(root))
        view->setTabKeyNavigation(false);
    const auto views = root->findChildren<QAbstractItemView*>();
    for (QAbstractItemView* view : views)
        view->setTabKeyNavigation(false);
}
