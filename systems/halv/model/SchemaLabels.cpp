#include "SchemaLabels.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QHashFunctions>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// How far a node's or tank's label may move from its own place [px], and
// how far a pipe's label may move along its pipe and away from it.
constexpr int kReachX = 45, kReachY = 30, kReachAlong = 160, kReachAway = 30;
// A label's middle stays at least this much nearer its own element than any
// other [px], so that no label reads as its neighbour's; at its own place,
// where the rows' spacing puts it, by a pixel.
constexpr double kNearer = 2.5, kNearerAtHome = 1;
// Where no place is so much nearer, a label that stands less than this much
// nearer its own element than any other is led to it by a leader [px].
constexpr double kNearerLed = 1;
// Placings tried, each with the labels that found no clear place first,
// the more often the earlier; and how many in a row may leave no fewer
// such labels before the best so far is taken.
constexpr int kAttempts = 20, kAttemptsStill = 4;
// A label that finds no place nearer its own element than any other counts
// as this many that stand over lines.
constexpr int kAmbiguous = 1000;
// How far a leader starts from its label's ink [px]: clear of the room kept
// around the letters.
constexpr double kLeaderGap = 2.5;

constexpr QRgb kPaper = 0xFFFFFFFFu, kLine = 0xFF000000u;

// Pixels of a picture that pass a test of their place and colour, as a
// summed-area table, to count them in a box.
class TPixelTable {
public:
    template <class Test>
    TPixelTable(const QImage& picture, Test test)
        : w_(picture.width()), h_(picture.height()), sum_(size_t(w_ + 1) * size_t(h_ + 1), 0)
    {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < h_; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            int row = 0;
            for (int x = 0; x < w_; ++x) {
                row += test(x, y, line[x] | 0xFF000000u);
                At(x + 1, y + 1) = At(x + 1, y) + row;
            }
        }
    }

    // The count in a box inside the picture.
    int Count(const QRect& box) const
    {
        const int x0 = box.left(), y0 = box.top(), x1 = box.right() + 1, y1 = box.bottom() + 1;
        return At(x1, y1) - At(x0, y1) - At(x1, y0) + At(x0, y0);
    }

private:
    int& At(int x, int y) { return sum_[size_t(y) * size_t(w_ + 1) + size_t(x)]; }
    int At(int x, int y) const { return sum_[size_t(y) * size_t(w_ + 1) + size_t(x)]; }

    int w_, h_;
    std::vector<int> sum_;
};

// The steps within reach in x and y, nearest first, a step in y counting
// weight times a step in x.
std::vector<QPoint> StepsNearestFirst(int reachX, int reachY, int weight)
{
    std::vector<QPoint> v;
    for (int dy = -reachY; dy <= reachY; ++dy)
        for (int dx = -reachX; dx <= reachX; ++dx)
            v.emplace_back(dx, dy);
    std::stable_sort(v.begin(), v.end(), [weight](const QPoint& a, const QPoint& b) {
        return a.x() * a.x() + weight * a.y() * a.y() < b.x() * b.x() + weight * b.y() * b.y();
    });
    return v;
}

// Moves of a node's or tank's label from its own place, nearest first.
const std::vector<QPoint>& Moves()
{
    static const std::vector<QPoint> moves = StepsNearestFirst(kReachX, kReachY, 1);
    return moves;
}

// Moves of a node's or tank's label, nearest first, those that keep it
// above or beside its element (the side its own place is on) before those
// below: a column of nodes keeps its labels on one side wherever that side
// has room.
std::vector<QPoint> MovesAboveFirst(const QRect& ink, const QRectF& element)
{
    std::vector<QPoint> moves = Moves();
    const double middle = QRectF(ink).center().y();
    std::stable_partition(moves.begin(), moves.end(),
                          [&](const QPoint& m) { return middle + m.y() <= element.bottom(); });
    return moves;
}

// Steps of a pipe's label: along the pipe (x) and away from where it
// would touch the pipe (y); a step away counts twice a step along.
const std::vector<QPoint>& PipeSteps()
{
    static const std::vector<QPoint> steps = StepsNearestFirst(kReachAlong, kReachAway, 4);
    return steps;
}

