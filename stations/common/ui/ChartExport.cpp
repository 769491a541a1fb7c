/*
 * Runs one paint callback against an SVG generator or a white raster image, and offers both
 * results on the clipboard together, so the program pasting can take the format it handles.
 */
#include "ChartExport.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

QByteArray ChartToSvg(const QSize& size, const TChartPaint& paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    QPainter p(&svg);
    paint(p);
    // The generator writes the document out when the painter ends; before that the buffer holds no
    // complete SVG.
    p.end();
    return buffer.data();
}

QImage ChartToImage(const QSize& size, const TChartPaint& paint)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    paint(p);
    return img;
}

void CopyChartToClipboard(const QSize& size, const TChartPaint& paint)
{
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/svg+xml"), ChartToSvg(size, paint));
    mime->setImageData(ChartToImage(size, paint));
    QGuiApplication::clipboard()->setMimeData(mime);
}
