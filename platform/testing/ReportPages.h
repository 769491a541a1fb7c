#pragma once
// A generated report's page painted on white, and where its ink lies.
#include "QRPrinter.h"

#include <QImage>
#include <QPainter>
#include <QRect>

// The page at dpi (96: one image pixel per design pixel).
inline QImage RenderPage(const TQRPrinter& printer, int page, double dpi = 96)
{
    const QSizeF paper = printer.PaperSize();
    const QSizeF size(paper.width() * dpi / 254, paper.height() * dpi / 254);
    QImage image(size.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    printer.PaintPage(p, page, QRectF(QPointF(0, 0), size));
    return image;
}

// The bounding box of the pixels inside area darker than grey.
inline QRect InkBox(const QImage& image, const QRect& area, int grey = 128)
{
    QRect box;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < grey)
                box |= QRect(x, y, 1, 1);
    return box;
}
