#include "TextPlaces.h"

#include "DxfDimensions.h"
#include "dxf/DXFDraws.h"

#include <QPointF>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <set>

namespace {

struct TSegment {
    double x1, y1, x2, y2;
};

// Where a text draws its letters with a quarter height clear round them, in
// its own frame from its insertion point: along its baseline for its
// estimated length (centred or right-aligned as justified), from below its
// descenders to above the top of its line.
struct TTextBox {
    double ox, oy, c, s;       // origin, direction of the baseline
    double start, end, lo, hi; // along the baseline and up

    TTextBox(double x, double y, double height, double rotation, int horzJust, const QString& text)
        : ox(x), oy(y), c(std::cos(qDegreesToRadians(rotation))), s(std::sin(qDegreesToRadians(rotation)))
    {
        const double length = DimTextLength(height, text);
        const double clear = 0.25 * height;
        start = (horzJust == 1 ? -length / 2 : horzJust == 2 ? -length : 0) - clear;
        end = start + length + 2 * clear;
        lo = -0.3 * height - clear;
        hi = 1.2 * height + clear;
    }
    // A name with its value under it: the box of both lines.
    explicit TTextBox(const TFreeText& t) : TTextBox(t.x, t.y, t.height, t.rotation, t.horzJust, t.text)
    {
        if (t.value.isEmpty())
            return;
        end = std::max(end, start + DimTextLength(t.height, t.value) + 0.5 * t.height);
        lo -= kValueLine * t.height;
    }
    explicit TTextBox(const TDXFText& t) : TTextBox(t.GetX(1), t.GetY(1), t.Height, t.Rotation, t.HorzJust, t.Text) {}

    double Along(double x, double y) const { return (x - ox) * c + (y - oy) * s; }
    double Up(double x, double y) const { return -(x - ox) * s + (y - oy) * c; }
    bool Contains(double x, double y) const
    {
        const double u = Along(x, y), v = Up(x, y);
        return u > start && u < end && v > lo && v < hi;
    }
    double CentreX() const { return ox + (start + end) / 2 * c - (lo + hi) / 2 * s; }
    double CentreY() const { return oy + (start + end) / 2 * s + (lo + hi) / 2 * c; }
    std::vector<TSegment> Edges() const
    {
        const double u[4] = {start, end, end, start}, v[4] = {lo, lo, hi, hi};
        std::vector<TSegment> edges;
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            edges.push_back({ox + u[i] * c - v[i] * s, oy + u[i] * s + v[i] * c, ox + u[j] * c - v[j] * s,
                             oy + u[j] * s + v[j] * c});
        }
        return edges;
    }
    // Whether a piece of the segment lies inside the box (clipped in the
    // box's frame; touching an edge does not count).
    bool Crosses(const TSegment& g) const
    {
        const double u1 = Along(g.x1, g.y1), v1 = Up(g.x1, g.y1);
        const double du = Along(g.x2, g.y2) - u1, dv = Up(g.x2, g.y2) - v1;
        double t0 = 0, t1 = 1;
        const auto clip = [&t0, &t1](double p, double q) { // p t < q
            if (p == 0)
                return q > 0;
            const double t = q / p;
            if (p < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            return t0 < t1;
        };
        return clip(-du, u1 - start) && clip(du, end - u1) && clip(-dv, v1 - lo) && clip(dv, hi - v1);
    }
    bool Overlaps(const TTextBox& other) const
    {
        const std::vector<TSegment> edges = other.Edges();
        return std::any_of(edges.begin(), edges.end(), [this](const TSegment& e) { return Crosses(e); })
               || Contains(other.CentreX(), other.CentreY()) || other.Contains(CentreX(), CentreY());
    }
};

// A block's points put where one insert draws them.
struct TInsertPlace {
    double x, y, baseX, baseY, scaleX, scaleY, c, s;

    explicit TInsertPlace(const TDXFInsert& insert, const TDXFBlock& block)
        : x(insert.GetX(1)), y(insert.GetY(1)), baseX(block.BaseX), baseY(block.BaseY), scaleX(insert.ScaleX),
          scaleY(insert.ScaleY), c(std::cos(qDegreesToRadians(insert.Rotation))),
          s(std::sin(qDegreesToRadians(insert.Rotation)))
    {
    }
    TInsertPlace() : x(0), y(0), baseX(0), baseY(0), scaleX(1), scaleY(1), c(1), s(0) {}

