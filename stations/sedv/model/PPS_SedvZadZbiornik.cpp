// The Sedv task's tank: assembly from the catalogue, the levels fitted to
// whole rings, and the pipe openings.
#include "PPS_SedvZad.h"

#include "IniFile.h"

#include <cmath>

std::unique_ptr<TPPS_SedvElPompow> TPPS_SedvZad::CreateElement(const QString& section) const
{
    return CreateSedvPart(*katalog_, section);
}

void TPPS_SedvZad::BuildZbiornikBet(const QString& typ, double)
{
    // Must be read before the assignment below, because it is the floor thickness of the tank
    // being replaced.
    const double g0 = GetGruboscDna();
    tank_ = BuildSedvRingTank(*katalog_, typ, Levels(), g0);
}

void TPPS_SedvZad::BuildZbiornikPowloka(const QString& typ, double)
{
    tank_ = BuildSedvShellTank(*katalog_, typ, Levels());
}

void TPPS_SedvZad::BuildTankOfType()
{
    if (SedvFamily::IsRingTank(TypZbStr))
        BuildZbiornikBet(TypZbStr, GetDZbiornika());
    else
        BuildZbiornikPowloka(TypZbStr, GetDZbiornika());
}

void TPPS_SedvZad::RebuildZbiornik()
{
    BuildTankOfType();
    // A ring tank gets the height its rings add up to: Hzb 3.2 m with a Height of 3500 mm becomes
    // 3.5 m, and Hdop is fitted again. Differences up to 1 mm are ignored.
    if (SedvFamily::IsRingTank(TypZbStr) && std::abs(Hzb - tank_->Height / 1000) > 0.001) {
        Hzb = tank_->Height / 1000;
        FitHdopToZbiornik();
    }
    PlaceOpenings();
    // Comes last, so that the drawing is made with the openings already placed.
    tank_->Rebuild();
}

void TPPS_SedvZad::PlaceOpenings()
{
    kolizje_ = PlaceSedvOpenings(*tank_, Pipes());
}
