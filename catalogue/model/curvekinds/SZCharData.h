#pragma once
// The "SZ" curve kind: a point table joined by a cubic spline whose
// coefficients are kept (per segment j, between points j+1 and j+2:
// a0 + a1*Q + a2*Q^2 + a3*Q^3 in absolute Q). The end cubics continue
// outside the table.
#include "curvekinds/LPktCharData.h"

#include <memory>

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
    enum TCurve { cH, cP, cNPSH };
    // The table as fitted (shared with the data until either changes) and
    // per curve a0..a3 of each segment, n long each, in one block. H is
    // fitted with the table, so equal flows raise at once; P and NPSH (the
    // same flows) when first evaluated. A block never changes once fitted:
    // copies of the data share it.
    struct TSplines {
        std::shared_ptr<const TLpktFiz> table;   // null: no coefficients
        std::shared_ptr<const double[]> a[3];
    };
    void DropSplines();
    double SplineAt(TCurve curve, std::span<const double> values, double q) const;
    // a0 of curve's block (a1, a2 and a3 follow, n apart), fitted on first use.
    const double* Coefficients(TCurve curve) const;
    // Equal flows raise EZeroDivide.
    static std::shared_ptr<const double[]> Fit(const TLpktFiz& table, TCurve curve);

    mutable TSplines splines_;
};
