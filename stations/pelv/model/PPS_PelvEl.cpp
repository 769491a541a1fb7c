/*
 * Creates the parts of a Pelv tank by their catalogue id, reads their sizes from the ini file and
 * draws them as lines, arcs and hatches. A part is created through the registry, loaded, stretched
 * with SetH if needed and then drawn. In Draw, x is the part's vertical axis and y its reference
 * height, with heights growing upwards; most parts rise from y, while the bend hangs below it.
 * Both bottoms share DrawBottom and differ in the wall faces and slab width they pass.
 */
#include "PPS_PelvEl.h"

#include "dxf/DXFDraws.h"
#include "IniFile.h"
#include "PelvTables.h"

#include <algorithm>
#include <cmath>

namespace {

using Reg = TSedvFamilyElRegistry;

Reg& Registry()
{
    // A function-local static is built on first use, so registering from another file's static
    // initialiser works whatever the initialisation order.
    static Reg registry(Reg::Factory<TPPS_PelvDnoZbiorn>(), Reg::Factory<TPPS_PelvNadbudowa>(),
                        Reg::Factory<TPPS_PelvPokrywaZbiorn>());
    return registry;
}

// Registers the three special classes during static initialisation; the constant exists only to
// run the lambda.
[[maybe_unused]] const bool kRegistered = [] {
    RegisterPelvElement(QStringLiteral("DNO_POL"), Reg::Factory<TPPSPelvDnoPol>());
    RegisterPelvElement(QStringLiteral("POKR_POL"), Reg::Factory<TPPS_PelvPokrywaPol>());
    RegisterPelvElement(QStringLiteral("DNO_STAL"), Reg::Factory<TPPSPelvDnoStal>());
    return true;
}();

void AddRect(TDXFDrawing& d, double x1, double y1, double x2, double y2)
{
    d.AddLine(x1, y1, x2, y1);
    d.AddLine(x2, y1, x2, y2);
    d.AddLine(x2, y2, x1, y2);
    d.AddLine(x1, y2, x1, y1);
}

void HatchQuad(TDXFDrawing& d, QChar style, double xi, double lo_i, double hi_i, double xo, double lo_o, double hi_o,
               double spacing)
{
    // Skipped only when both faces have no height; with one left, the quad still has an area to
    // hatch.
    if (hi_i - lo_i <= 0 && hi_o - lo_o <= 0)
        return;
    d.AddLineHatch(style, {{xi, lo_i}, {xo, lo_o}, {xo, hi_o}, {xi, hi_i}}, spacing);
}

// The faces of one shell wall (heights) and its top edge's outer end.
struct TWallFaces {
    double innerLo, innerHi, outerLo, outerHi;
};

// A shell wall on side -1 (left) or +1 (right); with an opening the pipe's
// height stays free and a pipe stub crosses the wall.
void DrawShellWall(TDXFDrawing& d, const TPPS_PelvElPompow& part, double x, double y, int side,
                   const TWallFaces& f, const TPelvOpening& opening)
{
    // Hatch spacing grows with the part, 80 for a D of 1200, and never drops below 1.
    const double xi = x + side * part.D / 2, xo = xi + side * part.s, spacing = std::max(part.D / 15, 1.0);
    d.AddLine(xi, f.innerHi, xo, f.outerHi);
    if (opening.Diam <= 0) {
        d.AddLine(xi, f.innerLo, xi, f.innerHi);
        d.AddLine(xo, f.outerLo, xo, f.outerHi);
        HatchQuad(d, '\\', xi, f.innerLo, f.innerHi, xo, f.outerLo, f.outerHi, spacing);
        return;
    }
    // Pos is measured from the part's base. An opening of 200 at 1000 gives r = 100 and free =
    // 120: the wall is interrupted from 880 to 1120 and the pipe lines run at 900 and 1100.
    const double c = y + opening.Pos, r = opening.Diam / 2, free = r + opening.Diam / 10;
    const double lo = c - free, hi = c + free;
    d.AddLine(xi, f.innerLo, xi, lo);
    d.AddLine(xo, f.outerLo, xo, lo);
    d.AddLine(xi, hi, xi, f.innerHi);
    d.AddLine(xo, hi, xo, f.outerHi);
    HatchQuad(d, '\\', xi, f.innerLo, lo, xo, f.outerLo, lo, spacing);
    HatchQuad(d, '\\', xi, hi, f.innerHi, xo, hi, f.outerHi, spacing);
    // The stub reaches 50 past both wall faces. On the left side a is the larger x, hence the min
    // and max below.
    const double a = xi - side * 50, b = xo + side * 50;
    d.AddLine(a, c - r, b, c - r);
    d.AddLine(a, c + r, b, c + r);
    AddRect(d, std::min(a, b), lo, std::max(a, b), hi);
}

// Both walls, the second inflow's circle and the slab of a bottom part.
void DrawBottom(const TPPS_PelvDnoZbiorn& p, TDXFDrawing& d, double x, double y, const TWallFaces& f,
                double slabHalf)
{
    DrawShellWall(d, p, x, y, -1, f, p.Doplyw1);
    DrawShellWall(d, p, x, y, +1, f, p.Tlocz);
    // The second inflow is drawn as a circle on the tank's axis, as it has no wall of its own in
    // this section.
    if (p.Doplyw2.Diam > 0)
        d.AddCircle(x, y + p.Doplyw2.Pos, p.Doplyw2.Diam / 2);
    d.AddLine(x - slabHalf, y + p.G, x + slabHalf, y + p.G);
    // Without a base diameter the slab is as wide as the shell outside: D 1200 and s 100 give
    // 1400, and the two ledge lines below shrink to zero length.
    const double fi = p.FiPodst > 0 ? p.FiPodst : p.D + 2 * p.s, ro = p.D / 2 + p.s;
    AddRect(d, x - fi / 2, y, x + fi / 2, y + p.G);
    d.AddLine(x - fi / 2, y + p.G, x - ro, y + p.G);
    d.AddLine(x + ro, y + p.G, x + fi / 2, y + p.G);
    d.AddLineHatch('\\', {{x - fi / 2, y}, {x + fi / 2, y}, {x + fi / 2, y + p.G}, {x - fi / 2, y + p.G}},
                   std::max(p.D / 15, 1.0));
}

} // namespace

