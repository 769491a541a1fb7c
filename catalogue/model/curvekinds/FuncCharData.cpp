#include "curvekinds/FuncCharData.h"

#include "DataSet.h"
#include "curvekinds/CurveRecord.h"
#include "DiagFunction.h"
#include "curvekinds/FuncDiagFun.h"
#include "HydraulicHelpers.h"
#include "IPumpCharSel.h"
#include "pump/Pompa.h"
#include "ZxMath.h"

#include <cmath>

namespace {

constexpr double kQTolerance = 0.001;     // m3/h: bisection stops at this width
constexpr double kHEndTolerance = 0.002;  // m: a range end this close counts as the answer
constexpr int kMaxHalvings = 200;         // more than any double interval needs

// Halves [a, b] while d changes sign across it and it is wider than the
// tolerance. Ends with the last midpoint in m; stops early at an exact zero
// (m then holds it) or when the interval cannot shrink any more.
struct TBisection {
    double a, b, da, db, m;
    bool exact = false;

    // d is called a score of times a pump while a search judges it: a
    // template, so that no call goes through a wrapper.
    template <class Difference>
    TBisection(const Difference& d, double from, double to)
        : a(from), b(to), da(d(from)), db(d(to)), m((from + to) / 2)
    {
        for (int i = 0; i < kMaxHalvings && da * db < 0 && b - a > kQTolerance; ++i) {
            m = (a + b) / 2;
            if (!(m > a && m < b))
                break;
            const double dm = d(m);
            if (dm == 0) {
                exact = true;
                return;
            }
            if (dm * da > 0)
                a = m, da = dm;
            else
                b = m, db = dm;
        }
    }
    bool Crossing() const { return exact || da * db < 0; }
};

} // namespace

TFuncCharData::TFuncCharData(TComponent* owner) : TPompCharData(owner) {}

// Callers recalculate only curves that carry a speed or a diameter; without
// one the ratio divides by zero.
void TFuncCharData::SetN(double speed)
{
    const double n = CheckedDivide(speed, n_);
    n_ = speed;
    Scale(n, n * n, n * n * n);
    if (TPompa* pump = Pompa())
        pump->SetN(int(std::lround(speed)));
}

void TFuncCharData::SetD2(double diameter)
{
    const double d = CheckedDivide(diameter, d2_);
    Scale(d * d, d * d, d * d * d * d);
    d2_ = diameter;
}

double TFuncCharData::GetN() const { return n_ > 0 ? n_ : 0; }

void TFuncCharData::LoadFromDataSet(TDataSet* h)
{
    d2_ = PointValue(h, QStringLiteral("H_D2"));
    n_ = PointValue(h, QStringLiteral("H_N"));
}

void TFuncCharData::SaveToDataSet(TDataSet* h) const
{
    h->FieldByName(QStringLiteral("H_D2"))->SetAsFloat(d2_);
    h->FieldByName(QStringLiteral("H_N"))->SetAsFloat(n_);
}

double TFuncCharData::GetWorkQMin() const { return Pompa() ? Pompa()->GetQMin() : GetQMin(); }

double TFuncCharData::GetWorkQMax() const { return Pompa() ? Pompa()->GetQMax() : GetQMax(); }

void TFuncCharData::Scale(double qFactor, double hFactor, double pFactor)
{
    qMin_ *= qFactor;
    qMax_ *= qFactor;
    hMin_ *= hFactor;
    hMax_ *= hFactor;
    pMax_ *= pFactor;
    if (TPompa* pump = Pompa()) {
        pump->SetQn(pump->GetQn() * qFactor);
        pump->SetHn(pump->GetHn() * hFactor);
        pump->SetPn(pump->GetPn() * pFactor);
        pump->SetQMin(pump->GetQMin() * qFactor);
        pump->SetQMax(pump->GetQMax() * qFactor);
    }
}

double TFuncCharData::GetETA(double q) const
{
    return HydraulicPower(q, GetH(q), GetP(q), 1000);
}

bool TFuncCharData::FindWorkPoint(IPumpCharSel* sel, double& q, double& h)
{
    q = 0;
    h = 0;
    const TBisection cut([&](double x) { return sel->GetSystemH(x) - GetH(x); }, GetQMin(), GetQMax());
    if (!cut.Crossing())
        return false;
    q = cut.m;
    h = GetH(cut.m);
    return true;
}

double TFuncCharData::GetQAtHEx(double ht, bool& found) const
{
    const TBisection cut([&](double x) { return ht - GetH(x); }, GetQMin(), GetQMax());
    found = false;
    if (cut.Crossing()) {
        found = true;
        return cut.m;
    }
    if (std::abs(cut.da) < kHEndTolerance)
        return cut.a;
    if (std::abs(cut.db) < kHEndTolerance)
        return cut.b;
    if (cut.da >= 0)
        return 0;
    return GetQMax();
}

double TFuncCharData::GetQAtH(double ht) const
{
    bool found = false;
    return GetQAtHEx(ht, found);
}

void TFuncCharData::CopyBaseTo(TFuncCharData* dest) const
{
    dest->n_ = GetN();
    dest->d2_ = GetD2();
    dest->qMin_ = qMin_;
    dest->qMax_ = qMax_;
    dest->hMin_ = hMin_;
    dest->hMax_ = hMax_;
    dest->pMax_ = pMax_;
    dest->npshMax_ = npshMax_;
}

TDiagFunDrawer* TFuncCharData::CreateDiagFun(const QString& kind, TDiagFunction* diagramFunction)
{
    TFuncDiagFun* drawer = nullptr;
    if (kind == u"H")
        drawer = new THFuncDiagFun(diagramFunction);
    else if (kind == u"P")
        drawer = new TPFuncDiagFun(diagramFunction);
    else if (kind == u"NPSH" && npshMax_ > 0)
        drawer = new TNPSHFuncDiagFun(diagramFunction);
    else if (kind == u"ETA")
        drawer = new TETAFuncDiagFun(diagramFunction);
    if (!drawer)
        return nullptr;
    diagramFunction->SetDrawer(drawer);
    drawer->SetCharData(this);
    drawer->SetCurveName(kind);
    drawer->SetLabelFlag(true);
    FitKindDrawer(drawer, kind, GetHMax(), GetPMax(), GetNPSHMax());
    // Where along the Q range each kind's name stands.
    drawer->SetLabelPositions({kind == u"H" ? 0.2 : kind == u"P" ? 1.0 : kind == u"NPSH" ? 0.4 : 0.6});
    return drawer;
}
