/*
 * A white widget that leaves its drawing to a callback, the same one for the screen and for SVG
 * export.
 */
#include "ZHRSchematView.h"

#include "ChartExport.h"

#include <QPainter>

TZHRSchematView::TZHRSchematView(QSize hint, TPainter painter, QWidget* parent)
    : QWidget(parent), hint_(hint), painter_(std::move(painter))
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // The preferred size is also the initial minimum; an owner may lower it afterwards.
    setMinimumSize(hint);
}

void TZHRSchematView::SetPainter(TPainter painter)
{
    painter_ = std::move(painter);
    update();
}

void TZHRSchematView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Calling an empty std::function would throw.
    if (painter_)
        painter_(p, rect());
}

void TZHRSchematView::SaveSvg(const QString& fileName)
{
    SaveChartAsSvg(fileName, size(), [this](QPainter& p) {
        if (painter_)
            painter_(p, rect());
    });
}