void RegisterPelvElement(const QString& objId, TPelvElFactory factory)
{
    Registry().Register(objId, std::move(factory));
}

std::unique_ptr<TPPS_PelvEl> CreatePelvElement(const QString& objId)
{
    return Registry().Create(objId);
}

void TPPS_PelvElPompow::LoadFromIni(const TIniFile& ini)
{
    TPPS_SedvFamilyElPompow::LoadFromIni(ini);
    dMasa = ini.ReadFloat(Section, QStringLiteral("dMasa"), 0);
}

void TPPS_PelvElPompow::SetH(double h)
{
    // The mass must change before Hh is overwritten, as it depends on the difference. With dMasa
    // 0.5, going from 3000 to 2500 takes off 250; setting the same height again changes nothing.
    Masa += dMasa * (h - Hh);
    Hh = h;
}

void TPPS_PelvDnoZbiorn::LoadFromIni(const TIniFile& ini)
{
    // The base load comes first because the fallback for FiPodst needs D and s.
    TPPS_PelvElPompow::LoadFromIni(ini);
    G = ReadPartMm(ini, Section, "G");
    FiPodst = ReadPartMm(ini, Section, "FiPodst");
    if (FiPodst == 0)
        FiPodst = D + 2 * s;
}

void TPPS_PelvPokrywaZbiorn::LoadFromIni(const TIniFile& ini)
{
    TPPS_PelvElPompow::LoadFromIni(ini);
    G = ReadPartMm(ini, Section, "G");
}

void TPPS_PelvPokrywaZbiorn::Draw(TDXFDrawing& d, double x, double y) const
{
    AddRect(d, x - D / 2, y, x + D / 2, y + Hh);
    d.AddLineHatch('/', {{x - D / 2, y}, {x + D / 2, y}, {x + D / 2, y + Hh}, {x - D / 2, y + Hh}},
                   std::max(D / 15, 1.0));
}

