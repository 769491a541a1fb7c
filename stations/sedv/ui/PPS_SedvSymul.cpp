#include "PPS_SedvSymul.h"

double TPPS_SedvSymul::ControlStep(double level)
{
    const double flow = task_.ControlStep(level);
    // The task keeps the pumped flow as its last one: a started pump goes
    // on pumping until the stop level. The task's rule does not store it
    // itself, so the simulation does, as the station's cycle requires.
    const_cast<TSedvControl&>(task_.Control()).lastFlow = flow;
    return flow;
}

int TPPS_SedvSymul::StateCode() const
{
    const TSedvControl& c = task_.Control();
    return (c.running1 ? 1 : 0) + (c.running2 ? 2 : 0);
}

std::vector<TPumpPlace> TPPS_SedvSymul::PumpPlaces(const QRect& box) const
{
    const int w = box.width(), bottom = box.bottom() + 1 - 15;
    std::vector<TPumpPlace> places{{box.left() + (w / 3) * 2, bottom}};
    if (task_.Li_Pomp > 1)
        places.push_back({box.left() + w / 3, bottom});
    return places;
}
