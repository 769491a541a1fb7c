#include "RealPointObject.h"

void TRealPointObject::SetX(double x)
{
    P.X = x;
    PointChanged();
}

void TRealPointObject::SetY(double y)
{
    P.Y = y;
    PointChanged();
}

void TRealPointObject::Assign(const TRealPointObject& source)
{
    P = source.P;
    PointChanged();
}

void TRealPointObject::AssignTo(TRealPointObject& dest) const
{
    dest.Assign(*this);
}

void TRealPointObject::PointChanged()
{
    if (OnChange)
        OnChange(this);
}
