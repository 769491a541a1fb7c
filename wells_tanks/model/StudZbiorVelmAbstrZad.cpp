/*
 * Shared part of a pump-search task for well and tank sets: it filters catalogue rows and pumps,
 * keeps the liquid, pipelines and simulator in step with the entered data, and computes the
 * motor's cooling velocity and the pressure-tank state. In a search TestRow checks the catalogue
 * flow range through CharSel, and AcceptPompa adds the NPSH test. Choosing a pump resets the
 * simulator and reads the motor row, which supplies the diameter GetVOplywu needs. After loading,
 * the saved motor must be located before that row is read.
 */
#include "StudZbiorVelmAbstrZad.h"

#include "StudZbVelmSymul.h"
#include "StudZbiorVelmCharSel.h"

#include "databases/DBPompy.h"
#include "hydraulics/Ciecze.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"
#include "Zx_DB.h"
#include "ZxMath.h"

#include <cmath>
#include <numbers>

namespace {

const char* const kMaker = "VELMR";
const char* const kKonstrukcja = "gle";
constexpr double kDefaultTemp = 10;          // °C
constexpr double kDefaultWeight = 0.5;
// Entry 2 of the standard pressure tanks.
constexpr double kDefaultTankD = 0.55, kDefaultTankH = 0.942; // m
constexpr qint32 kDefaultTankPos = 2;
// The velocity past the motor: Q / 3600 / (pi / 4 (Dw^2 - Ds^2)) with the
// constant the catalogue's sizing rules were written with.
constexpr double kVelocityFactor = 2826;
constexpr double kAtmosphere = 101300; // Pa

} // namespace

TStudZbiorVelmAbstrZad::TStudZbiorVelmAbstrZad(TComponent* AOwner) : TZadSzukPomp(AOwner)
{
    Konstrukcje = QStringList{QString::fromLatin1(kKonstrukcja)};
    WeightDelta = WeightEta = WeightNPSH = kDefaultWeight;
    SetCheckTemp(true);
    TZadSzukPomp::SetTemp(kDefaultTemp);
    // The base constructor could only make the base's (empty) criterion.
    CreateCharSel();
}

TStudZbiorVelmAbstrZad::~TStudZbiorVelmAbstrZad()
{
    // The criterion is reference counted, and a diagram drawer may still hold it after the task is
    // gone. Its pointer back to the task is not counted, so it is cleared here; its getters then
    // return 0 instead of reading a destroyed task.
    if (auto* sel = dynamic_cast<TStudZbiorVelmCharSel*>(CharSel))
        sel->ForgetTask();
}

void TStudZbiorVelmAbstrZad::Store(double& field, double value)
{
    field = value;
    Changed();
}

void TStudZbiorVelmAbstrZad::SetSymul(TStudZbVelmSymul* symul)
{
    Symul = symul;
    Symul->SetZadanie(this);
    // A delivery pressure entered before the simulator existed was kept only in the task, so it is
    // copied over here in Pa: 0.4 MPa becomes 400000. Later changes arrive through SetP_kolT_MPa.
    Symul->P_kolT_Pa = P_kolT_MPa * 1e6;
}

void TStudZbiorVelmAbstrZad::UsePressureTankDefaults()
{
    // The list position and the two sizes are stored independently, so all three must be changed
    // together to describe the same tank.
    ZbiornikComboPos = kDefaultTankPos;
    D_ZbCisn = kDefaultTankD;
    H_ZbCisn = kDefaultTankH;
}

QStringList TStudZbiorVelmAbstrZad::KeptZeroProps() const
{
    // These start from non-zero defaults, such as 10 for Temp, so a 0 in them is a real entry and
    // not the starting value. The tank sizes get theirs from UsePressureTankDefaults.
    QStringList list{"K_energii", "Pbar", "QTolMin", "QTolMax", "HTolMin", "HTolMax", "Temp"};
    if (IsZbCisn())
        list << "D_ZbCisn" << "H_ZbCisn";
    return list;
}

void TStudZbiorVelmAbstrZad::DefineProperties(TFiler* filer)
{
    TZadSzukPomp::DefineProperties(filer);
    DefineKeptZeros(filer);
}

// ---- setters ----

void TStudZbiorVelmAbstrZad::SetWybranySilnik(const QString& v)
{
    WybranySilnik = v;
    Changed();
}

void TStudZbiorVelmAbstrZad::SetQw(double v)
{
    Qw = v;
    QwM3s = v / 3600;
    // The liquid takes its flow in m3/s, so 36 m3/h is passed as 0.01. This has to come before the
    // refresh below, or the open pipeline windows would show the old flow.
    if (CieczPlyw)
        CieczPlyw->SetQ(QwM3s);
    ShowFlowInPipelines();
    Changed();
}

