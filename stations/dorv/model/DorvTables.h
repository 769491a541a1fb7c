#pragma once
// What the Dorv station knows of its tanks, risers and pipes: the tank
// catalogue, the element names of the laminate and polymer-concrete tanks,
// the riser sizes, the inflow pipe sizes and the stub elements, the liquid
// codes of the pump hydraulics and the allowed starts of a Dorv motor.
#include "Exception.h"

#include <QString>
#include <QStringList>

TARSIL_EXCEPTION(EDorvError, Exception);

namespace DorvTables {

enum class TBuilder { None, Laminate, Polymer, Concrete };

struct TTankType {
    const char* code;
    double dzb;       // inner diameter [m]
    double stdHeight; // [m]
    const char* name;
    TBuilder builder;
};

// The type of a code; "Brak" (3.333 m, 6 m, no builder) for an unknown one.
const TTankType& TankType(const QString& code);
// The builder by the code's beginning: "Lam", "Pol", otherwise concrete.
TBuilder BuilderOf(const QString& code);
// The tank codes of the catalogue, in its order.
QStringList TankCodes();

// Bottom, stretched shaft and cover of a laminate or polymer-concrete type;
// empty names for another type.
struct TShellParts {
    QString bottom, shaft, cover;
};
TShellParts ShellPartsOf(const QString& code);

// The risers of the Dorv station: "Pion50" .. "Pion200".
QStringList RiserCodes();
// Inner diameter [m] of a riser; EDorvError for a code not in the table.
double RiserDiameter(const QString& typPio);
// "150_P" for "Pion150" and wider, "100_P", "80_P", "65_P", else "50_P".
QString OutletCode(const QString& typPio);

// Inflow pipe sizes of index 0..7: inner diameter [m] (0 for another
// index) and stub element (empty for another index).
double InflowDiameter(int index);
QString InflowCode(int index);

// The impeller code of the liquid choice 1..5 ("-S", "-R", "-K", "-Z",
// "-W"); empty otherwise.
QString LiquidCode(int nrCieczy);

// Allowed starts per hour of a Dorv motor of P kW: 70.2/(P + 6.94) + 3.79.
double AllowedStartsPerHour(double pKW);
// Velocity [m/s] of q [m3/h] in a pipe of d [mm]; 0 for d <= 0.
double Velocity(double q, double dMm);
// Loss [m] in a riser of d [mm] at q [m3/h]: v²·4/(2·9.81).
double RiserLoss(double q, double dMm);

// The tank the automatic design takes for the retention volume v [m3] of a
// two-pump station; standard (Algorytm) or raised levels, ground without
// traffic (laminate) or trafficked (polymer concrete).
QString TwoPumpTank(double v, bool algorytm, bool czyTeren);
QString OnePumpTank(bool czyTeren);

} // namespace DorvTables