    QPointF Map(double px, double py) const
    {
        const double u = (px - baseX) * scaleX, v = (py - baseY) * scaleY;
        return {x + u * c - v * s, y + u * s + v * c};
    }
};

// The lines and polyline sides of one container where the place draws them.
void AddSegments(const TDXFEntitieContainer& items, const TInsertPlace& place, std::vector<TSegment>& out)
{
    const auto add = [&out, &place](double x1, double y1, double x2, double y2) {
        const QPointF a = place.Map(x1, y1), b = place.Map(x2, y2);
        out.push_back({a.x(), a.y(), b.x(), b.y()});
    };
    for (const TDXFItemNode* n = items.Items.First(); n; n = items.Items.Next(n)) {
        if (const auto* line = dynamic_cast<const TDXFLine*>(n->Item.get())) {
            add(line->GetX(1), line->GetY(1), line->GetX(2), line->GetY(2));
        } else if (const auto* poly = dynamic_cast<const TDXFPolyline*>(n->Item.get())) {
            const TDXFVertexNode* first = poly->Vertices.First();
            for (const TDXFVertexNode* v = first; v; v = poly->Vertices.Next(v)) {
                const TDXFVertexNode* next = poly->Vertices.Next(v);
                if (!next && (poly->Flags & TDXFPolyline::Closed))
                    next = first;
                if (next && next != v)
                    add(v->Item->GetX(1), v->Item->GetY(1), next->Item->GetX(1), next->Item->GetY(1));
            }
        }
    }
}

// Every line the drawing draws, its inserted blocks' lines where each insert
// puts them.
std::vector<TSegment> DrawingSegments(const TDXFDrawing& d)
{
    std::vector<TSegment> segments;
    AddSegments(d, TInsertPlace(), segments);
    for (const TDXFItemNode* n = d.Items.First(); n; n = d.Items.Next(n))
        if (const auto* insert = dynamic_cast<const TDXFInsert*>(n->Item.get()))
            if (const TDXFBlock* block = d.FindBlock(insert->BlockName))
                AddSegments(*block, TInsertPlace(*insert, *block), segments);
    return segments;
}

bool IsFree(const TTextBox& box, const std::vector<TSegment>& lines, const std::vector<TTextBox>& texts)
{
    return std::none_of(lines.begin(), lines.end(), [&box](const TSegment& g) { return box.Crosses(g); })
           && std::none_of(texts.begin(), texts.end(), [&box](const TTextBox& t) { return box.Overlaps(t); });
}

TRealRect LinesBounds(const std::vector<TSegment>& lines)
{
    const double inf = std::numeric_limits<double>::infinity();
    TRealRect b{inf, -inf, -inf, inf};
    for (const TSegment& g : lines)
        for (const auto& [x, y] : {std::pair(g.x1, g.y1), std::pair(g.x2, g.y2)}) {
            b.Left = std::min(b.Left, x);
            b.Right = std::max(b.Right, x);
            b.Bottom = std::min(b.Bottom, y);
            b.Top = std::max(b.Top, y);
        }
    return b;
}

// Where a level's name may stand: across the drawing's lines, reaching past
// the outermost by no more than its own length.
struct TSpan {
    double left, right;

    explicit TSpan(const TRealRect& lines) : left(lines.Left), right(lines.Right) {}
    bool Holds(const TTextBox& box) const
    {
        const double length = box.end - box.start;
        const std::vector<TSegment> edges = box.Edges();
        return std::all_of(edges.begin(), edges.end(), [this, length](const TSegment& e) {
            return e.x1 >= left - length && e.x1 <= right + length;
        });
    }
};

// Moves of a text in quarter heights along its baseline (i) and up (j),
// nearest first: an element's name within its length and two heights
// sideways and twenty heights up or down; a level's name, which stands
// just above its line, along the line as far as `across` each way (a
// height at a time) and up no more than three quarters of a height.
std::vector<std::pair<int, int>> Moves(const TFreeText& t, int across)
{
    constexpr int kUp = 80, kLevelUp = 3;
    const bool level = t.level.has_value();
    const int side = level ? across : int(std::ceil(4 * DimTextLength(1, t.text))) + 8;
    const int sideStep = level ? 4 : 1; // a level's name along its line a height at a time
    std::vector<std::pair<int, int>> moves;
    for (int i = -side / sideStep * sideStep; i <= side; i += sideStep)
        for (int j = level ? 0 : -kUp; j <= (level ? kLevelUp : kUp); ++j)
            moves.emplace_back(i, j);
    std::stable_sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
        return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
    });
    return moves;
}

