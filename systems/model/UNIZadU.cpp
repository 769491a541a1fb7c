/*
 * Holds the data of the pump system and derives from it the heads the pump search works with. Each
 * side's loss is kept as a resistance, or comes from a pipeline when the side has one, and
 * SideLoss hides the difference from the rest. Changed runs CalcDerived before the base class
 * reacts, so the search sees heads that match the data. During the search TestRow filters database
 * rows by temperature, and AcceptPompa then checks each pump's NPSH at its own flow.
 */
#include "UNIZadU.h"

#include "ClassRegistry.h"
#include "databases/DBPompy.h"
#include "DataSet.h"
#include "hydraulics/KopZadU.h"
#include "KeptZeros.h"
#include "opor.h"
#include "pump/Pompa.h"
#include "ZxMath.h"

namespace {

const TClassRegistration<TUNIZad> UNIZadRegistration;

// Fixed, so the water temperature reaches the heads only through the vapour pressure in NPSHu. A
// tank pressure of 0.1 MPa is 100000 / 9810 = 10.19 m.
constexpr double kRoG = 1000 * 9.81;  // fixed density x g for pressure heads
constexpr double kMPa = 1e6;          // Pa
constexpr double kHPa = 100;          // Pa

// Resistance [m per (m3/h)²] of a loss at flow q; 0 without a flow.
double Resistance(double loss, double q) { return q == 0 ? 0 : CheckedDivide(loss, q * q); }

} // namespace

TUNIZad::TUNIZad(TComponent* AOwner) : TStdZadSzukPomp(AOwner)
{
    SetQw(10);
    // Must follow SetQw, because the loss is stored as a resistance at the present Qw: 10 / 10² =
    // 0.1.
    SetHst(10);
    Hzt = 0;
    SetTemp(20);
    Pbar = 1013;
    SetQMinTol(0.9);
    SetHMinTol(0.9);
    SetQMaxTol(1.1);
    SetHMaxTol(1.1);
    WlaczSprawdzanie = true;
    SprawdzajNPSH = true;
    SetSprawdzajTEMP(true);
    dNPSH = 0.5;
    RefreshForm();
}

// ---- losses ----

double TUNIZad::SideLoss(TKopZad* kop, double& z1)
{
    // Without a pipeline the loss follows the square of the flow: 10 m typed at Qw 10 becomes 40 m
    // at Qw 20.
    const double qw = GetQw();
    if (!kop)
        return z1 * qw * qw;
    // The loss at Qw also gives the resistance, so the two always agree.
    const double loss = GetCieczPlyw() ? kop->dHAtQ(qw) : kop->GetdH();
    z1 = Resistance(loss, qw);
    return loss;
}

// Lasts only on a side without a pipeline, since SideLoss overwrites z1 from one. At Qw 0 it
// stores 0. The derived heads wait for the next CalcDerived.
void TUNIZad::SetSideLoss(double value, double& z1) { z1 = Resistance(value, GetQw()); }

double TUNIZad::GetHss() { return SideLoss(kopS_, z1Hss_); }

void TUNIZad::SetHss(double value) { SetSideLoss(value, z1Hss_); }

double TUNIZad::GetHst() { return SideLoss(kopT_, z1Hst_); }

void TUNIZad::SetHst(double value) { SetSideLoss(value, z1Hst_); }

double TUNIZad::SuctionLossAt(double q)
{
    if (kopS_)
        return kopS_->dHAtQ(q);
    return z1Hss_ * q * q;
}

// ---- pipelines ----

void TUNIZad::AdoptKop(TKopZad* kop, const QString& name)
{
    kop->SetName(name);
    kop->SetEdycjaCieczy(false);
    kop->SetFreeWithForm(false);
    if (TCieczPlyw* flow = GetCieczPlyw())
        kop->SetCiecz(flow);
}

TKopZad* TUNIZad::SideKop(QPointer<TKopZad>& kop, const QString& name)
{
    // The pointer clears itself if the pipeline is destroyed elsewhere, and a new one is then
    // made. Once created, even an empty pipeline replaces the side's typed loss, so use HasKopS or
    // HasKopT just to ask.
    if (!kop) {
        kop = new TKopZad(this);
        AdoptKop(kop, name);
    }
    return kop;
}

void TUNIZad::ReplaceKop(QPointer<TKopZad>& kop, TKopZad* value, const QString& name)
{
    // Setting the same pipeline again must stop here, or the delete below would destroy the one
    // being kept.
    if (value == kop)
        return;
    delete kop.data();
    kop = value;
    if (value)
        AdoptKop(value, name);
}

