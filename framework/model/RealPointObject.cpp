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

void TRealPointObject::Assign(TPersistent* source)
{
    auto* point = qobject_cast<TRealPointObject*>(source);
    if (!point) {
        TGraphicPersistent::Assign(source);
        return;
    }
    P = point->P;
    PointChanged();
}

void TRealPointObject::AssignTo(TPersistent* dest)
{
    if (auto* point = qobject_cast<TRealPointObject*>(dest))
        point->Assign(this);
    else
        TGraphicPersistent::AssignTo(dest);
}

void TRealPointObject::PointChanged()
{
    if (OnChange)
        OnChange(this);
}
