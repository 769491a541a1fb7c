#pragma once
// The tank pictures of the Halv and Dorv wet-well simulations, written as
// SVG files (the form metafiles take here): a tank section with its walls,
// bottom slab and cover, empty or full of water. The simulation shows the
// empty one above the water line and the full one below it.
#include "MakerFiles.h"

#include <QByteArray>

namespace StationMetafiles {

enum class TTankKind { Concrete, PolymerConcrete, Polyethylene, Laminate };

// One tank section of 200 x 500 units.
QByteArray TankSection(TTankKind kind, bool full);

// "img/" pictures of the HALV and the DORVN maker folders.
void AddHalvTankPictures(MakerFiles& files);
void AddDorvTankPictures(MakerFiles& files);

} // namespace StationMetafiles
