#pragma once
// The twelve station schematics of the Kvz report, "img/PW1_T.svg" ..
// "img/PW3.P.L.svg" of the KESTR folder: a section of the station with its
// tank, pumps, inflow and discharge (with the siphon, the road, the
// ventilation and the cabinet where the variant has them) over a plan of
// the inflow angles, and a line under every place where the report puts a
// value of that variant.
#include "MakerFiles.h"

#include <QByteArray>

namespace KvzSchematics {

QByteArray Schematic(int pumps, bool traffic, bool siphon);

void AddToMaker(MakerFiles& files);

} // namespace KvzSchematics
