#pragma once
// Assembling a Pelv tank from the tank catalogue "PelvZbior.ini": the
// plain stack of bottom and cover, the shell stretched to the well's height
// with its equipment, and the pipe openings with the joint collision test.
#include "Exception.h"
#include "PPS_PelvZbiornik.h"

#include <memory>

TARSIL_EXCEPTION(EPelvZbiornikError, Exception);

class TIniFile;

// A part of the catalogue section; EPelvZbiornikError for a missing section
// or an ObjId without a class.
std::unique_ptr<TPPS_PelvElPompow> CreatePelvPart(const TIniFile& katalog, const QString& section);

using TPelvTankLevels = TSedvFamilyLevels;

// What the equipment inside the tank is built from (metres; pump fields in mm).
struct TPelvEquipment {
    double d = 0;        // inner diameter of the tank type
    double pionDw = 0;   // riser diameter
    double hTlocz = 0;   // discharge axis above the tank's base
    double dTlocz = 0;   // discharge pipe diameter
    double hDopl1 = 0;   // inflow 1 invert above the tank's base
    bool pump = false;   // a pump is chosen
    double parn2 = 0, d102 = 0, d103 = 0, d104 = 0;
};

// Bottom and cover at their catalogue heights, without equipment.
std::unique_ptr<TPPS_PelvZbiornik> BuildPelvPlainTank(const TIniFile& katalog, const QString& typ,
                                                      const TPelvTankLevels& levels);
// The bottom stretched to hzb under the cover, with ladder, bend, riser,
// pump outline (with a pump) and platform.
std::unique_ptr<TPPS_PelvZbiornik> BuildPelvShellTank(const TIniFile& katalog, const QString& typ,
                                                      const TPelvTankLevels& levels, const TPelvEquipment& eq);

using TPelvPipes = TSedvFamilyPipes;
using TPelvKolizje = TSedvFamilyKolizje;
TPelvKolizje PlacePelvOpenings(TPPS_PelvZbiornik& tank, const TPelvPipes& pipes);
