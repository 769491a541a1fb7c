#include "HydraulicHelpers.h"

#include "ZxMath.h"

#include <vector>

namespace {

constexpr double kGravity = 9.81;          // m/s2, the program's g

// The two-letter method code against an upper-case one, ASCII letters
// folded as StrUpCase folds them, without a copy: a search evaluates
// curves many times for every pump.
bool IsMethod(const QString& method, char16_t first, char16_t second)
{
    const auto up = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u;
    };
    return method.size() == 2 && up(method[0]) == first && up(method[1]) == second;
}
constexpr double kSecondsPerHour = 3600.0; // m3/h -> m3/s
constexpr double kWattsPerKilowatt = 1000.0;

double LinearAt(const double* xv, const double* yv, quint16 n, double x)
{
    if (n == 1)
        return yv[0];
    const int i = SegmentSearch(xv, n, true, false, x);
    return InterpolateLinear(x, xv[i - 1], xv[i], yv[i - 1], yv[i]);
}

// The coefficients are computed anew at every call; curves that evaluate
// often keep their own.
double SplineAt(const double* xv, const double* yv, quint16 n, double x)
{
    if (n == 1)
        return yv[0];
    const int i = SegmentSearch(xv, n, true, false, x);
    std::vector<double> d(n), m(n), a0(n), a1(n), a2(n), a3(n);
    SplineNodeDerivs(n, xv, yv, d.data(), m.data());
    SplineSegmentCoeffs(n, xv, yv, d.data(), m.data(), a0.data(), a1.data(), a2.data(),
                        a3.data());
    const int s = i - 1;
    return a0[s] + a1[s] * x + a2[s] * x * x + a3[s] * x * x * x;
}

// Missing coefficients of a short table count as 0.
double ParabolaAt(const double* yv, quint16 n, double x)
{
    const double c0 = yv[0];
    const double c1 = n > 1 ? yv[1] : 0.0;
    const double c2 = n > 2 ? yv[2] : 0.0;
    return c0 + c1 * x + c2 * x * x;
}

} // namespace

double HydraulicPower(double q, double h, double eta, double rho)
{
    if (IsNearZero(eta))
        return 0.0;
    return q / kSecondsPerHour * h * kGravity * rho / (eta * kWattsPerKilowatt);
}

int SegmentSearch(const double* values, int count, bool ascending, bool fromEnd, double x)
{
    const auto reached = [ascending, x](double v) { return ascending ? v >= x : v <= x; };
    if (fromEnd) {
        int i = count - 1;
        while (i > 1 && reached(values[i - 1]))
            --i;
        return i;
    }
    for (int i = 1; i < count - 1; ++i)
        if (reached(values[i]))
            return i;
    return count > 1 ? count - 1 : 1;
}

double InterpolateByMethod(const double* xValues, const double* yValues, quint16 n,
                           const QString& method, double x)
{
    if (n == 0)
        return 0.0;
    if (IsMethod(method, u'L', u'Z') || IsMethod(method, u'L', u'R'))
        return LinearAt(xValues, yValues, n, x);
    if (IsMethod(method, u'S', u'Z'))
        return SplineAt(xValues, yValues, n, x);
    if (IsMethod(method, u'P', u'3'))
        return ParabolaAt(yValues, n, x);
    return 0.0;
}
