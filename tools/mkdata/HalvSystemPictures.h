#pragma once
// The pictures of the Halv universal pump system in the Halvorn maker
// folder: the schematic's pump symbols (50 x 30), the mounting choices,
// the installation pictures and the overlay of the second delivery pipe.
#include "MakerFiles.h"

namespace HalvSystemPictures {

void AddToMaker(MakerFiles& files);

} // namespace HalvSystemPictures
