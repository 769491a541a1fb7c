/*
 * Lays items out in rows that break where the width runs out. Arrange serves both measuring and
 * placing, so the height given by heightForWidth and the places set by setGeometry come from the
 * same row breaks. The layout owns its items until takeAt hands them over.
 */
#include "FlowLayout.h"

#include <QWidget>
#include <algorithm>

TFlowLayout::TFlowLayout(QWidget* parent) : QLayout(parent)
{
    setSpacing(6);
}

TFlowLayout::~TFlowLayout()
{
    // QLayout leaves deleting the items to its subclass; takeAt returns null once the list is
    // empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

int TFlowLayout::count() const { return int(items_.size()); }

// value() gives null for an index out of range, as Qt expects when it walks a layout to its end.
QLayoutItem* TFlowLayout::itemAt(int index) const { return items_.value(index); }

QLayoutItem* TFlowLayout::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations TFlowLayout::expandingDirections() const { return {}; }

bool TFlowLayout::hasHeightForWidth() const { return true; }

int TFlowLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize TFlowLayout::minimumSize() const
{
    QSize size;
    // The width need only hold the widest item, since the others can move to further rows; the
    // height those rows take comes from heightForWidth.
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TFlowLayout::sizeHint() const
{
    // All in one row.
    int width = 0, height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void TFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int TFlowLayout::Arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(spacing(), 0);
    int y = area.top();
    QList<QLayoutItem*> row;
    int rowWidth = 0, rowHeight = 0;
    const auto placeRow = [&] {
        int x = area.left();
        for (QLayoutItem* item : row) {
            const QSize size = item->sizeHint();
            if (apply)
                item->setGeometry(QRect(QPoint(x, y + (rowHeight - size.height()) / 2), size));
            x += size.width() + gap;
        }
        y += rowHeight;
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // In a width of 100 with a gap of 6, items 40, 40 and 30 wide break after the second: two
        // take 86, a third would need 122. The check for an empty row keeps a too wide item from
        // leaving a blank row before it.
        if (!row.isEmpty() && rowWidth + gap + size.width() > area.width()) {
            placeRow();
            y += gap;
            row.clear();
            rowWidth = rowHeight = 0;
        }
        rowWidth += (row.isEmpty() ? 0 : gap) + size.width();
        rowHeight = std::max(rowHeight, size.height());
        row.append(item);
    }
    if (!row.isEmpty())
        placeRow();
    const QMargins m = contentsMargins();
    return y - rect.top() + m.bottom();
}
