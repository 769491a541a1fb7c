#pragma once
// What the Halv station knows about its tank types, pipes and risers: the
// type catalogue, the level-volume tables of the PE tanks, the ring choice
// of the concrete tanks, the riser sizes and the pipe stub elements.
#include <QString>
#include <QStringList>

namespace HalvTables {

enum class TBuilder { None, PE, Laminate, PB, Concrete };

struct TTankType {
    const char* code;
    double dzb;        // inner diameter [m]
    double stdHeight;  // [m]
    const char* name;
};

// The type of a code; "Brak" (3.333 m, 6 m) for an unknown code.
const TTankType& TankType(const QString& code);
TBuilder BuilderOf(const QString& code);
// At most this many pumps fit the tank (3 when it takes three).
int MaxPumps(const QString& code, double hzbMm);

// Volume [m3] at a level [m] and the inverse, for a tank of diameter dzb.
double VolumeFromLevel(const QString& code, double dzb, double h);
double LevelFromVolume(const QString& code, double dzb, double v);

// Heights [mm] of the rings a concrete tank of the type pushes for the
// height a [m] still to fill, in the order they are pushed; empty when the
// type has no ring rule.
QList<int> ConcreteRings(const QString& code, double a);
// Element names of the laminate, PB and concrete tanks.
struct TTankParts {
    QString bottom, ring, lastRing, cover, ringPrefix;
};
TTankParts PartsOf(const QString& code);

// Riser inner diameter [m] of a riser code ("Pion80" 0.08; others 0.04).
double PionDw(const QString& typPio);
// The riser for a flow q [m3/h] by the velocity bounds [m/s].
QString ChooseRiser(double q, double vMaxPion, double vMaxPion200);
// Velocity [m/s] of q [m3/h] in a pipe of d [mm].
double Velocity(double q, double dMm);

// Inflow pipe sizes: inner diameter [m] and stub element of index 0..6.
double InflowDiameter(int index);
QString InflowCode(int index);
QString OutletCode(const QString& typPio);
QStringList InflowSizeCaptions();
// The report's station picture of a tank type; empty for none.
QString StationPicture(const QString& typZbStr);

} // namespace HalvTables
