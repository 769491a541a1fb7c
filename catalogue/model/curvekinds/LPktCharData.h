#pragma once
// The "LZ" curve kind: a point table joined by straight lines. The end
// segments continue outside the table; nothing is clamped. Base of the
// "SZ" (spline) and "P3" (parabola) kinds, which share its record.
#include "curvekinds/FuncCharData.h"
#include "curvekinds/LpktFiz.h"

#include <memory>

class TLPktCharData : public TFuncCharData {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TLPktCharData(TComponent* owner = nullptr);
    ~TLPktCharData() override;

    // dest must be of this object's class; its own table is replaced.
    void CopyTo(TPompCharData* dest) const override;
    void LoadFromDataSet(TDataSet* h) override;
    // The speed, the diameter, the stored Q range and the point table.
    bool ReadCurveValues(TDataSet* h, std::vector<double>& values) const override;
    void LoadCurveValues(std::span<const double> values) override;
    void SaveToDataSet(TDataSet* h) const override;
    // Every point: Q, H and P by their factors; NPSH is not scaled.
    void Scale(double qFactor, double hFactor, double pFactor) override;
    double GetH(double q) const override;
    double GetP(double q) const override;
    double GetNPSH(double q) const override;

    virtual void CalcHRange();
    virtual void CalcPMax();
    virtual void CalcNPSHMax();
    // A table of n points with an empty code.
    virtual void CreatePoints(quint16 n);
    virtual void FreePoints();

    // QMin and QMax from the first and last flow, then the ranges.
    void SetRangeFromPoints();
    // The table for reading; may be shared with other data of the same record.
    const TLpktFiz* Points() const { return points_.get(); }
    // The table for changing: this object's own from now on.
    TLpktFiz* Points();

protected:
    // The quantity of the table at q by the table's code; 0 without points.
    double Evaluate(std::span<const double> values, double q) const;
    void SetPoints(std::unique_ptr<TLpktFiz> points) { points_ = std::move(points); }
    // The table as it is now, kept apart from later changes (they copy it).
    std::shared_ptr<const TLpktFiz> SharedPoints() const { return points_; }
    // After loading or copying the table (the spline kind computes its
    // coefficients here).
    virtual void PointsChanged() {}
    // After CopyTo gave this object source's table.
    virtual void PointsCopiedFrom(const TLPktCharData&) { PointsChanged(); }

private:
    // What loading a record sets, in the order it always did.
    void Load(double n, double d2, std::shared_ptr<TLpktFiz> points, double qMin, double qMax);

    // Shared with the curve cache and copies until changed.
    std::shared_ptr<TLpktFiz> points_;
};