// Moves of a pipe's label, along its pipe first: its middle slides along
// the pipe, on the side it stands on first, clear of the line by its own
// half-extent, never past the pipe's ends.
std::vector<QPoint> MovesAlong(const QLineF& pipe, const QRect& ink)
{
    const double length = pipe.length();
    if (length <= 0)
        return Moves();
    const QPointF u = (pipe.p2() - pipe.p1()) / length, n(-u.y(), u.x());
    const QPointF middle = QRectF(ink).center();
    const double t0 = std::clamp(QPointF::dotProduct(middle - pipe.p1(), u), 0.0, length);
    const double side = QPointF::dotProduct(middle - pipe.p1(), n) < 0 ? -1 : 1;
    const double touch = (ink.width() * std::abs(n.x()) + ink.height() * std::abs(n.y())) / 2 + 2;
    std::vector<QPoint> moves;
    for (double s : {side, -side})
        for (const QPoint& step : PipeSteps()) {
            const double t = t0 + step.x(), away = touch + step.y();
            if (t < 0 || t > length || away < 0 || (away == 0 && s != side))
                continue;
            const QPointF at = pipe.p1() + t * u + s * away * n - middle;
            moves.emplace_back(qRound(at.x()), qRound(at.y()));
        }
    return moves;
}

// Which pixels lie within a pixel of a symbol's box (not a pipe's), row by row.
std::vector<bool> SymbolsArea(const QSize& size, const QVector<TSchemaShape>& shapes)
{
    std::vector<bool> area(size_t(size.width()) * size_t(size.height()), false);
    for (const TSchemaShape& shape : shapes) {
        if (shape.IsPipe())
            continue;
        const QRect r = shape.Bounds().toAlignedRect().adjusted(-1, -1, 1, 1) & QRect(QPoint(), size);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                area[size_t(y) * size_t(size.width()) + size_t(x)] = true;
    }
    return area;
}

// Whether a leader's ink (a pixel wide) runs through a room of pixels.
bool LeaderCrosses(const QLineF& leader, const QRect& room)
{
    return SchemaLinePassesThrough(leader, QRectF(room).adjusted(-0.5, -0.5, 0.5, 0.5));
}

// One placing of the labels, in a given order, over the drawing without them.
class TLabelPlacer {
public:
    TLabelPlacer(const QImage& drawing, const QVector<TSchemaShape>& shapes, const QList<TSchemaPending>& labels);

    // The labels placed in that order; strays are those that found no
    // clear place: they stand over the fewest pixels of lines, which stay
    // whole under them. Badness counts them, those that found no place
    // nearer their own element than any other far more.
    QList<TSchemaLabel> Place(const QList<int>& order, QList<int>& strays, int& badness) const;

private:
    // Where the label goes among its moves, and how many pixels of lines
    // lie under it; crossed is -1 when no move qualifies.
    struct TChoice {
        size_t move = 0;
        int crossed = -1;
    };
    // The first move clear of the drawing and nearer its own element than
    // any other; else the one of those that stands over the fewest pixels
    // of lines. Never over a symbol or another label.
    TChoice Search(int index, const QList<TSchemaLabel>& placed) const;
    // Where no clear place is nearer its own element than any other: the
    // nearest clear place whose leader to the element crosses no label; else
    // the one of those that stands over the fewest pixels of lines.
    TChoice Led(int index, const QList<TSchemaLabel>& placed, QLineF& leader) const;
    // The shortest line from just by the label's ink at that move to its
    // own element.
    QLineF LeaderOf(int index, size_t move) const;
    // Where no place by its element is free of symbols and labels: the one
    // that stands nearest its own element against the nearest other.
    TChoice LeastAmbiguous(int index, const QList<TSchemaLabel>& placed) const;
    QRect PlaceOf(int index, size_t move) const;
    // Pixels of lines under the label at that move, its own symbol's but
    // those under its text left out; -1 where it would leave the picture or
    // come near a symbol (its own element may touch it). Kept once known.
    int Crossed(int index, size_t move) const;
    // How much nearer its own element than any other its middle stands [px]
    // at that move. Kept once known.
    double Lead(int index, size_t move) const;
    // The part of r around the label's own symbol (none for a pipe).
    QRect OwnZone(int index, const QRect& r) const;
    static bool Meets(const QRect& place, const QList<TSchemaLabel>& placed);

