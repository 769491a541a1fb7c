/*
 * Adds the duty point to the general pump search: required flow and head, static head, tolerance
 * factors and the permitted kinds of regulation. The task owns these values and each setter makes
 * the criterion refit, which copies them into its own curve and window. Rows are tested on the
 * table's flow range first, and pump objects on their working point later. Task and criterion
 * point at each other, and whichever goes first tells the other.
 */
#include "search/StdZadSzukPomp.h"

#include "ClassRegistry.h"
#include "databases/DBPompy.h"
#include "DiagFunction.h"
#include "IPump.h"
#include "pump/Pompa.h"
#include "SpecDrawData.h"
#include "SysUtils.h"

namespace {

const TClassRegistration<TStdZadSzukPomp> StdZadSzukPompRegistration;

QString Num(double value) { return FormatFloat(QStringLiteral("0.00"), value); }

QString ObjId(TDBPompy* db) { return db->GetA()->FieldByName(QStringLiteral("OBJ_ID"))->AsString(); }

} // namespace

// ---- task ----

TStdZadSzukPomp::TStdZadSzukPomp(TComponent* AOwner) : TZadSzukPomp(AOwner)
{
    WeightDelta = 0.2;
    WeightEta = 0.8;
    WeightNPSH = 0.5;
    // The base constructor could only make the base's (empty) criterion.
    CreateCharSel();
    RefreshForm();
}

// The criterion is reference-counted and may outlive the task, so its pointer back is cut here;
// afterwards it answers from its last fitted values.
TStdZadSzukPomp::~TStdZadSzukPomp()
{
    if (TStdPompCharSel* sel = GetStdCharSel())
        sel->ForgetTask();
}

// Null when there is no criterion or one of another class; the setters then just store their
// value.
TStdPompCharSel* TStdZadSzukPomp::GetStdCharSel() const { return dynamic_cast<TStdPompCharSel*>(CharSel); }

void TStdZadSzukPomp::CreateCharSel()
{
    auto* sel = new TStdPompCharSel(this);
    SetCharSel(sel);
    // The constructor of the criterion stores only the task, so this first fit brings in the curve
    // and the window.
    sel->FitSystemCurve();
}

QList<double> TStdZadSzukPomp::SearchBasis()
{
    return {qw_, hw_, hg_, qMinTol_, qMaxTol_, hMinTol_, hMaxTol_, double(regDZezw_), double(regNZezw_)};
}

void TStdZadSzukPomp::DetachCharSel() { TZadSzukPomp::DetachCharSel(); }

void TStdZadSzukPomp::FitCharSel()
{
    if (TStdPompCharSel* sel = GetStdCharSel())
        sel->FitSystemCurve();
}

void TStdZadSzukPomp::SetQw(double value)
{
    qw_ = value;
    FitCharSel();
}

void TStdZadSzukPomp::SetHw(double value)
{
    hw_ = value;
    FitCharSel();
}

void TStdZadSzukPomp::SetHg(double value)
{
    hg_ = value;
    FitCharSel();
}

void TStdZadSzukPomp::SetDutyHeads(double hg, double hw)
{
    // Compared before the setters overwrite the old heads; equal values spare the working points a
    // recalculation.
    const bool moved = hg != hg_ || hw != hw_;
    SetHg(hg);
    SetHw(hw);
    if (moved)
        RecalcWorkPoints();
}

void TStdZadSzukPomp::SetQMinTol(double value)
{
    qMinTol_ = value;
    FitCharSel();
}

void TStdZadSzukPomp::SetQMaxTol(double value)
{
    qMaxTol_ = value;
    FitCharSel();
}

void TStdZadSzukPomp::SetHMinTol(double value)
{
    hMinTol_ = value;
    FitCharSel();
}

void TStdZadSzukPomp::SetHMaxTol(double value)
{
    hMaxTol_ = value;
    FitCharSel();
}

