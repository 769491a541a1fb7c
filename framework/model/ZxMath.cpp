/*
 * Interpolates, fits and evaluates cubic splines, searches roots by halving, and does small
 * decimal, unit and checked arithmetic. A spline is built in two steps, slopes and curvatures at
 * the nodes and then polynomial coefficients for each segment; evaluation and slope pick the
 * segment by the same search. The Dyn forms work out the usable length of vectors and pass on to
 * the pointer code or share its search. Divisors taken from spline or parabola data go through one
 * check that raises EZeroDivide near 0. No results are kept between calls.
 */
#include "ZxMath.h"

#include "ScaleStep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Enough halvings to shrink any double interval to neighbouring numbers.
constexpr int kMaxBisectionSteps = 2200;

const QString kZeroDivide = QStringLiteral("Dzielenie przez zero");
const QString kInvalidOp = QStringLiteral("Niepoprawna operacja zmiennoprzecinkowa");
const QString kOverflow = QStringLiteral("Nadmiar zmiennoprzecinkowy");

// The result of an elementary function: NaN from a NaN argument is an
// invalid operation, infinity an overflow.
double Finite(double v)
{
    if (std::isnan(v))
        throw EInvalidOp(kInvalidOp);
    if (std::isinf(v))
        throw EOverflow(kOverflow);
    return v;
}

// An absolute limit: 1e-150 still counts as a usable divisor. NaN compares false and so is not
// near zero.
bool NearZero(double x) { return std::abs(x) < 1e-200; }

[[noreturn, gnu::noinline, gnu::cold]] void RaiseZeroDivide() { throw EZeroDivide(kZeroDivide); }

// CheckedDivide, inlined where a loop divides (an exported function is not;
// the raise stays out of line, or the compiler keeps the whole call).
inline double Divide(double x, double y)
{
    if (NearZero(y)) [[unlikely]]
        RaiseZeroDivide();
    return x / y;
}

// count arrays of n values each, one after the other; on the stack for
// the few dozen points of a curve record.
template <int count>
class TWorkArrays {
public:
    // With count = 3, n = 64 stays on the stack and n = 100 takes 300 numbers from the heap.
    explicit TWorkArrays(int n) : heap_(n > kStackPoints ? count * size_t(n) : 0) {}
    double* First() { return heap_.empty() ? stack_ : heap_.data(); }

private:
    static constexpr int kStackPoints = 64;
    // Not initialised, so a user must write each element before reading it.
    double stack_[count * kStackPoints];
    std::vector<double> heap_;
};

// A logarithm has a pole at 0 and no real value below it.
void CheckLogArgument(double x)
{
    if (x == 0)
        throw EZeroDivide(kZeroDivide);
    // The negated test also catches NaN, for which x <= 0 would be false.
    if (!(x > 0))
        throw EInvalidOp(kInvalidOp);
}


// Index of the segment (0-based) whose cubic answers xv: halving over the
// nodes, the first segment below x[0], the last from x[n-1] on.
int SplineSegment(int n, const double* x, double xv)
{
    // Nodes must ascend. For x = {0, 1, 2, 3} and xv = 1.5, mid 1 moves lo to 1, mid 2 moves hi to
    // 2, and segment 1 is the answer. A value on an inner node belongs to the segment on its
    // right.
    int lo = 0;
    int hi = n - 1;
    while (lo < hi - 1) {
        const int mid = lo + (hi - lo) / 2;
        if (xv < x[mid])
            hi = mid;
        else
            lo = mid;
    }
    return lo;
}

int SplineCount(const std::vector<double>& x, const std::vector<double>& a0,
                const std::vector<double>& a1, const std::vector<double>& a2,
                const std::vector<double>& a3)
{
    // One segment fewer than nodes is needed, and a spare coefficient does no harm: 5 nodes with 4
    // or 5 coefficients give 5. Empty coefficients give at most 1, which the callers answer with
    // 0.
    const size_t segments = std::min({a0.size(), a1.size(), a2.size(), a3.size()});
    return int(std::min(x.size(), segments + 1));
}

} // namespace

double* AllocDoubleArray(quint16 count)
{
    // The parentheses zero the elements. Even a count of 0 gives a pointer that has to be freed.
    return new double[count]();
}

void FreeDoubleArray(double* p, quint16)
{
    delete[] p;
}

void DisposeDoubleArray(double* p)
{
    delete[] p;
}

qint32* AllocIntArray(quint16 count)
{
    // Unlike AllocDoubleArray this leaves the elements uninitialised.
    return new qint32[count];
}

void FreeIntArray(qint32* p, quint16)
{
    delete[] p;
}

