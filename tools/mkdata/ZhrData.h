#pragma once
// The pressure-set rows of the Zorv and Velm pump tables: rows with OBJ_ID
// "ZHR" that name a base pump of the maker (H_ID, its NAZWA) and the count
// of identical base pumps (ID8).
#include "MakerFiles.h"

namespace ZhrData {

// Zorv: sets of 1 to 4 pumps on four in-line pumps of growing size; Velm:
// sets of 1 to 7 on two deep-well pumps and one set whose base is missing.
void AddToMaker(MakerFiles& files);

} // namespace ZhrData
