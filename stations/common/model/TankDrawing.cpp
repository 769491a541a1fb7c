/*
 * Draws the dimensions and the plan view of a tank and measures what a drawing holds. The section
 * has its axis at x = 0 and its base at y = 0, and gaps and text heights come from the unit in
 * TTankLayout. PlanCentre needs the section's bounds, which DrawingBounds can supply, and its
 * result is the centre AddTankPlan expects. Openings without a diameter are left out of the
 * dimensions and the plan.
 */
#include "TankDrawing.h"

#include "TextPlaces.h"
#include "dxf/DXFDraws.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A point at radius r and angle a (degrees, counter-clockwise) about (cx, cy).
QPointF Polar(double cx, double cy, double r, double a)
{
    const double rad = a * M_PI / 180;
    return {cx + r * std::cos(rad), cy + r * std::sin(rad)};
}

// A pipe through the wall ring at angle a: its axis and two chords d apart.
void AddPlanPipe(TDXFDrawing& d, const TTankLayout& l, double cx, double cy, double r, double ro, double reach,
                 double a, double diam)
{
    // The axis starts one unit inside the ring and runs out to reach, while the chords span just
    // the wall, from r to ro.
    const QPointF from = Polar(cx, cy, r - l.u, a), to = Polar(cx, cy, reach, a);
    d.AddLine(from.x(), from.y(), to.x(), to.y());
    const double rad = a * M_PI / 180;
    // Half the diameter along the pipe's normal: at angle 0 a pipe of 160 gets chords 80 above and
    // below its axis.
    const double nx = -std::sin(rad) * diam / 2, ny = std::cos(rad) * diam / 2;
    for (double side : {-1.0, 1.0}) {
        const QPointF a1 = Polar(cx, cy, r, a), a2 = Polar(cx, cy, ro, a);
        d.AddLine(a1.x() + side * nx, a1.y() + side * ny, a2.x() + side * nx, a2.y() + side * ny);
    }
}

// The angle is written right of a leader that rises to `top`.
void AddPlanInflow(TDXFDrawing& d, const TTankLayout& l, double cx, double cy, double r, double ro, double arcR,
                   double kat, double diam, double top)
{
    // Plan angles run clockwise from the right, hence the minus: 90 points straight down.
    AddPlanPipe(d, l, cx, cy, r, ro, arcR + l.e, -kat, diam);
    // The arc begins 5 degrees past the pipe's axis, so it shows beyond the arrow head there.
    d.AddArc(cx, cy, arcR, -(kat + 5), 0);
    const QPointF start = Polar(cx, cy, arcR, -kat);
    // Both heads are turned a quarter from their radius, so they lie along the arc in opposite
    // directions.
    d.AddArrowHead(start.x(), start.y(), -kat + 90, l.u);
    d.AddArrowHead(cx + arcR, cy, -90, l.u);
    d.AddLine(cx + arcR, cy, cx + arcR, top);
    d.AddTextFmt(QStringLiteral("%d"), {DimValue(kat)}, cx + arcR + l.dim.gap, top - l.k, l.k, 0);
}

void AddTankLevelChain(TDXFDrawing& d, TVertDimensions& v, const TTankLayout& l, const TTankSection& t, double x1,
                       double outer)
{
    // The heights stack from the base up, so hMin, hRet and hAlarm are band heights, not absolute
    // levels: with G 200, hMin 300 and hRet 500 the first two lines stand at 500 and 1000.
    double y = 0;
    const auto step = [&](double h, bool levelLine) {
        v.Add(y, y + h, x1, outer);
        y += h;
        if (levelLine)
            d.AddLine(-t.D / 2, y, t.D / 2, y);
    };
    step(t.G, false);
    step(t.hMin, true);
    step(t.hRet, true);
    step(t.hAlarm, true);
    const double invert = t.d1.p - t.d1.d / 2;
    // An inflow with axis at 1500 and diameter 200 has its invert at 1400; when the alarm band
    // already reaches that height there is no drop left to dimension.
    if (y < invert)
        step(invert - y, false);
    d.AddTextFmtCentered(QStringLiteral("%d"), {DimValue(t.d1.d)}, outer, t.d1.p + t.d1.d / 2 + l.dim.gap, l.k, 0);
    v.Add(0, t.d1.p, x1 - l.w, outer);
}

// The corners of a text's box: from its insertion point along its baseline
// (centred or right-aligned as justified) and one height up.
template <class Take> void TakeTextCorners(const TDXFText& text, Take take)
{
    // The upward direction is the baseline turned by 90 degrees, which gives the (-sin, cos) terms
    // below.
    const double a = text.Rotation * M_PI / 180, length = DimTextLength(text.Height, text.Text);
    const double start = text.HorzJust == 1 ? -length / 2 : text.HorzJust == 2 ? -length : 0;
    for (double along : {start, start + length})
        for (double up : {0.0, text.Height})
            take(text.GetX(1) + along * std::cos(a) - up * std::sin(a),
                 text.GetY(1) + along * std::sin(a) + up * std::cos(a));
}

} // namespace

