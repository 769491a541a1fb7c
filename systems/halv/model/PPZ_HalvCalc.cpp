// The hydraulics of the Halv universal system: required duty point of one
// pump, losses, branch and station curves, actual duty point and its
// division among the units, node heads and the warnings.
#include "PPZ_HalvZad.h"

#include "curvekinds/LaczSzCharData.h"
#include "hydraulics/Ciecze.h"
#include "SysUtils.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double kG = 9.81;
constexpr double kRho = 1000;  // kg/m3 in the pressure terms

const QString& NoPumpOnMessage()
{
    static const QString text = QStringLiteral("Wszystkie pompy są wyłączone: włącz co najmniej jedną pompę");
    return text;
}

} // namespace

// Divides q between the two parallel delivery pipes so that both lose the same head, and returns
// that loss. With kA = 0.0001, kB = 0.0004 and q = 150, s is 150, h is 1 and the flows are 100 and
// 50. Callers that need just the loss pass no pointers.
double TPPZ_HalvZad::SplitR5(double q, double* qA, double* qB)
{
    double a = 0, b = 0, loss = 0;
    // A flow near zero would make the division by half squared below fail; flows and loss then
    // stay 0.
    if (q >= 0.000001) {
        if (LiRurTlocz == tJednaR) {
            a = q;
            loss = r45A_->LossAt(q);
        } else {
            // h = k q^2 in both pipes, the flows adding up to q.
            const double half = q / 2;
            const double kA = r45A_->LossAt(half) / (half * half);
            const double kB = r45B_->LossAt(half) / (half * half);
            // A pipe without resistance would put a division by zero into s, so the flow is halved
            // and the loss stays 0.
            if (kA < 1e-10 || kB < 1e-10) {
                a = b = half;
            } else {
                const double s = 1 / std::sqrt(kA) + 1 / std::sqrt(kB);
                const double h = q * q / (s * s);
                a = std::sqrt(h / kA);
                b = q - a;
                // Real losses are not exactly quadratic, so the two pipes can differ slightly at
                // the flows found; the mean is taken.
                loss = (r45A_->LossAt(a) + r45B_->LossAt(b)) / 2;
            }
        }
    }
    if (qA)
        *qA = a;
    if (qB)
        *qB = b;
    return loss;
}

double TPPZ_HalvZad::StationLossesRequired()
{
    // These pipes carry the whole station's flow, not one pump's; the call also stores the
    // required flows of both parallel pipes.
    return LossR4At(Qw_pompow) + SplitR5(Qw_pompow, &r45A_->Qw, &r45B_->Qw) + LossR6At(Qw_pompow);
}

double TPPZ_HalvZad::UnitLossesRequired()
{
    TBasePumpUnit* unit = SelectedUnit();
    return unit ? unit->LossesRequired() : 0;
}

double TPPZ_HalvZad::BarometricHead() const
{
    // Pbar times 100 gives Pa: 1013 becomes 101300 Pa, or 10.33 m of water.
    return Pbar * 100 / kRho / kG;
}

double TPPZ_HalvZad::VapourHead() const
{
    return CieczH2O->PvAtT(Temp) / kRho / kG;
}

bool TPPZ_HalvZad::RecalcRequired()
{
    Zd = zbS_->RzLu - Rz_odniesienia;
    const int active = ActivePumpCount();
    if (active == 0) {
        RequiredError = NoPumpOnMessage();
        return false;
    }
    RequiredError.clear();
    // Has to precede SetHw, since the unit's losses are taken at this flow. 90 m3/h over 3 active
    // pumps gives 30 each; the check for 0 above guards the division.
    SetQw(Qw_pompow / active);
    SetHg(zbT_->RzLu - zbS_->RzLu);
    SetHw(UnitLossesRequired() + GetHg() + StationLossesRequired());
    NPSHu = (Pbar * 100 + Pzs * 1000000 - CieczH2O->PvAtT(Temp)) / kRho / kG - dNPSH;
    return true;
}

bool TPPZ_HalvZad::BuildStationCurve()
{
    std::vector<TFuncCharData*> curves;
    bool ok = true;
    for (int i = 0; i < UnitCount(); ++i) {
        TBasePumpUnit* unit = Unit(i);
        if (!unit->GetPompU()->Open)
            continue;
        try {
            unit->BuildBranchCurve();
            curves.push_back(unit->CharGalezi());
        } catch (const Exception&) {
            // The loop goes on after a failure, so that one run reports each faulty pump.
            CalcErrors << Format(QStringLiteral("Błąd charakterystyki %d w pompowni %s"), i, QStringLiteral("Nazwa"));
            ok = false;
        }
    }
    if (!ok)
        return false;
    // Tried on a scratch curve first, so that a failing sum keeps the last one.
    TLaczSzCharData trial;
    try {
        trial.SumParallel(curves);
    } catch (const Exception& e) {
        CalcErrors << e.Message();
        return false;
    }
    if (!trial.IsSumValid()) {
        CalcErrors << QStringLiteral("Charakterystyki pomp nie mają wspólnego zakresu wysokości podnoszenia");
        return false;
    }
    CharZastepcza->SumParallel(curves);
    return true;
}

void TPPZ_HalvZad::BuildSystemCurve()
{
    const std::array<TFuncCharData*, 1> station{CharZastepcza};
    // Starts from a copy of the station curve, which DistributeFlow still needs without these
    // losses. What remains is the head available at the delivery tank for each flow.
    CharUkladu->SumSeries(station);
    CharUkladu->SubtractLossAt([this](double q) { return LossR4At(q); });
    CharUkladu->SubtractLossAt([this](double q) { return SplitR5(q); });
    CharUkladu->SubtractLossAt([this](double q) { return LossR6At(q); });
}

