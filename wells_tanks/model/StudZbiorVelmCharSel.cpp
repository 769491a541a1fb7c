/*
 * Derives the system curve, the duty point and the tolerance window from the task, and draws them.
 * Nothing is cached: each call reads the task's current data, so the search tests and the diagram
 * follow the same values. The drawer holds a counted reference to the criterion, while the
 * criterion's link to the task is a plain pointer that the task clears when destroyed.
 */
#include "StudZbiorVelmCharSel.h"

#include "StudZbiorVelmAbstrZad.h"

#include "DiagFunction.h"
#include "search/DutyPointCurve.h"
#include "SpecDrawData.h"

// ---- criterion ----

double TStudZbiorVelmCharSel::GetHg() { return task_ ? task_->GetHstat() : 0; }

double TStudZbiorVelmCharSel::GetSystemH(double q)
{
    if (!task_)
        return 0;
    // Only existing pipelines are asked, so evaluating the curve never creates one; a missing
    // pipeline adds no loss.
    return GetHg() + TStudZbiorVelmAbstrZad::LossOf(task_->KopTIfAny(), q)
           + TStudZbiorVelmAbstrZad::LossOf(task_->Kop_ZaZbIfAny(), q);
}

double TStudZbiorVelmCharSel::GetQw() { return task_ ? task_->Qw : 0; }

double TStudZbiorVelmCharSel::GetHw() { return GetSystemH(GetQw()); }

double TStudZbiorVelmCharSel::GetQMin() { return task_ ? GetQw() * task_->QTolMin : 0; }

double TStudZbiorVelmCharSel::GetQMax() { return task_ ? GetQw() * task_->QTolMax : 0; }

double TStudZbiorVelmCharSel::GetHMin() { return task_ ? GetHw() * task_->HTolMin : 0; }

double TStudZbiorVelmCharSel::GetHMax() { return task_ ? GetHw() * task_->HTolMax : 0; }

bool TStudZbiorVelmCharSel::QRangeOK(double pumpQMin, double pumpQMax)
{
    // Touching ends count as overlap. With Qw 10 and tolerances 0.95 and 1.2 the window is 9.5 to
    // 12, so a pump for 11 to 20 passes and one for 13 to 20 does not.
    return !(GetQMax() < pumpQMin || GetQMin() > pumpQMax);
}

bool TStudZbiorVelmCharSel::KluczOK(const QString&, const QStringList*)
{
    throw EAbstractError(QStringLiteral("procedura KluczOK"));
}

bool TStudZbiorVelmCharSel::CheckWorkPoint(IPump*, double q, double h)
{
    return GetQMin() <= q && q <= GetQMax() && GetHMin() <= h && h <= GetHMax();
}

TDiagFunDrawer* TStudZbiorVelmCharSel::CreateDiagFun(TDiagFunction* diagFunction)
{
    auto* drawer = new TStudVelmDiagFun(diagFunction);
    diagFunction->SetDrawer(drawer);
    drawer->SetCharSel(this);
    return drawer;
}

// ---- drawer ----

TStudVelmDiagFun::~TStudVelmDiagFun() { TInterface::SafeRelease(sel_); }

void TStudVelmDiagFun::SetCharSel(TStudZbiorVelmCharSel* sel)
{
    // The new reference is taken before the old one is released, so setting the same criterion
    // again cannot destroy it in between.
    if (sel)
        sel->AddRef();
    TInterface::SafeRelease(sel_);
    sel_ = sel;
}

double TStudVelmDiagFun::GetValue(double x) { return sel_ ? sel_->GetSystemH(x) : 0; }

void TStudVelmDiagFun::DrawFunction(TSpecDrawData& drawData, bool)
{
    if (!drawData.Canvas || !sel_ || !GetIsOn())
        return;
    DrawSystemCurve(*this, drawData, [this](double q) { return sel_->GetSystemH(q); });
    DrawDutyPoint(drawData, sel_->GetQw(), sel_->GetHw());
    DrawDutyWindow(drawData, sel_->GetQMin(), sel_->GetHMin(), sel_->GetQMax(), sel_->GetHMax());
}
