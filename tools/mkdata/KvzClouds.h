#pragma once
// The two rain clouds of the Kvz data tab, drawn over a rain-water
// station's sketch: "img/Chmura1.bmp" and "img/Chmura2.bmp" of the Kestrol
// folder.
#include "MakerFiles.h"

namespace KvzClouds {

void AddToMaker(MakerFiles& files);

} // namespace KvzClouds
