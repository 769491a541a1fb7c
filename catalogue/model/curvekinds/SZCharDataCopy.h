#pragma once
// A spline curve made from any other function curve: a spline source is
// copied, any other one sampled at 15 even flows. It keeps the source's
// allowed range but no link to the source.
#include "curvekinds/SZCharData.h"

class TSZCharDataCopy : public TSZCharData {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TSZCharDataCopy(TComponent* owner = nullptr);

    // source must be a TFuncCharData; anything else raises EConvertError.
    void Assign(TPersistent* source) override;
    // Always the 15-point rebuild, between qFrom and qTo.
    void AssignRange(TFuncCharData* source, double qFrom, double qTo);

    double GetWorkQMin() const override { return workQMin_; }
    double GetWorkQMax() const override { return workQMax_; }
    void SetWorkQMin(double q) { workQMin_ = q; }
    void SetWorkQMax(double q) { workQMax_ = q; }

private:
    void Sample(const TFuncCharData* source, double qFrom, double qTo);
    void TakeWorkRange(const TFuncCharData* source);

    double workQMin_ = 0, workQMax_ = 0;
};
