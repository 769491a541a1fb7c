#pragma once
// The schematics of the four Velm sets' data tabs, in the Velm maker's
// picture folder: a drilled well or a lower tank with its submersible pump,
// the riser and delivery pipe, and a pressure tank on a tee or an upper
// open tank.
#include "MakerFiles.h"

namespace VelmPictures {

void AddToMaker(MakerFiles& files);

} // namespace VelmPictures
