#pragma once
// What the Kvz station knows of its maker's parts: the 23 tank types with
// their inner diameters and pump counts, the riser and inflow sizes, and
// the names of the tank elements and fittings in the maker's element table.
#include <QString>

namespace KvzTables {

struct TTankType {
    const char* name;
    double d;      // inner diameter [m]
    int maxPumps;
};

inline constexpr int kTankCount = 23;
// By index 0..22; nullptr outside.
const TTankType* TankAt(int index);
// The index of a type name; -1 for a name outside the table.
int TankIndex(const QString& name);

// "Pion032" .. "Pion200" for codes 1..8; empty for another code.
QString RiserName(int code);
// The riser figure of the drawing's text height: 50 for codes 1, 7, 8 and
// any other code, else 65 .. 200 [mm].
double RiserFigure(int code);
// Outer diameter [m] of inflow size code 0..7; 0 for another code.
double InflowPipeD(int code);

// Element names of a tank type by its family: bottom, ring, cover.
QString BottomName(const QString& typ);
QString RingName(const QString& typ);
QString CoverName(const QString& typ);
bool IsSteel(const QString& typ);

// Fittings by code; empty for a code outside the range.
QString InletName(int typDrd);          // "WLOT_110" ..
QString PlanStubName(int typDrd, double angle); // "110_L", "_2" below 180 degrees
QString DischargeFittingName(int typPio); // "FF_32" ..

} // namespace KvzTables