void TPPS_PelvPokrywaPol::LoadFromIni(const TIniFile& ini)
{
    TPPS_PelvPokrywaZbiorn::LoadFromIni(ini);
    DZb = ReadPartMm(ini, Section, "DZb");
}

void TPPS_PelvPokrywaPol::Draw(TDXFDrawing& d, double x, double y) const
{
    // v is the cover's overhang per side beyond DZb. With D 1400 and DZb 1200, v = 100: the rim
    // hangs 120 below y, is 70 wide at its lower edge and slopes in to meet the underside at y.
    const double v = (D - DZb) / 2, low = y - 1.2 * v;
    const std::vector<TRealPointRec> outline{{x - D / 2, y + Hh}, {x + D / 2, y + Hh}, {x + D / 2, low},
                                             {x + D / 2 - 0.7 * v, low}, {x + DZb / 2, y}, {x - DZb / 2, y},
                                             {x - D / 2 + 0.7 * v, low}, {x - D / 2, low}};
    for (size_t i = 0; i < outline.size(); ++i) {
        const TRealPointRec& a = outline[i];
        // The modulo joins the last corner to the first, closing the outline.
        const TRealPointRec& b = outline[(i + 1) % outline.size()];
        d.AddLine(a.X, a.Y, b.X, b.Y);
    }
    d.AddLineHatch('/', outline, std::max(D / 15, 1.0));
}

void TPPSPelvDnoStal::Draw(TDXFDrawing& d, double x, double y) const
{
    // The inner face starts on the slab and the outer one at the base; both end 1 below the full
    // height.
    DrawBottom(*this, d, x, y, {y + G, y + Hh - 1, y, y + Hh - 1}, D / 2);
}

void TPPSPelvDnoPol::Draw(TDXFDrawing& d, double x, double y) const
{
    // The haunch fills the corner between slab and wall: for D 1200 it rises 204 from 450 off the
    // axis to the inner wall at 600. The outer face ends HZamka lower than the inner one, so the
    // wall's top edge slopes outwards.
    const double haunch = y + G + 0.17 * D;
    DrawBottom(*this, d, x, y, {haunch, y + Hh - 1, y, y - HZamka + Hh - 1}, 0.375 * D);
    for (int side : {-1, 1})
        d.AddLine(x + side * 0.375 * D, y + G, x + side * D / 2, haunch);
}

void TPPSPelvElDrabina::Draw(TDXFDrawing& d, double x, double y) const
{
    for (int side : {-1, 1}) {
        const double outer = x + side * Szer / 2, inner = outer - side * Porecz;
        d.AddLine(outer, y, outer, y + Dlugosc);
        d.AddLine(inner, y, inner, y + Dlugosc);
        d.AddLine(outer, y, inner, y);
        d.AddLine(outer, y + Dlugosc, inner, y + Dlugosc);
    }
    const double left = x - Szer / 2 + Porecz, right = x + Szer / 2 - Porecz;
    // The first rung sits one pitch above the bottom and none starts at or beyond the top: a
    // length of 1000 gets rungs at 350 and 700.
    for (double r = Podzialka; r < Dlugosc; r += Podzialka) {
        d.AddLine(left, y + r, right, y + r);
        d.AddLine(left, y + r + Szczebel, right, y + r + Szczebel);
    }
}

void TPPSPelvElPionTl::Draw(TDXFDrawing& d, double x, double y) const
{
    const double r = Srednica / 2, top = y + Dlugosc;
    AddRect(d, x - SzerKolnierza / 2, y, x + SzerKolnierza / 2, y + 0.1 * SzerKolnierza);
    d.AddLine(x - r, y, x - r, top);
    d.AddLine(x + r, y, x + r, top);
    d.AddCircle(x, top, r);
    // The two flanges are 2 apart and the outer one ends exactly at DoSciany. For Kolnierz 200
    // each is 20 thick, so the pipe stops 42 short of that.
    const double flange = 0.1 * Kolnierz, end = x + DoSciany - 2 - 2 * flange;
    d.AddLine(x, top - r, end, top - r);
    d.AddLine(x, top + r, end, top + r);
    AddRect(d, end, top - Kolnierz / 2, end + flange, top + Kolnierz / 2);
    AddRect(d, end + flange + 2, top - Kolnierz / 2, end + 2 * flange + 2, top + Kolnierz / 2);
}

