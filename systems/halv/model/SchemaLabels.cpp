#include "SchemaLabels.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QHashFunctions>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// How far a node's or tank's label may move from its own place [px], and
// how far a pipe's label may move along its pipe and away from it.
constexpr int kReachX = 45, kReachY = 30, kReachAlong = 160, kReachAway = 30;
// A label's middle stays at least this much nearer its own element [px],
// so that no label reads as its neighbour's.
constexpr double kNearer = 3.5;
// Covering another element's pipe counts as covering this many pixels more.
constexpr int kForeignCost = 100000;
// Placings tried, each with the labels that strayed from their elements
// first, the more often the earlier.
constexpr int kAttempts = 20;

constexpr QRgb kPaper = 0xFFFFFFFFu, kLine = 0xFF000000u;

// Pixels of a picture that pass a test, as a summed-area table, to count
// them in a box.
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
                row += test(line[x] | 0xFF000000u);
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

// One placing of the labels, in a given order, over the drawing without them.
class TLabelPlacer {
public:
    TLabelPlacer(const QImage& drawing, const QVector<TSchemaShape>& shapes, const QList<TSchemaPending>& labels);

    // The labels placed in that order; strays are those that found no
    // place nearer their own element than any other: they go where they
    // cover the least.
    QList<TSchemaLabel> Place(const QList<int>& order, QList<int>& strays) const;

private:
    // Where the label goes among the moves: the first place clear of the
    // drawing, else the one that covers the least of the pipes and no
    // symbol, never over another label; with near, only places nearer its
    // own element. Covered is -1 when there is none.
    struct TChoice {
        QPoint move;
        int covered = -1;
    };
    // Nearer its own element than other symbols and pipes, than those but
    // the pipes it covers (on white), or anywhere.
    enum TNear { NearAll, NearSymbols, Anywhere };
    TChoice Search(int index, const std::vector<QPoint>& moves, TNear near, const QList<TSchemaLabel>& placed) const;
    // A move that puts a node's label below its element.
    bool Below(int index, const QPoint& move) const;
    // Whether a symbol's colour lies within 2 px of the label's room (its
    // own element may come within 1 px).
    bool SymbolsNear(int index, const QRect& room) const;
    // The label's element and, for a node or tank, the pipes ending on it.
    QVector<bool> OwnShapes(const TSchemaPending& pending) const;
    // Under covering (a label's room), other pipes may pass: they give way.
    bool NearestToOwn(const QPointF& middle, int index, const QRect& covering = {}) const;
    int CrossedOthers(const QRectF& room, int index) const;

    QRect paper_;
    // Pipes are drawn black; symbols (nodes, tanks, pumps, the marker)
    // have colour in them or at their edges.
    TPixelTable ink_, colour_;
    const QVector<TSchemaShape>& shapes_;
    const QList<TSchemaPending>& labels_;
    QVector<QRectF> bounds_;
    QVector<QVector<bool>> own_;
    std::vector<std::vector<QPoint>> moves_;
};

TLabelPlacer::TLabelPlacer(const QImage& drawing, const QVector<TSchemaShape>& shapes,
                           const QList<TSchemaPending>& labels)
    : paper_(drawing.rect()), ink_(drawing, [](QRgb c) { return c != kPaper; }),
      colour_(drawing, [](QRgb c) { return c != kPaper && c != kLine; }), shapes_(shapes), labels_(labels)
{
    for (const TSchemaShape& shape : shapes_)
        bounds_ << shape.Bounds();
    for (const TSchemaPending& pending : labels_) {
        own_ << OwnShapes(pending);
        moves_.push_back(pending.pipe.isNull() ? MovesAboveFirst(pending.label.ink, bounds_[pending.element])
                                               : MovesAlong(pending.pipe, pending.label.ink));
    }
}

bool TLabelPlacer::SymbolsNear(int index, const QRect& room) const
{
    const QRect near = room.adjusted(-2, -2, 2, 2) & paper_;
    const QRect own = bounds_[labels_[index].element].toAlignedRect().adjusted(-2, -2, 2, 2) & near;
    const QRect ownNear = own & room.adjusted(-1, -1, 1, 1);
    return colour_.Count(near) - colour_.Count(own) + (ownNear.isEmpty() ? 0 : colour_.Count(ownNear)) != 0;
}

QVector<bool> TLabelPlacer::OwnShapes(const TSchemaPending& pending) const
{
    QVector<bool> own(shapes_.size(), false);
    const TSchemaShape& element = shapes_[pending.element];
    own[pending.element] = true;
    if (pending.pipe.isNull()) // a node's label may follow its pipes
        for (qsizetype i = 0; i < shapes_.size(); ++i)
            own[i] = own[i] || (shapes_[i].IsPipe() && shapes_[i].EndsOn(element));
    return own;
}

