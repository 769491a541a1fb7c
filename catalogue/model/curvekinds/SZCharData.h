#pragma once
// The "SZ" curve kind: a point table joined by a cubic spline whose
// coefficients are kept (per segment j, between points j+1 and j+2:
// a0 + a1*Q + a2*Q^2 + a3*Q^3 in absolute Q). The end cubics continue
// outside the table.
#include "curvekinds/LPktCharData.h"

#include <memory>
#include <vector>

class TSZCharData : public TLPktCharData {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TSZCharData(TComponent* owner = nullptr);

    double GetH(double q) const override;
    double GetP(double q) const override;
    double GetNPSH(double q) const override;
    void CreatePoints(quint16 n) override;
    void FreePoints() override;

    // Allocates the coefficients for the current table and computes them;
    // equal flows raise EZeroDivide and leave no coefficients.
    void PrepareSplines();
    void CalcSplines(); // the same for a table whose values changed

protected:
    void PointsChanged() override { PrepareSplines(); }
    void PointsCopiedFrom(const TLPktCharData& source) override;

private:
    // a0..a3 of each segment for H, P and NPSH, each run n long.
    struct TSplines {
        enum TCurve { cH, cP, cNPSH };
        int n = 0;
        std::vector<double> a;
        double* Coeff(TCurve curve, int k) { return a.data() + (4 * curve + k) * n; }
        const double* Coeff(TCurve curve, int k) const { return a.data() + (4 * curve + k) * n; }
    };
    void DropSplines();
    double SplineAt(TSplines::TCurve curve, std::span<const double> values, double q) const;
    // The coefficients of points; equal flows raise EZeroDivide.
    static std::shared_ptr<const TSplines> FitAll(const TLpktFiz& points);

    // Immutable once fitted: copies of the data share them.
    std::shared_ptr<const TSplines> splines_;
};
