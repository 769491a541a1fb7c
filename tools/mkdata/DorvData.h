#pragma once
// The Dorvent station data of its maker folder: the tank element table
// "E_dorvn.dbf" with its DXF blocks.
#include "MakerFiles.h"

namespace DorvData {

void AddToMaker(MakerFiles& files);

} // namespace DorvData