double InterpolateLinear(double x, double x1, double x2, double y1, double y2)
{
    // A step instead of a line: with x1 = x2 = 5 and y values 2 and 8, x = 4 gives 2, x = 5 the
    // mean 5 and x = 7 gives 8.
    if (IsNearZero(x2 - x1)) {
        if ((x1 <= x && x <= x2) || x == x2)
            return (y1 + y2) / 2;
        return x <= x1 ? std::min(y1, y2) : std::max(y1, y2);
    }
    // There is no clamping, so x outside the two points extrapolates.
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

qint64 InterpolateLinearRound(double x, double x1, double x2, double y1, double y2)
{
    return Round(InterpolateLinear(x, x1, x2, y1, y2));
}

// Fills m with second and d with first derivatives at the nodes. Equal slopes on both sides of
// each inner node give a tridiagonal system for m, solved by one sweep forward and one back. For x
// = {0, 1, 2} and y = {0, 1, 0} the result is m = {-1.2, -2.4, -1.2} and d = {1.8, 0, -1.8}.
void SplineNodeDerivs(int n, const double* x, const double* y, double* d, double* m)
{
    if (n < 2) {
        if (n == 1)
            d[0] = m[0] = 0.0;
        return;
    }
    TWorkArrays<3> work(n);
    // w holds the pivots, g the factors above the diagonal and e the reduced right sides; each row
    // needs only the row before it.
    double* const w = work.First();
    double* const g = w + n;
    double* const e = g + n;
    // Row 0: m0 - 0.5*m1 = 0 (end curvature half the neighbouring one).
    w[0] = 1.0;
    g[0] = -0.5 / w[0];
    e[0] = 0.0;
    for (int i = 1; i < n; ++i) {
        double a, b, c, r;
        if (i == n - 1) {
            // The mirror of row 0: the last curvature is half the one before. With two nodes both
            // curvatures come out 0 and the spline is a straight line.
            a = -0.5, b = 1.0, c = 0.0, r = 0.0;
        } else {
            const double hl = x[i] - x[i - 1];
            const double hr = x[i + 1] - x[i];
            a = hl / 6;
            b = (hl + hr) / 3;
            c = hr / 6;
            // The change of slope across node i. Coinciding neighbours raise EZeroDivide here.
            r = Divide(y[i + 1] - y[i], hr) - Divide(y[i] - y[i - 1], hl);
        }
        w[i] = b - a * g[i - 1];
        g[i] = Divide(c, w[i]);
        e[i] = Divide(r - a * e[i - 1], w[i]);
    }
    // The last row has c = 0, so its unknown is known directly and the others follow backwards
    // from it.
    m[n - 1] = e[n - 1];
    for (int i = n - 2; i >= 0; --i)
        m[i] = e[i] - g[i] * m[i + 1];

    const double h1 = x[1] - x[0];
    // The first node has no segment on its left, so its slope comes from the right one; the loop
    // below uses the left segment for all others.
    d[0] = -(h1 / 6) * (2 * m[0] + m[1]) + Divide(y[1] - y[0], h1);
    for (int i = 1; i < n; ++i) {
        const double h = x[i] - x[i - 1];
        d[i] = (h / 6) * (2 * m[i] + m[i - 1]) + Divide(y[i] - y[i - 1], h);
    }
}

void SplineSegmentCoeffs(int n, const double* x, const double* y, const double* d,
                         const double* m, double* a0, double* a1, double* a2, double* a3)
{
    // Coefficients are for powers of x itself, not of the distance from the node, so evaluation
    // needs no node value. In the example of SplineNodeDerivs, segment 0 gets a3 = -0.2, a2 =
    // -0.6, a1 = 1.8 and a0 = 0, which gives 1 at x = 1.
    for (int i = 0; i < n - 1; ++i) {
        const double x1 = x[i];
        const double x2 = x[i + 1];
        const double dx = x1 - x2;
        const double sq = x1 * x1 - x2 * x2;
        const double cu = x1 * x1 * x1 - x2 * x2 * x2;
        // The order matters: a3 follows from the curvatures, a2 from the slopes and a3, a1 from
        // the values and both, and a0 from all three.
        a3[i] = Divide(m[i] - m[i + 1], 6 * dx);
        a2[i] = Divide(d[i] - d[i + 1] - 3 * a3[i] * sq, 2 * dx);
        a1[i] = Divide(y[i] - y[i + 1] - a2[i] * sq - a3[i] * cu, dx);
        a0[i] = y[i] - a1[i] * x1 - a2[i] * x1 * x1 - a3[i] * x1 * x1 * x1;
    }
}

void SplineFit(int n, const double* x, const double* y, double* a0, double* a1, double* a2, double* a3)
{
    // The coefficient arrays are left untouched when there is no segment to fit.
    if (n < 2)
        return;
    TWorkArrays<2> work(n);
    double* const d = work.First();
    double* const m = d + n;
    SplineNodeDerivs(n, x, y, d, m);
    SplineSegmentCoeffs(n, x, y, d, m, a0, a1, a2, a3);
}

double SplineEval(int n, const double* x, const double* a0, const double* a1,
                  const double* a2, const double* a3, double xv)
{
    if (n < 2)
        return 0.0;
    const int s = SplineSegment(n, x, xv);
    // Outside the nodes the first or last cubic simply continues.
    return ((a3[s] * xv + a2[s]) * xv + a1[s]) * xv + a0[s];
}

void SplineNodeDerivsDyn(const std::vector<double>& x, const std::vector<double>& y,
                         std::vector<double>& d, std::vector<double>& m)
{
    // The shorter vector decides; surplus values of the longer one are ignored.
    const size_t n = std::min(x.size(), y.size());
    d.assign(n, 0.0);
    m.assign(n, 0.0);
    SplineNodeDerivs(int(n), x.data(), y.data(), d.data(), m.data());
}

void SplineSegmentCoeffsDyn(const std::vector<double>& x, const std::vector<double>& y,
                            const std::vector<double>& d, const std::vector<double>& m,
                            std::vector<double>& a0, std::vector<double>& a1,
                            std::vector<double>& a2, std::vector<double>& a3)
{
    const size_t n = std::min({x.size(), y.size(), d.size(), m.size()});
    // One element more than there are segments, so the last one stays 0.
    for (auto* a : {&a0, &a1, &a2, &a3})
        a->assign(n, 0.0);
    SplineSegmentCoeffs(int(n), x.data(), y.data(), d.data(), m.data(), a0.data(), a1.data(),
                        a2.data(), a3.data());
}

double SplineEvalDyn(const std::vector<double>& x, const std::vector<double>& a0,
                     const std::vector<double>& a1, const std::vector<double>& a2,
                     const std::vector<double>& a3, double xv)
{
    return SplineEval(SplineCount(x, a0, a1, a2, a3), x.data(), a0.data(), a1.data(), a2.data(),
                      a3.data(), xv);
}

double SplineSlopeDyn(const std::vector<double>& x, const std::vector<double>& a0,
                      const std::vector<double>& a1, const std::vector<double>& a2,
                      const std::vector<double>& a3, double xv)
{
    const int n = SplineCount(x, a0, a1, a2, a3);
    if (n < 2)
        return 0.0;
    const int s = SplineSegment(n, x.data(), xv);
    // The derivative of the segment's cubic, a1 + 2 a2 x + 3 a3 x squared.
    return a1[s] + xv * (2 * a2[s] + 3 * a3[s] * xv);
}

bool SolveBisection(TBisectionFunc f, void* obj, double& x, double a, double b,
                    double target, double eps)
{
    double fa = f(obj, a);
    const double fb = f(obj, b);
    // A positive product puts both ends on the same side of the target: the nearer end is returned
    // with false. A product of 0 goes on to the exact tests.
    if ((fa - target) * (fb - target) > 0) {
        x = std::abs(fa - target) < std::abs(fb - target) ? a : b;
        return false;
    }
    if (fa == target) {
        x = a;
        return true;
    }
    if (fb == target) {
        x = b;
        return true;
    }
    double lo = a;
    double hi = b;
    x = lo + (hi - lo) / 2;
    // The absolute width lets a be greater than b.
    for (int step = 0; step < kMaxBisectionSteps && std::abs(hi - lo) > eps; ++step) {
        const double fm = f(obj, x);
        if (fm == target) // an exact hit; taking it as "same side" would slide to hi
            return true;
        // fa gives the side of lo. For f(x) = x, target 3, a = 0 and b = 8, the middle 4 moves hi,
        // 2 moves lo, and 3 is hit exactly.
        if ((fm - target) * (fa - target) >= 0) {
            lo = x;
            fa = fm;
        } else {
            hi = x;
        }
        x = lo + (hi - lo) / 2;
        if (x == lo || x == hi) // neighbouring numbers: it cannot shrink further
            break;
    }
    return true;
}

void Parabola3Points(double& a0, double& a1, double& a2, double x1, double x2, double x3,
                     double y1, double y2, double y3)
{
    // Subtracting the first point's equation from the others removes a0, then a1 is eliminated.
    // Points (0, 1), (1, 2) and (2, 5) give a2 = 1, a1 = 0 and a0 = 1.
    a2 = CheckedDivide((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1),
                       (x3 * x3 - x1 * x1) * (x2 - x1) - (x2 * x2 - x1 * x1) * (x3 - x1));
    a1 = CheckedDivide((y2 - y1) - (x2 * x2 - x1 * x1) * a2, x2 - x1);
    a0 = y1 - x1 * a1 - x1 * x1 * a2;
}

bool TryParabola3Points(double& a0, double& a1, double& a2, double x1, double x2, double x3,
                        double y1, double y2, double y3)
{
    // Equals (x3 - x1)(x2 - x1)(x3 - x2), so it vanishes when two abscissae coincide.
    const double den = (x3 * x3 - x1 * x1) * (x2 - x1) - (x2 * x2 - x1 * x1) * (x3 - x1);
    if (x2 - x1 == 0 || den == 0) {
        a0 = a1 = a2 = 0.0;
        return false;
    }
    Parabola3Points(a0, a1, a2, x1, x2, x3, y1, y2, y3);
    return true;
}

double Log10OrZero(double x)
{
    // Zero, negative numbers and NaN all give 0, which lets the callers convert the result to int.
    return x > 0 ? std::log(x) / std::log(10.0) : 0.0;
}

double FloorPower10(double x)
{
    // The logarithm of infinity has no int value, so it must not reach the conversion below.
    if (std::isinf(x))
        return x;
    // 350 gives 100 and 0.02 gives 0.01; 0 and negative numbers give 1.
    return PowerOf10(int(std::floor(Log10OrZero(x))));
}

double RoundToSignificant(int digits, double x)
{
    if (!std::isfinite(x))
        return x;
    const double s = PowerOf10(int(std::floor(Log10OrZero(x))) - digits + 1);
    // For 3 digits and 1234.5 the step s is 10, and 123.45 becomes 123, then 1230. Under the
    // default rounding mode halves go to the even neighbour: 125 to 2 digits gives 120.
    return std::nearbyint(x / s) * s;
}

int DecimalDigit(int pos, double x)
{
    // Position 0 is the units and -1 the tenths. Dropping the whole part first keeps it from being
    // scaled up with the fraction.
    if (pos < 0)
        x = Frac(x);
    // For 1234.5 and position 1, 12.345 leaves 0.345, and ten times that is cut to 3, the tens
    // digit.
    return int(Trunc(Frac(x / PowerOf10(pos + 1)) * 10));
}

double DegreesToRadians(double x)
{
    return x * M_PI / 180;
}

double RadiansToDegrees(double x)
{
    return x * 180 / M_PI;
}

int IntMin(int a, int b)
{
    return a < b ? a : b;
}

int IntMax(int a, int b)
{
    return a > b ? a : b;
}

double FloatMin(double a, double b)
{
    return a >= b ? b : a;
}

double HeadToMPa(double h)
{
    // A head of 100 gives 0.981, and MPaToHead turns that back into 100, so the two constants must
    // stay in step.
    return h * 1000 * 9.81 / 1000000;
}

double MPaToHead(double p)
{
    return p * 1000000 / 9810;
}

double M3hToM3s(double q)
{
    return q / 3600;
}

bool IsNearZero(double x)
{
    return NearZero(x);
}

bool IsNearEqual(double a, double b)
{
    // The limit is absolute and tiny, so this is no rounding tolerance: 0.1 + 0.2 and 0.3 are not
    // equal here.
    return IsNearZero(a - b);
}

double CheckedDivide(double x, double y)
{
    return Divide(x, y);
}

double CheckedSqrt(double x)
{
    // NaN passes this test and is raised by Finite instead.
    if (x < 0)
        throw EInvalidOp(kInvalidOp);
    return Finite(std::sqrt(x));
}

double CheckedPower(double x, double y)
{
    // A negative base has a real power only for a whole exponent: (-2) to the 3 gives -8, (-8) to
    // the 0.5 raises EInvalidOp.
    if (x < 0 && y != std::trunc(y))
        throw EInvalidOp(kInvalidOp);
    // Tested first because pow would return infinity, which Finite reports as an overflow.
    if (x == 0 && y < 0)
        throw EZeroDivide(kZeroDivide);
    return Finite(std::pow(x, y));
}

double CheckedLn(double x)
{
    // Without this check the logarithm of 0 would be minus infinity and be raised as an overflow.
    CheckLogArgument(x);
    return Finite(std::log(x));
}

double CheckedLog10(double x)
{
    CheckLogArgument(x);
    return Finite(std::log10(x));
}

double CheckedExp(double x)
{
    // An argument of 1000 raises EOverflow, while -1000 underflows to 0 and is returned.
    return Finite(std::exp(x));
}
