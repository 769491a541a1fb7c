#include "StationWetWell.h"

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
    const int delay = 100 - position;
    return position < 10 ? 10 * delay : delay;
}
