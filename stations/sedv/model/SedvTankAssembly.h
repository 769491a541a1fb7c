#pragma once
// Assembling a Sedv tank from the tank catalogue "SedvZbior.ini": a
// reinforced-concrete tank of rings filled up to the wanted height, or a
// shell tank of a bottom and a cover, and the pipe openings placed in its
// parts with the collision test of the joints.
#include "Exception.h"
#include "PPS_SedvZbiornik.h"

#include <memory>
#include <vector>

TARSIL_EXCEPTION(ESedvZbiornikError, Exception);

class TIniFile;

// A part of the catalogue section (ObjId, MASA, D, H, s, HZamka, G);
// ESedvZbiornikError for a missing section or an ObjId without a class.
std::unique_ptr<TPPS_SedvElPompow> CreateSedvPart(const TIniFile& katalog, const QString& section);

// The ring heights [mm] one filling step adds with remaining [m] to fill;
// empty for a type without rings.
std::vector<int> SedvRingStep(const QString& typ, double remaining);

using TSedvTankLevels = TSedvFamilyLevels;

// Bottom, rings up to the height hzb, cover. g0: the slab thickness [m] of
// the tank this one replaces. ESedvZbiornikError for a missing or wrong
// part and for a ring of height 0 (it would never fill the height).
std::unique_ptr<TPPS_SedvZbiornik> BuildSedvRingTank(const TIniFile& katalog, const QString& typ,
                                                     const TSedvTankLevels& levels, double g0);
// Bottom stretched to hzb under the cover.
std::unique_ptr<TPPS_SedvZbiornik> BuildSedvShellTank(const TIniFile& katalog, const QString& typ,
                                                      const TSedvTankLevels& levels);

using TSedvPipes = TSedvFamilyPipes;
using TSedvKolizje = TSedvFamilyKolizje;
// A pipe in a part less than 300 mm taller than it collides too.
TSedvKolizje PlaceSedvOpenings(TPPS_SedvZbiornik& tank, const TSedvPipes& pipes);
