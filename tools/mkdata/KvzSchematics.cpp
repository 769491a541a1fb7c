#include "KvzSchematics.h"

#include "KvzSchematic.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QSvgGenerator>

namespace S = KvzSchematic;

namespace {

// Report band pixels to picture pixels.
QPointF At(double x, double y) { return {x - S::FrameLeft, y - S::FrameTop}; }
QRectF Box(double left, double top, double right, double bottom) { return {At(left, top), At(right, bottom)}; }

constexpr double kTerrain = 200, kTankLeft = 250, kTankRight = 400, kTankTop = 175, kTankBottom = 480;
constexpr double kDischarge = 300, kInflow = 405, kCollector = 262;
const QColor kGround(150, 120, 80), kWall(90, 90, 90), kWater(90, 150, 225), kPipe(40, 40, 160);

void PaintGround(QPainter& p, bool traffic)
{
    p.setPen(QPen(kGround, 2));
    p.drawLine(At(40, kTerrain), At(656, kTerrain));
    if (traffic) { // the road over the station: a slab and its hatching
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(Box(200, kTerrain - 8, 450, kTerrain));
        for (double x = 205; x < 450; x += 12)
            p.drawLine(At(x, kTerrain), At(x + 8, kTerrain - 8));
    }
}

void PaintTank(QPainter& p, int pumps)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(Box(kTankLeft, kTankTop, kTankRight, kTankBottom));
    p.setBrush(kWall);
    p.drawRect(Box(kTankLeft - 10, kTankBottom, kTankRight + 10, kTankBottom + 14)); // bottom slab
    p.drawRect(Box(kTankLeft - 6, kTankTop - 8, kTankRight + 6, kTankTop));         // cover
    p.fillRect(Box(kTankLeft + 1, 440, kTankRight - 1, kTankBottom - 1), kWater);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine)); // alarm, switch-on and switch-off levels
    for (double y : {425.0, 440.0, 470.0})
        p.drawLine(At(kTankLeft, y), At(kTankRight + 20, y));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(220, 120, 40));
    const double step = (kTankRight - kTankLeft) / (pumps + 1);
    for (int i = 1; i <= pumps; ++i) { // a pump on the bottom and its riser
        const double x = kTankLeft + i * step;
        p.drawRect(Box(x - 12, kTankBottom - 30, x + 12, kTankBottom - 2));
        p.drawLine(At(x, kTankBottom - 30), At(x, kDischarge));
    }
}

// The discharge pipe runs on past the place of its description (up to
// three lines of 160 pixels over it) before it climbs to the collector.
void PaintPipes(QPainter& p, bool siphon)
{
    constexpr double climb = 585, siphonTop = 220, collectorX = 620;
    p.setPen(QPen(kPipe, 3));
    p.drawLine(At(60, kInflow), At(kTankLeft, kInflow)); // inflow 1
    p.drawLine(At(kTankLeft + 20, kDischarge), At(climb, kDischarge));
    if (siphon) { // up over the siphon's top, then down into the collector
        p.drawLine(At(climb, kDischarge), At(climb, siphonTop));
        p.drawLine(At(climb, siphonTop), At(collectorX, siphonTop));
        p.drawLine(At(collectorX, siphonTop), At(collectorX, kCollector - 14));
    } else {
        p.drawLine(At(climb, kDischarge), At(600, kCollector));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(Box(600, kCollector - 14, 640, kCollector + 14)); // the collector
}

// The ventilation pipe and the distribution cabinet beside a station in a
// traffic path.
void PaintVentilation(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(230, 230, 160));
    p.drawRect(Box(120, kTerrain - 60, 170, kTerrain)); // cabinet
    p.setPen(QPen(kPipe, 2));
    p.drawLine(At(210, kTerrain + 20), At(210, kTerrain - 70)); // ventilation
    p.drawLine(At(210, kTerrain + 20), At(kTankLeft, kTerrain + 20));
}

// The plan: the tank's circle, the inflows and, in a traffic path, the
// directions of the ventilation and the cabinet.
void PaintPlan(QPainter& p, bool traffic)
{
    const QPointF c = At(300, 690);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 60, 60);
    p.setPen(QPen(kPipe, 3));
    p.drawLine(c + QPointF(0, 60), c + QPointF(0, 100));   // inflow 1 at 180°
    p.drawLine(c + QPointF(60, 0), c + QPointF(110, 0));   // inflow 2 at 90°
    p.drawLine(c + QPointF(-60, 0), c + QPointF(-110, 0)); // inflow 3 at 270°
    if (!traffic)
        return;
    p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    p.drawLine(c, c + QPointF(-80, 60));
    p.drawLine(c, c + QPointF(-40, -90));
}

// A line under each label's text: the value sits on it.
void PaintMarkLines(QPainter& p, int pumps, bool traffic, bool siphon)
{
    p.setPen(QPen(Qt::black, 1));
    for (const S::TPlace& place : S::Places(pumps, traffic)) {
        if (!S::Shown(place.mark, pumps, traffic, siphon))
            continue;
        const double y = place.top + S::LabelHeight + 1;
        const double right = std::min<double>(place.left + S::LabelWidth - 6, S::FrameLeft + S::FrameWidth);
        p.drawLine(At(place.left - 2, y), At(right, y));
    }
}

} // namespace

namespace KvzSchematics {

QByteArray Schematic(int pumps, bool traffic, bool siphon)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(S::FrameWidth, S::FrameHeight));
    svg.setViewBox(QRect(0, 0, S::FrameWidth, S::FrameHeight));
    svg.setTitle(S::BaseName(pumps, traffic, siphon));
    QPainter p(&svg);
    QFont font; // the generator writes the painter's font, which must have a size
    font.setPointSize(8);
    p.setFont(font);
    PaintGround(p, traffic);
    if (traffic)
        PaintVentilation(p);
    PaintTank(p, pumps);
    PaintPipes(p, siphon);
    PaintPlan(p, traffic);
    PaintMarkLines(p, pumps, traffic, siphon);
    p.end();
    return bytes;
}

void AddToMaker(MakerFiles& files)
{
    for (int pumps = 1; pumps <= 3; ++pumps)
        for (bool traffic : {false, true})
            for (bool siphon : {false, true})
                files.files << qMakePair(QStringLiteral("img/%1.svg").arg(S::BaseName(pumps, traffic, siphon)),
                                         Schematic(pumps, traffic, siphon));
}

} // namespace KvzSchematics
