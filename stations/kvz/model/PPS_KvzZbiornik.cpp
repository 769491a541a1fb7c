#include "PPS_KvzZbiornik.h"

#include "dxf/DXFDraws.h"
#include "KvzTables.h"
#include "PPS_KvzZad.h"
#include "SysUtils.h"
#include "TankDrawing.h"
#include "TextPlaces.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kRightGap = 300; // right-hand dimensions from the wall [mm]

// The pen of the section: text height h, arrow length a, dimension
// distance s.
struct TKvzSketch {
    TDXFDrawing& d;
    double h, a, s;

    void Value(double value, double x, double y, double angle) const
    {
        d.AddTextFmtCentered(QStringLiteral("%.0f"), {value}, x, y, h, angle);
    }
    // A vertical dimension line at x from y1 up to y2, arrows at both ends,
    // the value turned 90 degrees left of it at the height textY; nothing
    // where the two heights are one (its 0 stood on the line it measures
    // from).
    void VDim(double x, double y1, double y2, double value, double textY) const
    {
        if (std::abs(y2 - y1) < 0.5)
            return;
        d.AddLine(x, y1, x, y2);
        d.AddArrowHead(x, y2, y2 >= y1 ? 270 : 90, a);
        d.AddArrowHead(x, y1, y2 >= y1 ? 90 : 270, a);
        Value(value, x - 0.2 * h, textY, 90);
    }
    // The diameter mark of a pipe end of diameter dd centred at (x, y).
    void DiameterMark(double x, double y, double dd) const
    {
        const double q = M_SQRT1_2, r = dd / 2;
        d.AddLine(x - q * (2 * a + r), y - q * (2 * a + r), x + q * (2 * a + r + 3 * h), y + q * (2 * a + r + 3 * h));
        d.AddArrowHead(x - q * r, y - q * r, 225, a);
        d.AddArrowHead(x + q * r, y + q * r, 45, a);
        d.AddText(FormatFloat(QStringLiteral("0"), dd), x + q * (r + a + 0.2 * h), y + q * (r + a + h + 0.2 * h), h, 45);
    }
    // The water-level sign with its tip at (x, y).
    void LevelSign(double x, double y) const
    {
        d.AddLine(x, y, x - 0.6 * h, y + h);
        d.AddLine(x - 0.6 * h, y + h, x + 0.6 * h, y + h);
        d.AddLine(x + 0.6 * h, y + h, x, y);
    }
};

void DrawFoundation(const TKvzSketch& k, double f, double t)
{
    TDXFDrawing& d = k.d;
    const double out = k.s + 0.2 * k.a;
    d.AddLine(-f / 2 - out, 0, f / 2, 0);
    d.AddLine(-f / 2 - out, -t, f / 2, -t);
    d.AddLine(-f / 2, 0, -f / 2, -t - out);
    d.AddLine(f / 2, 0, f / 2, -t - out);
    d.AddLine(-f / 2, 0, f / 2, -t);
    d.AddLine(-f / 2, -t, f / 2, 0);
    const double y = -t - k.s;
    d.AddLine(-f / 2, y, f / 2, y);
    d.AddArrowHead(-f / 2, y, 0, k.a);
    d.AddArrowHead(f / 2, y, 180, k.a);
    k.Value(f, 0, y + 0.2 * k.h, 0);
    k.VDim(-f / 2 - k.s, -t, 0, t, -t / 2);
}

// An inflow seen end-on at x: its circle, diameter, invert above the floor
// g at x + s, and its axis height on the track at trackX.
void DrawEndOnInflow(const TKvzSketch& k, double x, double invert, double dd, double g, double trackX)
{
    TDXFDrawing& d = k.d;
    const double axis = invert + dd / 2;
    d.AddCircle(x, axis, dd / 2);
    k.DiameterMark(x, axis, dd);
    d.AddLine(x, invert, x + k.s + 0.2 * k.a, invert);
    k.VDim(x + k.s, g, invert, invert - g, invert / 2);
    const double pipeSide = trackX < x ? x - dd / 2 : x + dd / 2;
    d.AddLine(trackX + (trackX < x ? -0.2 : 0.2) * k.a, axis, pipeSide, axis);
    k.VDim(trackX, 0, axis, axis, invert / 2);
}

struct TSection {
    double r, g, k;
};

