#pragma once
// Sizing rules the Sedv-family stations share before a pump is chosen.

namespace SedvFamily {

inline constexpr double MinQPompy = 3.6;    // least pump capacity [m3/h]
inline constexpr double HZamarzania = 1.2;  // frost depth [m]
inline constexpr double HRetMin = 0.3;      // least retention height [m]
inline constexpr double HAlarmAuto = 0.2;   // alarm zone of the automatic design [m]
inline constexpr double HRurTN = 0.3;       // discharge pipe above the alarm level [m]

} // namespace SedvFamily

// Hydraulic power at 50 % efficiency [kW] of qw [m3/h] at hw [m] for a
// liquid of density ro [kg/m3]; at least 1.
double MocSzacBezPompy(double qw, double hw, double ro);
// Recommended minimum level [m] by the estimated motor power [kW].
double HMinZalecaneDlaMocy(double mocSzac);
