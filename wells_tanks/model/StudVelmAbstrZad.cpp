#include "StudVelmAbstrZad.h"

#include "databases/DBPompy.h"
#include "pump/Pompa.h"
#include "ZxMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kSichardt = 3000;          // R = 3000 s sqrt(k)
constexpr double kSecondsPerDay = 86400;
constexpr double kDrawdownTolerance = 0.001; // m
constexpr double kSMin = 0.00001;           // m, the smallest drawdown searched
// Bisection of the permit's permeability [m/d].
constexpr double kKMin = 0.000001, kKMax = 1000, kKTolerance = 0.0001;
constexpr int kChartPoints = 40;

double InflowAt(void* well, double s) { return static_cast<const TStudVelmAbstrZad*>(well)->GetDoplyw(s); }

} // namespace

TStudVelmAbstrZad::TStudVelmAbstrZad(TComponent* AOwner) : TStudZbiorVelmAbstrZad(AOwner)
{
    CreateCharSel();
}

QStringList TStudVelmAbstrZad::KeptZeroProps() const
{
    return TStudZbiorVelmAbstrZad::KeptZeroProps()
           + QStringList{"D_stud", "D_stud_wew", "K_z_gruntu", "ProcLuzuStudni"};
}

void TStudVelmAbstrZad::CreateCharSel() { SetCharSel(new TStudVelmCharSel(this)); }

void TStudVelmAbstrZad::SetRodzDep(qint32 v)
{
    RodzDep = v;
    Changed();
}

void TStudVelmAbstrZad::SetD_inna_mm(double v)
{
    BeginUpdate();
    SetD_stud_mm(v);
    EndUpdate();
    SetD_stud_wew_mm(v);
}

void TStudVelmAbstrZad::SetDStudComboPos(qint32 v)
{
    DStudComboPos = v;
    Changed();
}

void TStudVelmAbstrZad::SetKGruntuComboPos(qint32 v)
{
    KGruntuComboPos = v;
    Changed();
}

// Both the motor and the pump must pass inside the casing with the clearance.
bool TStudVelmAbstrZad::TestRow(TDBPompy* db)
{
    if (!TStudZbiorVelmAbstrZad::TestRow(db))
        return false;
    const double limit = D_stud_wew * 1000 * (1 - ProcLuzuStudni / 100); // mm
    NoteReject(rkWymiary);
    return RowValue(db->GetM(), QStringLiteral("DS")) < limit && RowValue(db->GetG(), QStringLiteral("PARN1")) < limit;
}

double TStudVelmAbstrZad::GetRz_cieczy() const { return GetRzLustra(QwM3s); }

double TStudVelmAbstrZad::GetPoleStudni() const { return std::numbers::pi * std::pow(D_stud / 2, 2); }

double TStudVelmAbstrZad::GetNPSHu(TPompa* pompa)
{
    return CalcNPSHu(GetRzLustra(pompa->Qr / 3600) - Rz_pompy, Pbar);
}

// ---- aquifer ----

double TStudVelmAbstrZad::GetWsp_przep() const { return RodzDep != 0 ? K_z_gruntu : GetK_wod_praw() / kSecondsPerDay; }

double TStudVelmAbstrZad::PromienSichardta(double k, double s) { return kSichardt * s * std::sqrt(k); }

double TStudVelmAbstrZad::WydatekDupuita(double r, double h, double d, double s, double k)
{
    if (d <= 0 || d / 2 >= r)
        return 0;
    return CheckedDivide(std::numbers::pi * k * s * (2 * h - s), CheckedLn(r / (d / 2)));
}

double TStudVelmAbstrZad::GetDoplyw(double s) const
{
    const double k = GetWsp_przep();
    return WydatekDupuita(PromienSichardta(k, s), GetHWarstwy(), D_stud, s, k);
}

// A step of 2 s is long beside a narrow well in a permeable aquifer: taken
// as it is, it would overshoot the balance of pumping and inflow and swing
// the water above the static table. A step that crosses the balance ends on
// it, at the drawdown the flow keeps.
double TStudVelmAbstrZad::NextDrawdown(double s, double q, double dt) const
{
    const double excess = q - std::max(GetDoplyw(s), 0.0);
    const double next = s + CheckedDivide(excess, GetPoleStudni()) * dt;
    if (next < 0 || excess * (q - std::max(GetDoplyw(next), 0.0)) < 0)
        return GetSPrzyQ(q);
    return next;
}

bool TStudVelmAbstrZad::SolveDrawdown(double q, double& s) const
{
    s = 0;
    const double h = GetHWarstwy();
    if (GetWsp_przep() == 0 || D_stud == 0 || h == 0 || q == 0)
        return true;
    return SolveBisection(&InflowAt, const_cast<TStudVelmAbstrZad*>(this), s, kSMin, h, q, kDrawdownTolerance);
}