    QRect paper_;
    // All ink of the drawing; the ink of symbols (nodes, tanks, pumps, the
    // marker): their colour, or any ink inside their boxes.
    TPixelTable ink_, symbols_;
    const QVector<TSchemaShape>& shapes_;
    const QList<TSchemaPending>& labels_;
    QVector<QRectF> bounds_;
    std::vector<std::vector<QPoint>> moves_;
    mutable std::vector<std::vector<int>> crossed_;
    mutable std::vector<std::vector<double>> lead_;
};

constexpr int kUnknown = -2;

TLabelPlacer::TLabelPlacer(const QImage& drawing, const QVector<TSchemaShape>& shapes,
                           const QList<TSchemaPending>& labels)
    : paper_(drawing.rect()), ink_(drawing, [](int, int, QRgb c) { return c != kPaper; }),
      symbols_(drawing,
               [within = SymbolsArea(drawing.size(), shapes), w = size_t(drawing.width())](int x, int y, QRgb c) {
                   return c != kPaper && (c != kLine || within[size_t(y) * w + size_t(x)]);
               }),
      shapes_(shapes), labels_(labels)
{
    for (const TSchemaShape& shape : shapes_)
        bounds_ << shape.Bounds();
    for (const TSchemaPending& pending : labels_) {
        moves_.push_back(pending.pipe.isNull() ? MovesAboveFirst(pending.label.ink, bounds_[pending.element])
                                               : MovesAlong(pending.pipe, pending.label.ink));
        crossed_.emplace_back(moves_.back().size(), kUnknown);
        lead_.emplace_back(moves_.back().size(), std::numeric_limits<double>::quiet_NaN());
    }
}

QRect TLabelPlacer::PlaceOf(int index, size_t move) const
{
    return labels_[index].label.ink.translated(moves_[size_t(index)][move]);
}

QRect TLabelPlacer::OwnZone(int index, const QRect& r) const
{
    const TSchemaShape& own = shapes_[labels_[index].element];
    return own.IsPipe() ? QRect() : bounds_[labels_[index].element].toAlignedRect().adjusted(-2, -2, 2, 2) & r;
}

int TLabelPlacer::Crossed(int index, size_t move) const
{
    int& crossed = crossed_[size_t(index)][move];
    if (crossed != kUnknown)
        return crossed;
    const QRect place = PlaceOf(index, move);
    const auto count = [&](const TPixelTable& table, const QRect& r) { return r.isEmpty() ? 0 : table.Count(r); };
    // Other symbols keep 3 px from the text, its own element may touch it.
    const QRect room = place.adjusted(-1, -1, 1, 1) & paper_, near = room.adjusted(-2, -2, 2, 2) & paper_;
    if (!paper_.contains(place)
        || count(symbols_, near) - count(symbols_, OwnZone(index, near)) + count(symbols_, OwnZone(index, place)) != 0)
        return crossed = -1;
    return crossed = ink_.Count(room) - count(ink_, OwnZone(index, room)) + count(ink_, OwnZone(index, place));
}

double TLabelPlacer::Lead(int index, size_t move) const
{
    double& lead = lead_[size_t(index)][move];
    if (!std::isnan(lead))
        return lead;
    const QPointF middle = QRectF(PlaceOf(index, move)).center();
    const int element = labels_[index].element;
    const double mine = shapes_[element].Distance(middle);
    lead = std::numeric_limits<double>::max();
    for (qsizetype i = 0; i < shapes_.size(); ++i)
        if (i != element && SchemaBoxDistance(middle, bounds_[i]) < mine + lead)
            lead = std::min(lead, shapes_[i].Distance(middle) - mine);
    return lead;
}

