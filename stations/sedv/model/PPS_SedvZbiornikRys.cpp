// The drawing of the Sedv tank: the parts' section, its dimension chains
// and the plan view with the pipe angles.
#include "PPS_SedvZbiornik.h"

#include "DxfDimensions.h"
#include "dxf/DXFDraws.h"
#include "SysUtils.h"

#include <cmath>

namespace {

// An opening of the tank: axis height above the tank's base and diameter.
struct TTankOpening {
    double p = 0, d = 0;
    bool exists() const { return d > 0; }
};

// Layout of one drawing, from the unit u of the lowest part's diameter.
struct TLayout {
    explicit TLayout(double u) : u(u), dim(TDimStyle::FromUnit(u)), k(1.1 * u), e(0.2 * u), w(1.98 * u) {}
    double u;
    TDimStyle dim;
    double k, e, w;
};

TTankOpening FindOpening(const TPPS_SedvZbiornik& tank, TSedvOpening TPPS_SedvElPompow::*which)
{
    for (int i = 0; i < tank.StackedCount(); ++i) {
        const TSedvOpening& o = tank.GetStacked(i)->*which;
        if (o.Diam > 0)
            return {tank.StackedY(i) + o.Pos, o.Diam};
    }
    return {};
}

struct TSection {
    double D, s, G, Ht;
    TTankOpening d1, d2, dt;
};

// The chain of levels left of the tank, with level lines across it.
void AddLevelChain(TDXFDrawing& d, const TLayout& l, const TSection& t, const TPPS_SedvZbiornik& tank, double x1)
{
    const double outer = -(t.D / 2 + t.s);
    double y = 0;
    const auto step = [&](double h, bool levelLine) {
        AddVertDimension(d, l.dim, y, y + h, x1, outer);
        y += h;
        if (levelLine)
            d.AddLine(-t.D / 2, y, t.D / 2, y);
    };
    step(t.G, false);
    step(tank.HMin, true);
    step(tank.HRet, true);
    step(tank.HAlarm, true);
    const double invert = t.d1.p - t.d1.d / 2;
    if (y < invert)
        step(invert - y, false);
    d.AddTextFmtCentered(QStringLiteral("%d"), {DimValue(t.d1.d)}, outer, t.d1.p + t.d1.d / 2 + l.dim.gap, l.k, 0);
    AddVertDimension(d, l.dim, 0, t.d1.p, x1 - l.w, outer);
}

void AddSectionDimensions(TDXFDrawing& d, const TLayout& l, const TSection& t, const TPPS_SedvZbiornik& tank,
                          double dc)
{
    const double r = t.D / 2, ro = t.D / 2 + t.s;
    AddHorzDimension(d, l.dim, -r, r, -1.5 * l.k, t.G, t.G);
    AddHorzDimension(d, l.dim, -ro, ro, -1.5 * l.k - l.w, 0, 0);
    const double x1 = -ro - 0.8 * l.w;
    if (t.d1.exists())
        AddLevelChain(d, l, t, tank, x1);
    if (t.d2.exists()) {
        AddVertDimension(d, l.dim, 0, t.d2.p, x1 - 2 * l.w - l.e, -ro);
        const double top = t.d2.p + t.d2.d / 2;
        AddHorzDimension(d, l.dim, -t.d2.d / 2, t.d2.d / 2, top + l.w, top, top);
    }
    AddVertDimension(d, l.dim, 0, t.Ht, ro + 3.5 * l.w, ro);
    if (t.dt.exists()) {
        AddVertDimension(d, l.dim, 0, t.dt.p, ro + 2.5 * l.w, ro);
        AddVertDimension(d, l.dim, t.dt.p - t.dt.d / 2, t.dt.p + t.dt.d / 2, ro + 1.5 * l.w, ro);
    }
    AddHorzDimension(d, l.dim, -dc / 2, dc / 2, t.Ht + l.w, t.Ht, t.Ht);
}

// A point at radius r and angle a (degrees, counter-clockwise) about (cx, cy).
QPointF Polar(double cx, double cy, double r, double a)
{
    const double rad = a * M_PI / 180;
    return {cx + r * std::cos(rad), cy + r * std::sin(rad)};
}

// A pipe through the wall ring at angle a: its axis and two chords d apart.
void AddPlanPipe(TDXFDrawing& d, const TLayout& l, double cx, double cy, double r, double ro, double reach,
                 double a, double diam)
{
    const QPointF from = Polar(cx, cy, r - l.u, a), to = Polar(cx, cy, reach, a);
    d.AddLine(from.x(), from.y(), to.x(), to.y());
    const double rad = a * M_PI / 180;
    const double nx = -std::sin(rad) * diam / 2, ny = std::cos(rad) * diam / 2;
    for (double side : {-1.0, 1.0}) {
        const QPointF a1 = Polar(cx, cy, r, a), a2 = Polar(cx, cy, ro, a);
        d.AddLine(a1.x() + side * nx, a1.y() + side * ny, a2.x() + side * nx, a2.y() + side * ny);
    }
}

// An inflow of the plan: pipe, angle arc with arrow heads and its leader.
void AddPlanInflow(TDXFDrawing& d, const TLayout& l, double cx, double cy, double r, double ro, double arcR,
                   double kat, double diam)
{
    AddPlanPipe(d, l, cx, cy, r, ro, arcR + l.e, -kat, diam);
    d.AddArc(cx, cy, arcR, -(kat + 5), 0);
    const QPointF start = Polar(cx, cy, arcR, -kat);
    d.AddArrowHead(start.x(), start.y(), -kat + 90, l.u);
    d.AddArrowHead(cx + arcR, cy, -90, l.u);
    const double top = cy + l.w + 2.5 * l.k;
    d.AddLine(cx + arcR, cy, cx + arcR, top);
    d.AddTextFmt(QStringLiteral("%d"), {DimValue(kat)}, cx + arcR + l.dim.gap, top - l.k, l.k, 0);
}

void AddPlan(TDXFDrawing& d, const TLayout& l, const TSection& t, const TPPS_SedvZbiornik& tank)
{
    const double r = t.D / 2, ro = t.D / 2 + t.s;
    const double cx = t.D + 2 * t.s + 8 * l.w, cy = ro;
    d.AddCircle(cx, cy, r);
    d.AddCircle(cx, cy, ro);
    double arcR = ro + 1.5 * l.w;
    if (t.d1.exists()) {
        AddPlanInflow(d, l, cx, cy, r, ro, arcR, tank.KatDoplywu1, t.d1.d);
        arcR += l.w;
    }
    if (tank.JestDoplyw2 && t.d2.exists())
        AddPlanInflow(d, l, cx, cy, r, ro, arcR, tank.KatDoplywu2, t.d2.d);
    if (t.dt.exists())
        AddPlanPipe(d, l, cx, cy, r, ro, ro + 1.5 * l.w + l.e, 0, t.dt.d);
}

} // namespace

void TPPS_SedvZbiornik::BuildDrawing()
{
    drawing_ = std::make_unique<TDXFDrawing>();
    for (int i = 0; i < ElementCount(); ++i)
        GetElement(i)->Draw(*drawing_, GetElemX(i), GetElemY(i));
    if (!Dno || StackedCount() == 0)
        return;
    const TSection t{Dno->D, Dno->s, Dno->G, Height, FindOpening(*this, &TPPS_SedvElPompow::Doplyw1),
                     FindOpening(*this, &TPPS_SedvElPompow::Doplyw2), FindOpening(*this, &TPPS_SedvElPompow::Tlocz)};
    const TLayout l(5.0 * double(Round(GetStacked(0)->D / 100)));
    AddSectionDimensions(*drawing_, l, t, *this, Pokrywa ? Pokrywa->D : t.D);
    AddPlan(*drawing_, l, t, *this);
    const double xMin = -0.6 * (t.D + t.s) - 5 * l.k;
    drawing_->ExtMinX = xMin;
    drawing_->ExtMaxX = -3 * xMin;
    drawing_->ExtMinY = -0.1 * t.Ht - 6 * l.k;
    drawing_->ExtMaxY = 1.1 * t.Ht;
}
