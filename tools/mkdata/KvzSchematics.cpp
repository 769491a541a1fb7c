#include "KvzSchematics.h"

#include "KvzSchematic.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

namespace S = KvzSchematic;

namespace {

// Report band pixels to picture pixels.
QPointF At(double x, double y) { return {x - S::FrameLeft, y - S::FrameTop}; }
QRectF Box(double left, double top, double right, double bottom) { return {At(left, top), At(right, bottom)}; }

constexpr double kTerrain = 200, kTankLeft = 250, kTankRight = 400, kTankTop = 175, kTankBottom = 480;
constexpr double kDischarge = 300, kInflow = 405, kCollector = 262, kClimb = 585, kCollectorLeft = 600;
// The plan: the tank's circle, the ventilation and the cabinet.
constexpr double kPlanX = 300, kPlanY = 690, kPlanRadius = 60;
constexpr double kVentX = 200, kVentY = 633, kCabinetX = 150, kCabinetY = 746;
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

// The heights of the tank's water, top to bottom, as their values stand
// one under another beside the tank: the alarm reserve, a retention band
// per pump, the least depth.
QList<S::TMark> LevelMarks(int pumps)
{
    QList<S::TMark> marks{S::Halarm};
    for (const S::TMark band : {S::Hret3, S::Hret2, S::Hret1})
        if (S::Shown(band, pumps, false, false))
            marks << band;
    return marks << S::Hmin;
}

// The levels bounding those heights, top to bottom, down to the tank's
// bottom: each value lies between the two levels of its height.
QList<double> Levels(int pumps)
{
    const auto places = S::Places(pumps, false);
    const QList<S::TMark> marks = LevelMarks(pumps);
    QList<double> levels{places[marks.first()].top - 6.0};
    for (int i = 1; i < marks.size(); ++i)
        levels << (places[marks[i - 1]].top + S::LabelHeight + places[marks[i]].top) / 2.0;
    return levels << kTankBottom;
}

void PaintTank(QPainter& p, int pumps)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(Box(kTankLeft, kTankTop, kTankRight, kTankBottom));
    p.setBrush(kWall);
    p.drawRect(Box(kTankLeft - 10, kTankBottom, kTankRight + 10, kTankBottom + 14)); // bottom slab
    p.drawRect(Box(kTankLeft - 6, kTankTop - 8, kTankRight + 6, kTankTop));         // cover
    const QList<double> levels = Levels(pumps);
    p.fillRect(Box(kTankLeft + 1, levels[levels.size() - 2], kTankRight - 1, kTankBottom - 1), kWater);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine)); // the alarm, switch-on and switch-off levels
    for (int i = 0; i + 1 < levels.size(); ++i)
        p.drawLine(At(kTankLeft, levels[i]), At(kTankRight, levels[i]));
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
    constexpr double climb = kClimb, siphonTop = 220, collectorX = 620;
    p.setPen(QPen(kPipe, 3));
    p.drawLine(At(60, kInflow), At(kTankLeft, kInflow)); // inflow 1
    p.drawLine(At(kTankLeft + 20, kDischarge), At(climb, kDischarge));
    if (siphon) { // up over the siphon's top, then down into the collector
        p.drawLine(At(climb, kDischarge), At(climb, siphonTop));
        p.drawLine(At(climb, siphonTop), At(collectorX, siphonTop));
        p.drawLine(At(collectorX, siphonTop), At(collectorX, kCollector - 14));
    } else {
        p.drawLine(At(climb, kDischarge), At(kCollectorLeft, kCollector));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(Box(kCollectorLeft, kCollector - 14, kCollectorLeft + 40, kCollector + 14)); // the collector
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
    const QPointF c = At(kPlanX, kPlanY);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(c, kPlanRadius, kPlanRadius);
    p.setPen(QPen(kPipe, 3));
    p.drawLine(c + QPointF(0, 60), c + QPointF(0, 100));   // inflow 1 at 180°
    p.drawLine(c + QPointF(60, 0), c + QPointF(110, 0));   // inflow 2 at 90°
    p.drawLine(c + QPointF(-60, 0), c + QPointF(-110, 0)); // inflow 3 at 270°
    if (!traffic)
        return;
    p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    p.drawLine(c, At(kVentX, kVentY));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(At(kVentX, kVentY), 4, 4);                                    // the ventilation
    p.drawRect(Box(kCabinetX - 20, kCabinetY - 6, kCabinetX, kCabinetY + 6)); // the cabinet
}

