#pragma once
// CTapPickCombo: a combo box that does not drop down its own list. A click or double click
// on a drop-down list or on the arrow, and the keys that would open the list, send
// PickRequested() instead; the dialog shows a pick list of its own under the box and ignores
// further requests while that list is shown. The edit part of an editable one takes typing:
// a click there only places the caret, and the texts of its completion source are offered
// as the user types; choosing one sends CompletionChosen(). In one without an edit part,
// typing a letter goes to the next entry starting with it (again and again through the
// entries of that letter, as in any list); letters typed in quick succession spell the
// start of an entry.

#include <QComboBox>
#include <QElapsedTimer>
#include <QStringList>
#include <functional>

class QCompleter;
class QStringListModel;

class CTapPickCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CTapPickCombo(QWidget* parent = nullptr, bool editable = false);

    // Asks the dialog for its pick list instead of opening the combo box's own.
    void showPopup() override;

    // The texts typing completes from, asked for whenever the edit part gets the focus so
    // that they follow the dialog's other fields.
    void SetCompletionSource(std::function<QStringList()> source);
    QCompleter* Completer() const { return m_completer; }

Q_SIGNALS:
    void PickRequested(CTapPickCombo* combo);
    void CompletionChosen(CTapPickCombo* combo, const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RefreshCompletions();
    // The entry typing `text` goes to, or -1: the next one after the current one for a
    // letter typed again, else the first one from the current one that starts with `text`.
    int SearchEntry(const QString& text) const;

    std::function<QStringList()> m_completionSource;
    QCompleter* m_completer = nullptr;
    QStringListModel* m_completions = nullptr;
    QString m_typed; // the letters typed in quick succession
    QElapsedTimer m_sinceTyped;
};
