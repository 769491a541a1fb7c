/*
 * Works out the flow and head a heating circuit needs from its pump and keeps the sections'
 * pipelines in step with them. CalcOrientacyjne derives the approximate values and then pushes the
 * resulting flows into the pipelines; while AktualZakladka is not 0, the circuit's own flow and
 * its sections' losses are used instead. SetDutyPoint hands the values in force to the inherited
 * search, whose candidates are filtered by AcceptProducent and AcceptPompa. Sections hold shares,
 * not flows, so a changed circuit flow reaches a pipeline only through the update calls.
 */
#include "CoZorvZadU.h"

#include "ClassRegistry.h"
#include "Filer.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/KopZadU.h"
#include "KeptZeros.h"
#include "makers/Producent.h"
#include "opor.h"
#include "pump/Pompa.h"
#include "ZxMath.h"

#include <cmath>

namespace {

const TClassRegistration<TCoZorvZad> registerZad;
const TClassRegistration<TDzialka> registerDzialka;

constexpr double kCw = 4186;   // specific heat of water [J/(kg K)]
constexpr double kG = 9.81;
// Boiler loss: 2.5 v² / 2g.
constexpr double kBoilerLossPerV2 = 0.127420998980632;
constexpr double kCircuitLossPerM = 0.02;  // m per m of circuit

struct TDemandCoefficients {
    double k, c, a, dT, ka;
};
// Heat demand [kW] = k K + c + a A + dT dT + ka K A, by house type.
constexpr TDemandCoefficients kDemand[] = {
    {6.77797, -16.4438, 0.0702236, 0.308498, 0.0627134},
    {1.21298, -15.3172, 0.0474876, 0.389209, 0.0718786},
    {0.388141, -9.65971, 0.0439478, 0.246102, 0.0656536},
};
constexpr double kWallK[] = {1.3, 0.85, 0.7, 0.55};

} // namespace

// ---- section ----

TDzialka::TDzialka(TComponent* AOwner) : TZadComponent(AOwner) {}

double TDzialka::BaseFlow() const
{
    if (!zad_)
        return 0;
    return zad_->Dokladne() ? zad_->QwDok : zad_->QwCO;
}

double TDzialka::Qobl() const { return BaseFlow() * ProcentQ / 100; }

double TDzialka::Qrz() const { return ProcentQ * QrDok / 100; }

// A section without a pipeline, or whose pipeline has no liquid flow, counts as no loss, so the
// sums also work for a partly piped circuit.
double TDzialka::LossAt(double q) const { return kop_ && kop_->Ciecz() ? kop_->dHAtQ(q) : 0; }

double TDzialka::HsObl() const { return LossAt(Qobl()); }

// CalcOrientacyjne leaves QrDok alone, so the Qobl test keeps a left-over real flow from showing a
// loss when the circuit has no flow.
double TDzialka::HsRz() const { return Qobl() > 0 ? LossAt(Qrz()) : 0; }

void TDzialka::SetQobl(double q)
{
    const double base = BaseFlow();
    // Only the share is kept: with a base of 0.439 m3/h, a q of 0.3 becomes about 68.3 %.
    if (base > 0)
        ProcentQ = q / base * 100;
}

TKopZad* TDzialka::CreateKop()
{
    if (!kop_)
        SetKop(new TKopZad(this));
    return kop_;
}

void TDzialka::SetKop(TKopZad* kop)
{
    if (kop == kop_)
        return;
    // The section owns its pipeline, so replacing it destroys the old one.
    delete kop_.data();
    kop_ = kop;
    if (!kop)
        return;
    // A part of the heating task: its window closes without a question of its own.
    kop->SetFreeWithForm(false);
    kop->SetName(QStringLiteral("Kop"));
    // Must precede the updates below, because UpdateKopFlow uses Ciecz() without a null check.
    // Flow and kind are not stored, so Loaded supplies them again after a file is read.
    kop->SetCiecz(new TCieczPlyw(kop));
    UpdateKopKind();
    kop->SetCieczStored(false);
    kop->SetCieczRodzStored(false);
    UpdateKopFlow();
}

void TDzialka::UpdateKopKind()
{
    if (!kop_)
        return;
    TCieczRodzaj* taskKind = zad_ && zad_->GetCieczPlyw() ? zad_->GetCieczPlyw()->Ciecz() : nullptr;
    // Each pipeline holds its own copy: a kind answers at its flow's temperature.
    TCieczRodzaj* kind = taskKind ? qobject_cast<TCieczRodzaj*>(taskKind->Clone(kop_)) : new TCieczH2O(kop_);
    kop_->SetCieczRodz(kind);
}

