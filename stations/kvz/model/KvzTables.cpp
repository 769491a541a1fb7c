/*
 * Answers lookups in three constant tables: tanks by index or name, risers and inflows by size
 * code. Element and fitting names are put together from a type name or a size in mm. Riser codes
 * start at 1 and inflow codes at 0, so riser lookups subtract one before the shared range check.
 * Nothing is stored between calls.
 */
#include "KvzTables.h"

#include <array>

namespace KvzTables {

namespace {

// A row's position is the index that TankAt takes and TankIndex returns, so moving a row changes
// what a given index means.
constexpr TTankType kTanks[kTankCount] = {
    {"Pol1000", 1.0, 2},   {"Pol1200", 1.2, 2},   {"Pol1400", 1.4, 2},   {"Pol1500", 1.5, 3},
    {"Pol1600", 1.6, 3},   {"Pol1800", 1.8, 3},   {"Pol2000", 2.0, 3},   {"Pol2500", 2.5, 3},
    {"Pol3000", 3.0, 3},   {"Stal600", 0.6, 1},   {"Stal700", 0.7, 1},   {"Stal800", 0.8, 1},
    {"Stal1000", 1.0, 2},  {"Stal1200", 1.2, 2},  {"Stal1400", 1.4, 2},  {"Stal1500", 1.5, 3},
    {"Stal1600", 1.6, 3},  {"Stal1800", 1.8, 3},  {"Stal2000", 2.0, 3},  {"Stal2200", 2.2, 3},
    {"Stal2400", 2.4, 3},  {"Stal2500", 2.5, 3},  {"Stal2800", 2.8, 3},
};

// Outer sizes [mm] of the risers (codes 1..8) and the inflows (codes 0..7).
constexpr std::array<int, 8> kRiserMm{32, 40, 50, 65, 80, 100, 150, 200};
constexpr std::array<int, 8> kInflowMm{110, 160, 200, 250, 315, 400, 500, 630};

bool InRange(int index)
{
    // Serves both size lists, so they must keep the same length of eight.
    return index >= 0 && index < 8;
}

} // namespace

const TTankType* TankAt(int index)
{
    return index >= 0 && index < kTankCount ? &kTanks[index] : nullptr;
}

int TankIndex(const QString& name)
{
    for (int i = 0; i < kTankCount; ++i)
        if (name == QLatin1String(kTanks[i].name))
            return i;
    return -1;
}

QString RiserName(int code)
{
    // Padded to three digits: code 1 gives "Pion032" and code 6 "Pion100".
    return InRange(code - 1) ? QStringLiteral("Pion%1").arg(kRiserMm[size_t(code - 1)], 3, 10, QLatin1Char('0'))
                             : QString();
}

double RiserFigure(int code)
{
    // Reads two sizes above the riser's own: code 2 is the 40 mm riser and gives 65, code 6 gives
    // 200, the last entry. Code 7 would read past the end.
    return code >= 2 && code <= 6 ? kRiserMm[size_t(code + 1)] : 50;
}

double InflowPipeD(int code)
{
    return InRange(code) ? kInflowMm[size_t(code)] / 1000.0 : 0;
}

bool IsSteel(const QString& typ)
{
    return typ.startsWith(QLatin1String("Stal"));
}

QString BottomName(const QString& typ)
{
    return typ + (IsSteel(typ) ? QStringLiteral("Dno") : QStringLiteral("/150Dno"));
}

QString RingName(const QString& typ)
{
    return typ + (IsSteel(typ) ? QStringLiteral("Nad") : QStringLiteral("/3000Krag"));
}

QString CoverName(const QString& typ)
{
    return typ + (IsSteel(typ) ? QStringLiteral("Pok") : QStringLiteral("/220Pok"));
}

QString InletName(int typDrd)
{
    return InRange(typDrd) ? QStringLiteral("WLOT_%1").arg(kInflowMm[size_t(typDrd)]) : QString();
}

QString PlanStubName(int typDrd, double angle)
{
    if (!InRange(typDrd))
        return {};
    // Code 1 gives "160_L_2" at 90 degrees and "160_L" at 180.
    return QStringLiteral("%1_L").arg(kInflowMm[size_t(typDrd)]) + (angle < 180 ? QStringLiteral("_2") : QString());
}

QString DischargeFittingName(int typPio)
{
    return InRange(typPio - 1) ? QStringLiteral("FF_%1").arg(kRiserMm[size_t(typPio - 1)]) : QString();
}

} // namespace KvzTables