void TStdZadSzukPomp::CheckDutyPoint()
{
    // A task without a criterion has no duty point to check, so unset heads and factors do not
    // stop its search.
    if (!HasCharSel())
        return;
    if (hw_ <= 0)
        throw EDutyPointError(QStringLiteral("Wymagana wysokość podnoszenia Hw musi być większa od zera."));
    if (qMinTol_ <= 0 || qMaxTol_ <= 0 || hMinTol_ <= 0 || hMaxTol_ <= 0)
        throw EDutyPointError(QStringLiteral("Współczynniki tolerancji punktu pracy muszą być większe od zera."));
}

void TStdZadSzukPomp::Prepare()
{
    CheckDutyPoint();
    TZadSzukPomp::Prepare();
}

void TStdZadSzukPomp::Search()
{
    // A call made while a search is running skips the check and leaves the matter to the base.
    if (!Searching)
        CheckDutyPoint();
    TZadSzukPomp::Search();
}

bool TStdZadSzukPomp::TestRow(TDBPompy* db)
{
    if (!TZadSzukPomp::TestRow(db))
        return false;
    // The pump filter without a flow has no criterion: no flow or kind tests.
    if (!CharSel)
        return true;
    TDataSet* a = db->GetA();
    if (!CharSel->QRangeOK(a->FieldByName(QStringLiteral("QMin"))->AsFloat(),
                           a->FieldByName(QStringLiteral("QMax"))->AsFloat())) {
        // QRangeOK supplies at most a text, so the kind for the tally is noted here.
        NoteReject(rkZakresQ);
        return false;
    }
    // OBJ_ID is read only when the kind of regulation is barred.
    if (!regDZezw_ && ObjId(db) == QLatin1String("REG_D")) {
        SetRejectReason(rkRegulacjaD, QStringLiteral("Niedopuszczalna pompa regulowana średnicą"));
        return false;
    }
    if (!regNZezw_ && ObjId(db) == QLatin1String("REG_N")) {
        SetRejectReason(rkRegulacjaN, QStringLiteral("Niedopuszczalna pompa regulowana obrotami"));
        return false;
    }
    return true;
}

bool TStdZadSzukPomp::AcceptPompa(TPompa* pompa) { return pompa && JudgePompa(pompa); }

// ---- criterion ----

TStdPompCharSel::TStdPompCharSel(TStdZadSzukPomp* task) : task_(task) {}

TStdPompCharSel::~TStdPompCharSel()
{
    // Without this the task would keep a pointer to a freed criterion; after ForgetTask there is
    // no task left to tell.
    if (task_)
        task_->DetachCharSel();
}

// The window is the factor times the required value: a flow of 10 with factors 0.8 and 1.2 gives 8
// to 12. It stays as it is until the next fit, so every change in the task has to end here.
void TStdPompCharSel::FitSystemCurve()
{
    if (!task_)
        return;
    qw_ = task_->GetQw();
    hw_ = task_->GetHw();
    curve_ = FitDutyParabola(qw_, hw_, task_->GetHg());
    QMinW = task_->GetQMinTol() * qw_;
    QMaxW = task_->GetQMaxTol() * qw_;
    HMinW = task_->GetHMinTol() * hw_;
    HMaxW = task_->GetHMaxTol() * hw_;
}

double TStdPompCharSel::GetQw() { return task_ ? task_->GetQw() : qw_; }

double TStdPompCharSel::GetHw() { return task_ ? task_->GetHw() : hw_; }

double TStdPompCharSel::GetAuxH() { return GetHw(); }

// Takes a function rather than a text, so that the message is put together only while the task is
// probing and an ordinary search does not format one for each rejected row.
template <class F>
void TStdPompCharSel::Reject(F makeReason)
{
    if (task_ && task_->Probing())
        task_->SetRejectReason(makeReason());
}

