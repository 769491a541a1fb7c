/*
 * Extends the tank's element drawing with the levels of the Dorv task. BuildDrawing lets the base
 * class draw first, takes the texts out of the blocks and hands them to DrawLevels, or to plain
 * text placement when the owner is no Dorv task. The names are thus placed in one go, together
 * with those of the levels.
 */
#include "PPS_DorvZbiornik.h"

#include "PPS_DorvZad.h"
#include "TwinSection.h"
#include "dxf/DXFDraws.h"

#include <algorithm>
#include <cmath>

TPPS_DorvZbiornik::TPPS_DorvZbiornik(TPPS_DorvZad* task, const QString& elemTablePath)
    : TPPS_Zbiornik(task, elemTablePath)
{
}

TPPS_DorvZad* TPPS_DorvZbiornik::GetTask() const
{
    // Null when the owner is of another type, which BuildDrawing tests before it calls DrawLevels.
    return qobject_cast<TPPS_DorvZad*>(Owner());
}

void TPPS_DorvZbiornik::BuildDrawing()
{
    TPPS_Zbiornik::BuildDrawing();
    TDXFDrawing* d = Drawing();
    if (!d || !Dno)
        return;
    CalcHeight();
    const double D = Dno->D_Wew();
    const std::vector<TFreeText> elementNames = TakeBlockTexts(*d);
    if (GetTask())
        DrawLevels(*d, elementNames);
    else
        PlaceSectionTexts(*d, elementNames, SectionTextHeight(D, LeastText));
}

void TPPS_DorvZbiornik::DrawLevels(TDXFDrawing& d, const std::vector<TFreeText>& elementNames)
{
    const TPPS_DorvZad& t = *GetTask();
    const double G = Dno->G();
    // From metres to millimetres, raised by the bottom's G: 0.3 with a G of 50 gives 350.
    const auto level = [G](double h) { return h * 1000 + G; };
    DrawSectionLevels(d, {Dno->D_Wew(), G,
                                 {{2, level(t.HMin1), "Poz. minimum 1"},
                                  {3, level(t.HMin2), "Poz. minimum 2"},
                                  {4, level(t.HMax1), "Poz. maksimum 1"},
                                  {5, level(t.HMax2), "Poz. maksimum 2"},
                                  {6, level(t.HAlarm + t.HMax2), "Poz. alarmowy"}},
                                 t.GetPoz_doplywu1() * 1000, t.GetPoz_doplywu2() * 1000, t.CzyDopl2,
                                 t.GetPoz_tlocz() * 1000, t.Hzb * 1000, LeastText, BuiltFor},
                      elementNames);
}
