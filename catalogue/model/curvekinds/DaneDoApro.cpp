/*
 * Collects up to a fixed number of points and fits a parabola to them by solving the 3 by 3 normal
 * equations with determinants. Fit must run after the last Add, since Value uses only the stored
 * coefficients.
 */
#include "curvekinds/DaneDoApro.h"

#include "Exception.h"

#include <algorithm>
#include <cmath>

namespace {

double Det3(const double m[3][3])
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
           + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

} // namespace

bool TDaneDoApro::Add(double x, double y)
{
    if (N >= MaxPoints)
        return false;
    X[N] = x;
    Y[N] = y;
    ++N;
    return true;
}

void TDaneDoApro::Fit()
{
    // Sums of x^k (k = 0..4) and of y*x^k (k = 0..2).
    double sx[5] = {}, sy[3] = {};
    for (int i = 0; i < N; ++i) {
        double p = 1;
        for (int k = 0; k < 5; ++k, p *= X[i]) {
            sx[k] += p;
            if (k < 3)
                sy[k] += Y[i] * p;
        }
    }
    const double m[3][3] = {{sx[0], sx[1], sx[2]}, {sx[1], sx[2], sx[3]}, {sx[2], sx[3], sx[4]}};
    // Points at x = 0, 1, 2 give the sums 3, 3, 5, 9, 17 and a determinant of 4.
    const double det = Det3(m);
    // Cleared before the test, so a failed fit leaves zeros and not the coefficients of an earlier
    // one.
    a0 = a1 = a2 = 0;
    // Fewer than three distinct x: the rule would divide by zero.
    if (!(std::abs(det) > 1e-12 * std::max(1.0, std::abs(sx[4] * sx[2] * sx[0]))))
        throw EZeroDivide(QStringLiteral("Dzielenie przez zero"));
    double* coeffs[3] = {&a0, &a1, &a2};
    for (int c = 0; c < 3; ++c) { // Cramer's rule
        double mc[3][3];
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                mc[r][k] = k == c ? sy[r] : m[r][k];
        *coeffs[c] = Det3(mc) / det;
    }
}
