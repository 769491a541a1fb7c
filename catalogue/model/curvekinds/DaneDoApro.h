#pragma once
// A point set for a least-squares parabola y = a0 + a1*x + a2*x^2.
#include <QtGlobal>

class TDaneDoApro {
public:
    static constexpr int MaxPoints = 20;

    // False (nothing added) when the set is full.
    bool Add(double x, double y);
    // Normal equations of the three coefficients; EZeroDivide when they are
    // singular (fewer than three distinct x).
    void Fit();
    double Value(double x) const { return a0 + (a1 + a2 * x) * x; }

    quint16 N = 0;
    double X[MaxPoints] = {};
    double Y[MaxPoints] = {};
    double a0 = 0, a1 = 0, a2 = 0;
};
