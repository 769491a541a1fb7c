#pragma once
// The two rain clouds of the Kvz data tab, drawn over a rain-water
// station's sketch: "img/Chmura1.bmp" and "img/Chmura2.bmp" of the Kestrol
// folder.
#include "MakerFiles.h"

#include <QImage>

namespace KvzClouds {

// A grey cloud with slanting blue rain under it, on the tab's colour.
QImage Cloud(int lobes);
void AddToMaker(MakerFiles& files);

} // namespace KvzClouds
