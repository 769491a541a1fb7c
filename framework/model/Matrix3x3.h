#pragma once
// 3x3 homogeneous matrix that maps world points to device points:
// (x', y') = (m11*x + m12*y + m13, m21*x + m22*y + m23).
#include "RealPointRec.h"

#include <array>

class TMatrix3x3 {
public:
    TMatrix3x3(); // identity

    // Elements by 1-based row and column.
    double Get(int row, int col) const;
    void Set(int row, int col, double value);

    void Assign(const TMatrix3x3& source) { M = source.M; }
    void SetIdentity();
    double Determinant() const;
    // This matrix becomes the inverse of source; EZeroDivide when source is
    // singular.
    void SetInverse(const TMatrix3x3& source);
    // This matrix becomes a * b (either may be this matrix).
    void Multiply(const TMatrix3x3& a, const TMatrix3x3& b);

    // Post-multiplied: the new transformation acts on points first.
    void Translate(double dx, double dy);
    void Rotate(double angleDegrees); // counter-clockwise; |angle| <= 1e-12 does nothing
    void Scale(double sx, double sy);

    void TransformVector(double& x, double& y, double& w) const;
    TRealPointRec TransformPoint(const TRealPointRec& p) const;

private:
    void PostMultiply(const TMatrix3x3& b) { Multiply(*this, b); }

    std::array<std::array<double, 3>, 3> M;
};
