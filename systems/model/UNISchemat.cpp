#include "UNISchemat.h"

#include <QPainter>

namespace {

constexpr int kRise = 70;        // pixels between the axis and a raised or lowered side
constexpr int kPumpRadius = 18;
const QColor kWater(120, 180, 240);
const QColor kSteel(90, 90, 90);

// A manometer: a dial with a needle on a short stem standing on top.
void Manometer(QPainter& p, QPoint foot)
{
    p.setPen(QPen(kSteel, 2));
    p.drawLine(foot, foot - QPoint(0, 10));
    p.setBrush(Qt::white);
    const QPoint c = foot - QPoint(0, 20);
    p.drawEllipse(c, 10, 10);
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(c, c + QPoint(6, -5));
}

// A vertical dimension arrow from the axis to the level; the window puts
// the height's edit beside it.
void Dimension(QPainter& p, int x, int axisY, int levelY)
{
    if (axisY == levelY)
        return;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(x, axisY, x, levelY);
    const int dir = levelY < axisY ? 1 : -1;
    for (int y : {axisY, levelY}) {
        const int d = y == levelY ? dir : -dir;
        p.drawLine(x, y, x - 4, y + 7 * d);
        p.drawLine(x, y, x + 4, y + 7 * d);
    }
}

struct TSide {
    int kind;
    int level;       // y of the liquid level or the pipeline axis
    int inner, outer;  // x of the side's edge toward the pump and away from it
};

int Left(const TSide& s) { return std::min(s.inner, s.outer); }
int Right(const TSide& s) { return std::max(s.inner, s.outer); }
QRect Tank(const TSide& s) { return QRect(QPoint(Left(s), s.level - 40), QPoint(Right(s), s.level + 50)); }

// Where a side's manometer stands (the top of an open tank for the anchors).
QPoint Foot(const TSide& s)
{
    if (s.kind == 2)
        return {(Left(s) + Right(s)) / 2, s.level - 7};
    return {Tank(s).center().x(), Tank(s).top()};
}

void DrawSide(QPainter& p, const TSide& s)
{
    p.setPen(QPen(Qt::black, 2));
    if (s.kind == 2) {
        p.setBrush(kWater);
        p.drawRect(QRect(QPoint(Left(s), s.level - 7), QPoint(Right(s), s.level + 7)));
        Manometer(p, Foot(s));
        return;
    }
    const QRect tank = Tank(s);
    p.setBrush(Qt::NoBrush);
    p.fillRect(QRect(QPoint(Left(s), s.level), tank.bottomRight()), kWater);
    if (s.kind == 1) {
        p.drawRoundedRect(tank, 14, 14);
        Manometer(p, Foot(s));
        return;
    }
    p.drawLine(tank.topLeft(), tank.bottomLeft());
    p.drawLine(tank.bottomLeft(), tank.bottomRight());
    p.drawLine(tank.bottomRight(), tank.topRight());
    p.setPen(QPen(Qt::blue, 1));
    p.drawLine(Left(s), s.level, Right(s), s.level);
}

int LevelY(int axisY, double h) { return h > 0 ? axisY - kRise : (h < 0 ? axisY + kRise : axisY); }

struct TGeometry {
    QPoint pump;
    TSide suction, delivery;
};

TGeometry Geometry(const QSize& size, const TUNISchematSides& sides)
{
    constexpr int kSideWidth = 110;
    const QPoint pump(size.width() / 2, size.height() / 2 + 10);
    return {pump,
            {sides.ssaIndex, LevelY(pump.y(), sides.hzs), 40 + kSideWidth, 40},
            {sides.tloIndex, LevelY(pump.y(), sides.hzt), size.width() - 40 - kSideWidth, size.width() - 40}};
}

} // namespace

TUNISchematAnchors UNISchematAnchors(const QSize& size, const TUNISchematSides& sides)
{
    const TGeometry g = Geometry(size, sides);
    TUNISchematAnchors a;
    a.hzs = QPoint(g.suction.inner + 20, (g.pump.y() + g.suction.level) / 2 - 12);
    a.hzt = QPoint(g.delivery.inner - 46, (g.pump.y() + g.delivery.level) / 2 - 12);
    a.pzs = Foot(g.suction) + QPoint(-60, -70); // clear of the Hzs edit below it
    a.pzt = QPoint(size.width() - 10, Foot(g.delivery).y() - 70);
    return a;
}

void PaintUNISchemat(QPainter& p, const QSize& size, const TUNISchematSides& sides)
{
    const TGeometry g = Geometry(size, sides);
    const QPoint pump = g.pump;
    const TSide& suction = g.suction;
    const TSide& delivery = g.delivery;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);

    // Pipes: the suction enters the side near its bottom (or its axis), the
    // delivery leaves the pump upwards and enters the side from the pump.
    p.setPen(QPen(kSteel, 6));
    const int sIn = suction.kind == 2 ? suction.level : suction.level + 35;
    p.drawLine(pump.x() - kPumpRadius, pump.y(), (suction.inner + pump.x()) / 2, pump.y());
    p.drawLine((suction.inner + pump.x()) / 2, pump.y(), (suction.inner + pump.x()) / 2, sIn);
    p.drawLine((suction.inner + pump.x()) / 2, sIn, suction.inner, sIn);
    const int tIn = delivery.kind == 2 ? delivery.level : delivery.level - 25;
    const int riserX = (pump.x() + delivery.inner) / 2;
    p.drawLine(pump.x(), pump.y() - kPumpRadius, pump.x(), pump.y() - kPumpRadius - 20);
    p.drawLine(pump.x(), pump.y() - kPumpRadius - 20, riserX, pump.y() - kPumpRadius - 20);
    p.drawLine(riserX, pump.y() - kPumpRadius - 20, riserX, tIn);
    p.drawLine(riserX, tIn, delivery.inner, tIn);

    DrawSide(p, suction);
    DrawSide(p, delivery);

    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(pump, kPumpRadius, kPumpRadius);
    p.setBrush(Qt::blue);
    p.drawPolygon(QPolygon({pump + QPoint(-10, 10), pump + QPoint(0, -12), pump + QPoint(10, 10)}));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(10, pump.y(), size.width() - 10, pump.y());

    Dimension(p, suction.inner + 14, pump.y(), suction.level);
    Dimension(p, delivery.inner - 40, pump.y(), delivery.level);
    p.restore();
}
