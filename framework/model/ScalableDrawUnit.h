#pragma once
// A length that must not scale with the drawing (pen width, font height),
// in a unit of its own, with optional limits in their own units. A drawing
// context turns it into device pixels.
#include "Persistent.h"

#include <QObject>
#include <functional>

namespace DrawUnits {
Q_NAMESPACE
// duPts 1/72 inch, duMM millimetres, duPixel device pixels, duPart world
// units (along Y) of the context the length is measured in.
enum TDrawUnit { duPts, duMM, duPixel, duPart };
Q_ENUM_NS(TDrawUnit)
} // namespace DrawUnits

using DrawUnits::TDrawUnit;
using enum DrawUnits::TDrawUnit;

class TScalableDrawUnit : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(double DefaultVal READ GetDefaultVal WRITE SetDefaultVal)
    Q_PROPERTY(DrawUnits::TDrawUnit DefUnit READ GetDefUnit WRITE SetDefUnit)
    Q_PROPERTY(double Min READ GetMin WRITE SetMin)
    Q_PROPERTY(DrawUnits::TDrawUnit MinUnit READ GetMinUnit WRITE SetMinUnit)
    Q_PROPERTY(double Max READ GetMax WRITE SetMax)
    Q_PROPERTY(DrawUnits::TDrawUnit MaxUnit READ GetMaxUnit WRITE SetMaxUnit)
    Q_PROPERTY(bool CheckMin READ GetCheckMin WRITE SetCheckMin)
    Q_PROPERTY(bool CheckMax READ GetCheckMax WRITE SetCheckMax)
public:
    explicit TScalableDrawUnit(QObject* parent = nullptr) : TPersistent(parent) {}

    // Called after every assignment, also of an unchanged value.
    std::function<void(QObject* sender)> OnChange;

    double GetDefaultVal() const { return DefaultVal; }
    TDrawUnit GetDefUnit() const { return DefUnit; }
    double GetMin() const { return Min; }
    TDrawUnit GetMinUnit() const { return MinUnit; }
    double GetMax() const { return Max; }
    TDrawUnit GetMaxUnit() const { return MaxUnit; }
    bool GetCheckMin() const { return CheckMin; }
    bool GetCheckMax() const { return CheckMax; }

    void SetDefaultVal(double v) { Store(DefaultVal, v); }
    void SetDefUnit(TDrawUnit v) { Store(DefUnit, v); }
    void SetMin(double v) { Store(Min, v); }
    void SetMinUnit(TDrawUnit v) { Store(MinUnit, v); }
    void SetMax(double v) { Store(Max, v); }
    void SetMaxUnit(TDrawUnit v) { Store(MaxUnit, v); }
    void SetCheckMin(bool v) { Store(CheckMin, v); }
    void SetCheckMax(bool v) { Store(CheckMax, v); }

protected:
    // Sets all eight properties of dest through its setters, in order.
    void AssignTo(TPersistent* dest) override;

private:
    template <class T>
    void Store(T& field, T value)
    {
        field = value;
        if (OnChange)
            OnChange(this);
    }

    double DefaultVal = 0;
    TDrawUnit DefUnit = duPts;
    double Min = 0;
    TDrawUnit MinUnit = duPts;
    double Max = 0;
    TDrawUnit MaxUnit = duPts;
    bool CheckMin = false;
    bool CheckMax = false;
};