double TStudVelmAbstrZad::GetSPrzyQ(double q) const
{
    double s = 0;
    SolveDrawdown(q, s);
    return s;
}

bool TStudVelmAbstrZad::GivesFlow(double q) const
{
    double s = 0;
    return SolveDrawdown(q, s);
}

// The permeability [m/d] at which the permitted flow gives the permitted
// drawdown; 0 with found false where the permit gives none: nothing of it
// given yet, a flow or a drawdown of 0 beside the other, or no permeability
// of the range searched gives them.
double TStudVelmAbstrZad::PermitK(bool& found) const
{
    const double h = GetHWarstwy(), s = S_wod_praw;
    found = false;
    if (Q_wod_praw == 0 || s == 0 || h == 0 || D_stud == 0)
        return 0;
    // Dupuit's inflow grows with the drawdown only within the aquifer: a
    // permitted drawdown down to its floor or below no soil gives.
    if (s >= h)
        return 0;
    const auto f = [&](double kd) {
        const double k = kd / kSecondsPerDay;
        const double lnR = CheckedLn(kSichardt * s * std::sqrt(k) / (D_stud / 2));
        return Q_wod_praw / 3600 - CheckedDivide((2 * h - s) * s * std::numbers::pi * k, lnR);
    };
    try {
        double a = kKMin, b = kKMax, mid = a;
        const double fa = f(a);
        if (fa * f(b) > 0)
            return 0;
        found = true;
        do {
            mid = (a + b) / 2;
            const double fm = f(mid);
            if (fm == 0)
                break;
            if (fm * fa > 0)
                a = mid;
            else
                b = mid;
        } while (std::abs(a - b) > kKTolerance);
        return mid;
    } catch (const EMathError&) {
        found = false;
        return 0;
    }
}

double TStudVelmAbstrZad::GetK_wod_praw() const
{
    bool found = true;
    return PermitK(found);
}

bool TStudVelmAbstrZad::PermitGivesK() const
{
    bool found = true;
    PermitK(found);
    return found;
}

QString TStudVelmAbstrZad::DepressionLimit() const
{
    if (!IsKKnown() && !HasPermitData())
        return QStringLiteral("Brak danych pozwolenia wodno-prawnego (Q ujęcia, S studni) do wyznaczenia "
                              "współczynnika przepuszczalności k");
    if (!IsKKnown())
        return QStringLiteral("Dane pozwolenia wodno-prawnego nie wyznaczają współczynnika przepuszczalności k");
    if (!GivesQw())
        return QStringLiteral("Studnia nie da wymaganej wydajności Qw: depresja przekroczyłaby wysokość warstwy "
                              "wodonośnej");
    return {};
}

double TStudVelmAbstrZad::GetRQw() const { return kSichardt * GetSQw() * std::sqrt(GetWsp_przep()); }

double TStudVelmAbstrZad::GetRPozwolenia() const
{
    return kSichardt * S_wod_praw * std::sqrt(GetK_wod_praw() / kSecondsPerDay);
}

// ---- depression charts ----

void TStudVelmAbstrZad::FillCone(TChartArray& x, TChartArray& y, double bigR, double sw, double q, double k) const
{
    const double r = D_stud / 2, h = GetHWarstwy();
    x[1] = r;
    y[1] = -sw;
    for (int i = 2; i <= kChartPoints; ++i) {
        x[i] = (bigR - r) / (kChartPoints - 1) * (i - 1) + r;
        double s = 0;
        if (D_stud > 0 && k > 0)
            s = x[i] <= r ? sw
                          : h - CheckedSqrt((h - sw) * (h - sw) + q / k / std::numbers::pi * CheckedLn(x[i] / r));
        y[i] = -s;
    }
}

void TStudVelmAbstrZad::CalcKrzyweDepresji()
{
    const double k = GetWsp_przep(), h = GetHWarstwy();
    DepS[1] = DepQ[1] = 0;
    for (int i = 2; i <= kChartPoints; ++i) {
        const double s = S_wod_praw / 20 * (i - 1);
        DepS[i] = -s;
        const double bigR = PromienSichardta(k, s);
        if (bigR > 0)
            DepQ[i] = WydatekDupuita(bigR, h, D_stud, s, k) * 3600;
    }
    FillCone(PozR, PozS, GetRPozwolenia(), S_wod_praw, Q_wod_praw / 3600, GetK_wod_praw() / kSecondsPerDay);
    FillCone(WymR, WymS, GetRQw(), GetSQw(), QwM3s, k);
}

// ---- criterion ----

double TStudVelmCharSel::GetHg() { return Well() ? Well()->GetHstatStudni() : 0; }

double TStudVelmCharSel::GetSystemH(double q)
{
    return Well() ? TStudZbiorVelmCharSel::GetSystemH(q) + Well()->GetSPrzyQ(q / 3600) : 0;
}
