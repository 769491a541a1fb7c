/*
 * Turns 24 hourly flows and pressures into duty points and judges pump sets against them. Each
 * hour has its own selector; Prepare refreshes them and takes the day's overall flow and head
 * range, TestRow drops database rows by that range and by pump count, and JudgePompa runs a built
 * set through the hours. The stage podStan_ ties search, control figures and simulation together:
 * an edited hour or height sends it back to zhrsPrzedLicz unless a simulation is running, and
 * SimulatedSet hands out a set at the calculated stages alone.
 */
#include "ZHRZad.h"

#include "ClassRegistry.h"
#include "databases/DBPompy.h"
#include "DataSet.h"
#include "Filer.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/KopZadU.h"
#include "makers/Producent.h"
#include "pump/PumpInterface.h"
#include "Reader.h"
#include "Writer.h"
#include "ZestCharData.h"
#include "ZHRCharSel.h"
#include "ZHRPompa.h"
#include "ZHRSzafa.h"
#include "ZHRZadSymulator.h"
#include "ZxMath.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const TClassRegistration<TZHRZad> ZHRZadRegistration;

// Indexed by TZHRPodStan, so the order must match the enum. The task file stores these strings,
// and a renamed one would make existing files read back as zhrsPrzedLicz.
constexpr std::array<const char*, 5> kPodStanNames = {"zhrsPrzedLicz", "zhrsWynLicz", "zhrsPoliczone",
                                                       "zhrsSymulacja", "zhrsSymulStop"};
// The hourly acceptance window: 0.99 .. 1.9 of the duty flow and head.
constexpr double kTolMin = 0.99;
constexpr double kTolMax = 1.9;
constexpr double kLiquidT = 20;    // °C
constexpr double kLiquidQ = 10;    // m3/h
constexpr int kMaxPumps = 20;      // pumps a set may have

} // namespace

// at() throws for a value past the last stage instead of reading beyond the table.
QString ZHRPodStanName(TZHRPodStan value) { return QString::fromLatin1(kPodStanNames.at(value)); }

TZHRPodStan ZHRPodStanFromName(const QString& name)
{
    for (size_t i = 0; i < kPodStanNames.size(); ++i)
        if (name == QLatin1String(kPodStanNames[i]))
            return TZHRPodStan(i);
    return zhrsPrzedLicz;
}

bool TZHRStdPumpCharSel::CheckWorkPoint(IPump* pump, double q, double h)
{
    auto* view = dynamic_cast<TPumpInterface*>(pump);
    auto* set = view ? qobject_cast<TZHRPompa*>(view->Pump()) : nullptr;
    // Any other pump, including one whose view leads to no TZHRPompa, is held to the inherited
    // window check.
    if (set && !set->GetKaskada())
        return true;
    return TStdPumpCharSel::CheckWorkPoint(pump, q, h);
}

// ---- life ----

TZHRZad::TZHRZad(TComponent* AOwner) : TZadSzukPomp(AOwner)
{
    for (TFloatList* list : {&pks_, &pkt_, &qs_}) {
        // Zeroed before the handler is attached, so the filling does not reach HourValueChanging
        // while the task is still being built.
        list->Fill(0);
        list->Items.OnChange = [this, list](int, double& value, bool) { HourValueChanging(list, value); };
    }
    SetTemp(kLiquidT);
    CieczPlyw->SetQm3h(kLiquidQ);
    SetKopS(new TKopZad(this));
    SetKopT(new TKopZad(this));
    // Named with its class because virtual dispatch in a constructor stops at TZHRZad anyway; a
    // derived class with selectors of its own has to build them itself.
    TZHRZad::CreateCharSel();
    szafa_ = new TZHRSzafa(this);
    symulator_ = new TZHRZadSymulator(this);
}

TZHRZad::~TZHRZad()
{
    // The simulator goes first: its destructor stops the timer, so no step can run on a
    // half-destroyed task.
    delete symulator_;
    symulator_ = nullptr;
    // The combined selector was built from the hourly ones, so it is detached before their
    // references are given back.
    SetCharSel(nullptr);
    ReleaseSelectors();
}

