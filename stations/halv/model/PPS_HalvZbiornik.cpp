/*
 * Draws the tank's section in two passes: the base class draws the element stack, then the names
 * are lifted out of that drawing and placed again. Between the two, the switching levels, inflows
 * and outlet are added from the owning task, except for a PEL800 tank, which gets its names only.
 * Task values in metres become drawing millimetres here.
 */
#include "PPS_HalvZbiornik.h"

#include "dxf/DXFDraws.h"
#include "PPS_HalvZad.h"
#include "SysUtils.h"
#include "TwinSection.h"

#include <algorithm>
#include <cmath>
#include <vector>

TPPS_HalvZbiornik::TPPS_HalvZbiornik(TPPS_HalvZad* task, const QString& elemTablePath)
    : TPPS_Zbiornik(task, elemTablePath)
{
}

TPPS_HalvZad* TPPS_HalvZbiornik::GetTask() const
{
    return qobject_cast<TPPS_HalvZad*>(Owner());
}

void TPPS_HalvZbiornik::BuildDrawing()
{
    TPPS_Zbiornik::BuildDrawing();
    TDXFDrawing* d = Drawing();
    if (!d || !Dno)
        return;
    const double dd = Dno->D_Wew();
    const std::vector<TFreeText> elementNames = TakeBlockTexts(*d);
    if (GetTask() && GetTask()->TypZbStr != QLatin1String("PEL800"))
        DrawLevels(elementNames);
    else
        PlaceSectionTexts(*d, elementNames, SectionTextHeight(dd, LeastText));
}

void TPPS_HalvZbiornik::DrawLevels(const std::vector<TFreeText>& elementNames)
{
    const TPPS_HalvZad* t = GetTask();
    const double g = Dno->G();
    // Levels count from the tank's bottom, so g shifts them: 0.5 m with g at 150 is drawn at 650.
    const auto level = [g](double h) { return h * 1000 + g; };
    // HAlarm is a height above HMax2, not a level: 0.2 over 1.2 puts the alarm at 1.4 m.
    DrawSectionLevels(*Drawing(), {Dno->D_Wew(), g,
                                          {{2, level(t->GetHmin()), "Poz. minimum 1"},
                                           {4, level(t->HMax1), "Poz. maksimum 1"},
                                           {5, level(t->HMax2), "Poz. maksimum 2"},
                                           {6, level(t->HAlarm + t->HMax2), "Poz. alarmowy"}},
                                          t->GetPoz_doplywu1() * 1000, t->GetPoz_doplywu2() * 1000, t->CzyDopl2,
                                          t->GetPoz_tlocz() * 1000, t->Hzb * 1000, LeastText, BuiltFor},
                      elementNames);
}
