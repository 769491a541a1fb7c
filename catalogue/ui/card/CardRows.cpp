/*
 * Builds and edits the grids of caption, value and unit labels used on the card pages.
 * NewRowsGroup installs the grid that AddValueRow extends, and the returned value label then
 * serves as the handle of its row. RowOf and SetRowVisible get back from that label to the grid
 * through its parent, so they need a label made by AddValueRow that still sits in its group.
 */
#include "card/CardRows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

QWidget* NewScrolledPage(QWidget* page, const char* name)
{
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(QLatin1String(name));
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget(scroll);
    scroll->setWidget(inner);
    (new QVBoxLayout(page))->addWidget(scroll);
    return inner;
}

QGroupBox* NewRowsGroup(QWidget* parent, const char* name, const QString& caption)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QLatin1String(name));
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(8);
    return group;
}

QLabel* AddValueRow(QGroupBox* group, const char* name, const QString& caption, const QString& unit,
                    QLabel** unitLabel)
{
    auto* grid = static_cast<QGridLayout*>(group->layout());
    // A new QGridLayout already reports one row, so the first caption lands in row 1 and row 0
    // stays empty.
    const int row = grid->rowCount();
    auto* value = new QLabel(group);
    value->setObjectName(QLatin1String(name));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(70);
    grid->addWidget(new QLabel(caption, group), row, 0);
    grid->addWidget(value, row, 1);
    auto* unitText = new QLabel(unit, group);
    grid->addWidget(unitText, row, 2);
    if (unitLabel)
        *unitLabel = unitText;
    return value;
}

int RowOf(QLabel* value)
{
    auto* grid = static_cast<QGridLayout*>(value->parentWidget()->layout());
    const int index = grid->indexOf(value);
    // indexOf gives -1 for a label outside the grid, and getItemPosition must not be asked about
    // that index.
    if (index < 0)
        return -1;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return row;
}

void SetRowVisible(QLabel* value, bool visible)
{
    auto* grid = static_cast<QGridLayout*>(value->parentWidget()->layout());
    const int row = RowOf(value);
    if (row < 0)
        return;
    // Hides the widgets cell by cell because QGridLayout has no call for hiding a row; empty cells
    // are skipped.
    for (int c = 0; c < grid->columnCount(); ++c)
        if (QLayoutItem* item = grid->itemAtPosition(row, c); item && item->widget())
            item->widget()->setVisible(visible);
}