void DrawLevelMarks(const TKvzSketch& k, const TPPS_KvzZad& t, const TSection& sec)
{
    const struct {
        bool on;
        double depth;
        int track;
        const char* label;
    } marks[] = {{t.RysZ_CzyRysPozMin, t.GetHmin(), 2, "Minimum"},
                 {t.RysZ_CzyRysPozMax, t.GetHmax(), 3, "Maksimum"},
                 {t.RysZ_CzyRysPozAlarm, t.GetHal(), 4, "Alarm"}};
    for (const auto& m : marks) {
        if (!m.on)
            continue;
        const double y = 1000 * m.depth, x = -sec.r - sec.k - m.track * k.s;
        k.d.AddLine(x - 0.2 * k.a, y + sec.g, -0.6 * sec.r, y + sec.g);
        k.VDim(x, sec.g, y + sec.g, y, y / 2 + sec.g);
        k.d.AddText(QLatin1String(m.label), -sec.r + k.h, y + sec.g - 1.2 * k.h, k.h, 0);
        k.LevelSign(-sec.r + 3 * k.h, y + sec.g);
    }
}

void DrawLeftDimensions(const TKvzSketch& k, TPPS_KvzZad& t, const TSection& sec)
{
    TDXFDrawing& d = k.d;
    const double r = sec.r;
    const auto track = [&](int n) { return -r - sec.k - n * k.s; };
    d.AddLine(track(6) - 0.2 * k.a, 0, -r - k.s, 0);
    d.AddLine(track(4) - 0.2 * k.a, sec.g, -r - k.s, sec.g);
    DrawLevelMarks(k, t, sec);
    const double h1 = 1000 * t.InflowHeight1(), d1 = 1000 * t.GetInflowD();
    if (t.RysZ_CzyRysPozDopl1) {
        d.AddLine(-0.2 * r, h1, 0.4 * r, h1);
        d.AddText(QStringLiteral("Dopływ 1"), 0, h1 + 0.5 * k.h, k.h, 0);
    }
    d.AddLine(track(5) - 0.2 * k.a, h1 + d1 / 2, -1.2 * r, h1 + d1 / 2);
    k.VDim(track(5), 0, h1 + d1 / 2, h1 + d1 / 2, h1 / 2);
    if (t.CzyDopl2) {
        const double h2 = 1000 * t.InflowHeight2(), d2 = 1000 * t.GetInflowD2();
        if (t.RysZ_CzyRysPozDopl2)
            d.AddText(QStringLiteral("Dopływ 2"), d2 / 2 - r / 2 + k.h, h2 + 0.5 * k.h, k.h, 0);
        DrawEndOnInflow(k, -r / 2, h2, d2, sec.g, track(6));
    }
    if (t.RysZ_CzyRysPozTlocz) {
        const double ht = 1000 * t.DischargeHeight();
        d.AddLine(-0.2 * r, ht, 0.4 * r, ht);
        d.AddText(QStringLiteral("Tłoczenie"), 0, ht + 0.5 * k.h, k.h, 0);
    }
}

void DrawRightDimensions(const TKvzSketch& k, TPPS_KvzZad& t, const TSection& sec)
{
    TDXFDrawing& d = k.d;
    const double r = sec.r;
    const auto track = [&](int n) { return r + kRightGap + n * k.s; };
    const double ht = 1000 * t.DischargeHeight(), hzb = 1000 * t.Hzb;
    const double h3 = 1000 * t.InflowHeight3(), d3 = 1000 * t.GetInflowD3();
    // The lower of the discharge and inflow 3 takes track 2.
    const bool dischargeLower = t.CzyDopl3 && ht < h3 + d3 / 2;
    const int dischargeTrack = dischargeLower ? 2 : 3;
    if (t.CzyDopl3) {
        if (t.RysZ_CzyRysPozDopl3)
            d.AddText(QStringLiteral("Dopływ 3"), r / 2 - d3 / 2 - 7 * k.h, h3 + 0.5 * k.h, k.h, 0);
        DrawEndOnInflow(k, r / 2, h3, d3, sec.g, track(dischargeLower ? 3 : 2));
    }
    d.AddLine(r, 0, track(4) + 0.2 * k.a, 0);
    d.AddLine(r + kRightGap, ht, track(dischargeTrack) + 0.2 * k.a, ht);
    d.AddLine(r, hzb, track(4) + 0.2 * k.a, hzb);
    k.VDim(track(dischargeTrack), 0, ht, ht, ht / 2);
    k.VDim(track(4), 0, hzb, hzb, hzb / 2);
}

