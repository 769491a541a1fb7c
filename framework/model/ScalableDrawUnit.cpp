#include "ScalableDrawUnit.h"

void TScalableDrawUnit::AssignTo(TScalableDrawUnit& dest) const
{
    dest.SetDefaultVal(DefaultVal);
    dest.SetDefUnit(DefUnit);
    dest.SetMin(Min);
    dest.SetMinUnit(MinUnit);
    dest.SetMax(Max);
    dest.SetMaxUnit(MaxUnit);
    dest.SetCheckMin(CheckMin);
    dest.SetCheckMax(CheckMax);
}
