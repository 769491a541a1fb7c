#pragma once
// The found pumps' column header: the column the list is sorted by shows
// a red triangle at its right end, pointing down while the order descends
// and up while it ascends, its edges raised. The style keeps its room for
// an arrow, so titles fit as with any sorted header. The arrow shows the
// order in force, which only the window sets (a double click on a title
// sorts): a single click moves and flips nothing.
#include <QHeaderView>

class TSortArrowHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit TSortArrowHeader(QWidget* parent = nullptr);

    // The triangle's corners in a section's rectangle (the tip last).
    static QPolygon SortArrow(const QRect& section, bool descending);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};
