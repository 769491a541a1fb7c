/*
 * Adapts the shared wet-well simulation to the Sedv task, which keeps the pump switching state
 * itself.
 */
#include "PPS_SedvSymul.h"

double TPPS_SedvSymul::ControlStep(double level)
{
    return task_.ControlStep(level);
}

int TPPS_SedvSymul::StateCode() const
{
    const TSedvControl& c = task_.Control();
    // Both pumps running give 1 + 2 = 3.
    return (c.running1 ? 1 : 0) + (c.running2 ? 2 : 0);
}

std::vector<TPumpPlace> TPPS_SedvSymul::PumpPlaces(const QRect& box) const
{
    // QRect::bottom() lies one pixel above the true lower edge, hence + 1.
    const int w = box.width(), bottom = box.bottom() + 1 - 15;
    std::vector<TPumpPlace> places{{box.left() + (w / 3) * 2, bottom}};
    if (task_.Li_Pomp > 1)
        places.push_back({box.left() + w / 3, bottom});
    return places;
}

QString TPPS_SedvSymul::TankPictureName(bool full) const
{
    return WetWellPicturePrefix(QStringLiteral("ZSedv"), task_.TypZbStr) + (full ? "pel.bmp" : "pus.bmp");
}
