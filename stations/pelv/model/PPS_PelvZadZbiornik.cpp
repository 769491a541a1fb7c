// The Pelv task's tank: the shell of its type with the equipment, the tank
// height rounded up to whole 100 mm, and the pipe openings.
#include "PPS_PelvZad.h"

#include "IniFile.h"
#include "pump/Pompa.h"

#include <cmath>

TPelvEquipment TPPS_PelvZad::Equipment()
{
    TPelvEquipment eq;
    eq.d = GetDZbiornika();
    eq.pionDw = GetPionDw();
    eq.hTlocz = GetHTlocznego();
    eq.dTlocz = GetDnTlocznego();
    eq.hDopl1 = GetHDoplywu1();
    eq.pump = GetSelectedPompa() != nullptr;
    if (eq.pump) {
        eq.parn2 = PumpDimension("PARN2", 65);
        eq.d102 = PumpDimension("D102", 0);
        eq.d103 = PumpDimension("D103", 0);
        eq.d104 = PumpDimension("D104", 0);
    }
    return eq;
}

std::unique_ptr<TPPS_PelvElPompow> TPPS_PelvZad::CreateElement(const QString& section) const
{
    return CreatePelvPart(*katalog_, section);
}

void TPPS_PelvZad::BuildZbiornikBet(const QString& typ, double)
{
    tank_ = BuildPelvPlainTank(*katalog_, typ, Levels());
}

void TPPS_PelvZad::BuildZbiornikPelv(const QString& typ, double)
{
    tank_ = BuildPelvShellTank(*katalog_, typ, Levels(), Equipment());
}

void TPPS_PelvZad::RebuildZbiornik()
{
    // The height settles on the slab of the type's own bottom: one of
    // another thickness would leave it off its step.
    if (tank_->Typ != TypZbStr)
        BuildZbiornikBet(TypZbStr, GetDZbiornika());
    FitHdopToZbiornik();
    BuildZbiornikPelv(TypZbStr, GetDZbiornika());
    PlaceOpenings();
    tank_->Rebuild();
}

void TPPS_PelvZad::FitHdopToZbiornik()
{
    if (SedvFamily::IsRingTank(TypZbStr)) {
        FitHdopToHzb();
        return;
    }
    CalcLevelOrdinates();
    if (std::abs(Hzb * 1000 - 100 * std::round(Hzb * 10)) <= 0.5)
        return;
    Hdop = HdopRecz;
    CalcLevelOrdinates();
    const double f = std::ceil(Hzb * 10) / 10 - Hzb;
    Hzb += f;
    Hdop += f;
    CalcLevelOrdinates();
}

void TPPS_PelvZad::FitLevelsToZbiornik()
{
    FitHdopToZbiornik();
    SedvFamily::FitLevelsToTank(*this);
}

void TPPS_PelvZad::PlaceOpenings()
{
    kolizje_ = PlacePelvOpenings(*tank_, Pipes());
}