// Gives back one reference per slot. Slots 0 and 24 hold the same selector, which CreateCharSel
// references twice to match.
void TZHRZad::ReleaseSelectors()
{
    for (TZHRStdPumpCharSel*& sel : sel_) {
        TInterface::SafeRelease(sel);
        sel = nullptr;
    }
}

// Takes ownership and deletes the cabinet held so far, so the argument must be a different object.
void TZHRZad::SetSzafa(TZHRSzafa* szafa)
{
    delete szafa_;
    szafa_ = szafa;
}

void TZHRZad::SetSymulator(TZHRZadSymulator* symulator)
{
    delete symulator_;
    symulator_ = symulator;
}

void TZHRZad::HourValueChanging(TFloatList*, double&)
{
    MarkChanged();
    // Values arriving from the reader must not discard the control results read from the same
    // file.
    if (!ComponentState().testFlag(csLoading))
        RecalcWorkPoints();
}

void TZHRZad::SetHeight(double& field, double value)
{
    // Typing the same height again must not cost the control results.
    if (field == value)
        return;
    SetFloatField(field, value);
    if (!ComponentState().testFlag(csLoading))
        RecalcWorkPoints();
}

void TZHRZad::RecalcWorkPoints()
{
    // Before the calculation there is nothing to discard, and a running simulation keeps the
    // set-points it works with.
    if (podStan_ == zhrsPrzedLicz || podStan_ == zhrsSymulacja)
        return;
    for (int i = 0; i < GetPompaCount(); ++i)
        if (TZHRPompa* set = GetZHRPompa(i)) {
            set->SetWorkParam(nullptr);
            if (set->GetKaskada()) {
                set->Nastawy->Pd = set->Nastawy->Pg = 0;
                // Marks the zeroed pressures as not calculated; Loaded checks the same mark before
                // it keeps a stored stage.
                set->Nastawy->Stored = false;
            }
        }
    podStan_ = zhrsPrzedLicz;
}

void TZHRZad::CreateCharSel()
{
    ReleaseSelectors();
    // Slot 0 stays null here, unlike in sel_, where hour 0 shares hour 24's selector.
    std::array<TStdPumpCharSel*, 25> hours{};
    for (int i = 1; i <= 24; ++i) {
        auto* sel = new TZHRStdPumpCharSel;
        // This reference belongs to sel_ and is given back by ReleaseSelectors.
        sel->AddRef();
        sel->QMinTol = sel->HMinTol = kTolMin;
        sel->QMaxTol = sel->HMaxTol = kTolMax;
        sel_[size_t(i)] = sel;
        hours[size_t(i)] = sel;
    }
    sel_[0] = sel_[24];
    // The shared selector sits in two slots and is released once for each, so it needs a second
    // reference.
    sel_[0]->AddRef();
    SetCharSel(new TZHRCharSel(hours));
}

// ---- pipelines ----

void TZHRZad::AdoptKop(TKopZad* kop, const QString& name)
{
    kop->SetCiecz(CieczPlyw);
    kop->OnChange = [this](TKopZad*) { Changed(); };
    kop->SetFreeWithForm(false);
    kop->SetName(name);
}

// Takes ownership of value. Without the check for the same object, assigning the pipeline already
// held would delete it and then adopt the dead pointer. Null leaves the task without a suction
// pipeline.
void TZHRZad::SetKopS(TKopZad* value)
{
    if (value == kopS_)
        return;
    delete kopS_;
    kopS_ = value;
    if (value)
        AdoptKop(value, QStringLiteral("KopS"));
}

void TZHRZad::SetKopT(TKopZad* value)
{
    if (value == kopT_)
        return;
    delete kopT_;
    kopT_ = value;
    if (value)
        AdoptKop(value, QStringLiteral("KopT"));
}

double TZHRZad::SuctionLoss(double q) { return kopS_ ? kopS_->dHAtQ(q) : 0; }

double TZHRZad::DischargeLoss(double q) { return kopT_ ? kopT_->dHAtQ(q) : 0; }

// ---- task file ----

