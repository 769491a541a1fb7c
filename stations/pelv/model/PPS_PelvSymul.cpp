/*
 * Places the pumps in the tank picture and names the picture for a full or empty tank.
 */
#include "PPS_PelvSymul.h"

#include <cmath>

std::vector<TPumpPlace> TPPS_PelvSymul::PumpPlaces(const QRect& box) const
{
    const int w = box.width(), bottom = box.top() + int(std::lround(0.92 * box.height()));
    std::vector<int> xs;
    switch (task_.Li_Pomp) {
    case 1: xs = {w / 2}; break;
    // Two pumps run right to left, 200 then 100 in a width of 300; three run left to right.
    case 2: xs = {(w / 3) * 2, w / 3}; break;
    default: xs = {w / 4, w / 2, (w / 4) * 3}; break;
    }
    std::vector<TPumpPlace> places;
    for (int x : xs)
        places.push_back({box.left() + x, bottom});
    return places;
}

QString TPPS_PelvSymul::TankPictureName(bool full) const
{
    return WetWellPicturePrefix(QStringLiteral("ZPelv"), task_.TypZbStr) + (full ? "pel.bmp" : "pus.bmp");
}
