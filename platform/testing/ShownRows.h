#pragma once
// What a window shows around one of its controls, read back as a user
// reads it: the text of the control and of the cells beside it in the grid
// that lays it out (its caption on the left, its unit on the right, the
// column head above).
#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

// The text a control shows: a line edit's or label's text, a combo box's
// current item, a button's caption; "(none)" for no control.
inline QString Shown(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return QStringLiteral("(none)");
}

// The grid that lays w out and w's cell in it; nullptr when none does.
inline QGridLayout* GridOf(const QWidget* w, int& row, int& col)
{
    const QWidget* parent = w ? w->parentWidget() : nullptr;
    if (!parent)
        return nullptr;
    for (QGridLayout* grid : parent->findChildren<QGridLayout*>()) {
        const int i = grid->indexOf(const_cast<QWidget*>(w));
        if (i < 0)
            continue;
        int rows = 0, cols = 0;
        grid->getItemPosition(i, &row, &col, &rows, &cols);
        return grid;
    }
    return nullptr;
}

// The text of the cell dr rows below and dc columns right of w's cell;
// "(none)" when that cell is empty.
inline QString Beside(const QWidget* w, int dr, int dc)
{
    int row = 0, col = 0;
    QGridLayout* grid = GridOf(w, row, col);
    if (!grid || row + dr < 0 || col + dc < 0)
        return QStringLiteral("(none)");
    const QLayoutItem* item = grid->itemAtPosition(row + dr, col + dc);
    return item && item->widget() ? Shown(item->widget()) : QStringLiteral("(none)");
}
