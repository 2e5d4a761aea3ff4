#pragma once
// Row selection of the views' lists, the same in every view.

#include <QList>

class QAbstractItemView;

// The rows that have a selected cell in `view`, in ascending order.
QList<int> SelectedListRows(const QAbstractItemView* view);

// Makes `row` the current and only selected row of `view` and scrolls it into sight; a row
// outside the list leaves nothing selected.
void SelectListRow(QAbstractItemView* view, int row);