// The ranges have to overlap, touching is not enough: for a window of 8 to 12 a pump of 12 to 30
// is rejected, one of 11 to 30 passes.
bool TStdPompCharSel::QRangeOK(double pumpQMin, double pumpQMax)
{
    if (pumpQMax <= QMinW) {
        Reject([&] {
            return QStringLiteral("Q  minimalna wymagana układu > Q maksymalna dopuszczalna pompy  ") + Num(QMinW)
                   + QStringLiteral(" > ") + Num(pumpQMax);
        });
        return false;
    }
    if (pumpQMin >= QMaxW) {
        Reject([&] {
            return QStringLiteral(" Q maksymalna wymagana układu < Q minimalna dopuszczalna pompy  ") + Num(QMaxW)
                   + QStringLiteral(" < ") + Num(pumpQMin);
        });
        return false;
    }
    return true;
}

// Every key in the list must be present. A null list rejects the pump, while an empty one lets it
// pass. The slashes make the match whole, so key "b" is not found in "/a/bc/".
bool TStdPompCharSel::KluczOK(const QString& keys, const QStringList* keyList)
{
    if (!keyList) {
        Reject([] { return QStringLiteral(" Nie określony klucz selekcji "); });
        return false;
    }
    for (const QString& key : *keyList) {
        if (!keys.contains(QLatin1Char('/') + key + QLatin1Char('/'))) {
            Reject([&] { return QStringLiteral(" Pompa nie ma przypisanego klucza /") + key + QLatin1Char('/'); });
            return false;
        }
    }
    return true;
}

// Limits are inclusive, unlike in QRangeOK. The window is tested before the pump's own range, and
// the first condition that fails gives the reason. Each condition states what must hold, so a NaN
// flow or head is rejected too.
bool TStdPompCharSel::CheckWorkPoint(IPump* pump, double q, double h)
{
    struct Condition {
        bool holds;
        // Needs exactly two number places, filled with the value and then the limit.
        const char* message;
        double value, limit;
    };
    const double pumpQMin = pump->GetQMin(), pumpQMax = pump->GetQMax();
    const Condition conditions[] = {
        {q >= QMinW, "Przekroczenie zakresu Qr = %.2f < Qmin = %.2f", q, QMinW},
        {q <= QMaxW, "Przekroczenie zakresu Qr = %.2f > Qmax = %.2f", q, QMaxW},
        {h >= HMinW, "Przekroczenie zakresu Hr = %.2f < Hmin = %.2f", h, HMinW},
        {h <= HMaxW, "Przekroczenie zakresu Hr = %.2f > Hmax = %.2f", h, HMaxW},
        {q >= pumpQMin, "Poniżej dopuszczalnej wydajności Qr = %.2f < Qmin pompy = %.2f", q, pumpQMin},
        {q <= pumpQMax, "Powyżej dopuszczalnej wydajności Qr = %.2f > Qmax pompy = %.2f", q, pumpQMax},
    };
    for (const Condition& c : conditions) {
        if (!c.holds) {
            Reject([&] { return Format(QString::fromUtf8(c.message), c.value, c.limit); });
            return false;
        }
    }
    return true;
}

TDiagFunDrawer* TStdPompCharSel::CreateDiagFun(TDiagFunction* diagFunction)
{
    auto* drawer = new TStdZadDiagFun(diagFunction);
    diagFunction->SetDrawer(drawer);
    drawer->SetQw(GetQw());
    drawer->SetHw(GetHw());
    // Once the task is gone, the static head comes from the constant term of the last fitted
    // curve.
    drawer->SetHg(task_ ? task_->GetHg() : curve_.C0);
    drawer->SetQMin(QMinW);
    drawer->SetQMax(QMaxW);
    drawer->SetHMin(HMinW);
    drawer->SetHMax(HMaxW);
    drawer->FitCurve();
    return drawer;
}

// ---- drawer ----

void TStdZadDiagFun::DrawFunction(TSpecDrawData& drawData, bool)
{
    if (!drawData.Canvas)
        return;
    // The switch hides only the system curve; the window and the duty point are drawn regardless.
    // Refitting here picks up values set on the drawer since it was created.
    if (GetIsOn()) {
        FitCurve();
        DrawSystemCurve(*this, drawData, FittedCurve());
    }
    DrawDutyWindow(drawData, QMin, HMin, QMax, HMax);
    DrawDutyPoint(drawData, Qw, Hw);
}