void TPPSPelvElKolano::SetDn(int dn)
{
    for (const auto& b : PelvTables::kBends)
        if (b.dn == dn) {
            Dn = dn;
            c1 = b.c1, c2 = b.c2, c3 = b.c3, c4 = b.c4, c5 = b.c5, c6 = b.c6;
            return;
        }
    // An unknown dn is still remembered, but the zero sizes make Draw leave the bend out.
    Dn = dn;
    c1 = c2 = c3 = c4 = c5 = c6 = 0;
}

void TPPSPelvElKolano::Draw(TDXFDrawing& d, double x, double y) const
{
    if (c4 == 0)
        return;
    const double w = Dn + 20, rc = c3 / 2.0, flange = 0.1 * c2;
    AddRect(d, x - c2 / 2.0, y - flange, x + c2 / 2.0, y);
    const double legBottom = y - flange - (c4 - c5 - rc);
    d.AddLine(x - w / 2, y - flange, x - w / 2, legBottom);
    d.AddLine(x + w / 2, y - flange, x + w / 2, legBottom);
    // The quarter bend turns the flow from the pump (left) up the leg.
    const double cx = x - rc, cy = legBottom;
    // The arcs cover the lower right quarter: at 360 degrees they meet the leg's two sides at x -
    // w / 2 and x + w / 2, at 270 the horizontal run to the left.
    d.AddArc(cx, cy, rc - w / 2, 270, 360);
    d.AddArc(cx, cy, rc + w / 2, 270, 360);
    d.AddLine(cx, cy - rc + w / 2, x - c6, cy - rc + w / 2);
    d.AddLine(cx, cy - rc - w / 2, x - c6, cy - rc - w / 2);
    // The foot on the slab.
    const double foot = y - c4;
    AddRect(d, x - c2 / 2.0, foot, x + c2 / 2.0, foot + c1);
}

void TPPSPelvElPodest::Draw(TDXFDrawing& d, double x, double y) const
{
    const double h = Szerokosc / 2;
    d.AddLine(x - h, y + Grubosc, x + h, y + Grubosc);
    d.AddLine(x - h, y + 0.7 * Grubosc, x + h, y + 0.7 * Grubosc);
    // The underside is 35 shorter at each end, so the edge is upright for the top 30 percent of
    // the thickness and slopes inwards below it.
    d.AddLine(x - h + 35, y, x + h - 35, y);
    for (int side : {-1, 1}) {
        d.AddLine(x + side * h, y + Grubosc, x + side * h, y + 0.7 * Grubosc);
        d.AddLine(x + side * h, y + 0.7 * Grubosc, x + side * (h - 35), y);
    }
}

void TPPSPelvElPompa::Draw(TDXFDrawing& d, double x, double y) const
{
    // Without the pump's main sizes no outline is drawn.
    if (D102 <= 0 || D103 <= 0)
        return;
    // Casing on the foot, motor body above it, outlet flange towards the bend.
    const double casingH = std::max(D104, 1.0), casingW = D102;
    // The motor takes what the casing leaves of D103: 600 with a casing of 200 gives 400. The
    // lower limits of 1 keep both boxes visible.
    const double motorW = 0.7 * D102, motorH = std::max(D103 - casingH, 1.0);
    AddRect(d, x - casingW / 2, y, x + casingW / 2, y + casingH);
    AddRect(d, x - motorW / 2, y + casingH, x + motorW / 2, y + casingH + motorH);
    const double f = Wylot + 20;
    AddRect(d, x + casingW / 2, y + casingH / 2 - f / 2, x + casingW / 2 + 20, y + casingH / 2 + f / 2);
    d.AddLineHatch('/', {{x - motorW / 2, y + casingH}, {x + motorW / 2, y + casingH},
                         {x + motorW / 2, y + casingH + motorH}, {x - motorW / 2, y + casingH + motorH}},
                   std::max(motorW / 6, 1.0));
}
