/*
 * Paints one stored chart description at a fixed logical size, for the widget and for the
 * clipboard alike. Only UpdateChart asks the source; painting and copying reuse its last answer.
 */
#include "StartsChartView.h"

#include "ChartExport.h"

#include <QPainter>

TStartsChartView::TStartsChartView(TSpecSource source, QWidget* parent) : QWidget(parent), source_(std::move(source))
{
    setObjectName(QStringLiteral("LiczbaWlaczenPaintBox"));
    setMinimumSize(320, 240);
}

void TStartsChartView::UpdateChart()
{
    spec_ = source_();
    update();
}

void TStartsChartView::Paint(QPainter& p)
{
    p.fillRect(QRect(QPoint(0, 0), kStartsChartSize), Qt::white);
    PaintStartsChart(p, spec_);
}

void TStartsChartView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The axes scale separately: at 1280 x 480 only x doubles.
    p.scale(double(width()) / kStartsChartSize.width(), double(height()) / kStartsChartSize.height());
    Paint(p);
}

void TStartsChartView::CopyToClipboard()
{
    CopyChartToClipboard(kStartsChartSize, [this](QPainter& p) { Paint(p); });
}
