/*
 * Holds the table lookups and size limits of the Pelv design and the arithmetic of pump starts.
 * The PelvRules functions are free of state and pick tanks, risers and pipes from PelvTables.
 * TPelvWyniki works on duty points and pumping times that must be filled in first: CalcStarts
 * derives the peaks and the starts at the design inflow from them, and LwPompowni then chooses
 * among those figures. LiczbaWlaczen needs only the duty flows and the two volumes, so it can be
 * asked for any inflow along a curve.
 */
#include "PelvRules.h"

#include "PelvTables.h"
#include "StartsMath.h"
#include "StationTables.h"

using StationTables::ByIndex;
using StationTables::Str;

namespace PelvRules {

double TankDiameter(const QString& code)
{
    return StationTables::TankDiameterIn(PelvTables::kTankTypes, code);
}

QString TankName(const QString& code)
{
    return StationTables::TankNameIn(PelvTables::kTankTypes, code);
}

QString TankForInflow(double qwp, double qs)
{
    // Only the first step looks at qwp; the later ones look at qs. A safe design with qs = 45 has
    // qwp = 54, so it passes this step and gets Stal1400, while qwp = 45 gives Stal1200.
    if (qwp < 50)
        return QStringLiteral("Stal1200");
    if (qs < 80)
        return QStringLiteral("Stal1400");
    if (qs < 120)
        return QStringLiteral("Stal1600");
    if (qs < 150)
        return QStringLiteral("Stal1800");
    return qs < 200 ? QStringLiteral("Stal2000") : QStringLiteral("Stal2500");
}

int PionPosForQs(double qs)
{
    // At the upper limit of each size from 1 to 4 the whole inflow moves through one riser at
    // about 1.0 to 1.1 m/s, for example 7.9 m3/h in 50 mm at 1.12 m/s.
    if (qs <= 7.9)
        return 1;
    if (qs <= 12)
        return 2;
    if (qs <= 18.7)
        return 3;
    return qs <= 29.5 ? 4 : 5;
}

int PionPosForDn(double dn)
{
    if (dn == 0)
        return NoRiser;
    // An outlet between two sizes takes the larger riser: 70 mm gives size 3, which is 80 mm.
    // Anything above 100 mm ends at size 5.
    if (dn <= 50)
        return 1;
    if (dn <= 65)
        return 2;
    if (dn <= 80)
        return 3;
    return dn <= 100 ? 4 : 5;
}

double PionDiameter(int pionPos)
{
    // Sizes count from 1 and the table from 0. NoRiser becomes index 5, just past the five
    // diameters.
    return ByIndex(PelvTables::kRiserDiameters, pionPos - 1);
}

double DnDoplywu(int index)
{
    return ByIndex(PelvTables::kInflowDiameters, index);
}

double DnTlocznego(int index)
{
    return ByIndex(PelvTables::kDischargeDiameters, index);
}

bool TanksForPump(const QString& pumpName, int count, std::array<QString, 2>& tanks)
{
    // The first matching prefix wins, so a shorter model name added ahead of a longer one with the
    // same beginning would hide it.
    for (const auto& m : PelvTables::kPumpModels)
        if (pumpName.startsWith(Str(m.name))) {
            // Columns come in pairs for each pump count: two pumps give n = 1 and columns 2 and 3,
            // so PVS 65-250 yields Pol1500 and Stal1600. A count out of range is clamped here,
            // which is why FindZbiornikForPump checks it beforehand.
            const int n = std::clamp(count, 1, 3) - 1;
            tanks = {Str(m.tanks[size_t(PelvTables::kPolColumn + 2 * n)]),
                     Str(m.tanks[size_t(PelvTables::kStalColumn + 2 * n)])};
            return true;
        }
    return false;
}

QString FindZbiornikForPump(const QString& pumpName, int count)
{
    std::array<QString, 2> tanks;
    if (count < 1 || count > 3 || !TanksForPump(pumpName, count, tanks))
        return {};
    return tanks[1];
}

} // namespace PelvRules

