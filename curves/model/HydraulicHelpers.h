#pragma once
// Numeric routines of the pump-curve code: shaft power from flow, head and
// efficiency, the segment of a flow table that holds a flow, and evaluation
// of a point table by its method code.
#include <QString>
#include <QtGlobal>

// Hydraulic power divided by the efficiency, in kW: q in m3/h, h in m, eta
// as a fraction, rho in kg/m3. 0 when eta is near zero. Called with the
// shaft power in kW as eta and rho = 1000 it gives the efficiency.
double HydraulicPower(double q, double h, double eta, double rho);

// Index i (1 <= i <= count-1 for count >= 2) of the upper end of the
// segment values[i-1]..values[i] that holds x, walking from the start or
// from the end of a rising or falling table. x outside the table gives the
// end segment, so callers extrapolate from it. For count <= 1 the walk does
// not run: 1 from the start, count-1 from the end.
int SegmentSearch(const double* values, int count, bool ascending, bool fromEnd, double x);

// One quantity of a point table at x, by the table's method code (any case):
// "LZ"/"LR" straight segments, "SZ" cubic spline, "P3" parabola whose three
// coefficients are yValues[0..2]. The end segments continue outside the
// table. A table without points, or an unknown code, gives 0.
double InterpolateByMethod(const double* xValues, const double* yValues, quint16 n,
                           const QString& method, double x);
