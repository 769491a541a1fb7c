// The drawing of the Sedv tank: the parts' section, its dimension chains
// and the plan view with the pipe angles.
#include "PPS_SedvZbiornik.h"

#include "DxfDimensions.h"
#include "TankDrawing.h"
#include "dxf/DXFDraws.h"
#include "SysUtils.h"

#include <cmath>

namespace {

TTankOpening FindOpening(const TPPS_SedvZbiornik& tank, TSedvOpening TPPS_SedvElPompow::*which)
{
    for (int i = 0; i < tank.StackedCount(); ++i) {
        const TSedvOpening& o = tank.GetStacked(i)->*which;
        if (o.Diam > 0)
            return {tank.StackedY(i) + o.Pos, o.Diam};
    }
    return {};
}

void AddSectionDimensions(TDXFDrawing& d, const TTankLayout& l, const TTankSection& t, double dc)
{
    const double r = t.D / 2, ro = t.D / 2 + t.s;
    AddHorzDimension(d, l.dim, -r, r, -1.5 * l.k, t.G, t.G);
    AddHorzDimension(d, l.dim, -ro, ro, -1.5 * l.k - l.w, 0, 0);
    const double x1 = -ro - 0.8 * l.w;
    if (t.d1.exists())
        AddTankLevelChain(d, l, t, x1, -ro);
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

} // namespace

void TPPS_SedvZbiornik::BuildDrawing()
{
    drawing_ = std::make_unique<TDXFDrawing>();
    for (int i = 0; i < ElementCount(); ++i)
        GetElement(i)->Draw(*drawing_, GetElemX(i), GetElemY(i));
    if (!Dno || StackedCount() == 0)
        return;
    TTankSection t;
    t.D = Dno->D;
    t.s = Dno->s;
    t.G = Dno->G;
    t.Ht = Height;
    t.hMin = HMin;
    t.hRet = HRet;
    t.hAlarm = HAlarm;
    t.d1 = FindOpening(*this, &TPPS_SedvElPompow::Doplyw1);
    t.d2 = FindOpening(*this, &TPPS_SedvElPompow::Doplyw2);
    t.dt = FindOpening(*this, &TPPS_SedvElPompow::Tlocz);
    const TTankLayout l(5.0 * double(Round(GetStacked(0)->D / 100)));
    AddSectionDimensions(*drawing_, l, t, Pokrywa ? Pokrywa->D : t.D);
    AddTankPlan(*drawing_, l, t, {KatDoplywu1, KatDoplywu2, JestDoplyw2});
    const double xMin = -0.6 * (t.D + t.s) - 5 * l.k;
    drawing_->ExtMinX = xMin;
    drawing_->ExtMaxX = -3 * xMin;
    drawing_->ExtMinY = -0.1 * t.Ht - 6 * l.k;
    drawing_->ExtMaxY = 1.1 * t.Ht;
}
