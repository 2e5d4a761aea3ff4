#include "gui/widgets/TapPickCombo.h"

#include "gui/widgets/ComboWidth.h"

#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>

CTapPickCombo::CTapPickCombo(QWidget* parent, bool editable) : QComboBox(parent) {
    setEditable(editable);
    KeepComboWidthToItsField(this);
}

void CTapPickCombo::SetCompletionSource(std::function<QStringList()> source) {
    m_completionSource = std::move(source);
    if (!m_completer) {
        m_completions = new QStringListModel(this);
        m_completer = new QCompleter(m_completions, this);
        m_completer->setCaseSensitivity(Qt::CaseInsensitive);
        m_completer->setCompletionMode(QCompleter::PopupCompletion);
        m_completer->setFilterMode(Qt::MatchStartsWith);
        connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this,
                [this](const QString& text) { Q_EMIT CompletionChosen(this, text); });
    }
    if (lineEdit())
        setCompleter(m_completer);
    RefreshCompletions();
}

void CTapPickCombo::RefreshCompletions() {
    if (m_completions && m_completionSource)
        m_completions->setStringList(m_completionSource());
}

void CTapPickCombo::showPopup() {
    Q_EMIT PickRequested(this);
}

void CTapPickCombo::focusInEvent(QFocusEvent* event) {
    // The combo box has the focus for its edit part.
    RefreshCompletions();
    QComboBox::focusInEvent(event);
}

void CTapPickCombo::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool letter = !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (isEditable() || !letter) {
        QComboBox::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!m_sinceTyped.isValid() || m_sinceTyped.elapsed() > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_sinceTyped.start();
    m_typed += text;
    int entry = SearchEntry(m_typed);
    if (entry < 0) {
        // Letters that spell no entry start over with the last one.
        m_typed = text;
        entry = SearchEntry(m_typed);
    }
    if (entry >= 0 && entry != currentIndex())
        setCurrentIndex(entry);
}

int CTapPickCombo::SearchEntry(const QString& text) const {
    const int count = this->count();
    if (count == 0 || text.isEmpty())
        return -1;
    const QString lower = text.toLower();
    const bool sameLetter = lower.count(lower.at(0)) == lower.size();
    // A letter typed again steps on from the current entry; a longer start may still be the
    // current entry's own.
    const QString start = sameLetter ? text.left(1) : text;
    const int from = std::max(0, currentIndex());
    const int first = sameLetter ? 1 : 0;
    for (int step = first; step < count + first; ++step) {
        const int entry = (from + step) % count;
        if (itemText(entry).startsWith(start, Qt::CaseInsensitive))
            return entry;
    }
    return -1;
}
