/*
 * Answers each curve query by dividing the set's flow among the parallel pumps, asking the single
 * pump's data and scaling the result. Setting the single data or a count stores the ranges afresh
 * through UpdateRanges. The drawers it creates are given this object as their source of values.
 */
#include "pump/WieloPompaFuncCharData.h"

#include "DiagFunction.h"
#include "curvekinds/WPFuncDiag.h"
#include "ZxMath.h"

TWieloPompaFuncCharData::TWieloPompaFuncCharData(TComponent* owner) : TFuncCharData(owner) {}

void TWieloPompaFuncCharData::SetSingle(TFuncCharData* single)
{
    single_ = single;
    UpdateRanges();
}

void TWieloPompaFuncCharData::SetParallelCount(int n)
{
    np_ = n;
    UpdateRanges();
}

void TWieloPompaFuncCharData::SetSeriesCount(int n)
{
    ns_ = n;
    UpdateRanges();
}

void TWieloPompaFuncCharData::UpdateRanges()
{
    // Without single data the ranges stored earlier stay as they were.
    if (!single_)
        return;
    const TFuncCharData& b = *single_;
    SetQRange(np_ * b.GetQMin(), np_ * b.GetQMax());
    SetHRange(ns_ * b.GetHMin(), ns_ * b.GetHMax());
    // Every pump adds its power: np = 2, ns = 3 and a single maximum of 5 kW give 30 kW. NPSH is
    // not scaled, as it depends only on the flow through one pump.
    SetPMax(np_ * ns_ * b.GetPMax());
    SetNPSHMax(b.GetNPSHMax());
}

// Without b the set has no curves: every value is 0.
#define TARSIL_SCALED(Get, Factor) \
    double TWieloPompaFuncCharData::Get() const { return single_ ? (Factor) * single_->Get() : 0; }

// These bounds are read from the single pump at each call, while the power and NPSH maxima have no
// override here and rest on what UpdateRanges stored.
TARSIL_SCALED(GetWorkQMin, np_)
TARSIL_SCALED(GetWorkQMax, np_)
TARSIL_SCALED(GetQMin, np_)
TARSIL_SCALED(GetQMax, np_)
TARSIL_SCALED(GetHRangeMin, ns_)
TARSIL_SCALED(GetHRangeMax, ns_)
TARSIL_SCALED(GetHMin, ns_)
TARSIL_SCALED(GetHMax, ns_)
#undef TARSIL_SCALED

// Each pump of p in parallel takes q / p; no pump in parallel divides by zero.
double TWieloPompaFuncCharData::HAt(int p, int s, double q) const
{
    return single_ ? s * single_->GetH(CheckedDivide(q, p)) : 0;
}

double TWieloPompaFuncCharData::PAt(int p, int s, double q) const
{
    return single_ ? p * s * single_->GetP(CheckedDivide(q, p)) : 0;
}

double TWieloPompaFuncCharData::NPSHAt(int p, double q) const
{
    return single_ ? single_->GetNPSH(CheckedDivide(q, p)) : 0;
}

double TWieloPompaFuncCharData::ETAAt(int p, double q) const
{
    return single_ ? single_->GetETA(CheckedDivide(q, p)) : 0;
}

TDiagFunDrawer* TWieloPompaFuncCharData::CreateDiagFun(const QString& kind, TDiagFunction* diagramFunction)
{
    TWPFuncDiag* drawer = nullptr;
    if (kind == u"H")
        drawer = new THWPFuncDiag(diagramFunction);
    else if (kind == u"P")
        drawer = new TPWPFuncDiag(diagramFunction);
    else if (kind == u"NPSH")
        drawer = new TNPSHWPFuncDiag(diagramFunction);
    else if (kind == u"ETA")
        drawer = new TETAWPFuncDiag(diagramFunction);
    // An unknown kind leaves the diagram's present drawer untouched.
    if (!drawer)
        return nullptr;
    diagramFunction->SetDrawer(drawer);
    drawer->SetWPCharData(this);
    drawer->SetLabelFlag(false);
    FitKindDrawer(drawer, kind, GetHRangeMax(), GetPMax(), GetNPSHMax());
    return drawer;
}