TKopZad* TUNIZad::GetKopS() { return SideKop(kopS_, QStringLiteral("KopS")); }

TKopZad* TUNIZad::GetKopT() { return SideKop(kopT_, QStringLiteral("KopT")); }

void TUNIZad::ShowSideKop(bool suction, const std::function<void(TKopZad&)>& show)
{
    const QString name = suction ? QStringLiteral("KopS") : QStringLiteral("KopT");
    LookAtPipeline(
        suction ? kopS_ : kopT_, [this, &name](TKopZad& kop) { AdoptKop(&kop, name); },
        [&show](TKopZad& kop) {
            show(kop);
            return true;
        },
        [this, suction](TKopZad* kop) {
            // Ownership is passed here because SetKopS and SetKopT only store the pointer and
            // delete the previous pipeline.
            InsertComponent(kop);
            suction ? SetKopS(kop) : SetKopT(kop);
        });
}

void TUNIZad::SetKopS(TKopZad* value) { ReplaceKop(kopS_, value, QStringLiteral("KopS")); }

void TUNIZad::SetKopT(TKopZad* value) { ReplaceKop(kopT_, value, QStringLiteral("KopT")); }

// ---- derived values ----

double TUNIZad::PzsHead() const { return Pzs * kMPa / kRoG; }

double TUNIZad::PztHead() const { return Pzt * kMPa / kRoG; }

double TUNIZad::PbarHead() const { return Pbar * kHPa / kRoG; }

void TUNIZad::CalcDerived()
{
    // Pbar acts on both sides and cancels out, so it enters only NPSHu. Hw below comes to Hg + Hst
    // + Hss.
    SetHg(Hzt - Hzs + PztHead() - PzsHead());
    Ht = GetHst() + PztHead() + Hzt;
    const double hss = GetHss();
    Hs = PzsHead() + Hzs - hss;
    SetHw(Ht - Hs);
    NPSHu = (Pbar * kHPa + Pzs * kMPa - PvWody(Temp)) / kRoG + Hzs - hss - dNPSH;
    for (TKopZad* kop : {kopS_.data(), kopT_.data()})
        if (kop)
            kop->SetQm3h(GetQw());
}

void TUNIZad::Changed()
{
    if (!IsUpdating())
        CalcDerived();
    TStdZadSzukPomp::Changed();
}

// ---- search ----

bool TUNIZad::TestRow(TDBPompy* db)
{
    if (!TStdZadSzukPomp::TestRow(db))
        return false;
    if (!GetSprawdzajTEMP())
        return true;
    TDataSet* t = db->GetT();
    NoteReject(rkTemperatura);
    // Both limits belong to the range: a pump with T_MAX 90 is kept at 90 °C.
    return t->FieldByName(QStringLiteral("T_MIN"))->AsFloat() <= Temp
           && Temp <= t->FieldByName(QStringLiteral("T_MAX"))->AsFloat();
}

bool TUNIZad::AcceptPompa(TPompa* pompa)
{
    if (!TStdZadSzukPomp::AcceptPompa(pompa))
        return false;
    const std::optional<double> margin = ScoredNPSH(pompa);
    // No value means the check is switched off and the pump passes. A margin just equal to NPSHr
    // is refused.
    if (margin && *margin <= pompa->NPSHr) {
        SetRejectReason(rkNPSH, QStringLiteral("Za mała nadwyżka antykawitacyjna układu"));
        return false;
    }
    return true;
}

std::optional<double> TUNIZad::ScoredNPSH(TPompa* pompa)
{
    if (!SprawdzajNPSH)
        return std::nullopt;
    // NPSHu (at Qw, one margin dNPSH inside) moved to the pump's duty flow;
    // the margin is taken once more here on purpose, for a conservative choice.
    const double qw = GetQw(), hss = GetHss();
    // Puts back the loss at Qw and takes off the loss at Qr. With NPSHu 9, Hss 2, Qw 10 and Qr 12
    // it is 9 + 2 - 0.02 x 144 = 8.12, and 7.62 after a dNPSH of 0.5.
    const double npsha = NPSHu + hss - CheckedDivide(hss, qw * qw) * pompa->Qr * pompa->Qr;
    return npsha - dNPSH;
}

void TUNIZad::DefineProperties(TFiler* filer)
{
    TStdZadSzukPomp::DefineProperties(filer);
    // The constructor gives these properties non-zero values, so a 0 left out of the file would
    // read back as that default, such as 20 for Temp.
    DefineZeroProps(filer, this,
                    {QStringLiteral("Temp"), QStringLiteral("Pbar"), QStringLiteral("Hst"), QStringLiteral("Z1Hst"),
                     QStringLiteral("dNPSH")});
}
