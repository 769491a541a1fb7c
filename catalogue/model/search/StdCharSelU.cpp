/*
 * Judges and draws a duty point that belongs to no search task, and gives the system head of a
 * pipeline. The tolerance window is worked out from the factors at each call, while the curve is
 * stored and refitted by the setters. Code that writes Qw, Hw or Hg directly must call UpdateCurve
 * itself.
 */
#include "search/StdCharSelU.h"

#include "DiagFunction.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/KopZadU.h"
#include "IPump.h"
#include "SpecDrawData.h"

// ---- duty point with its own factors ----

bool TStdPumpCharSel::QRangeOK(double pumpQMin, double pumpQMax)
{
    // With Qw 10 and factors 0.8 and 1.2 the window is 8 to 12; a pump starting at exactly 12
    // fails.
    return GetQMin() < pumpQMax && GetQMax() > pumpQMin;
}

bool TStdPumpCharSel::CheckWorkPoint(IPump* pump, double q, double h)
{
    return GetQMin() <= q && q <= GetQMax() && GetHMin() <= h && h <= GetHMax() && pump->GetQMin() <= q
           && q <= pump->GetQMax();
}

TDiagFunDrawer* TStdPumpCharSel::CreateDiagFun(TDiagFunction* diagFunction)
{
    auto* drawer = new TStdPmpCHSelDiagFun(diagFunction);
    diagFunction->SetDrawer(drawer);
    drawer->SetQw(GetQw());
    drawer->SetHw(GetHw());
    drawer->SetHg(GetHg());
    drawer->SetHMin(GetHMin());
    drawer->SetHMax(GetHMax());
    drawer->SetQMin(GetQMin());
    drawer->SetQMax(GetQMax());
    drawer->SetShowBox(ShowBox);
    drawer->SetShowCurve(ShowCurve);
    // Fits from the values copied above, so it has to follow them.
    drawer->FitCurve();
    return drawer;
}

void TStdPumpCharSel::SetQw(double value)
{
    Qw = value;
    UpdateCurve();
}

void TStdPumpCharSel::SetHw(double value)
{
    Hw = value;
    UpdateCurve();
}

void TStdPumpCharSel::SetHg(double value)
{
    Hg = value;
    UpdateCurve();
}

// Sets all three values before one fit, so no curve is made from a mix of old and new ones.
void TStdPumpCharSel::SetDutyPoint(double qw, double hw, double hg)
{
    Qw = qw;
    Hw = hw;
    Hg = hg;
    UpdateCurve();
}

// Through the overridable getters, so that descendants move the curve.
void TStdPumpCharSel::UpdateCurve() { curve_ = FitDutyParabola(GetQw(), GetHw(), GetHg()); }

// ---- its drawer ----

void TStdPmpCHSelDiagFun::DrawFunction(TSpecDrawData& drawData, bool)
{
    if (!drawData.Canvas)
        return;
    if (ShowCurve)
        DrawSystemCurve(*this, drawData, FittedCurve());
    if (ShowBox)
        DrawDutyWindow(drawData, QMin, HMin, QMax, HMax);
    DrawDutyPoint(drawData, Qw, Hw);
}

// ---- static head and pipeline ----

void TKopCharSel::SetKop(TKopZad* kop) { Kop = kop; }

double TKopCharSel::GetSystemH(double q) { return Kop ? Hg + Kop->dHAtQ(q) : Hg; }