void TStudZbiorVelmAbstrZad::SetP_kolT_MPa(double v)
{
    P_kolT_MPa = v;
    if (Symul)
        Symul->P_kolT_Pa = v * 1e6;
    Changed();
}

void TStudZbiorVelmAbstrZad::SetTempProp(double v)
{
    SetTemp(v);
    ShowFlowInPipelines();
    Changed();
}

void TStudZbiorVelmAbstrZad::SetZbiornikComboPos(qint32 v)
{
    ZbiornikComboPos = v;
    Changed();
}

void TStudZbiorVelmAbstrZad::SetNumerWybranejPompy(qint32 value)
{
    TZadSzukPomp::SetNumerWybranejPompy(value);
    if (Symul)
        Symul->Reset();
    // While loading, reading the motor would overwrite the saved WybranySilnik with the table's
    // current row. Loaded reads it once the saved motor has been located.
    if (!(ComponentState() & csLoading))
        ReadSilnik();
    Changed();
}

void TStudZbiorVelmAbstrZad::KopChanged() { Changed(); }

void TStudZbiorVelmAbstrZad::ShowFlowInPipelines()
{
    for (TKopZad* kop : {kopT_.data(), kopZaZb_.data()})
        if (kop) {
            kop->BeginUpdate(); // showing the flow is no change to tell back
            kop->RefreshForm();
            kop->EndUpdate();
        }
}

// ---- pipelines ----

void TStudZbiorVelmAbstrZad::AdoptKop(TKopZad* kop, const QString& name)
{
    kop->SetName(name);
    kop->SetEdycjaCieczy(false);
    kop->SetFreeWithForm(false);
    if (TCieczPlyw* flow = GetCieczPlyw())
        kop->SetCiecz(flow);
    kop->OnChange = [this](TKopZad*) { KopChanged(); };
}

TKopZad* TStudZbiorVelmAbstrZad::GetKopT()
{
    if (!kopT_)
        SetKopT(new TKopZad(this));
    return kopT_;
}

void TStudZbiorVelmAbstrZad::SetKopT(TKopZad* value)
{
    if (value == kopT_)
        return;
    // The task owns the pipeline, so the old one is destroyed here; the equality test above keeps
    // a repeated assignment from deleting the object being kept. The QPointer is null if the
    // pipeline was already destroyed elsewhere, and deleting null does nothing.
    delete kopT_.data();
    kopT_ = value;
    if (value)
        AdoptKop(value, QStringLiteral("KopT"));
}

TKopZad* TStudZbiorVelmAbstrZad::GetKop_ZaZb()
{
    if (!kopZaZb_ && IsZbCisn())
        SetKop_ZaZb(new TKopZad(this));
    return kopZaZb_;
}

void TStudZbiorVelmAbstrZad::SetKop_ZaZb(TKopZad* value)
{
    if (value == kopZaZb_)
        return;
    delete kopZaZb_.data();
    kopZaZb_ = value;
    if (value)
        AdoptKop(value, QStringLiteral("Kop_ZaZb"));
}

double TStudZbiorVelmAbstrZad::RowValue(TDataSet* table, const QString& field)
{
    return table ? GetFieldFloat(table, field, 0) : 0;
}

double TStudZbiorVelmAbstrZad::LossOf(TKopZad* kop, double q) { return kop ? kop->dHAtQ(q) : 0; }

// ---- criterion and search ----

void TStudZbiorVelmAbstrZad::CreateCharSel() { SetCharSel(new TStudZbiorVelmCharSel(this)); }

double TStudZbiorVelmAbstrZad::GetHw() { return CharSel ? CharSel->GetHw() : 0; }

bool TStudZbiorVelmAbstrZad::AcceptProducent(TProducent* producent)
{
    return producent && producent->GetIdent() == QLatin1String(kMaker);
}

// The catalogue range is tested before the pump's curve is ever read.
bool TStudZbiorVelmAbstrZad::TestRow(TDBPompy* db)
{
    if (!TZadSzukPomp::TestRow(db))
        return false;
    if (!HasCharSel())
        return true;
    TDataSet* a = db->GetA();
    if (CharSel->QRangeOK(RowValue(a, QStringLiteral("QMin")), RowValue(a, QStringLiteral("QMax"))))
        return true;
    NoteReject(rkZakresQ);
    return false;
}

bool TStudZbiorVelmAbstrZad::AcceptPompa(TPompa* pompa)
{
    if (!TZadSzukPomp::AcceptPompa(pompa))
        return false;
    // The negated comparison refuses equality and NaN as well: 4.0 m available against 4.0 m
    // required fails.
    if (!(GetNPSHu(pompa) > pompa->NPSHr)) {
        SetRejectReason(rkNPSH, QStringLiteral("NPSH dostępne nie większe od wymaganego"));
        return false;
    }
    return true;
}

