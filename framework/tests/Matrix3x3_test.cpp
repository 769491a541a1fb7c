/*
 * Checks the matrix that maps plane points and the drawing-unit object that holds a default with
 * optional limits. The matrix tests build transformations by successive calls and then probe
 * single elements, points or vectors. The unit tests look at starting values, change notices and
 * the Qt property list.
 */
#include "Matrix3x3.h"
#include "ScalableDrawUnit.h"
#include "ZxMath.h"

#include <QMetaProperty>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

constexpr double kTol = 1e-12;

TEST(Matrix3x3, StartsAsIdentityWithOneBasedElements)
{
    TMatrix3x3 m;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(m.Get(r, c), r == c ? 1 : 0);
    m.Set(1, 3, 7);
    EXPECT_EQ(m.Get(1, 3), 7);
    EXPECT_DOUBLE_EQ(m.Determinant(), 1);
}

TEST(Matrix3x3, TransformationsArePostMultiplied)
{
    // Translate then rotate: the rotation acts on the point first.
    TMatrix3x3 m;
    m.Translate(10, 0);
    // Rotation turns (1, 0) into (0, 1), then the shift by 10 gives (10, 1).
    m.Rotate(90);
    const TRealPointRec p = m.TransformPoint({1, 0});
    EXPECT_NEAR(p.X, 10, kTol);
    EXPECT_NEAR(p.Y, 1, kTol);

    TMatrix3x3 s;
    s.Scale(2, 3);
    // The same rule with scaling: the shift acts first, so (1, 1) becomes (2, 2) and then (4, 6).
    // The other order would give (3, 4).
    s.Translate(1, 1);
    const TRealPointRec q = s.TransformPoint({1, 1});
    EXPECT_NEAR(q.X, 4, kTol);
    EXPECT_NEAR(q.Y, 6, kTol);
}

TEST(Matrix3x3, TinyRotationChangesNothing)
{
    TMatrix3x3 m;
    // The sine of so small an angle is tiny but not zero, so the exact comparisons hold only if
    // Rotate leaves the elements alone.
    m.Rotate(1e-13);
    EXPECT_EQ(m.Get(1, 2), 0);
    EXPECT_EQ(m.Get(1, 1), 1);
}

TEST(Matrix3x3, InverseUndoesTheMapping)
{
    TMatrix3x3 m;
    m.Translate(5, -3);
    m.Rotate(30);
    m.Scale(2, 0.5);
    TMatrix3x3 inv;
    inv.SetInverse(m);
    TMatrix3x3 product;
    product.Multiply(m, inv);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_NEAR(product.Get(r, c), r == c ? 1 : 0, 1e-12);
    double x = 1, y = 2, w = 1;
    m.TransformVector(x, y, w);
    inv.TransformVector(x, y, w);
    EXPECT_NEAR(x, 1, kTol);
    EXPECT_NEAR(y, 2, kTol);
    EXPECT_NEAR(w, 1, kTol);
}

TEST(Matrix3x3, InverseOfSingularMatrixRaisesZeroDivide)
{
    TMatrix3x3 m;
    // A zero scale makes the determinant 0 * 1 = 0, so no inverse exists.
    m.Scale(0, 1);
    TMatrix3x3 inv;
    EXPECT_THROW(inv.SetInverse(m), EZeroDivide);
}

TEST(ScalableDrawUnit, NewObjectHoldsZeroPointsWithoutLimits)
{
    TScalableDrawUnit u;
    EXPECT_EQ(u.GetDefaultVal(), 0);
    EXPECT_EQ(u.GetDefUnit(), duPts);
    EXPECT_EQ(u.GetMinUnit(), duPts);
    EXPECT_EQ(u.GetMaxUnit(), duPts);
    EXPECT_FALSE(u.GetCheckMin());
    EXPECT_FALSE(u.GetCheckMax());
}

TEST(ScalableDrawUnit, EverySetterNotifiesAndAssignToUsesTheSetters)
{
    TScalableDrawUnit src;
    src.SetDefaultVal(0.2);
    src.SetDefUnit(duMM);
    src.SetMin(1);
    src.SetMinUnit(duPixel);
    src.SetCheckMin(true);

    TScalableDrawUnit dest;
    int calls = 0;
    dest.OnChange = [&](QObject* sender) {
        ++calls;
        EXPECT_EQ(sender, &dest);
    };
    dest.SetDefaultVal(0); // unchanged, still reported
    EXPECT_EQ(calls, 1);
    // Assign runs all eight setters, also for values equal on both sides such as Max, so the count
    // goes from 1 to 9.
    dest.Assign(&src);
    EXPECT_EQ(calls, 9);
    EXPECT_EQ(dest.GetDefaultVal(), 0.2);
    EXPECT_EQ(dest.GetDefUnit(), duMM);
    EXPECT_EQ(dest.GetMinUnit(), duPixel);
    EXPECT_TRUE(dest.GetCheckMin());
}

TEST(ScalableDrawUnit, PublishedPropertiesInOrder)
{
    TScalableDrawUnit u;
    const QMetaObject* mo = u.metaObject();
    const char* names[] = {"DefaultVal", "DefUnit", "Min", "MinUnit", "Max", "MaxUnit", "CheckMin", "CheckMax"};
    // propertyOffset skips what the base classes publish, such as objectName, so index 0 is the
    // first property of this class.
    for (int i = 0; i < 8; ++i)
        EXPECT_STREQ(mo->property(mo->propertyOffset() + i).name(), names[i]);
    EXPECT_TRUE(u.setProperty("DefUnit", QVariant::fromValue(duPart)));
    EXPECT_EQ(u.GetDefUnit(), duPart);
}

} // namespace
