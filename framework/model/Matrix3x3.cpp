/*
 * A 3x3 matrix for plane transforms that act on column vectors, with the shift in the third
 * column. Translate, Rotate and Scale each fill an identity matrix and hand it to PostMultiply.
 */
#include "Matrix3x3.h"

#include "ZxMath.h"

#include <cmath>

TMatrix3x3::TMatrix3x3()
{
    SetIdentity();
}

// Rows and columns count from 1: Get(1, 3) reads M[0][2], and an index of 0 or 4 throws.
double TMatrix3x3::Get(int row, int col) const
{
    return M.at(row - 1).at(col - 1);
}

void TMatrix3x3::Set(int row, int col, double value)
{
    M.at(row - 1).at(col - 1) = value;
}

void TMatrix3x3::SetIdentity()
{
    M = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

double TMatrix3x3::Determinant() const
{
    return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1])
           - M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0])
           + M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
}

// Works in inv, so source may be this matrix. A determinant of 0 is left to CheckedDivide.
void TMatrix3x3::SetInverse(const TMatrix3x3& source)
{
    const auto& s = source.M;
    const double det = source.Determinant();
    std::array<std::array<double, 3>, 3> inv;
    // Adjugate: transposed cofactors.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Taking the indices cyclically gives each cofactor its sign: r 0, c 1 yields s21*s02
            // - s22*s01, already negated.
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3;
            const int c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            inv[r][c] = CheckedDivide(s[r1][c1] * s[r2][c2] - s[r1][c2] * s[r2][c1], det);
        }
    }
    M = inv;
}

// The product is gathered in p, so a or b may be this matrix.
void TMatrix3x3::Multiply(const TMatrix3x3& a, const TMatrix3x3& b)
{
    std::array<std::array<double, 3>, 3> p{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k)
                p[r][c] += a.M[r][k] * b.M[k][c];
    M = p;
}

void TMatrix3x3::Translate(double dx, double dy)
{
    TMatrix3x3 t;
    t.M[0][2] = dx;
    t.M[1][2] = dy;
    PostMultiply(t);
}

void TMatrix3x3::Rotate(double angleDegrees)
{
    if (std::abs(angleDegrees) <= 1e-12)
        return;
    const double a = DegreesToRadians(angleDegrees);
    TMatrix3x3 r;
    // Turning by 90 degrees takes (1, 0) to (0, 1).
    r.M[0][0] = std::cos(a);
    r.M[0][1] = -std::sin(a);
    r.M[1][0] = std::sin(a);
    r.M[1][1] = std::cos(a);
    PostMultiply(r);
}

void TMatrix3x3::Scale(double sx, double sy)
{
    TMatrix3x3 s;
    s.M[0][0] = sx;
    s.M[1][1] = sy;
    PostMultiply(s);
}

void TMatrix3x3::TransformVector(double& x, double& y, double& w) const
{
    // The inputs are copied first because x, y and w are also the outputs.
    const double v[3] = {x, y, w};
    double out[3];
    for (int r = 0; r < 3; ++r)
        out[r] = M[r][0] * v[0] + M[r][1] * v[1] + M[r][2] * v[2];
    x = out[0];
    y = out[1];
    w = out[2];
}

// w starts at 1 so that the shift applies; the resulting w is dropped without dividing by it,
// which suits matrices whose last row is 0 0 1.
TRealPointRec TMatrix3x3::TransformPoint(const TRealPointRec& p) const
{
    double x = p.X, y = p.Y, w = 1;
    TransformVector(x, y, w);
    return {x, y};
}
