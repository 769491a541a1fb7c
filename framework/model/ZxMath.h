#pragma once
// Numerics used by curve arithmetic all over the program: raw arrays,
// interpolation, the measured-curve spline, bisection, round axis steps and
// unit conversions. The constants are part of the contract: curves,
// diagrams and reports depend on them.
#include "SysUtils.h"

#include <QtGlobal>
#include <vector>

// Raw arrays: plain blocks without a header; the caller keeps the count.
double* AllocDoubleArray(quint16 count); // zero-filled
void FreeDoubleArray(double* p, quint16 count);
void DisposeDoubleArray(double* p);
qint32* AllocIntArray(quint16 count); // contents undefined
void FreeIntArray(qint32* p, quint16 count);

// Straight line through (x1, y1), (x2, y2), extended beyond them. For
// x1 == x2: the mean at the point, the smaller value left of it, the larger
// right of it.
double InterpolateLinear(double x, double x1, double x2, double y1, double y2);
// The same rounded half-to-even; EInvalidOp when it does not fit 64 bits.
qint64 InterpolateLinearRound(double x, double x1, double x2, double y1, double y2);

// Cubic spline through n >= 2 nodes with strictly increasing x (equal
// abscissae raise EZeroDivide "Dzielenie przez zero"). The end
// curvature is half the neighbouring one. Per node: first derivative d and
// second derivative m; per segment i (x[i]..x[i+1]) the cubic
// a0 + a1*x + a2*x^2 + a3*x^3 in absolute x. Arrays are 0-based here; the
// coefficient arrays need n - 1 elements.
void SplineNodeDerivs(int n, const double* x, const double* y, double* d, double* m);
void SplineSegmentCoeffs(int n, const double* x, const double* y, const double* d,
                         const double* m, double* a0, double* a1, double* a2, double* a3);
// Both steps: the segments' coefficients of the spline through x, y.
void SplineFit(int n, const double* x, const double* y, double* a0, double* a1, double* a2, double* a3);
// Value of the segment that holds xv; the end cubics are extended.
double SplineEval(int n, const double* x, const double* a0, const double* a1,
                  const double* a2, const double* a3, double xv);

// The same over vectors (coefficient vectors are resized to n).
void SplineNodeDerivsDyn(const std::vector<double>& x, const std::vector<double>& y,
                         std::vector<double>& d, std::vector<double>& m);
void SplineSegmentCoeffsDyn(const std::vector<double>& x, const std::vector<double>& y,
                            const std::vector<double>& d, const std::vector<double>& m,
                            std::vector<double>& a0, std::vector<double>& a1,
                            std::vector<double>& a2, std::vector<double>& a3);
double SplineEvalDyn(const std::vector<double>& x, const std::vector<double>& a0,
                     const std::vector<double>& a1, const std::vector<double>& a2,
                     const std::vector<double>& a3, double xv);
double SplineSlopeDyn(const std::vector<double>& x, const std::vector<double>& a0,
                      const std::vector<double>& a1, const std::vector<double>& a2,
                      const std::vector<double>& a3, double xv);

// Callback of the bisection: obj is whatever the caller passes through.
using TBisectionFunc = double (*)(void* obj, double x);

// Finds x in [a, b] with f(obj, x) == target by halving until the interval
// is at most eps wide. False when target is not bracketed; x is then the end
// that comes closer. Halving also stops when the interval cannot shrink any
// more or after a bounded number of steps (eps <= 0 or NaN cannot hang it).
bool SolveBisection(TBisectionFunc f, void* obj, double& x, double a, double b,
                    double target, double eps);

// Parabola a0 + a1*x + a2*x^2 through three points (system curves); equal
// abscissae raise EZeroDivide.
void Parabola3Points(double& a0, double& a1, double& a2, double x1, double x2, double x3,
                     double y1, double y2, double y3);
// False and three zeros when the abscissae make the parabola undefined.
bool TryParabola3Points(double& a0, double& a1, double& a2, double x1, double x2, double x3,
                        double y1, double y2, double y3);

double Log10OrZero(double x);            // 0 for x <= 0
double FloorPower10(double x);           // 10^Floor(Log10OrZero(x))
double RoundToSignificant(int digits, double x);
int DecimalDigit(int pos, double x);     // pos 0 units, 1 tens, -1 first decimal
// A round step (2, 4, 5, 8 or 10 times a power of ten) that divides range
// into about count parts, and the decimals to print it with.
double CalcScaleStep(int count, int& decimals, double range);

double DegreesToRadians(double x);
double RadiansToDegrees(double x);
int IntMin(int a, int b);
int IntMax(int a, int b);
double FloatMin(double a, double b);     // b when a >= b

// Metres of water column (1000 kg/m3, g = 9.81) and MPa; m3/h to m3/s.
double HeadToMPa(double h);
double MPaToHead(double p);
double M3hToM3s(double q);

bool IsNearZero(double x);               // |x| < 1e-200
bool IsNearEqual(double a, double b);
// x / y; EZeroDivide "Dzielenie przez zero" when y is near zero.
double CheckedDivide(double x, double y);

// The elementary functions where their result has no finite value raise
// the platform's floating-point errors instead of giving NaN or infinity:
// EInvalidOp for no real value, EZeroDivide for a pole, EOverflow beyond
// the range of double.
double CheckedSqrt(double x);            // EInvalidOp for x < 0
double CheckedPower(double x, double y); // x^y; x < 0 only with a whole y
double CheckedLn(double x);              // EZeroDivide for 0, EInvalidOp below
double CheckedLog10(double x);
double CheckedExp(double x);
