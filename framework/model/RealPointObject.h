#pragma once
// A persistent world point whose every assignment is reported, so that an
// owner (a dragged inflow pipe, a diagram marker) can follow it.
#include "GraphicPersistent.h"
#include "RealPointRec.h"

class TRealPointObject : public TGraphicPersistent {
    Q_OBJECT
    Q_PROPERTY(double X READ GetX WRITE SetX)
    Q_PROPERTY(double Y READ GetY WRITE SetY)
public:
    explicit TRealPointObject(QObject* parent = nullptr) : TGraphicPersistent(parent) {}

    double GetX() const { return P.X; }
    double GetY() const { return P.Y; }
    // Store and report, also when the value is unchanged.
    void SetX(double x);
    void SetY(double y);
    TRealPointRec Point() const { return P; }

    void Assign(TPersistent* source) override;

    // Tells OnChange whatever the update lock.
    virtual void PointChanged();

protected:
    void AssignTo(TPersistent* dest) override;

private:
    TRealPointRec P;
};
