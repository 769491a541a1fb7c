#pragma once
// The Kestrol station data of its maker folder: the tank element table
// "E_kestr.dbf" with one DXF drawing per element, the tank pictures of the
// simulation and the tank choice, and the station fields of the maker's pumps (the coupling
// mark, the pump code, named pumps, decoys, a pump without a motor, one
// on a 230 V motor and two curves topping near 14 m).
#include "MakerFiles.h"

namespace KvzData {

void AddToMaker(MakerFiles& files);

} // namespace KvzData
