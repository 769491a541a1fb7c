/*
 * Makes tank parts from catalogue ObjIds and draws them as DXF lines. The four joint classes enter
 * the registry during static initialisation. Each of them only supplies a TSedvWallProfile for its
 * base height y; DrawSedvWalls() turns that into both walls with their pipe openings.
 */
#include "PPS_SedvEl.h"

#include "dxf/DXFDraws.h"
#include "IniFile.h"

namespace {

using Reg = TSedvFamilyElRegistry;

Reg& Registry()
{
    // Built on the first call, so registrations made during static initialisation find it ready
    // whatever their order.
    static Reg registry(Reg::Factory<TPPS_SedvDnoZbiorn>(), Reg::Factory<TPPS_SedvNadbudowa>(),
                        Reg::Factory<TPPS_SedvPokrywaZbiorn>());
    return registry;
}

[[maybe_unused]] const bool kRegistered = [] {
    RegisterSedvElement(QStringLiteral("DNO_ZWD"), Reg::Factory<TPPSSedvDnoBBZWDol>());
    RegisterSedvElement(QStringLiteral("NAD_ZWD"), Reg::Factory<TPPSSedvNadbBBZWDol>());
    RegisterSedvElement(QStringLiteral("DNO_ZDG"), Reg::Factory<TPPSSedvDnoBBZDGor>());
    RegisterSedvElement(QStringLiteral("NAD_ZDG"), Reg::Factory<TPPSSedvNadbBBZDGor>());
    return true;
}();

void DrawWall(TDXFDrawing& d, double xi, double xo, const TSedvWallProfile& w, const TSedvOpening& opening,
              double y)
{
    d.AddLine(xi, w.innerLo, xi, w.innerHi);
    d.AddLine(xo, w.outerLo, xo, w.outerHi);
    if (w.lowerEdge)
        d.AddLine(xi, w.innerLo, xo, w.outerLo);
    d.AddLine(xi, w.innerHi, xo, w.outerHi);
    // Pos counts from the part's base y, not from the wall's lower edge. Pos 500 with Diam 200
    // marks the wall at y + 400 and y + 600; Diam 0 means no opening.
    if (opening.Diam > 0) {
        d.AddLine(xi, y + opening.Pos - opening.Diam / 2, xo, y + opening.Pos - opening.Diam / 2);
        d.AddLine(xi, y + opening.Pos + opening.Diam / 2, xo, y + opening.Pos + opening.Diam / 2);
    }
}

} // namespace

void TPPS_SedvDnoZbiorn::LoadFromIni(const TIniFile& ini)
{
    TPPS_SedvElPompow::LoadFromIni(ini);
    G = ReadPartMm(ini, Section, "G");
}

void TPPS_SedvPokrywaZbiorn::LoadFromIni(const TIniFile& ini)
{
    TPPS_SedvElPompow::LoadFromIni(ini);
    G = ReadPartMm(ini, Section, "G");
}

void TPPS_SedvPokrywaZbiorn::Draw(TDXFDrawing& d, double x, double y) const
{
    const double l = x - D / 2, r = x + D / 2;
    d.AddLine(l, y, r, y);
    d.AddLine(r, y, r, y + Hh);
    d.AddLine(r, y + Hh, l, y + Hh);
    d.AddLine(l, y + Hh, l, y);
}

void DrawSedvWalls(const TPPS_SedvElPompow& part, TDXFDrawing& d, double x, double y, const TSedvWallProfile& wall)
{
    const double left = x - part.D / 2, right = x + part.D / 2;
    DrawWall(d, left, left - part.s, wall, part.Doplyw1, y);
    if (part.Doplyw2.Diam > 0)
        d.AddCircle(x, y + part.Doplyw2.Pos, part.Doplyw2.Diam / 2);
    DrawWall(d, right, right + part.s, wall, part.Tlocz, y);
}

void TPPSSedvNadbBB::Draw(TDXFDrawing& d, double x, double y) const
{
    DrawSedvWalls(*this, d, x, y, WallProfile(y));
}

void TPPSSedvDnoBB::Draw(TDXFDrawing& d, double x, double y) const
{
    DrawSedvWalls(*this, d, x, y, WallProfile(y));
    // A bottom's profile leaves out the lower wall edges, so this line closes the section over the
    // full outer width.
    d.AddLine(x - D / 2 - s, y, x + D / 2 + s, y);
    d.AddLine(x - D / 2, y + G, x + D / 2, y + G);
}

TSedvWallProfile TPPSSedvNadbBBZWDol::WallProfile(double y) const
{
    // The inner face moves down by HZamka at both ends. With y 2000, Hh 1000 and HZamka 50 it runs
    // from 1950 to 2949 and the outer from 2000 to 2999, 1 mm short of a ring standing at y + Hh.
    return {y - HZamka, y - HZamka + Hh - 1, y, y + Hh - 1, true};
}

TSedvWallProfile TPPSSedvNadbBBZDGor::WallProfile(double y) const
{
    return {y, y + Hh - 1, y - HZamka, y - HZamka + Hh - 1, true};
}

TSedvWallProfile TPPSSedvDnoBBZWDol::WallProfile(double y) const
{
    // The inner face starts on the floor, but its top is lowered by HZamka to meet the inner face
    // of the matching ring.
    return {y + G, y - HZamka + Hh - 1, y, y + Hh - 1, false};
}

TSedvWallProfile TPPSSedvDnoBBZDGor::WallProfile(double y) const
{
    return {y + G, y + Hh - 1, y, y - HZamka + Hh - 1, false};
}

void RegisterSedvElement(const QString& objId, TSedvElFactory factory)
{
    Registry().Register(objId, std::move(factory));
}

std::unique_ptr<TPPS_SedvEl> CreateSedvElement(const QString& objId)
{
    return Registry().Create(objId);
}