void AddTankPipeDimensions(TDXFDrawing& d, const TTankLayout& l, const TTankSection& t, double x1, double dc)
{
    const double ro = t.D / 2 + t.s;
    TVertDimensions v(l.dim);
    // The level chain closes at inflow 1, so without that inflow no level line is drawn either.
    if (t.d1.exists())
        AddTankLevelChain(d, v, l, t, x1, -ro);
    if (t.d2.exists()) {
        v.Add(0, t.d2.p, x1 - 2 * l.w - l.e, -ro);
        const double top = t.d2.p + t.d2.d / 2;
        AddHorzDimension(d, l.dim, -t.d2.d / 2, t.d2.d / 2, top + l.w, top, top);
    }
    v.Add(0, t.Ht, ro + 3.5 * l.w, ro);
    if (t.dt.exists()) {
        v.Add(0, t.dt.p, ro + 2.5 * l.w, ro);
        v.Add(t.dt.p - t.dt.d / 2, t.dt.p + t.dt.d / 2, ro + 1.5 * l.w, ro);
    }
    // The drawing is handed to v here, so the v.Add calls must come before it.
    v.WriteTo(d);
    AddHorzDimension(d, l.dim, -dc / 2, dc / 2, t.Ht + l.w, t.Ht, t.Ht);
}

QPointF PlanCentre(const TTankLayout& l, const TTankSection& t, const TRealRect& section, const QSizeF& box)
{
    const double ro = t.D / 2 + t.s;
    // The plan about its centre: its arcs and pipes round it, the angles'
    // leaders and values above and right of it.
    const double reach = ro + 2.5 * l.w + l.e;
    // Relative to the plan's centre, in the order left, top, right, bottom.
    const TRealRect plan{-reach, l.w + 5.5 * l.k, reach + 3 * l.k, -reach};
    const auto scale = [&](const QPointF& c) {
        // The box around section and plan together sets the scale: 4000 by 8000 in a box of 200 by
        // 200 gives min(0.05, 0.025) = 0.025.
        const double width = std::max(section.Right, c.x() + plan.Right) - std::min(section.Left, c.x() + plan.Left);
        const double height = std::max(section.Top, c.y() + plan.Top) - std::min(section.Bottom, c.y() + plan.Bottom);
        return std::min(box.width() / width, box.height() / height);
    };
    // Beside, the outer circle rests on the base line y = 0; under, the plan's top lies k below
    // the section's lowest point.
    const QPointF beside(t.D + 2 * t.s + 8 * l.w, ro), under(0, section.Bottom - l.k - plan.Top);
    // The empty box is tested first, so no scale is computed for it; equal scales keep the plan
    // beside.
    return !box.isEmpty() && scale(under) > scale(beside) ? under : beside;
}

void AddTankPlan(TDXFDrawing& d, const TTankLayout& l, const TTankSection& t, const TTankPlan& plan,
                 const QPointF& centre)
{
    const double r = t.D / 2, ro = t.D / 2 + t.s;
    const double cx = centre.x(), cy = centre.y();
    d.AddCircle(cx, cy, r);
    d.AddCircle(cx, cy, ro);
    double arcR = ro + 1.5 * l.w;
    const double top = cy + l.w + 2.5 * l.k;
    const bool second = plan.doplyw2 && t.d2.exists();
    if (t.d1.exists()) {
        // Beside the second inflow's, the first angle stands a row higher:
        // written at one height, the two ran together ("18090").
        AddPlanInflow(d, l, cx, cy, r, ro, arcR, plan.kat1, t.d1.d, second ? top + 1.5 * l.k : top);
        // The second arc moves outward so the two do not coincide; without a first inflow it takes
        // the inner radius.
        arcR += l.w;
    }
    if (second)
        AddPlanInflow(d, l, cx, cy, r, ro, arcR, plan.kat2, t.d2.d, top);
    if (t.dt.exists())
        AddPlanPipe(d, l, cx, cy, r, ro, ro + 1.5 * l.w + l.e, 0, t.dt.d);
}

TRealRect DrawingBounds(const TDXFDrawing& d)
{
    // The start already covers lines inside inserted blocks, which the loop over top-level items
    // does not enter. A drawing with nothing in it keeps the inverted infinite box, Left above
    // Right.
    TRealRect b = DrawnLinesBounds(d);
    const auto take = [&b](double x, double y) {
        b.Left = std::min(b.Left, x);
        b.Right = std::max(b.Right, x);
        b.Bottom = std::min(b.Bottom, y);
        b.Top = std::max(b.Top, y);
    };
    for (auto* node = d.Items.First(); node; node = d.Items.Next(node)) {
        const TDXFItem& item = *node->Item;
        if (const auto* text = dynamic_cast<const TDXFText*>(&item)) {
            // A text is measured by its estimated box, since its stored points do not show how far
            // the letters reach.
            TakeTextCorners(*text, take);
            continue;
        }
        for (int i = 1; i <= item.GetPointCount(); ++i)
            take(item.GetX(i), item.GetY(i));
        // The two signs give opposite corners of the square around the circle, enough to extend
        // all four sides.
        if (const auto* circle = dynamic_cast<const TDXFCircle*>(&item))
            for (double sx : {-1.0, 1.0})
                take(circle->GetX(1) + sx * circle->Radius, circle->GetY(1) + sx * circle->Radius);
    }
    return b;
}
