#pragma once
// A value of a station window's results grid, found by its row's caption.
#include <QGridLayout>
#include <QLabel>
#include <QString>

// The text in column of the row whose caption is caption (the out-of-range
// panels spanning rows left out); "(none)" when there is no such cell.
inline QString ResultsGridCell(QGridLayout* grid, const QString& caption, int column)
{
    const auto labelAt = [grid](int row, int col) -> QLabel* {
        for (int i = 0; i < grid->count(); ++i) {
            int r = 0, c = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &r, &c, &rows, &columns);
            if (r == row && c == col && rows == 1)
                return qobject_cast<QLabel*>(grid->itemAt(i)->widget());
        }
        return nullptr;
    };
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QLabel* head = labelAt(row, 0);
        if (head && head->text() == caption) {
            const QLabel* value = labelAt(row, column);
            return value ? value->text() : QStringLiteral("(none)");
        }
    }
    return QStringLiteral("(none)");
}