bool TLabelPlacer::Meets(const QRect& place, const QList<TSchemaLabel>& placed)
{
    const QRect room = place.adjusted(-1, -1, 1, 1);
    return std::any_of(placed.cbegin(), placed.cend(), [&](const TSchemaLabel& other) {
        return other.ink.intersects(room) || (!other.leader.isNull() && LeaderCrosses(other.leader, room));
    });
}

TLabelPlacer::TChoice TLabelPlacer::Search(int index, const QList<TSchemaLabel>& placed) const
{
    TChoice choice;
    for (size_t move = 0; move < moves_[size_t(index)].size(); ++move) {
        const int crossed = Crossed(index, move);
        if (crossed < 0 || (choice.crossed >= 0 && crossed >= choice.crossed)
            || Lead(index, move) < (moves_[size_t(index)][move].isNull() ? kNearerAtHome : kNearer)
            || Meets(PlaceOf(index, move), placed))
            continue;
        choice = {move, crossed};
        if (crossed == 0)
            break;
    }
    return choice;
}

QLineF TLabelPlacer::LeaderOf(int index, size_t move) const
{
    const QRectF around = QRectF(PlaceOf(index, move)).adjusted(-kLeaderGap, -kLeaderGap, kLeaderGap, kLeaderGap);
    const TSchemaShape& own = shapes_[labels_[index].element];
    const QPointF corners[] = {around.topLeft(), around.topRight(), around.bottomRight(), around.bottomLeft()};
    QPointF from;
    double best = std::numeric_limits<double>::max();
    for (int side = 0; side < 4; ++side) {
        const QLineF edge(corners[side], corners[(side + 1) % 4]);
        const int steps = int(std::ceil(edge.length() * 2));
        for (int k = 0; k <= steps; ++k)
            if (const QPointF p = edge.pointAt(double(k) / steps); own.Distance(p) < best) {
                best = own.Distance(p);
                from = p;
            }
    }
    return {from, own.Nearest(from)};
}

TLabelPlacer::TChoice TLabelPlacer::Led(int index, const QList<TSchemaLabel>& placed, QLineF& leader) const
{
    TChoice choice;
    for (size_t move = 0; move < moves_[size_t(index)].size() && choice.crossed != 0; ++move) {
        const int crossed = Crossed(index, move);
        if (crossed < 0 || (choice.crossed >= 0 && crossed >= choice.crossed) || Meets(PlaceOf(index, move), placed))
            continue;
        const QLineF line = LeaderOf(index, move);
        if (std::none_of(placed.cbegin(), placed.cend(), [&](const TSchemaLabel& other) {
                return LeaderCrosses(line, other.ink.adjusted(-1, -1, 1, 1));
            })) {
            leader = line;
            choice = {move, crossed};
        }
    }
    return choice;
}

TLabelPlacer::TChoice TLabelPlacer::LeastAmbiguous(int index, const QList<TSchemaLabel>& placed) const
{
    TChoice choice;
    double best = -std::numeric_limits<double>::max();
    for (size_t move = 0; move < moves_[size_t(index)].size(); ++move)
        if (const int crossed = Crossed(index, move);
            crossed >= 0 && Lead(index, move) > best && !Meets(PlaceOf(index, move), placed)) {
            best = Lead(index, move);
            choice = {move, crossed};
        }
    return choice;
}

QList<TSchemaLabel> TLabelPlacer::Place(const QList<int>& order, QList<int>& strays, int& badness) const
{
    QList<TSchemaLabel> placed;
    badness = 0;
    for (int index : order) {
        TChoice choice = Search(index, placed);
        if (choice.crossed != 0) {
            strays << index;
            badness += choice.crossed < 0 ? kAmbiguous : 1;
        }
        QLineF leader;
        if (choice.crossed < 0)
            choice = LeastAmbiguous(index, placed);
        if (choice.crossed < 0 || Lead(index, choice.move) < kNearerLed) {
            const TChoice led = Led(index, placed, leader);
            choice = led.crossed < 0 ? choice : led;
        }
        TSchemaLabel label = labels_[index].label;
        const QPoint move = choice.crossed < 0 ? QPoint() : moves_[size_t(index)][choice.move];
        label.at += move;
        label.ink.translate(move);
        label.crossing = choice.crossed != 0;
        label.leader = leader;
        placed << label;
    }
    return placed;
}

} // namespace

