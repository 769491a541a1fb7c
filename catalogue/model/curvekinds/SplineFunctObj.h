#pragma once
// A point-list function joined by a cubic spline; outside its points the
// end cubics continue (InDomain tells the caller). Without points, Value
// and Derivative are 0.
#include "curvekinds/PointListFunctObject.h"

class TDataSet;

class TSplineFunctObj : public TPointListFunctObject {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TSplineFunctObj(TComponent* AOwner = nullptr);

    double Value(double X) const override;
    double Derivative(double X) const override;
    void ReadPoints(TReader& Reader) override;
    void SetPoints(const std::vector<double>& X, const std::vector<double>& Y, int Count) override;

    // Segment i: A0[i] + A1[i]*x + A2[i]*x^2 + A3[i]*x^3 in absolute x.
    const std::vector<double>& A0() const { return a0_; }

private:
    void PrepareSpline();

    std::vector<double> a0_, a1_, a2_, a3_;
};

// Fills Functs from the current curve record when its H_MET is exactly
// "SZ": N_PT x values from PT1 on, then N_PT y values per function.
// EDatabaseError when the record has too few PT fields or a bad N_PT.
void LoadSplineFuncts(TDataSet* DataSet, const std::vector<TSplineFunctObj*>& Functs);