void TZHRZad::DefineProperties(TFiler* filer)
{
    TZadSzukPomp::DefineProperties(filer);
    filer->DefineProperty(
        QStringLiteral("PodStan"), [this](TReader& r) { podStan_ = ZHRPodStanFromName(r.ReadString()); },
        [this](TWriter& w) { w.WriteString(ZHRPodStanName(podStan_)); }, true);
}

void TZHRZad::FlowToPipelines()
{
    // With no flow in any hour the pipelines keep the flow they have.
    if (MaxQ() <= 0)
        return;
    BeginUpdate();
    for (TKopZad* kop : {kopS_, kopT_})
        if (kop)
            kop->SetQm3h(MaxQ());
    EndUpdate();
}

void TZHRZad::Loaded()
{
    TZadSzukPomp::Loaded();
    FlowToPipelines();
    // No timer runs after reading: a simulation read back is a stopped one.
    if (podStan_ == zhrsSymulacja || podStan_ == zhrsWynLicz)
        podStan_ = podStan_ == zhrsSymulacja ? zhrsSymulStop : zhrsPrzedLicz;
    // The stage is kept for the task, not per set, so one set without stored set-points sends the
    // whole list back to the calculation.
    for (int i = 0; i < GetPompaCount(); ++i) {
        TZHRPompa* set = GetZHRPompa(i);
        if (!set)
            continue;
        // Files written before the set-points were stored need the calculation again.
        if (!set->Nastawy->Stored)
            podStan_ = zhrsPrzedLicz;
        // The search judged every set with its count free to follow the
        // demand, as the control calculation takes it; the file keeps no such mark.
        if (TZestCharData* data = set->GetZestCharData())
            data->AdjustCount = true;
    }
}

// ---- hour quantities ----

double TZHRZad::GetHs(int hour) { return Pks(hour) + hzs_ - SuctionLoss(Qs(hour)); }

double TZHRZad::GetHt(int hour) { return Pkt(hour) + hzt_ + DischargeLoss(Qs(hour)); }

// With Pks 10, Hzs 2 and a suction loss of 1 m, Hs is 11 m; with Pkt 40, Hzt 3 and a discharge
// loss of 2 m, Ht is 45 m, so the set must give 34 m.
double TZHRZad::GetHw(int hour) { return GetHt(hour) - GetHs(hour); }

// At t = 7.25 the value lies a quarter of the way from hour 7 to hour 8; at 0.5 it lies halfway
// between hours 24 and 1, since HourIndex turns 0 into 24. At 24.08 the upper hour would be 25, so
// hour 24 is used. HourIndex maps no negative hour, so t must be at least 0.
double TZHRZad::AtTime(double t, const std::function<double(int hour)>& hourValue)
{
    const int b = int(std::floor(t));
    const int c = int(std::ceil(t));
    if (b == c || c > 24)
        return hourValue(std::min(b, 24));
    return InterpolateLinear(t, b, c, hourValue(b), hourValue(c));
}

double TZHRZad::GetHsAt(double t) { return AtTime(t, [this](int i) { return GetHs(i); }); }
double TZHRZad::GetHtAt(double t) { return AtTime(t, [this](int i) { return GetHt(i); }); }
double TZHRZad::GetHwAt(double t) { return AtTime(t, [this](int i) { return GetHw(i); }); }
double TZHRZad::GetPksAt(double t) { return AtTime(t, [this](int i) { return Pks(i); }); }
double TZHRZad::GetPktAt(double t) { return AtTime(t, [this](int i) { return Pkt(i); }); }
double TZHRZad::GetQsAt(double t) { return AtTime(t, [this](int i) { return Qs(i); }); }

// Hw is compared too because it exceeds Ht when the suction head is negative: Ht 40 and Hs -3 give
// 43 m.
double TZHRZad::MaxHead()
{
    double m = GetHt(1);
    for (int i = 1; i <= 24; ++i)
        m = std::max({m, GetHt(i), GetHs(i), GetHw(i)});
    return m;
}

double TZHRZad::MaxPressure()
{
    double m = Pks(1);
    for (int i = 1; i <= 24; ++i)
        m = std::max({m, Pks(i), Pkt(i)});
    return m;
}

// ---- duty points ----