// Where the plan's circle meets the level y on its left.
double PlanLeftAt(double y)
{
    return kPlanX - std::sqrt(kPlanRadius * kPlanRadius - (y - kPlanY) * (y - kPlanY));
}

// The two edges a length or a height measures (along its line, band
// pixels) and the edges its extension lines start from (across it).
struct TSpan {
    double from, to;
    double fromEdge, toEdge;
};

TSpan SpanOf(S::TMark mark, const S::TPlace& place, int pumps)
{
    constexpr double slabRight = kTankRight + 10, coverRight = kTankRight + 6, coverTop = kTankTop - 8;
    switch (mark) {
    case S::Lrury: // to the collector, past the collector's pressure
        return {kTankRight, kCollectorLeft, kDischarge, S::LengthLineY(place)};
    case S::LLew:
        return {kTankRight, kClimb, kDischarge, kDischarge};
    case S::RysDw:
        return {kTankLeft, kTankRight, kTankBottom + 14, kTankBottom + 14};
    case S::LWentyl:
        return {kVentX + 4, PlanLeftAt(S::LengthLineY(place)), kVentY, S::LengthLineY(place)};
    case S::LRozdziel:
        return {kCabinetX, PlanLeftAt(S::LengthLineY(place)), kCabinetY, S::LengthLineY(place)};
    case S::H2:
        return {coverTop, kTerrain, coverRight, coverRight};
    case S::RysHz:
        return {kTankTop, kTankBottom, kTankLeft - 10, kTankLeft - 10};
    case S::PozTlo:
        return {kDischarge, kTankBottom, kTankRight, slabRight};
    case S::PozDop:
        return {kInflow, kTankBottom, 60, kTankLeft - 10};
    default: { // a height of the water, between two levels
        const QList<S::TMark> marks = LevelMarks(pumps);
        const QList<double> levels = Levels(pumps);
        const int i = int(marks.indexOf(mark));
        return {levels[i], levels[i + 1], kTankRight, kTankRight};
    }
    }
}

// A dimension line from a to b with an arrow head at each end.
void PaintDimensionLine(QPainter& p, QPointF a, QPointF b)
{
    p.drawLine(a, b);
    const QPointF along = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y()) * 5;
    const QPointF across(-along.y() / 2, along.x() / 2);
    for (const auto& [end, in] : {std::pair(a, along), std::pair(b, -along)}) {
        p.drawLine(end, end + in + across);
        p.drawLine(end, end + in - across);
    }
}

// An extension line across a dimension line at at: from the edge it
// starts from to past the line, standing out on both sides of it.
std::pair<double, double> ExtensionLine(double edge, double at)
{
    constexpr double standsOut = 6;
    return {std::min(edge, at - standsOut), std::max(edge, at + standsOut)};
}

// A length's or a height's dimension line at its value, between the edges
// it measures, each reached by an extension line.
void PaintDimension(QPainter& p, const S::TPlace& place, int pumps)
{
    const TSpan span = SpanOf(place.mark, place, pumps);
    const bool length = S::Measure(place.mark) == S::Length;
    const double at = length ? S::LengthLineY(place) : S::HeightLineX(place);
    // Points as (along, across) for a length, turned for a height.
    const auto point = [length](double along, double across) {
        return length ? At(along, across) : At(across, along);
    };
    PaintDimensionLine(p, point(span.from, at), point(span.to, at));
    for (const auto& [end, edge] : {std::pair(span.from, span.fromEdge), std::pair(span.to, span.toEdge)}) {
        const auto [low, high] = ExtensionLine(edge, at);
        p.drawLine(point(end, low), point(end, high));
    }
}

// A dimension line at each length and height, a line under each other
// value: the value sits on it.
void PaintMarkLines(QPainter& p, int pumps, bool traffic, bool siphon)
{
    p.setPen(QPen(Qt::black, 1));
    for (const S::TPlace& place : S::Places(pumps, traffic)) {
        if (!S::Shown(place.mark, pumps, traffic, siphon))
            continue;
        if (S::Measure(place.mark) != S::NoMeasure) {
            PaintDimension(p, place, pumps);
            continue;
        }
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
