#include "HalvStationPicture.h"

#include <QPainter>
#include <QPolygon>

namespace HalvStationPicture {

namespace {

// Picture coordinates; the report prints its values at these places less
// the picture's corner (98, 56), text about 12 pixels high.
constexpr int kWidth = 537, kHeight = 561;
constexpr int kCoverTop = 80, kGround = 100, kDischarge = 242, kInflow = 309;
constexpr int kAlarm = 325, kMax = 340, kMin = 360, kBottom = 500, kSlabBottom = 520;
constexpr int kOuterLeft = 160, kOuterRight = 380, kWall = 14;

// An elevation mark: a small triangle with its apex on the line at x, beside
// the value written above the shelf from left to right.
void Elevation(QPainter& p, int x, int y, int left, int right)
{
    p.drawLine(left, y, right, y);
    const QPolygon triangle{QList<QPoint>{{x, y}, {x - 5, y - 8}, {x + 5, y - 8}}};
    p.drawPolygon(triangle);
}

// A vertical dimension at x from y1 to y2 with ticks at both ends and a gap
// from gapTop to gapBottom where its value is printed.
void Dimension(QPainter& p, int x, int y1, int y2, int gapTop, int gapBottom)
{
    p.drawLine(x, y1, x, gapTop);
    p.drawLine(x, gapBottom, x, y2);
    for (int y : {y1, y2})
        p.drawLine(x - 4, y + 4, x + 4, y - 4);
}

void Ground(QPainter& p)
{
    p.setPen(QPen(QColor(120, 90, 50), 2));
    p.drawLine(0, kGround, kOuterLeft, kGround);
    p.drawLine(kOuterRight, kGround, kWidth, kGround);
    p.setPen(QPen(QColor(120, 90, 50), 1));
    for (int x = 4; x < kWidth; x += 12)
        if (x + 8 < kOuterLeft || x > kOuterRight)
            p.drawLine(x, kGround + 8, x + 8, kGround);
}

void Tank(QPainter& p, const QColor& wall)
{
    p.setPen(QPen(Qt::black, 1));
    p.fillRect(QRect(kOuterLeft + kWall, kMin, kOuterRight - kOuterLeft - 2 * kWall, kBottom - kMin), QColor(200, 225, 250));
    p.setBrush(wall);
    p.drawRect(kOuterLeft, kCoverTop, kWall, kSlabBottom - kCoverTop);
    p.drawRect(kOuterRight - kWall, kCoverTop, kWall, kSlabBottom - kCoverTop);
    p.drawRect(kOuterLeft, kBottom, kOuterRight - kOuterLeft, kSlabBottom - kBottom);
    p.drawRect(kOuterLeft, kCoverTop, kOuterRight - kOuterLeft, kGround - kCoverTop);
    p.setBrush(Qt::white); // the manhole
    p.drawRect(245, kCoverTop, 50, kGround - kCoverTop);
}

void Pipes(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(110, 110, 110));
    p.drawRect(0, kDischarge - 6, kOuterLeft + kWall, 12);     // discharge, out to the left
    p.drawRect(kOuterRight - kWall, kInflow - 6, kWidth - kOuterRight + kWall, 12); // inflow from the right
    p.drawRect(205, kDischarge - 6, 12, kBottom - 60 - kDischarge + 6); // riser down to pump 1
    p.drawRect(kOuterLeft + kWall, kDischarge - 6, 205 - kOuterLeft - kWall, 12);
    p.setBrush(QColor(60, 60, 60));
    for (int x : {190, 270}) // two pumps on the bottom
        p.drawRect(x, kBottom - 60, 42, 60);
}

void Levels(QPainter& p)
{
    p.setPen(QPen(QColor(0, 0, 160), 1, Qt::DashLine));
    for (int y : {kAlarm, kMax, kMin})
        p.drawLine(kOuterLeft + kWall, y, kOuterRight - kWall, y);
}

void Marks(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    Elevation(p, 120, kCoverTop, 70, kOuterLeft);     // cover: its value at (75, 66)
    Elevation(p, 488, kGround, 440, 510);             // terrain at (443, 85)
    Elevation(p, 118, kDischarge - 6, 70, 125);       // discharge pipe at (75, 222)
    Elevation(p, 432, kInflow - 6, 390, 445);         // inflow at (393, 289)
    Elevation(p, 326, kMin, 320, kOuterRight - kWall); // minimum level at (335, 346)
    p.setBrush(Qt::NoBrush);
    // Extension lines out to the dimensions.
    p.drawLine(10, kCoverTop, 70, kCoverTop);
    p.drawLine(10, kSlabBottom, kOuterLeft, kSlabBottom);
    p.drawLine(60, kBottom, kOuterLeft, kBottom);
    p.drawLine(kOuterRight, kBottom, 462, kBottom);
    p.drawLine(kOuterRight, kAlarm, 390, kAlarm);
    Dimension(p, 16, kCoverTop, kSlabBottom, 260, 282);    // tank height at (5, 264)
    Dimension(p, 67, kDischarge, kBottom, 332, 352);       // discharge above the bottom at (56, 336)
    Dimension(p, 455, kGround, kBottom, 265, 285);         // depth at (443, 269)
    Dimension(p, 386, kInflow, kAlarm, kInflow, kInflow);  // inflow drop to the alarm level at (388, 346)
    p.drawLine(386, kAlarm, 398, 345);
    Dimension(p, 345, kMin, kBottom, 400, 420);            // minimum depth at (333, 404)
}

} // namespace

QImage Section(const QColor& wall)
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Ground(p);
    Tank(p, wall);
    Levels(p);
    Pipes(p);
    Marks(p);
    return img;
}

} // namespace HalvStationPicture