void TZHRZad::UpdateDutyPoint(int hour) { GetSel(hour)->SetDutyPoint(Qs(hour), GetHw(hour), 0); }

void TZHRZad::UpdateDutyPoints()
{
    for (int i = 1; i <= 24; ++i)
        UpdateDutyPoint(i);
}

TDiagFunDrawer* TZHRZad::CreateWorkFieldDrawer(TDiagFunction* fn) { return CharSel->CreateDiagFun(fn); }

bool TZHRZad::AdmitsSet(const TZHRPompa& set)
{
    // Judged on a copy made from its row as the search makes it: the set's
    // own counts and values stay as the list shows them.
    TDBPompy* db = set.GetDB();
    std::unique_ptr<TPompa> made(db ? CreatePompa(db) : nullptr);
    auto* copy = qobject_cast<TZHRPompa*>(made.get());
    // Without a copy there is nothing to judge, so the set counts as admitted and stays in the
    // list.
    if (!copy)
        return true;
    // Set before judging, because CheckWorkPoint treats the two kinds of set differently.
    copy->SetKaskada(set.GetKaskada());
    return JudgePompa(copy);
}

// Does not refresh the duty points itself: after a change of the hours UpdateDutyPoints has to run
// first.
void TZHRZad::DropSetsOutsideProfile()
{
    TPompa* chosen = GetSelectedPompa();
    // Backwards, so that a deletion does not shift the indices still to be visited.
    for (int i = GetPompaCount() - 1; i >= 0; --i) {
        TZHRPompa* set = GetZHRPompa(i);
        if (!set || AdmitsSet(*set))
            continue;
        if (set == chosen)
            chosen = nullptr;
        // Cleared before the deletion, so the simulator is not left with a set that has gone from
        // the list.
        if (set == GetSymPompa())
            SetSymPompa(nullptr);
        PumpList.Delete(i);
    }
    // The choice is followed by pointer because indices move: if set 5 was chosen and set 2 left,
    // it is now number 4. A chosen set that left gives -1.
    SetNumerWybranejPompy(chosen ? PumpList.IndexOf(chosen) : -1);
}

TZHRPompa* TZHRZad::GetZHRPompa(int index) const { return qobject_cast<TZHRPompa*>(GetPompa(index)); }

TZHRPompa* TZHRZad::GetSymPompa() const { return symPompa_; }

void TZHRZad::SetSymPompa(TZHRPompa* pump) { symPompa_ = pump; }

TZHRPompa* TZHRZad::SimulatedSet() const
{
    const bool calculated = podStan_ == zhrsPoliczone || podStan_ == zhrsSymulStop || podStan_ == zhrsSymulacja;
    return calculated ? GetSymPompa() : nullptr;
}

// ---- search ----

void TZHRZad::Prepare()
{
    // Must come first, as the ranges below are read from the selectors.
    UpdateDutyPoints();
    // Starting from the opposite extremes lets hour 1 replace all four values.
    QMinAll = HMinAll = std::numeric_limits<double>::max();
    QMaxAll = HMaxAll = std::numeric_limits<double>::lowest();
    for (int i = 1; i <= 24; ++i) {
        TZHRStdPumpCharSel* sel = GetSel(i);
        QMinAll = std::min(QMinAll, sel->GetQMin());
        HMinAll = std::min(HMinAll, sel->GetHMin());
        QMaxAll = std::max(QMaxAll, sel->GetQMax());
        HMaxAll = std::max(HMaxAll, sel->GetHMax());
    }
    TZadSzukPomp::Prepare();
}

void TZHRZad::SetState(TZadSzukPompState value)
{
    TZadSzukPomp::SetState(value);
    if (value == zspsDane || value == zspsPrzygotowania || value == zspsSzukanie) {
        podStan_ = zhrsPrzedLicz;
        // The other two states keep the simulated set, but SimulatedSet hides it because the stage
        // was just reset.
        if (value == zspsPrzygotowania)
            SetSymPompa(nullptr);
        RefreshForm();
    }
}

bool TZHRZad::AcceptProducent(TProducent* producent) { return producent->GetIdent() == MakerKey(); }