// The nearest free place that `allowed` takes, if any.
std::optional<TFreeText> NearestFreePlace(const TFreeText& t, const std::vector<TSegment>& lines,
                                          const std::vector<TTextBox>& texts,
                                          const std::function<bool(const TFreeText&)>& allowed)
{
    const TSpan span(LinesBounds(lines));
    const double step = 0.25 * t.height, a = qDegreesToRadians(t.rotation);
    const double c = std::cos(a), s = std::sin(a);
    const double reach = span.right - span.left + 2 * DimTextLength(t.height, t.text);
    const int across = span.right > span.left ? int(std::ceil(reach / step)) : 0;
    for (const auto& [i, j] : Moves(t, across)) {
        TFreeText moved = t;
        moved.x += step * (i * c - j * s);
        moved.y += step * (i * s + j * c);
        if (!allowed(moved))
            continue;
        const TTextBox box(moved);
        if ((!t.level || span.Holds(box)) && IsFree(box, lines, texts))
            return moved;
    }
    return std::nullopt;
}

// Levels nearer than this are one height: their names keep no order.
constexpr double kSameLevel = 0.01;

bool Higher(const TFreeText& a, const TFreeText& b)
{
    return *a.level > *b.level + kSameLevel;
}

// Where a level's name stands on its own line: just above it (as far as its
// moves reach), over the line's own extent, with no other level's line between them, above the
// names of the lower levels (floor).
std::optional<TFreeText> PlaceOnLine(const TFreeText& t, const std::vector<TFreeText>& levels, double floor,
                                     const std::vector<TSegment>& lines, const std::vector<TTextBox>& texts)
{
    const double length = DimTextLength(t.height, t.text);
    const auto lineBetween = [&](const TFreeText& m) {
        return std::any_of(levels.begin(), levels.end(), [&](const TFreeText& o) {
            return Higher(o, t) && *o.level < m.y && o.lineLeft < m.x + length && o.lineRight > m.x;
        });
    };
    return NearestFreePlace(t, lines, texts, [&](const TFreeText& m) {
        return m.y > floor && m.x >= t.lineLeft && m.x + length <= t.lineRight && !lineBetween(m);
    });
}

// A leader from the end of the level's line nearer the column (from the
// bend where the line runs on past it): along the line to the column's
// bend, then slanting to the left edge of the name's
// box, halfway up it.
std::vector<TSegment> Leader(const TFreeText& name, const TNameColumn& column)
{
    const double y = *name.level, from = std::min(name.lineRight, column.bendX);
    const TTextBox box(name.x, name.y, name.height, name.rotation, name.horzJust, name.text); // the name's own line
    const double endX = name.x + box.start - 0.05 * name.height, endY = name.y + (box.lo + box.hi) / 2;
    std::vector<TSegment> leader;
    if (from < column.bendX)
        leader.push_back({from, y, column.bendX, y});
    leader.push_back({column.bendX, y, endX, endY});
    return leader;
}

// The lowest place in the column above the floor, from halfway across the
// level's height up, where neither the name nor its leader meets a line or
// a text; none within a hundred heights.
std::optional<TFreeText> PlaceInColumn(const TFreeText& t, const TNameColumn& column, double floor,
                                       const std::vector<TSegment>& lines, const std::vector<TTextBox>& texts)
{
    constexpr int kSteps = 400;
    const double step = 0.25 * t.height;
    TFreeText m = t;
    m.x = column.x;
    const double lowest = std::max(*t.level - 0.45 * t.height, floor + step);
    for (int j = 0; j < kSteps; ++j) {
        m.y = lowest + j * step;
        const std::vector<TSegment> leader = Leader(m, column);
        const auto crossed = [&leader](const TTextBox& b) {
            return std::any_of(leader.begin(), leader.end(), [&b](const TSegment& g) { return b.Crosses(g); });
        };
        if (IsFree(TTextBox(m), lines, texts) && std::none_of(texts.begin(), texts.end(), crossed))
            return m;
    }
    return std::nullopt;
}

