#pragma once
// The row a list shows highlighted: what a list's buttons act on. A list's
// current row is not it: the list sets one when it gets the focus back,
// with nothing highlighted.
class QListWidget;

// The row of the highlighted item; -1 when nothing is highlighted.
int SelectedRow(const QListWidget* list);
// Highlights row, kept within the list; -1 (or an empty list) highlights nothing.
void SelectRow(QListWidget* list, int row);
