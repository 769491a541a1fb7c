#include "search/SortArrowHeader.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// The application's style without its own sort arrow.
class TNoArrowStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_IndicatorHeaderArrow)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

constexpr int kArrowSide = 10; // px
constexpr int kArrowInset = 4; // px from the section's right and top edges

} // namespace

TSortArrowHeader::TSortArrowHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    auto* style = new TNoArrowStyle;
    style->setParent(this);
    setStyle(style);
}

QPolygon TSortArrowHeader::SortArrow(const QRect& section, bool descending)
{
    const int right = section.right() - kArrowInset;
    const int base = section.top() + kArrowInset + (descending ? 0 : kArrowSide);
    const int tip = descending ? base + kArrowSide : base - kArrowSide;
    return QPolygon({QPoint(right, base), QPoint(right - kArrowSide, base), QPoint(right - kArrowSide / 2, tip)});
}

void TSortArrowHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (!isSortIndicatorShown() || sortIndicatorSection() != logicalIndex)
        return;
    const bool descending = sortIndicatorOrder() == Qt::DescendingOrder;
    const QPolygon arrow = SortArrow(rect, descending);
    painter->save();
    painter->setClipRect(rect); // the section's painting may leave the clip empty
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::red);
    painter->drawPolygon(arrow);
    // Lit from the upper left: the edges facing it light, the others dark.
    const QColor light = palette().color(QPalette::Light), shadow = palette().color(QPalette::Dark);
    const QPoint a = arrow.point(0), b = arrow.point(1), tip = arrow.point(2);
    painter->setPen(QPen(descending ? light : shadow, 1));
    painter->drawLine(a, b);
    painter->setPen(QPen(light, 1));
    painter->drawLine(b, tip);
    painter->setPen(QPen(shadow, 1));
    painter->drawLine(tip, a);
    painter->restore();
}

void TSortArrowHeader::mouseReleaseEvent(QMouseEvent* e)
{
    // A clickable header moves its arrow to the clicked section, or flips
    // it there, by itself.
    const int section = sortIndicatorSection();
    const Qt::SortOrder order = sortIndicatorOrder();
    QHeaderView::mouseReleaseEvent(e);
    if (sortIndicatorSection() != section || sortIndicatorOrder() != order)
        setSortIndicator(section, order);
}