// Where the name of a level whose line reaches out left of the drawing (an
// inflow's, from the left wall) stands when its line has no room: past the
// line's left end, on the line drawn on under it, the
// nearest place leftwards (a height at a time, within twenty) where neither
// the name nor the line drawn on meets a line or a text.
std::optional<TFreeText> PlaceBeyondLineStart(const TFreeText& t, double floor, const std::vector<TSegment>& lines,
                                              const std::vector<TTextBox>& texts, std::vector<TSegment>& leader)
{
    constexpr int kSteps = 20;
    const double length = DimTextLength(t.height, t.text), gap = 0.5 * t.height;
    TFreeText m = t;
    m.y = std::max(*t.level + 0.6 * t.height, floor + 0.25 * t.height);
    for (int i = 0; i < kSteps; ++i) {
        m.x = t.lineLeft - gap - length - i * t.height;
        const TSegment drawnOn{m.x + TTextBox(m).start, *t.level, t.lineLeft, *t.level};
        const bool leaderFree = std::none_of(texts.begin(), texts.end(), [&drawnOn](const TTextBox& b) {
            return b.Crosses(drawnOn);
        });
        if (leaderFree && IsFree(TTextBox(m), lines, texts)) {
            leader = {drawnOn};
            return m;
        }
    }
    return std::nullopt;
}

// The texts where they stand and the leaders drawn to them; whether some
// name of the column found no place clear of the others.
struct TPlacement {
    std::vector<TFreeText> texts;
    std::vector<TSegment> leaders;
    bool blocked = false;
};

// One placing of the texts (levels first, from the lowest up), the names
// marked `toColumn` put in the column without trying their lines; none
// where a level's name finds no place on its line and there is no column.
std::optional<TPlacement> PlaceOnce(std::vector<TSegment> lines, std::vector<TTextBox> placed,
                                    const std::vector<TFreeText>& order, const std::vector<bool>& toColumn,
                                    const TNameColumn* column)
{
    std::vector<TFreeText> levels;
    std::copy_if(order.begin(), order.end(), std::back_inserter(levels), [](const TFreeText& t) {
        return t.level.has_value();
    });
    TPlacement p;
    const auto drawLeader = [&lines, &p](const std::vector<TSegment>& leader) {
        lines.insert(lines.end(), leader.begin(), leader.end());
        p.leaders.insert(p.leaders.end(), leader.begin(), leader.end());
    };
    for (size_t i = 0; i < order.size(); ++i) {
        const TFreeText& wanted = order[i];
        double floor = -std::numeric_limits<double>::infinity();
        for (const TFreeText& q : p.texts)
            if (wanted.level && q.level && Higher(wanted, q))
                floor = std::max(floor, q.y);
        std::optional<TFreeText> t;
        const bool columnOnly = toColumn[i] || (column && column->every);
        if (!wanted.level)
            t = NearestFreePlace(wanted, lines, placed, [](const TFreeText&) { return true; }).value_or(wanted);
        else if (!columnOnly)
            t = PlaceOnLine(wanted, levels, floor, lines, placed);
        if (!t && wanted.level && wanted.outward && !columnOnly) {
            std::vector<TSegment> drawnOn;
            t = PlaceBeyondLineStart(wanted, floor, lines, placed, drawnOn);
            drawLeader(drawnOn);
        }
        if (!t && !column)
            return std::nullopt;
        if (!t) {
            t = PlaceInColumn(wanted, *column, floor, lines, placed);
            p.blocked = p.blocked || !t;
            if (!t) {
                t = wanted;
                t->x = column->x;
                t->y = std::max(*wanted.level, floor + wanted.height);
            }
            drawLeader(Leader(*t, *column));
        }
        placed.emplace_back(*t);
        p.texts.push_back(*t);
    }
    return p;
}

// Whether the level's name, placed at m, stands where the column's leaders
// run: past the bend.
bool InColumnsWay(const TFreeText& m, const TNameColumn& column)
{
    const TTextBox box(m);
    return m.level && m.x + box.end > column.bendX;
}