bool TLabelPlacer::NearestToOwn(const QPointF& middle, int index, const QRect& covering) const
{
    // Nearer its element than any other symbol, nearer its element or the
    // element's own pipes than any other pipe.
    const QVector<bool>& own = own_[index];
    const double byElement = shapes_[labels_[index].element].Distance(middle);
    double byOwn = byElement;
    for (qsizetype i = 0; i < shapes_.size(); ++i)
        if (own[i])
            byOwn = std::min(byOwn, shapes_[i].Distance(middle));
    for (qsizetype i = 0; i < shapes_.size(); ++i) {
        if (own[i] || (shapes_[i].IsPipe() && !covering.isNull() && shapes_[i].Meets(covering)))
            continue;
        const double mine = (shapes_[i].IsPipe() ? byOwn : byElement) + kNearer;
        if (SchemaBoxDistance(middle, bounds_[i]) < mine && shapes_[i].Distance(middle) < mine)
            return false;
    }
    return true;
}

int TLabelPlacer::CrossedOthers(const QRectF& room, int index) const
{
    int crossed = 0;
    for (qsizetype i = 0; i < shapes_.size(); ++i)
        crossed += !own_[index][i] && bounds_[i].intersects(room) && shapes_[i].Meets(room);
    return crossed;
}

TLabelPlacer::TChoice TLabelPlacer::Search(int index, const std::vector<QPoint>& moves, TNear near,
                                           const QList<TSchemaLabel>& placed) const
{
    const QRect ink = labels_[index].label.ink;
    TChoice choice;
    int bestCost = std::numeric_limits<int>::max();
    for (const QPoint& move : moves) {
        const QRect place = ink.translated(move);
        const QRect room = place.adjusted(-1, -1, 1, 1) & paper_;
        if (!paper_.contains(place))
            continue;
        const int under = ink_.Count(room);
        if (under >= bestCost || SymbolsNear(index, room)
            || (near != Anywhere
                && !NearestToOwn(QRectF(place).center(), index, near == NearSymbols ? room : QRect()))
            || std::any_of(placed.cbegin(), placed.cend(),
                           [&](const TSchemaLabel& other) { return other.ink.intersects(room); }))
            continue;
        const int cost = under == 0 ? 0 : under + kForeignCost * CrossedOthers(room, index);
        if (cost >= bestCost)
            continue;
        choice = {move, under};
        bestCost = cost;
        if (cost == 0)
            break;
    }
    return choice;
}

bool TLabelPlacer::Below(int index, const QPoint& move) const
{
    return QRectF(labels_[index].label.ink).center().y() + move.y() > bounds_[labels_[index].element].bottom();
}

QList<TSchemaLabel> TLabelPlacer::Place(const QList<int>& order, QList<int>& strays) const
{
    QList<TSchemaLabel> placed;
    for (int index : order) {
        const std::vector<QPoint>& moves = moves_[size_t(index)];
        TChoice choice = Search(index, moves, NearAll, placed);
        if (labels_[index].pipe.isNull() && choice.covered >= 0 && Below(index, choice.move)) {
            // Rather than below its node, a label stays on its side over
            // another's pipe, which gives way under it.
            std::vector<QPoint> onItsSide;
            std::copy_if(moves.cbegin(), moves.cend(), std::back_inserter(onItsSide),
                         [&](const QPoint& m) { return !Below(index, m); });
            if (const TChoice over = Search(index, onItsSide, NearSymbols, placed); over.covered >= 0)
                choice = over;
        }
        if (choice.covered < 0) // over other pipes, on white, rather than nearer another element
            choice = Search(index, moves, NearSymbols, placed);
        if (choice.covered < 0) { // no place by its own element: the least covered one
            strays << index;
            choice = Search(index, Moves(), Anywhere, placed);
        }
        TSchemaLabel label = labels_[index].label;
        label.at += choice.move;
        label.ink.translate(choice.move);
        label.covers = choice.covered > 0;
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
        if (label.covers) // the drawing gives way under the text
            painter_.fillRect(label.ink.adjusted(-1, -1, 1, 1), Qt::white);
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
    qsizetype fewest = std::numeric_limits<qsizetype>::max();
    for (int attempt = 0; attempt < kAttempts && fewest > 0; ++attempt) {
        QList<int> strays;
        const QList<TSchemaLabel> placed = placer.Place(order, strays);
        if (strays.size() < fewest) {
            written = placed;
            fewest = strays.size();
        }
        for (int stray : std::as_const(strays))
            ++strayed[stray];
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return strayed[a] > strayed[b]; });
    }
    return written;
}