bool TZHRZad::TestPumpKind(TDBPompy* db)
{
    return db->GetA()->FieldByName(QStringLiteral("OBJ_ID"))->AsString().trimmed() == QLatin1String("ZHR");
}

bool TZHRZad::TestRow(TDBPompy* db)
{
    if (!TZadSzukPomp::TestRow(db))
        return false;
    TDataSet* a = db->GetA();
    // Only a row whose flow range misses the whole day's range is dropped here. With a day of
    // 5..40 m3/h a row of 45..90 fails, while 30..90 passes and is left to JudgePompa. The limits
    // are those of the last Prepare.
    if (a->FieldByName(QStringLiteral("QMin"))->AsFloat() > QMaxAll
        || a->FieldByName(QStringLiteral("QMax"))->AsFloat() < QMinAll) {
        NoteReject(rkZakresQ);
        return false;
    }
    const int n = ZHRPumpCountOfRow(db);
    // The message below spells out the upper limit, so it has to change together with kMaxPumps.
    if (n < 1 || n > kMaxPumps) {
        SetRejectReason(rkDane, QStringLiteral("Liczba pomp zestawu (Id8) poza zakresem 1..20"));
        return false;
    }
    if (!ZHRBaseRowExists(db)) {
        SetRejectReason(rkDane, QStringLiteral("Brak pompy bazowej zestawu (H_ID)"));
        return false;
    }
    return true;
}

bool TZHRZad::JudgePompa(TPompa* pompa)
{
    auto* set = qobject_cast<TZHRPompa*>(pompa);
    TZestCharData* data = set ? set->GetZestCharData() : nullptr;
    if (!data || !data->HasBase()) {
        NoteReject(rkDane);
        return false;
    }
    // Must be on before the hours are evaluated: without it a speed-controlled set keeps all pumps
    // but one running and busiest would say nothing about the demand.
    data->AdjustCount = true;
    int busiest = 0;
    for (int i = 1; i <= 24; ++i) {
        // Each hour's values replace the last, so the set keeps hour 24's.
        set->SetParObliczone(false);
        if (!EvaluatePompa(set, GetSel(i)))
            return false;
        // The evaluation leaves in ActiveCount the number of pumps this hour needed.
        busiest = std::max(busiest, data->ActiveCount);
    }
    // A set that never needs all its pumps but one is oversized.
    if (busiest >= set->PumpCount - 1)
        return true;
    // Reached, for example, by a set of five pumps that never ran more than three at once; four
    // would have passed.
    NoteReject(rkZestaw);
    return false;
}

bool TZHRZad::HasCascadeVariant(const TZHRPompa& set) const
{
    // Matched by name: a variant is made from the same row as its base set.
    for (int i = 0; i < PumpList.Count(); ++i)
        if (auto* other = qobject_cast<TZHRPompa*>(PumpList.GetPompa(i));
            other && other->GetKaskada() && other->GetNazwa() == set.GetNazwa())
            return true;
    return false;
}

bool TZHRZad::HasCascadeVariants() const
{
    for (int i = 0; i < PumpList.Count(); ++i)
        if (auto* set = qobject_cast<TZHRPompa*>(PumpList.GetPompa(i)); set && set->GetKaskada())
            return true;
    return false;
}

void TZHRZad::AddCascadeVariants(const TZHRProgress& progress)
{
    // Taken before the loop, because AddPompa lengthens the list while it is being walked.
    const int count = GetPompaCount();
    for (int k = 0; k < count; ++k) {
        // A calculation run again keeps the variants it made before.
        TZHRPompa* base = GetZHRPompa(k);
        TDBPompy* db = base && !base->GetKaskada() && !HasCascadeVariant(*base) ? base->GetDB() : nullptr;
        // Owned here until release() hands it to the list, so a variant that fails an hour is
        // deleted at the end of its pass.
        std::unique_ptr<TPompa> variant(db ? CreatePompa(db) : nullptr);
        auto* set = qobject_cast<TZHRPompa*>(variant.get());
        if (set) {
            set->SetKaskada(true);
            if (JudgePompa(set))
                AddPompa(variant.release(), db);
        }
        if (progress)
            progress(k, count - 1);
    }
}