int TSchemaLabels::AddShape(TSchemaShape shape)
{
    shapes_.append(std::move(shape));
    return int(shapes_.size()) - 1;
}

void TSchemaLabels::AddLabel(int element, const QPoint& at, const QString& text, const QLineF& pipe)
{
    if (text.isEmpty())
        return;
    const QFontMetrics fm = painter_.fontMetrics();
    const QRect ink = fm.tightBoundingRect(text).translated(at.x(), at.y() + fm.ascent());
    labels_.append({{text, at, ink, at}, element, pipe});
}

void TSchemaLabels::AddNode(const QPoint& centre, int radius, const QPoint& at, const QString& text)
{
    TSchemaShape disc;
    disc.lines = {QLineF(centre, centre)};
    disc.radius = radius;
    AddLabel(AddShape(disc), at, text);
}

void TSchemaLabels::AddTank(const QRect& box, const QPoint& at, const QString& text)
{
    TSchemaShape tank;
    tank.box = box;
    AddLabel(AddShape(tank), at, text);
}

void TSchemaLabels::AddPipe(const QPoint& a, const QPoint& b, const QPoint& at, const QString& text)
{
    TSchemaShape pipe;
    pipe.lines = {QLineF(a, b)};
    AddLabel(AddShape(pipe), at, text, QLineF(a, b));
}

void TSchemaLabels::AddCurve(const QPolygonF& line)
{
    TSchemaShape curve;
    for (qsizetype i = 1; i < line.size(); ++i)
        curve.lines.append(QLineF(line[i - 1], line[i]));
    AddShape(curve);
}

void TSchemaLabels::AddSymbol(const QRect& box)
{
    TSchemaShape symbol;
    symbol.box = box;
    AddShape(symbol);
}

QList<TSchemaLabel> TSchemaLabels::Write(const QImage& drawing, TSchemaLabelsKept& kept)
{
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        out << quint64(qHashBits(drawing.constBits(), size_t(drawing.sizeInBytes()))) << drawing.size();
        for (const TSchemaPending& pending : labels_)
            out << pending.label.text << pending.label.ink << pending.label.home;
    }
    if (key != kept.key)
        kept = {key, Place(drawing)};
    for (const TSchemaLabel& label : std::as_const(kept.written)) {
        // Over lines a label stands on white ground: no line runs through it.
        if (label.crossing)
            painter_.fillRect(label.ink.adjusted(-1, -1, 1, 1), Qt::white);
        if (!label.leader.isNull()) {
            TSchemaPenScope scope(painter_);
            painter_.setPen(SchemaLeaderPen());
            painter_.drawLine(label.leader);
        }
        SchemaText(painter_, label.at.x(), label.at.y(), label.text);
    }
    return kept.written;
}

QList<TSchemaLabel> TSchemaLabels::Place(const QImage& drawing) const
{
    // Node and tank labels first; labels that strayed from their elements
    // go first next time, the more often they strayed the earlier.
    QList<int> order;
    for (int i = 0; i < labels_.size(); ++i)
        order << i;
    std::stable_partition(order.begin(), order.end(), [this](int i) { return labels_[i].pipe.isNull(); });
    const TLabelPlacer placer(drawing, shapes_, labels_);
    QVector<int> strayed(labels_.size(), 0);
    QList<TSchemaLabel> written;
    int least = std::numeric_limits<int>::max();
    for (int attempt = 0, still = 0; attempt < kAttempts && least > 0 && still < kAttemptsStill; ++attempt) {
        QList<int> strays;
        int badness = 0;
        const QList<TSchemaLabel> placed = placer.Place(order, strays, badness);
        ++still;
        if (badness < least) {
            written = placed;
            least = badness;
            still = 0;
        }
        for (int stray : std::as_const(strays))
            ++strayed[stray];
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return strayed[a] > strayed[b]; });
    }
    return written;
}