// The plan's lines; its angles' values, to be placed clear of them, go to
// `values`.
void DrawPlanAngles(const TKvzSketch& k, const TPPS_KvzZad& t, std::vector<TFreeText>& values)
{
    TDXFDrawing& d = k.d;
    const double dd = 1000 * t.GetDzb(), px = 2 * dd, py = dd / 2;
    const double reach = dd / 2 + kRightGap + 0.2 * k.a;
    const struct {
        bool on;
        double angle;
        int radiusSteps;
    } inflows[] = {{true, t.KatNapl_1, 2}, {t.CzyDopl2, t.KatNapl_2, 3}, {t.CzyDopl3, t.KatNapl_3, 4}};
    for (const auto& in : inflows) {
        if (!in.on)
            continue;
        const double r = in.radiusSteps * k.s, dir = qDegreesToRadians(-in.angle);
        d.AddLine(px, py, px + reach * std::cos(dir), py + reach * std::sin(dir));
        d.AddArc(px, py, r, -in.angle - 5, 0);
        const double ax = px + r * std::cos(dir), ay = py + r * std::sin(dir);
        const double tangent = dir - M_PI / 2;
        d.AddArrowHead(ax, ay, -in.angle - 90, k.a);
        d.AddLine(ax, ay, ax + k.a * std::cos(tangent), ay + k.a * std::sin(tangent));
        d.AddArrowHead(px + r, py, 90, k.a);
        d.AddLine(px + r, py, px + r, py + k.s + 2.5 * k.h);
        values.push_back({FormatV(QStringLiteral("%.0f"), {in.angle}), px + r - 0.2 * k.h, py + k.s, k.h, 90, 1});
    }
    d.AddLine(px, py, px + reach, py);
}

} // namespace

TPPS_KvzZbiornik::TPPS_KvzZbiornik(TPPS_KvzZad* task, const QString& elemTablePath)
    : TPPS_Zbiornik(task, elemTablePath)
{
}

TPPS_KvzZad* TPPS_KvzZbiornik::GetTask() const
{
    return qobject_cast<TPPS_KvzZad*>(Owner());
}

void TPPS_KvzZbiornik::ChooseSizes(const TPPS_KvzZad& t, double d)
{
    double h = t.RysZ_HTxt;
    if (h == 0) {
        // Not above 10 mm stands for no pipe.
        const auto pipe = [](double mm) { return mm > 10 ? mm : 1000; };
        double m = std::min(pipe(1000 * t.GetInflowD1()), pipe(KvzTables::RiserFigure(t.GetTypPio())));
        if (t.CzyDopl2)
            m = std::min(m, pipe(1000 * t.GetInflowD2()));
        if (t.CzyDopl3)
            m = std::min(m, pipe(1000 * t.GetInflowD3()));
        TextHeight = 0;
        ReadTextHeight();
        h = std::min(TextHeight, m / 3.5);
        if (h == 0)
            h = std::nearbyint(0.025 * d);
    }
    TextHeight = std::max(h, LeastText);
    ArrowL = t.RysZ_HGrot != 0 ? t.RysZ_HGrot : 42;
    // Texts grown for where the drawing is shown take their dimension
    // lines apart with them.
    DimDist = (t.RysZ_OdlWym != 0 ? t.RysZ_OdlWym : 2 * h) * TextHeight / h;
}

void TPPS_KvzZbiornik::BuildDrawing()
{
    TPPS_Zbiornik::BuildDrawing();
    TDXFDrawing* d = Drawing();
    TPPS_KvzZad* t = GetTask();
    if (!d || !t || !Dno)
        return;
    const double dd = Dno->D_Wew();
    ChooseSizes(*t, dd);
    const TKvzSketch k{*d, TextHeight, ArrowL, DimDist};
    const bool steel = KvzTables::IsSteel(t->TypZbStr);
    if (steel && t->RysZ_CzyRysPodst)
        DrawFoundation(k, 1000 * t->FundBok, 1000 * t->FundGrub);
    SetTextHeight(TextHeight);
    // The elements' names come out of their blocks (a stretched ring's
    // would be squeezed with it) and stand with the labels where no line
    // crosses them.
    std::vector<TFreeText> names = TakeBlockTexts(*d);
    for (TFreeText& n : names)
        n.height = TextHeight;
    const TSection sec{dd / 2, Dno->G(), steel ? 0.0 : 100.0};
    DrawLeftDimensions(k, *t, sec);
    DrawRightDimensions(k, *t, sec);
    DrawPlanAngles(k, *t, names);
    const std::vector<TFreeText> labels = TakeLevelTexts(*d);
    names.insert(names.begin(), labels.begin(), labels.end());
    AddTextsClearOfLines(*d, names);
    // The extents hold what the drawing draws with a margin of two text
    // heights, so that the drawing fills the box it is shown in.
    const TRealRect held = DrawingBounds(*d);
    d->ExtMinX = held.Left - 2 * TextHeight;
    d->ExtMaxX = held.Right + 2 * TextHeight;
    d->ExtMinY = held.Bottom - 2 * TextHeight;
    d->ExtMaxY = held.Top + 2 * TextHeight;
}
