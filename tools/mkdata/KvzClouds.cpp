/*
 * Paints a rain cloud from overlapping circles and a rounded bar, and adds it with four and with
 * three lobes to the KESTR file list. Other makers are left unchanged.
 */
#include "KvzClouds.h"

#include "Pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// A grey cloud with slanting blue rain under it, on the tab's colour.
QImage Cloud(int lobes)
{
    QImage img(90, 50, QImage::Format_RGB32);
    img.fill(QColor(239, 239, 239));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath cloud;
    // The lobes merge into one outline.
    cloud.setFillRule(Qt::WindingFill);
    // Four lobes give a step of 17.5 and centres at x 18.75, 36.25, 53.75 and 71.25; even ones are
    // larger and sit 4 pixels higher.
    const double step = 70.0 / lobes;
    for (int i = 0; i < lobes; ++i) {
        const double r = i % 2 ? 11 : 14;
        cloud.addEllipse(QPointF(10 + step * (i + 0.5), 20 - (i % 2 ? 0 : 4)), r, r);
    }
    cloud.addRoundedRect(QRectF(6, 16, 78, 16), 8, 8);
    p.setPen(QPen(QColor(90, 100, 120), 1.5));
    p.setBrush(QColor(185, 192, 205));
    p.drawPath(cloud.simplified());
    p.setPen(QPen(QColor(40, 90, 200), 1.5));
    // x / 9 is a whole number that grows by one per drop, so every second drop hangs 3 pixels
    // lower.
    for (int x = 16; x < 80; x += 9)
        p.drawLine(QPointF(x, 36 + (x / 9) % 2 * 3), QPointF(x - 4, 44 + (x / 9) % 2 * 3));
    return img;
}

} // namespace

namespace KvzClouds {

void AddToMaker(MakerFiles& files)
{
    if (files.ident != "KESTR")
        return;
    files.files << qMakePair(QStringLiteral("img/Chmura1.bmp"), Pictures::Bmp(Cloud(4)));
    files.files << qMakePair(QStringLiteral("img/Chmura2.bmp"), Pictures::Bmp(Cloud(3)));
}

} // namespace KvzClouds
