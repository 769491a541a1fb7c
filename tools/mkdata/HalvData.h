#pragma once
// The Halvorn station data of its maker folder: the tank element table with
// its DXF blocks, the standard configurations of its TANKS table, the
// controller table, the pumps' station fields and the window pictures.
#include "MakerFiles.h"

namespace HalvData {

void AddToMaker(MakerFiles& files);

} // namespace HalvData
