#pragma once
// A real function y(x) held in a component, so that a task, a liquid or a
// motor can own it and stream it with itself.
#include "ZadComponent.h"

class TRealFunctObject : public TZadComponent {
    Q_OBJECT
public:
    explicit TRealFunctObject(TComponent* AOwner = nullptr);

    virtual double Value(double X) const = 0;
    virtual double Derivative(double X) const = 0;  // dy/dx at X
    virtual bool InDomain(double X) const = 0;

    // The domain and the value range; 0 until points are given.
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};