std::optional<TPlacement> PlaceTexts(const std::vector<TSegment>& lines, const std::vector<TTextBox>& placed,
                                     const std::vector<TFreeText>& texts, const TNameColumn* column)
{
    std::vector<TFreeText> order = texts;
    std::stable_sort(order.begin(), order.end(), [](const TFreeText& a, const TFreeText& b) {
        return a.level && (!b.level || *a.level < *b.level);
    });
    // A name of the column that finds no place clear of the names on their
    // lines past the bend takes those names into the column too.
    std::vector<bool> toColumn(order.size());
    for (;;) {
        std::optional<TPlacement> p = PlaceOnce(lines, placed, order, toColumn, column);
        if (!p || !p->blocked)
            return p;
        bool more = false;
        for (size_t i = 0; i < order.size(); ++i)
            if (!toColumn[i] && InColumnsWay(p->texts[i], *column))
                toColumn[i] = more = true;
        if (!more)
            return p;
    }
}

void RemoveTexts(TDXFBlock& block)
{
    for (TDXFItemNode* n = block.Items.First(); n;) {
        TDXFItemNode* next = block.Items.Next(n);
        if (dynamic_cast<const TDXFText*>(n->Item.get())) {
            block.Items.Remove(n);
            delete n;
        }
        n = next;
    }
}

// One line of a placed text: at its place, on its baseline y.
void AddFreeText(TDXFDrawing& d, const TFreeText& t, const QString& text, double y)
{
    TDXFText* item = d.AddText(text, t.x, y, t.height, t.rotation);
    if (t.horzJust != 0) {
        item->SetX(2, t.x);
        item->SetY(2, y);
        item->HorzJust = t.horzJust;
    }
    if (!t.layer.isEmpty())
        item->SetStrGroup(8, t.layer); // the layer by its name
    item->Color = t.color;
}

} // namespace

TRealRect DrawnLinesBounds(const TDXFDrawing& d)
{
    return LinesBounds(DrawingSegments(d));
}

std::vector<TFreeText> TakeBlockTexts(TDXFDrawing& d)
{
    std::vector<TFreeText> texts;
    std::set<TDXFBlock*> blocks;
    for (const TDXFItemNode* n = d.Items.First(); n; n = d.Items.Next(n)) {
        const auto* insert = dynamic_cast<const TDXFInsert*>(n->Item.get());
        TDXFBlock* block = insert ? d.FindBlock(insert->BlockName) : nullptr;
        if (!block)
            continue;
        blocks.insert(block);
        const TInsertPlace place(*insert, *block);
        for (const TDXFItemNode* b = block->Items.First(); b; b = block->Items.Next(b))
            if (const auto* text = dynamic_cast<const TDXFText*>(b->Item.get())) {
                const QPointF p = place.Map(text->GetX(1), text->GetY(1));
                texts.push_back({text->Text, p.x(), p.y(), text->Height * std::abs(insert->ScaleY),
                                 text->Rotation + insert->Rotation, text->HorzJust, std::nullopt, text->LayerName,
                                 text->Color == TDXFItem::ByBlock ? insert->Color : text->Color});
            }
    }
    for (TDXFBlock* block : blocks)
        RemoveTexts(*block);
    return texts;
}

std::vector<TFreeText> TakeLevelTexts(TDXFDrawing& d)
{
    std::vector<TFreeText> texts;
    for (TDXFItemNode* n = d.Items.First(); n;) {
        TDXFItemNode* next = d.Items.Next(n);
        if (const auto* text = dynamic_cast<const TDXFText*>(n->Item.get()); text && text->Rotation == 0) {
            const bool aligned = text->HorzJust != 0;
            texts.push_back({text->Text, text->GetX(aligned ? 2 : 1), text->GetY(aligned ? 2 : 1), text->Height, 0,
                             text->HorzJust, std::nullopt, text->LayerName, text->Color});
            d.Items.Remove(n);
            delete n;
        }
        n = next;
    }
    return texts;
}

bool AddTextsClearOfLines(TDXFDrawing& d, const std::vector<TFreeText>& texts, const TNameColumn* column)
{
    std::vector<TTextBox> placed;
    for (const TDXFItemNode* n = d.Items.First(); n; n = d.Items.Next(n))
        if (const auto* text = dynamic_cast<const TDXFText*>(n->Item.get()))
            placed.emplace_back(*text);
    const std::optional<TPlacement> p = PlaceTexts(DrawingSegments(d), placed, texts, column);
    if (!p)
        return false;
    for (const TSegment& g : p->leaders)
        d.AddLine(g.x1, g.y1, g.x2, g.y2);
    for (const TFreeText& t : p->texts) {
        AddFreeText(d, t, t.text, t.y);
        if (!t.value.isEmpty())
            AddFreeText(d, t, t.value, t.y - kValueLine * t.height);
    }
    return true;
}
