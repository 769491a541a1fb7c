#pragma once
// The hydraulics behind every generated pump: one curve set per best
// efficiency point, moved to other speeds and impeller sizes by the
// affinity laws.
#include <vector>

namespace Physics {

constexpr double G = 9.81;          // m/s2, as everywhere in the program
constexpr double RhoWater = 1000.0; // kg/m3, the density of the makers' curves

// Hydraulic power [kW] of a flow Q [m3/h] lifted by H [m].
double HydraulicPowerKW(double qM3h, double h, double rho = RhoWater);

}

// A centrifugal pump around its best efficiency point (Qb, Hb):
//   H(Q)   = H0 - k Q^2, with H0 = ShutoffRatio * Hb        (falling, smooth)
//   eta(Q) = EtaMax * x (2 - x), x = Q / Qb                 (one peak, at Qb)
//   P(Q)   = rho g Q H / eta = rho g Qb H / (EtaMax (2 - x)) (finite at Q = 0)
//   NPSH(Q) = NpshB (0.4 + 0.6 x^2)                         (rising with flow)
struct PumpModel {
    double Qb = 10.0;      // m3/h
    double Hb = 10.0;      // m
    double EtaMax = 0.7;   // fraction
    double NpshB = 2.0;    // m
    double ShutoffRatio = 1.25;

    double H0() const { return ShutoffRatio * Hb; }
    double K() const { return (H0() - Hb) / (Qb * Qb); } // m/(m3/h)^2
    double H(double q) const { return H0() - K() * q * q; }
    double Eta(double q) const;
    double P(double q) const;    // kW
    double Npsh(double q) const;

    // The flow range of the stored curve and the allowed operating range.
    double CurveQMax() const { return 1.5 * Qb; }
    double OperQMin() const { return 0.35 * Qb; }
    double OperQMax() const { return 1.3 * Qb; }

    // Affinity laws with separate factors for flow and head; efficiency
    // is kept, NPSH follows the head.
    PumpModel Scaled(double qFactor, double hFactor) const;
    // Speed change n -> n*r: Q*r, H*r^2, P*r^3.
    PumpModel AtSpeedRatio(double r) const { return Scaled(r, r * r); }
};

struct CurvePoints {
    std::vector<double> Q, H, P, Npsh;
    int size() const { return int(Q.size()); }
};

// n points evenly spaced over [q0, q1].
CurvePoints SampleCurve(const PumpModel& m, int n, double q0, double q1);

// A cubic Bezier segment in the flow-head plane.
struct BezierSegment {
    double x0, y0, x1, y1, x2, y2, x3, y3;
};

// The exact cubic form of the parabola y = a + b x + c x^2 between x0 and x3.
BezierSegment ParabolaArc(double a, double b, double c, double x0, double x3);
// A straight segment (inner control points at its thirds).
BezierSegment LineSegment(double x0, double y0, double x3, double y3);
