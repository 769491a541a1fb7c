#include "ProgramIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128};

// Each size drawn afresh on a 64-unit square, so small ones stay sharp.
QIcon DrawnIcon(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    for (int size : kSizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 64.0, size / 64.0);
        draw(p);
        icon.addPixmap(pixmap);
    }
    return icon;
}

const QColor kBlue(0x1f, 0x5f, 0xa8);
const QColor kWater(0x4f, 0xb3, 0xe8);

void DrawPump(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    // Volute casing with its outlet going up on the right.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(36, 8, 14, 24));
    p.drawEllipse(QPointF(30, 36), 20, 20);
    p.setBrush(kWater);
    p.drawRect(QRectF(39, 8, 8, 22));
    p.drawEllipse(QPointF(30, 36), 14, 14);
    // Impeller vanes round the hub.
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(30, 36);
        p.rotate(90.0 * i);
        QPainterPath vane;
        vane.moveTo(0, -3);
        vane.quadTo(7, -6, 11, -2);
        p.drawPath(vane);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(30, 36), 3.5, 3.5);
}

void DrawTaskSheet(QPainter& p)
{
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 46, 56));
    // Axes and a falling head curve crossing a rising system curve.
    p.setPen(QPen(Qt::black, 2.5));
    p.drawLine(QPointF(16, 12), QPointF(16, 52));
    p.drawLine(QPointF(16, 52), QPointF(49, 52));
    QPainterPath head;
    head.moveTo(16, 18);
    head.cubicTo(30, 18, 40, 26, 48, 46);
    p.setPen(QPen(kBlue, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(head);
    QPainterPath system;
    system.moveTo(16, 46);
    system.quadTo(34, 44, 46, 20);
    p.setPen(QPen(QColor(0xc8, 0x32, 0x32), 3));
    p.drawPath(system);
}

// Dark body and full colour at every size, so it never reads as disabled.
void DrawPrinter(QPainter& p)
{
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 4, 28, 22)); // the sheet going in
    p.setBrush(QColor(0x44, 0x4c, 0x58));
    p.drawRoundedRect(QRectF(4, 22, 56, 26), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0xc8, 0x50));
    p.drawEllipse(QPointF(50, 30), 3, 3);
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(16, 38, 32, 22)); // the printed sheet
    p.setPen(QPen(kBlue, 3));
    p.drawLine(QPointF(22, 46), QPointF(42, 46));
    p.drawLine(QPointF(22, 53), QPointF(36, 53));
}

} // namespace

QIcon TarsilIcon()
{
    static const QIcon icon = DrawnIcon(DrawPump);
    return icon;
}

QIcon TaskIcon()
{
    static const QIcon icon = DrawnIcon(DrawTaskSheet);
    return icon;
}

QIcon PrinterIcon()
{
    static const QIcon icon = DrawnIcon(DrawPrinter);
    return icon;
}
