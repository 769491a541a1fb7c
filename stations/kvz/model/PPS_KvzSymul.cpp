/*
 * Supplies the wet-well simulation with levels, pump places and pictures, all read from the task
 * at each call, so a change to the task shows at the next one.
 */
#include "PPS_KvzSymul.h"

#include "KvzTables.h"

#include <algorithm>
#include <cmath>

double TPPS_KvzSymul::Hmax() const
{
    return task_.IsSewage() ? task_.GetHmax() : task_.HMax1;
}

std::vector<double> TPPS_KvzSymul::MoreStartLevels() const
{
    if (task_.IsSewage())
        return {};
    return {task_.HMax2, task_.HMax3};
}

std::vector<double> TPPS_KvzSymul::TankLineLevels() const
{
    return {task_.GetHmin(), task_.GetHmax(), task_.GetHal()};
}

std::vector<TPumpPlace> TPPS_KvzSymul::PumpPlaces(const QRect& box) const
{
    // The clamp keeps at least one pump. For two pumps in a box 600 wide starting at 0, the
    // centres fall at 230 and 370.
    const int n = std::clamp<int>(task_.Li_Pomp, 1, 3);
    const int w = box.width(), bottom = box.top() + int(std::lround(0.9 * box.height()));
    std::vector<TPumpPlace> places;
    for (int i = 1; i <= n; ++i)
        places.push_back({box.left() + int(std::lround(double(i) / (n + 1) * 0.7 * w + 0.15 * w)), bottom});
    return places;
}

QString TPPS_KvzSymul::TankPictureName(bool full) const
{
    if (KvzTables::IsSteel(task_.TypZbStr))
        return full ? QStringLiteral("ZbKvzPelny.wmf") : QStringLiteral("ZbKvzPusty.wmf");
    return full ? QStringLiteral("ZbKvzPolPelny.wmf") : QStringLiteral("ZbKvzPolPusty.wmf");
}
