#pragma once
// The rows of the Velm well and tank sets in the Velm pump database: well
// pumps (the construction "gle") of 95, 98 and 100 mm, one with two motors,
// one without a motor key, a type for warm water only, and units for tanks
// (ID5 "H") with their unit lengths, besides decoys that are not.
#include "MakerFiles.h"

namespace VelmData {

void AddToMaker(MakerFiles& files);

} // namespace VelmData
