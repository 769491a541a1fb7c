/*
 * Gives the suction-tank sets their pump filter, their NPSH and the water balance of the tank,
 * with a latch that holds the pump off after low water. Depths count downwards from the ground, so
 * a larger depth means less water.
 */
#include "ZbiorVelmAbstrZad.h"

#include "StudZbVelmSymul.h"

#include "databases/DBPompy.h"
#include "Zx_DB.h"

namespace {

// ID5 of the pump rows that are units for tanks.
const char* const kTankUnit = "H";

} // namespace

bool TZbiorVelmAbstrZad::TestRow(TDBPompy* db)
{
    if (!TStudZbiorVelmAbstrZad::TestRow(db))
        return false;
    TDataSet* a = db->GetA();
    NoteReject(rkFiltr);
    return a && GetFieldStr(a, QStringLiteral("ID5"), QString()) == QLatin1String(kTankUnit);
}

double TZbiorVelmAbstrZad::GetNPSHu(TPompa*)
{
    const double level = SterZb1 ? Rz_ter - PozZ1max : rzCieczy_;
    return CalcNPSHu(level - Rz_pompy, Pbar);
}

void TZbiorVelmAbstrZad::SetQz1(double v)
{
    Qz1 = v;
    if (GetSymul())
        GetSymul()->Qz1 = v;
    Changed();
}

double TZbiorVelmAbstrZad::NextDepth(double d1, double q, double dt) const
{
    const double area = GetPoleZb1();
    // Pumping 7.2 m3/h against an inflow of 3.6 m3/h from 2 m2 lowers the surface by 0.001 m in 2
    // s.
    return area > 0 ? d1 + (q - Qz1 / 3600) / area * dt : d1;
}

bool TLowLevelStop::Trips(const TZbiorVelmAbstrZad& task, double d1)
{
    // Once set, the flag stays set until Clear, or until Released sees the surface at PozZ1min or
    // higher.
    if (task.SterZb1 && d1 > task.PozZ1max)
        active_ = true;
    return active_;
}

bool TLowLevelStop::Released(const TZbiorVelmAbstrZad& task, double d1)
{
    if (active_ && d1 <= task.PozZ1min)
        active_ = false;
    return !active_;
}