std::optional<double> TStudZbiorVelmAbstrZad::ScoredNPSH(TPompa* pompa) { return GetNPSHu(pompa); }

void TStudZbiorVelmAbstrZad::Prepare()
{
    if (Symul)
        Symul->Reset();
    TZadSzukPomp::Prepare();
}

// ---- chosen pump and motor ----

TPompa* TStudZbiorVelmAbstrZad::GetWybranaPompa() const
{
    try {
        return GetSelectedPompa();
    } catch (const std::exception&) {
        return nullptr;
    }
}

double TStudZbiorVelmAbstrZad::GetQrWybranej() const
{
    const TPompa* pompa = GetWybranaPompa();
    return pompa ? pompa->Qr : 0;
}

bool TStudZbiorVelmAbstrZad::WybranaHasWorkPoint() const
{
    const TPompa* pompa = GetWybranaPompa();
    return pompa && pompa->HasWorkPoint();
}

void TStudZbiorVelmAbstrZad::ReadSilnik()
{
    TPompa* pompa = GetWybranaPompa();
    TTable* m = pompa && pompa->GetDB() ? pompa->GetDB()->GetM() : nullptr;
    // Without a pump or its motor table, the previous motor data stay in place.
    if (!m)
        return;
    // The fields are assigned without calling Changed; SetNumerWybranejPompy reports the change
    // itself. DS is in mm, so 96 gives 0.096 m.
    WybranySilnik = GetFieldStr(m, QStringLiteral("M_ID"), QString());
    DSilnika = RowValue(m, QStringLiteral("DS")) / 1000;
    VMinSilnika = RowValue(m, QStringLiteral("V_MIN"));
    PnSilnika = RowValue(m, QStringLiteral("M_PZN"));
    NSilnika = RowValue(m, QStringLiteral("M_NZN"));
}

void TStudZbiorVelmAbstrZad::LocateMotor(TPompa* pompa, const QString& id)
{
    TDBPompy* db = pompa->GetDB();
    if (!db)
        return;
    // Reading M opens and links the copy's tables first.
    TTable* m = db->GetM();
    const QVariantList key{id};
    if (TTable* variants = db->MotorVariants())
        variants->Locate(QStringLiteral("M_ID"), key);
    else if (m)
        m->Locate(QStringLiteral("M_ID"), key);
}

void TStudZbiorVelmAbstrZad::Loaded()
{
    TZadSzukPomp::Loaded();
    TPompa* pompa = GetWybranaPompa();
    if (!pompa)
        return;
    // ReadSilnik replaces WybranySilnik with the id in the current row, so the table must first be
    // moved to the saved motor. With no saved id, the row it already stands on is used.
    if (!WybranySilnik.isEmpty())
        LocateMotor(pompa, WybranySilnik);
    ReadSilnik();
}

// ---- water, motor and pressure tank ----

double TStudZbiorVelmAbstrZad::GetRo() const { return CieczPlyw->GetRo(); }

double TStudZbiorVelmAbstrZad::GetVOplywu(double q) const
{
    if (DSilnika >= GetD_wew())
        return 0;
    const double dw = GetD_wew();
    // The factor is 3600 * 3.14 / 4, which turns m3/h and squared diameters into m/s. For 10 m3/h,
    // a 0.15 m casing and a 0.096 m motor: 10 / (0.013284 * 2826), about 0.27 m/s.
    return q / ((dw * dw - DSilnika * DSilnika) * kVelocityFactor);
}

double TStudZbiorVelmAbstrZad::GetVZbCisn() const
{
    return std::pow(D_ZbCisn / 2, 2) * std::numbers::pi * H_ZbCisn;
}

// Isothermal: the air pre-charged to P0 in the empty tank, compressed to vair.
double TStudZbiorVelmAbstrZad::GetPZbCisn(double vair) const
{
    // Pressure times volume is constant only for absolute pressure, so the atmosphere is added
    // before and taken off after. With P0 at 0.2 MPa and the air squeezed to half the tank: 301300
    // * 2 - 101300 = 501300 Pa gauge.
    return CheckedDivide(GetVZbCisn() * (P0_ZbCisn_MPa * 1e6 + kAtmosphere), vair) - kAtmosphere;
}

double TStudZbiorVelmAbstrZad::GetHWodyZbCisn(double vair) const
{
    // What the air does not fill is water, spread over the tank's cross-section. Air filling the
    // whole tank gives 0, and a larger air volume gives a negative height, which TeeHead treats
    // like an empty tank.
    return CheckedDivide(GetVZbCisn() - vair, D_ZbCisn * D_ZbCisn * std::numbers::pi / 4);
}
