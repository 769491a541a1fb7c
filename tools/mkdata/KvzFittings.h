#pragma once
// The fittings database ("PIPES") of the Kestrol elements maker ELEM_KVZ:
// the station's risers (group "20") and discharge pipes (group "21", pipes
// named "Rura…" and one bend that is not).
#include "MakerFiles.h"

namespace KvzFittings {

void AddToMaker(MakerFiles& files);

} // namespace KvzFittings