void TPelvWyniki::CalcStarts(double vRet, double vAl, double qs)
{
    const double qr1 = Qr(1), qc2 = Qc(2), qc3 = Qc(3);
    const bool one = duty[0].found(), two = duty[1].found(), three = duty[2].found();
    const auto cycle = [&](double czP) { return czP > 0 ? CycleStarts({FillTime(vRet, qs), czP}) : -1; };
    // A share of the cycles; none without them.
    const auto part = [](double z, double share) { return z > 0 ? z * share : -1; };
    if (one) {
        LwMax1 = PeakStarts(qr1, vRet);
        // A cycle of filling and pumping the same volume is shortest when the inflow is half the
        // pump's flow, so the peak lies there.
        QLwMax1 = qr1 / 2;
        LwObl1 = cycle(CzP[0]);
    }
    if (two) {
        LwMax2Ret = PeakStarts(qc2, vRet);
        QLwMax2 = qc2 / 2;
        LwMax1_1 = one ? LwMax1 / 2 : -1;
        // Two pumps taking turns halve the starts of each, but only while one pump alone can
        // outrun the inflow.
        LwObl1_1 = one && qr1 > qs ? part(cycle(CzP[0]), 0.5) : -1;
        LwOblRazem2 = cycle(CzP[1]);
        LwOblAl = CzP2Al > 0 ? CycleStarts({FillTime(vAl, qs), FillTime(vRet, qs), CzP2Al}) : -1;
        LwMax2Al = PeakStarts(qc2, vAl + vRet);
        LwMaxAl = QLwMaxAl = 0;
        // The alarm cycle exists only for inflows above one pump's flow and below that of two. It
        // fills vRet with no pump running, then vAl against one pump, and then both pumps draw
        // down the two volumes together. Without such a range the zeros set above remain.
        if (one && qc2 > qr1) {
            const TWorstInflow w = FindWorstInflow(qr1, qc2, [&](double q) {
                return CycleStarts({vRet / q, vAl / (q - qr1), (vRet + vAl) / (qc2 - q)});
            });
            LwMaxAl = w.starts;
            QLwMaxAl = w.inflow;
        }
    }
    if (three) {
        LwMax3Ret = PeakStarts(qc3, vRet);
        LwMax3Al = PeakStarts(qc3, vRet + vAl);
        QLwMax3 = qc3 / 2;
        LwMax2_3 = two ? LwMax2Ret * 2 / 3 : -1;
        LwObl2_3 = two && qc2 > qs ? part(cycle(CzP[1]), 2.0 / 3) : -1;
        LwOblRazem3 = cycle(CzP[2]);
        LwOblAl3 = CzP3Al > 0 ? CycleStarts({FillTime(vAl, qs), FillTime(vRet, qs), CzP3Al}) : -1;
        LwMaxAl3 = QLwMaxAl3 = 0;
        if (two && qc3 > qc2) {
            const TWorstInflow w = FindWorstInflow(qc2, qc3, [&](double q) {
                return CycleStarts({vRet / q, vAl / (q - qc2), (vRet + vAl) / (qc3 - q)});
            });
            LwMaxAl3 = w.starts;
            QLwMaxAl3 = w.inflow;
        }
    }
}

double TPelvWyniki::LiczbaWlaczen(int variant, double q, double vRet, double vAl) const
{
    const double vPlus = vRet + vAl;
    // One cycle at q of the volume v filled and pumped down at qc.
    const auto band = [&](double v, double qc) { return q >= qc ? 0.0 : CycleStarts({v / q, v / (qc - q)}); };
    // Below qLow fewer pumps take turns (share of one pump); above, the
    // alarm zone brings in the next pump up to qHigh.
    const auto rotating = [&](double qLow, double qHigh, double share) {
        if (q < qLow)
            return band(vRet, qLow) * share;
        if (q >= qHigh)
            return 0.0;
        // For qLow = 10, qHigh = 16, q = 12, vRet = 1.2 and vAl = 0.4 the three phases last 0.1,
        // 0.2 and 0.4 h.
        return CycleStarts({vRet / q, vAl / (q - qLow), vPlus / (qHigh - q)});
    };
    switch (variant) {
    case 1: return band(vRet, Qr(1));
    case 2: return band(vPlus, Qr(1));
    case 3: return rotating(Qr(1), Qc(2), 0.5);
    case 4: return band(vRet, Qc(2));
    case 5: return band(vPlus, Qc(2));
    case 6: return rotating(Qc(2), Qc(3), 2.0 / 3);
    case 7: return band(vRet, Qc(3));
    case 8: return band(vPlus, Qc(3));
    default: return 0;
    }
}

double TPelvWyniki::LwPompowni(int liPomp, double qs) const
{
    // Starts grow with the inflow up to QLwMax1. Once qs has reached it, the peak lies within the
    // range and counts; below it, the value at qs itself is the largest.
    if (liPomp < 2)
        return qs >= QLwMax1 ? LwMax1 : LwObl1;
    if (liPomp == 2) {
        if (qs < QLwMax1)
            return LwOblRazem2;
        return std::max(LwMax1 / 2, qs >= QLwMaxAl ? LwMaxAl : LwOblRazem2);
    }
    // Three pumps: the two-pump rule one pump count up (a working pair in
    // place of one pump, all three in place of two).
    if (qs < QLwMax2)
        return LwOblRazem3;
    return std::max(LwMax2_3, qs >= QLwMaxAl3 ? LwMaxAl3 : LwOblRazem3);
}
