/*
 * Evaluates the pump curves from their best efficiency point, samples them into point lists, and
 * turns parabolas and straight lines into cubic Bezier segments.
 */
#include "PumpPhysics.h"

#include <algorithm>

double Physics::HydraulicPowerKW(double qM3h, double h, double rho)
{
    return rho * G * (qM3h / 3600.0) * h / 1000.0;
}

double PumpModel::Eta(double q) const
{
    const double x = q / Qb;
    return EtaMax * x * (2.0 - x);
}

double PumpModel::P(double q) const
{
    const double x = q / Qb;
    // The flow is cancelled out of the fraction, as Eta(0) is 0 and dividing by it would fail at
    // shutoff; q must stay below 2 Qb.
    return Physics::HydraulicPowerKW(Qb, H(q)) / (EtaMax * (2.0 - x));
}

double PumpModel::Npsh(double q) const
{
    const double x = q / Qb;
    return NpshB * (0.4 + 0.6 * x * x);
}

PumpModel PumpModel::Scaled(double qFactor, double hFactor) const
{
    PumpModel m = *this;
    m.Qb = Qb * qFactor;
    m.Hb = Hb * hFactor;
    m.NpshB = NpshB * hFactor;
    return m;
}

CurvePoints SampleCurve(const PumpModel& m, int n, double q0, double q1)
{
    CurvePoints c;
    for (int i = 0; i < n; ++i) {
        // The divisor is kept at 1 or more, so n = 1 gives the single point q0.
        const double q = q0 + (q1 - q0) * i / std::max(1, n - 1);
        c.Q.push_back(q);
        c.H.push_back(m.H(q));
        c.P.push_back(m.P(q));
        c.Npsh.push_back(m.Npsh(q));
    }
    return c;
}

BezierSegment ParabolaArc(double a, double b, double c, double x0, double x3)
{
    auto y = [&](double x) { return a + b * x + c * x * x; };
    auto slope = [&](double x) { return b + 2.0 * c * x; };
    const double d = (x3 - x0) / 3.0;
    // The inner points lie a third of the span along the end tangents.
    return {x0, y(x0), x0 + d, y(x0) + slope(x0) * d, x3 - d, y(x3) - slope(x3) * d, x3, y(x3)};
}

BezierSegment LineSegment(double x0, double y0, double x3, double y3)
{
    return {x0, y0, x0 + (x3 - x0) / 3.0, y0 + (y3 - y0) / 3.0,
            x3 - (x3 - x0) / 3.0, y3 - (y3 - y0) / 3.0, x3, y3};
}
