/*
 * Turns tank types, speed bar positions and levels into what the simulation view shows, keeping no
 * state.
 */
#include "StationWetWell.h"

#include <algorithm>
#include <cmath>

QString WetWellPicturePrefix(const QString& station, const QString& typ)
{
    const struct {
        const char* kind;
        const char* suffix;
    } kinds[] = {{"ZelBB", "BB"}, {"ZelBS", "BS"}, {"Pol", "Pol"}, {"Stal", "St"}};
    for (const auto& k : kinds)
        if (typ.startsWith(QLatin1String(k.kind)))
            return station + QLatin1String(k.suffix);
    return {};
}

int SpeedBarDelayMs(int position)
{
    // Position 10 waits 90 ms but position 9 waits 910.
    const int delay = 100 - position;
    return position < 10 ? 10 * delay : delay;
}

std::vector<TPumpPlace> PumpsBelowHmin(const QRect& box, double hmin, double top, int n)
{
    // The 1e-9 floor avoids a division by zero on an axis without height.
    const int bottom = box.bottom() - int(std::lround(box.height() * hmin / std::max(top, 1e-9) / 2));
    std::vector<TPumpPlace> places;
    // One pump lands at 0.5 of the width, two at about 0.37 and 0.63.
    for (int i = 0; i < n; ++i)
        places.push_back({box.left() + int(std::lround((i + 1.0) / (n + 1) * 0.8 * box.width() + 0.1 * box.width())),
                          bottom});
    return places;
}