void TPPZ_HalvZad::SetStationQr(double q)
{
    Qr_pompow = q;
    r34_->Qr = q;
    SplitR5(q, &r45A_->Qr, &r45B_->Qr);
    r56_->Qr = q;
}

void TPPZ_HalvZad::DistributeFlow()
{
    // All branches meet at one node, so each unit works at the flow where its own curve gives this
    // head.
    const double hw3 = CharZastepcza->GetH(Qr_pompow);
    double energy = 0, volume = 0; // in an hour: Wh taken, m3 delivered
    for (int i = 0; i < UnitCount(); ++i) {
        Unit(i)->FindUnitDutyPoint(hw3);
        // Weighted by flow: 30 m3 at 100 Wh/m3 and 10 m3 at 140 give 4400 / 40 = 110.
        energy += Unit(i)->GetPompU()->Ejed * Unit(i)->Qr;
        volume += Unit(i)->Qr;
    }
    // The station's energy over the volume it delivers, not a sum of the
    // units' own figures.
    EnergySum = volume > 0 ? energy / volume : 0;
}

bool TPPZ_HalvZad::Calculate()
{
    CalcErrors.clear();
    ResultsFound = false;
    if (ActivePumpCount() == 0) {
        CalcErrors << NoPumpOnMessage();
        return false;
    }
    // A failed build leaves the last station curve in place. If that is valid the calculation goes
    // on with it, but ok stays false and the results are marked stale.
    bool ok = BuildStationCurve();
    if (!CharZastepcza->IsSumValid()) {
        ResultsStale = true;
        return false;
    }
    BuildSystemCurve();
    if (!CharUkladu->IsSumValid()) {
        CalcErrors << QStringLiteral("Nie można wyznaczyć charakterystyki układu");
        ResultsStale = true;
        return false;
    }
    // Where the delivery tank's level lies outside the station curve the
    // station has no duty point: no flow to divide among the units.
    bool found = false;
    // The curve's heads count from the datum, so a tank level of 112 m over a datum of 100 m is
    // looked up as 12 m.
    const double q = CharUkladu->GetQAtHEx(zbT_->RzLu - Rz_odniesienia, found);
    if (!found) {
        CalcErrors << QStringLiteral("Nie znaleziono punktu pracy pompowni: charakterystyka pomp z oporami "
                                     "rurociągu nie osiąga poziomu w zbiorniku tłocznym");
        ResultsStale = true;
        return false;
    }
    SetStationQr(q);
    DistributeFlow();
    ResultsFound = true;
    // RecalcRequired stands first so that it runs even when ok is already false.
    ok = RecalcRequired() && ok;
    ResultsStale = !ok;
    return ok;
}

bool TPPZ_HalvZad::HasCurrentResults() const
{
    if (!ResultsFound)
        return false;
    // Catches a pump changed or switched since the calculation, even if nobody called
    // ResultsOutdated.
    for (int i = 0; i < UnitCount(); ++i)
        if (!Unit(i)->GetPompU()->DutyCurrent())
            return false;
    return true;
}

void TPPZ_HalvZad::ResultsOutdated()
{
    ResultsStale = true;
    ResultsFound = false;
}

TBasePumpUnit* TPPZ_HalvZad::UnitOf(const TWezel* w) const
{
    for (int i = 0; i < UnitCount(); ++i)
        if (Unit(i)->GetW1() == w || Unit(i)->GetW2() == w)
            return Unit(i);
    return nullptr;
}

// W1 is reckoned down from the suction tank; the other nodes go up from the delivery tank, adding
// losses against the flow. With a level of 20 m and losses of 0.5, 1.0, 0.3 and 1.2 m, W5 has
// 20.5, W4 21.5, W3 21.8 and W2 23.0.
double TPPZ_HalvZad::NodeHead(const TWezel* w)
{
    TBasePumpUnit* unit = UnitOf(w);
    if (unit && w == unit->GetW1())
        return zbS_->RzLu - unit->SuctionLoss();
    double h = zbT_->RzLu + LossR6();
    if (w == w5_)
        return h;
    h += LossR5();
    if (w == w4_)
        return h;
    h += LossR4();
    return unit ? h + unit->DeliveryLoss() : h;
}

double TPPZ_HalvZad::NodeHeadAt(const TWezel* w, double q)
{
    TBasePumpUnit* unit = UnitOf(w);
    if (unit && w == unit->GetW1())
        return zbS_->RzLu - unit->SuctionLossAt(q);
    double h = zbT_->RzLu + LossR6At(q);
    if (w == w5_)
        return h;
    // Called without pointers, so trying a flow q does not alter the flows stored in the pipes.
    h += SplitR5(q);
    if (w == w4_)
        return h;
    h += LossR4At(q);
    return unit ? h + unit->DeliveryLossAt(q) : h;
}

void TPPZ_HalvZad::BuildMessages()
{
    static const QString breaks = QStringLiteral("\r\n\r\n");
    Komunikat.clear();
    if (StationLossesRequired() < 0.001)
        Komunikat += QStringLiteral("Nie określono oporów na odcinku 3-6") + breaks;
    // Counts from 1 for the text, hence k - 1 as the index.
    for (int k = 1; k <= UnitCount(); ++k)
        if (Unit(k - 1)->SuctionHeight() < 0.2)
            Komunikat += QStringLiteral("Za mała wysokość ssania pompy ") + QString::number(k) + breaks;
}
