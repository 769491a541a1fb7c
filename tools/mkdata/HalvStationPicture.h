#pragma once
// The Halv report's station picture: a section of the pumping station,
// 537 x 561 pixels, drawn so that the report's ten elevation values sit on
// its marks and dimension lines (cover, terrain, discharge pipe, tank
// height, depth, inflow, minimum level, inflow drop, minimum depth).
#include <QColor>
#include <QImage>

namespace HalvStationPicture {

QImage Section(const QColor& wall);

} // namespace HalvStationPicture