void TDzialka::UpdateKopFlow()
{
    if (!kop_ || !zad_)
        return;
    TCieczPlyw* flow = kop_->Ciecz();
    flow->SetQm3h(Qrz() > 0 ? Qrz() : Qobl());
    if (flow->GetT() != zad_->Temp)
        flow->SetT(zad_->Temp);
}

void TDzialka::DefineProperties(TFiler* filer)
{
    TZadComponent::DefineProperties(filer);
    // ProcentQ starts at 100, so a zero missing from the file would come back as 100.
    DefineZeroProps(filer, this, {QStringLiteral("ProcentQ")});
}

// ---- sections ----

TListaDzialek::TListaDzialek(TCoZorvZad* zad) : zad_(zad) { SetOwnsObjects(true); }

TDzialka* TListaDzialek::InsertDzialka(int index)
{
    auto* dzialka = new TDzialka;
    dzialka->SetZad(zad_);
    // Inserting at 2 behind a section of 80 % gives 80 %; at index 0 the default of 100 stays.
    if (index > 0 && index - 1 < Count())
        dzialka->ProcentQ = Dzialka(index - 1)->ProcentQ;
    if (index < Count())
        Insert(index, dzialka);
    else
        Add(dzialka);
    return dzialka;
}

TDzialka* TListaDzialek::Dzialka(int index) const { return static_cast<TDzialka*>(GetItem(index)); }

double TListaDzialek::SumHsObl() const
{
    double sum = 0;
    for (int i = 0; i < Count(); ++i)
        sum += Dzialka(i)->HsObl();
    return sum;
}

double TListaDzialek::SumHsRz() const
{
    double sum = 0;
    for (int i = 0; i < Count(); ++i)
        sum += Dzialka(i)->HsRz();
    return sum;
}

void TListaDzialek::SetItem(int index, TComponent* item)
{
    if (auto* dzialka = qobject_cast<TDzialka*>(item)) {
        // The link comes first because UpdateKopKind reads the task's liquid through it.
        dzialka->SetZad(zad_);
        dzialka->UpdateKopKind();
    }
    TComponentStreamableList::SetItem(index, item);
}

// ---- task ----

TCoZorvZad::TCoZorvZad(TComponent* AOwner) : TStdZadSzukPomp(AOwner), dzialki_(this)
{
    T_za = 75;
    SetT_po(55);
    Pbar = 1013;
    D_rur = 20;
    // HasDutyPoint and DutyQw read section 0 without checking the count, so the list must not be
    // empty.
    for (int i = 0; i < 2; ++i)
        dzialki_.InsertDzialka(i)->ProcentQ = 100;
    SetSprawdzajTEMP(true);
    SprawdzajNPSH = true;
    WlaczSprawdzanie = true;
    Zastosowania << QStringLiteral("co");
    WeightDelta = 0.5;
    WeightEta = 0.5;
    WeightNPSH = 0;
    AktualZakladka = 0;
    SetQMinTol(0.9);
    SetHMinTol(0.9);
    SetQMaxTol(1.1);
    SetHMaxTol(1.1);
    RefreshForm();
}

void TCoZorvZad::SetT_po(double value)
{
    T_po = value;
    Temp = value;
    // The flows passed on here still rest on the old QwCO; CalcOrientacyjne has to run before they
    // reflect the new temperature.
    UpdatePipelines();
}

void TCoZorvZad::Loaded()
{
    TStdZadSzukPomp::Loaded();
    UpdatePipelines();
}

void TCoZorvZad::UpdatePipelines()
{
    for (int i = 0; i < dzialki_.Count(); ++i)
        dzialki_.Dzialka(i)->UpdateKopKind();
    UpdatePipelineFlows();
}

void TCoZorvZad::UpdatePipelineFlows()
{
    for (int i = 0; i < dzialki_.Count(); ++i)
        dzialki_.Dzialka(i)->UpdateKopFlow();
}

double TCoZorvZad::GetRo_Wody() const { return RoWody((T_za + T_po) / 2); }

// The cooler return water is denser than the supply, which helps the pump: at 75/55 °C by about
// 0.011 m per metre of H_zlad.
double TCoZorvZad::GetH_gra() const { return CheckedDivide(RoWody(T_po) - RoWody(T_za), GetRo_Wody()) * H_zlad; }

// An index outside the table is clamped, so 5 gives 0.55 and -1 gives 1.3.
double TCoZorvZad::WallK(int typScian) { return kWallK[qBound(0, typScian, 3)]; }

double TCoZorvZad::GetK() const { return WallK(TypScian); }

