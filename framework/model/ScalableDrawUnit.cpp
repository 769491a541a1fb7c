/*
 * Copies one scalable length onto another through the destination's setters, so its OnChange runs
 * for each property; any other target goes to the base class.
 */
#include "ScalableDrawUnit.h"

void TScalableDrawUnit::AssignTo(TPersistent* target)
{
    auto* unit = qobject_cast<TScalableDrawUnit*>(target);
    if (!unit) {
        TPersistent::AssignTo(target);
        return;
    }
    TScalableDrawUnit& dest = *unit;
    dest.SetDefaultVal(DefaultVal);
    dest.SetDefUnit(DefUnit);
    dest.SetMin(Min);
    dest.SetMinUnit(MinUnit);
    dest.SetMax(Max);
    dest.SetMaxUnit(MaxUnit);
    dest.SetCheckMin(CheckMin);
    dest.SetCheckMax(CheckMax);
}
