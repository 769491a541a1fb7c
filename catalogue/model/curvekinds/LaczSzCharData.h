#pragma once
// The curve of a group of pumps as one spline: pumps in parallel (flows
// added at equal head) or in series (heads added at equal flow), or a curve
// raised or lowered by a constant head, or a pump's curve less the head
// loss of its own pipework. A combined curve holds 15 points
// with NPSH 0 and its own allowed range; IsSumValid tells whether the
// members gave a usable curve.
#include "curvekinds/SZCharData.h"

#include <functional>
#include <span>

class TCieczRodzaj;
class TElemList;

class TLaczSzCharData : public TSZCharData {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TLaczSzCharData(TComponent* owner = nullptr);

    // dest must be a TLaczSzCharData (else EConvertError); it also takes
    // the allowed range.
    void CopyTo(TPompCharData* dest) const override;
    double GetWorkQMin() const override { return workQMin_; }
    double GetWorkQMax() const override { return workQMax_; }
    virtual bool IsSumValid() const { return valid_; }

    // One curve gives the series result (a 15-point copy over its range).
    void SumParallel(std::span<TFuncCharData* const> curves);
    void SumSeries(std::span<TFuncCharData* const> curves);
    // dh in m, added to every head and to the head range.
    void AddConstH(double dh);
    // Every head less the elements' loss for liquidKind at that point's
    // flow; flows, powers and the flow range stay. Nothing without a table.
    void SubtractLosses(TElemList* elemList, TCieczRodzaj* liquidKind);
    // Every head less loss(Q) [m] at that point's flow Q [m3/h]: for losses
    // no single element list gives, such as pipes in parallel.
    void SubtractLossAt(const std::function<double(double q)>& loss);

private:
    void FillParallel(std::span<TFuncCharData* const> curves, double hLow, double hHigh);
    void FillSeries(std::span<TFuncCharData* const> curves, double qa, double qb);
    void Reset();

    double workQMin_ = 0, workQMax_ = 0; // m3/h
    bool valid_ = false;
};