double TCoZorvZad::HeatDemand(int typDomu, int typScian, double a, double dT)
{
    if (dT < 21 || a < 50)
        return 0;
    const TDemandCoefficients& c = kDemand[qBound(0, typDomu, 2)];
    const double k = WallK(typScian);
    // House 0, wall 0, 50 m2 and 21 K: 8.811 - 16.444 + 3.511 + 6.478 + 4.076 = 6.43 kW.
    return c.k * k + c.c + c.a * a + c.dT * dT + c.ka * k * a;
}

double TCoZorvZad::GetMocPieca() const { return std::max(0.0, HeatDemand(TypDomu, TypScian, A, Twew - Tzew)); }

double TCoZorvZad::CalcNPSHuCO() const
{
    // Pressures are brought to Pa before division by the water's weight: 1013 hPa becomes 101300
    // Pa, and 0.15 MPa becomes 150000 Pa.
    return (Pbar * 100 + P_NW * 1e6 - PvWody(T_po)) / (RoWody(T_po) * kG) + H_NW - Hpompy;
}

void TCoZorvZad::CalcOrientacyjne()
{
    // Read before QwCO is overwritten, since the test on QwDok below needs the old flow.
    const double taken = QwCO;
    try {
        QwCO = CheckedDivide(MocCieplna * 3600 * 1000, GetRo_Wody() * kCw * (T_za - T_po));
        qwCOError_ = false;
    } catch (const EMathError&) {
        // Supply equal to return: no flow rather than a stale one.
        QwCO = 0;
        qwCOError_ = true;
    }
    NPSHu = CalcNPSHuCO();
    // The cube root follows from a velocity in m/s of ten times the diameter in m: 0.439 m3/h
    // gives about 25 mm and 0.25 m/s.
    D_rur = 1000 * std::pow(4 * QwCO / 3600 / 31.4, 0.3333);
    // No flow gives a zero diameter, which the velocity formula would divide by.
    if (D_rur != 0) {
        const double v = (QwCO / 3600) / (3.14 * (D_rur / 1000) * (D_rur / 1000) / 4);
        Hkot = kBoilerLossPerV2 * v * v;
    }
    Hst = kCircuitLossPerM * SumaL;
    HwCO = Hkot + Hst - GetH_gra();
    // The exact calculation's circuit flow, when taken from this one, follows
    // it; a flow the user typed stays.
    if (QwDok != 0 && QwDok == taken)
        QwDok = QwCO;
    UpdatePipelineFlows();
}

bool TCoZorvZad::HasDutyPoint() const
{
    if (Dokladne())
        return dzialki_.Dzialka(0)->BaseFlow() > 0 && dzialki_.SumHsObl() > 0;
    return QwCO > 0 && HwCO > 0;
}

double TCoZorvZad::DutyQw() const { return Dokladne() ? dzialki_.Dzialka(0)->BaseFlow() : QwCO; }

// HwCO already has the gravity head taken off; the sections' sum does not, so it is subtracted
// only there.
double TCoZorvZad::DutyHw() const { return Dokladne() ? dzialki_.SumHsObl() - GetH_gra() : HwCO; }

void TCoZorvZad::SetDutyPoint()
{
    SetQw(DutyQw());
    SetHw(DutyHw());
}

bool TCoZorvZad::AcceptProducent(TProducent* producent)
{
    return producent && producent->GetIdent() == QLatin1String("ZORV");
}

bool TCoZorvZad::AcceptPompa(TPompa* pompa)
{
    if (!TStdZadSzukPomp::AcceptPompa(pompa))
        return false;
    // An empty margin means the check is switched off. With NPSHu 10 the margin is 9.5, and a pump
    // needing exactly 9.5 is refused.
    const std::optional<double> margin = ScoredNPSH(pompa);
    if (margin && *margin <= pompa->NPSHr) {
        SetRejectReason(rkNPSH, QStringLiteral("Za mała nadwyżka antykawitacyjna układu"));
        return false;
    }
    return true;
}

std::optional<double> TCoZorvZad::ScoredNPSH(TPompa*)
{
    return SprawdzajNPSH ? std::optional<double>(NPSHu - kZapasNPSH) : std::nullopt;
}

void TCoZorvZad::ReadDzialki(QIODevice& stream) { dzialki_.LoadFromStream(stream); }

void TCoZorvZad::DefineProperties(TFiler* filer)
{
    TStdZadSzukPomp::DefineProperties(filer);
    filer->DefineBinaryProperty(
        QStringLiteral("LiDzialek"), [this](QIODevice& s) { ReadDzialki(s); },
        [this](QIODevice& s) { dzialki_.SaveToStream(s); }, true);
    // These properties start above zero in the constructor, so a zero absent from the file would
    // leave the starting value in place.
    DefineZeroProps(filer, this,
                    {QStringLiteral("T_za"), QStringLiteral("T_po"), QStringLiteral("Pbar"), QStringLiteral("Temp"),
                     QStringLiteral("D_rur")});
}
