#pragma once
// A function given by a list of points (x ascending), streamed as the
// property "Points": an integer N, then N pairs X, Y.
#include "curvekinds/RealFunctObject.h"

#include <vector>

class TReader;
class TWriter;

class TPointListFunctObject : public TRealFunctObject {
    Q_OBJECT
public:
    explicit TPointListFunctObject(TComponent* AOwner = nullptr);

    bool InDomain(double X) const override { return XMin <= X && X <= XMax; }

    // Range from the points; nothing without points.
    virtual void CalcRange();
    virtual void ReadPoints(TReader& Reader);
    // Takes the first Count values of both arrays (Count is checked
    // against their sizes).
    virtual void SetPoints(const std::vector<double>& X, const std::vector<double>& Y, int Count);
    void WritePoints(TWriter& Writer) const;

    int N() const { return int(x_.size()); }
    const std::vector<double>& X() const { return x_; }
    const std::vector<double>& Y() const { return y_; }

    void DefineProperties(TFiler* filer) override;

protected:
    std::vector<double> x_, y_;
};
