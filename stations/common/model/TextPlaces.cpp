#include "TextPlaces.h"

#include "DxfDimensions.h"
#include "dxf/DXFDraws.h"

#include <QPointF>
#include <QtMath>
#include <algorithm>
#include <cmath>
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
    explicit TTextBox(const TFreeText& t) : TTextBox(t.x, t.y, t.height, t.rotation, t.horzJust, t.text) {}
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

// Moves of a text in quarter heights along its baseline (i) and up (j),
// nearest first: a level's name only up, an element's name any way within
// its length and two heights sideways and twenty heights up or down.
std::vector<std::pair<int, int>> Moves(const TFreeText& t)
{
    constexpr int kUp = 80;
    const int side = t.upOnly ? 0 : int(std::ceil(4 * DimTextLength(1, t.text))) + 8;
    std::vector<std::pair<int, int>> moves;
    for (int i = -side; i <= side; ++i)
        for (int j = t.upOnly ? 0 : -kUp; j <= kUp; ++j)
            moves.emplace_back(i, j);
    std::stable_sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
        return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
    });
    return moves;
}

// The nearest free place, or the text's own when there is none.
TFreeText NearestFreePlace(const TFreeText& t, const std::vector<TSegment>& lines,
                           const std::vector<TTextBox>& texts)
{
    const double step = 0.25 * t.height, a = qDegreesToRadians(t.rotation);
    const double c = std::cos(a), s = std::sin(a);
    for (const auto& [i, j] : Moves(t)) {
        TFreeText moved = t;
        moved.x += step * (i * c - j * s);
        moved.y += step * (i * s + j * c);
        if (IsFree(TTextBox(moved), lines, texts))
            return moved;
    }
    return t;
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

} // namespace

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
                                 text->Rotation + insert->Rotation, text->HorzJust, false, text->LayerName,
                                 text->Color == TDXFItem::ByBlock ? insert->Color : text->Color});
            }
    }
    for (TDXFBlock* block : blocks)
        RemoveTexts(*block);
    return texts;
}

void AddTextsClearOfLines(TDXFDrawing& d, const std::vector<TFreeText>& texts)
{
    const std::vector<TSegment> lines = DrawingSegments(d);
    std::vector<TTextBox> placed;
    for (const TDXFItemNode* n = d.Items.First(); n; n = d.Items.Next(n))
        if (const auto* text = dynamic_cast<const TDXFText*>(n->Item.get()))
            placed.emplace_back(*text);
    for (const TFreeText& wanted : texts) {
        const TFreeText t = NearestFreePlace(wanted, lines, placed);
        placed.emplace_back(t);
        TDXFText* item = d.AddText(t.text, t.x, t.y, t.height, t.rotation);
        if (t.horzJust != 0) {
            item->SetX(2, t.x);
            item->SetY(2, t.y);
            item->HorzJust = t.horzJust;
        }
        if (!t.layer.isEmpty())
            item->SetStrGroup(8, t.layer); // the layer by its name
        item->Color = t.color;
    }
}
