#pragma once
// Sizing rules the Sedv-family stations share before a pump is chosen.

// Hydraulic power at 50 % efficiency [kW] of qw [m3/h] at hw [m] for a
// liquid of density ro [kg/m3]; at least 1.
double MocSzacBezPompy(double qw, double hw, double ro);
// Recommended minimum level [m] by the estimated motor power [kW].
double HMinZalecaneDlaMocy(double mocSzac);
