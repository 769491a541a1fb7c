/*
 * Turns a list's selection into a row number and back, taking the first selected item and bringing
 * a row past the end to the last.
 */
#include "ListSelection.h"

#include <QListWidget>
#include <algorithm>

int SelectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void SelectRow(QListWidget* list, int row)
{
    row = std::min(row, int(list->count()) - 1);
    if (row < 0) {
        list->clearSelection();
        list->setCurrentRow(-1, QItemSelectionModel::Clear);
        return;
    }
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}
