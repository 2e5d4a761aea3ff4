#pragma once
// Tab and Shift+Tab in a date or time field move the focus to the next or previous field of
// the dialog, as in every other field; Qt's own date and time fields step through their
// sections (day, month, year) on Tab instead. The sections stay reachable with the Left and
// Right keys and by typing the separator.

class QWidget;

// Applies the rule to every date and time field inside `dialog` (made before the call).
void MakeTabLeaveDateFields(QWidget* dialog);

// Tab and Shift+Tab leave a list or tree for the next or previous control too; Qt's tables
// move cell by cell on Tab and wrap round at the end, a trap for the keyboard. The arrow
// keys still move from cell to cell. Applies to every list and tree inside `root`.
void MakeTabLeaveLists(QWidget* root);
