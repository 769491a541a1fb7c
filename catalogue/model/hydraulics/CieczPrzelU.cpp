/*
 * Recalculates a pump's water curve for a viscous liquid into a working copy that backs the curve
 * queries. Recalculate first copies the source points over that copy, then hands both to one of
 * two methods. One multiplies each point by factors from chart polynomials and needs the nominal
 * point; the other fits parabolas, makes them dimensionless, corrects them by Reynolds number and
 * scales them back. The result is then checked against physical limits, and warnings gather in one
 * message string.
 */
#include "hydraulics/CieczPrzelU.h"

#include "hydraulics/Ciecze.h"
#include "curvekinds/DaneDoApro.h"
#include "HydraulicHelpers.h"
#include "curvekinds/LPktCharData.h"
#include "curvekinds/SZCharData.h"
#include "ZxMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kG = 9.81; // [m/s2]
const QString kMayBeWrong = QStringLiteral("wyniki przeliczenia mogą byc niepoprawne\r\n");
const QString kOutOfRange = QStringLiteral("parametry cieczy poza zakresem stosowania metody\r\n");

// ---- first method: correction charts of the Hydraulic Institute (NY),
// as polynomials in L = ln Re and q = Q/Qn.

struct TNyFactors {
    double CH = 1, CQ = 1, CP = 1;
};

// Pump Reynolds number ((Qn/3600)^2·Hn)^0.25/ν; Qn [m3/h], Hn [m], ν [m2/s].
double NyReynolds(double qn, double hn, double ni)
{
    // Qn = 360 and Hn = 100 give (0.1²·100)^0.25 = 1, so ν = 1e-4 gives Re = 10000.
    return CheckedDivide(CheckedPower(std::pow(qn / 3600, 2) * hn, 0.25), ni);
}

double NyHeadPolynomial(double L, double q)
{
    return -0.9377431363 + 0.6401176129 * L - 0.4466819063 * q - 0.0772838492 * L * L - 0.1362996112 * q * q
           + 0.0038094386 * L * L * L - 0.0091257723 * q * q * q - 5.25293e-5 * L * L * L * L
           + 0.1163880672 * L * q - 0.0074769533 * L * L * q + 0.0013173892 * L * L * q * q;
}

double NyHeadFactor(double re, double q)
{
    if (re > 88000 || (re > 50000 && q > 1) || (re > 34000 && q > 0.8) || (re > 23000 && q > 0.6))
        return 1;
    const double L = CheckedLn(re);
    if (q >= 0.6)
        return NyHeadPolynomial(L, q);
    // If the polynomial gives 0.9 at q = 0.6, q = 0.3 gives 1 - 0.1·0.5 = 0.95.
    return 1 + (NyHeadPolynomial(L, 0.6) - 1) * q / 0.6; // linear from 1 at q = 0
}

double NyEtaFactor(double re)
{
    if (re > 141000)
        return 1;
    const double L = CheckedLn(re);
    return 0.70282327 - 0.90912778 * L + 0.2481286 * L * L - 0.022290574 * L * L * L + 0.00067555319 * std::pow(L, 4);
}

double NyFlowFactor(double re)
{
    // Flow stops being corrected at a far lower Re than efficiency: between 11000 and 141000 CQ is
    // 1 while the efficiency polynomial still enters CP.
    if (re > 11000)
        return 1;
    const double L = CheckedLn(re);
    return -4.0564583 + 1.5621349 * L - 0.16357128 * L * L + 0.0058107886 * L * L * L;
}

TNyFactors NyFactorsAt(double Q, double qn, double hn, double ni)
{
    const double re = NyReynolds(qn, hn, ni);
    const double q = CheckedDivide(Q, qn);
    TNyFactors f;
    f.CH = NyHeadFactor(re, q);
    f.CQ = NyFlowFactor(re);
    // Power goes as Q·H/η, so CQ 0.95, CH 0.96 and an efficiency factor of 0.76 give 1.2. Density
    // is left out here; RecalcNY applies it.
    f.CP = CheckedDivide(f.CQ * f.CH, NyEtaFactor(re));
    return f;
}

// ---- second method (Trevaski): dimensionless parabolas corrected by the
// Reynolds number.

// Best-efficiency argument of x·h(x)/p(x): walks from lo in 100 steps while
// the value does not fall; hi when lo >= hi.
double BestEfficiencyX(const TDaneDoApro& h, const TDaneDoApro& p, double lo, double hi, double step)
{
    if (lo >= hi)
        return hi;
    // Proportional to the efficiency, so constant factors can be left out: they do not move the
    // maximum. The walk ends at the first fall, which makes the result the first peak from lo.
    auto eff = [&](double x) { return CheckedDivide(x * h.Value(x), p.Value(x)); };
    double x = lo, e = eff(x);
    while (x + step <= hi) {
        const double next = eff(x + step);
        if (next < e)
            break;
        x += step;
        e = next;
    }
    return x;
}

// Flow coefficient K against the specific speed nq, linear between the
// table's points; both end segments are extended.
double KOfNq(double nq)
{
    static constexpr double table[][2] = {{5, 0.06},   {12, 0.082}, {15, 0.09},   {20, 0.102},
                                          {30, 0.125}, {40, 0.145}, {60, 0.178},  {100, 0.255},
                                          {150, 0.355}, {200, 0.44}, {300, 0.64}, {500, 1.05}};
    constexpr int n = int(std::size(table));
    int i = 1;
    // Stops at the segment holding nq, or at the last one. For nq = 25 that is 20 to 30, giving
    // 0.102 + 0.023·5/10 = 0.1135.
    while (i < n - 1 && nq > table[i][0])
        ++i;
    const double* a = table[i - 1];
    const double* b = table[i];
    return a[1] + (b[1] - a[1]) * (nq - a[0]) / (b[0] - a[0]);
}

struct TTrevaskiCorrection {
    double A = 0, B = 0, D = 0, E = 0, F = 0;
};

TTrevaskiCorrection TrevaskiCorrection(double lg)
{
    // D, E and F are cut at zero so that they fade out instead of changing sign: D from lg of
    // about 4.28, E from 4.43, and F from 4.61, which is past the range the caller accepts.
    TTrevaskiCorrection c;
    c.A = 0.2503 - 0.04517 * lg;
    c.B = 1.2754 * std::exp(-0.045138 * lg) - 31000 * std::exp(-3.6176 * lg) - 1;
    c.D = std::max(0.0, 0.5945 - 0.1389 * lg);
    c.E = std::max(0.0, 1.632 - 0.3682 * lg);
    c.F = std::max(0.0, 0.1541 - 0.03345 * lg);
    return c;
}

// ψ changes by A at φ = 0 and by B at φ = φe; λ is raised by F and its
// slope and curvature are corrected by E and D.
void ApplyCorrection(const TTrevaskiCorrection& k, double phiE, TDaneDoApro& psi, TDaneDoApro& lambda)
{
    psi.a0 += k.A;
    // A slope of (B - A)/φe on top of A adds exactly B at φe: A = 0.1, B = -0.05 and φe = 0.5 give
    // a slope of -0.3 and 0.1 - 0.15 = -0.05.
    psi.a1 += CheckedDivide(k.B - k.A, phiE);
    lambda.a0 += k.F;
    // Held apart because the next line still needs the old slope in its denominator. With D and E
    // zero that quotient gives a2 back unchanged.
    const double a1 = lambda.a1 + k.E;
    lambda.a2 = CheckedDivide(lambda.a2 * a1, lambda.a2 * k.D + lambda.a1);
    lambda.a1 = a1;
}

double MaxPower(const TLpktFiz* points)
{
    // Points are numbered from 1; a null or empty list gives 0.
    double pMax = 0;
    for (int i = 1; points && i <= points->GetCount(); ++i)
        pMax = std::max(pMax, points->GetP(i));
    return pMax;
}

} // namespace

TPompCieczCharData::TPompCieczCharData(TComponent* AOwner, TCieczRodzaj* Kind, TFuncCharData* ASource)
    : TFuncCharData(AOwner), Ciecz(Kind), Source(ASource)
{
    Work = qobject_cast<TFuncCharData*>(ASource->Clone(this));
    Recalculate();
}

bool TPompCieczCharData::FindWorkPoint(IPumpCharSel* sel, double& q, double& h)
{
    return Work->FindWorkPoint(sel, q, h);
}

double TPompCieczCharData::GetETA(double q) const
{
    if (!Ciecz)
        return Work->GetETA(q);
    // GetP already includes the liquid's density, so the same ρ must go in here or the efficiency
    // would be off by the density ratio.
    return HydraulicPower(q, GetH(q), GetP(q), Ciecz->GetRo());
}

double TPompCieczCharData::GetFactorQ() const { return Ciecz ? CQ : 1; }
double TPompCieczCharData::GetFactorH() const { return Ciecz ? CH : 1; }
// CP leaves density out: 900 kg/m3 and CP = 1.2 give 1.08.
double TPompCieczCharData::GetFactorP() const { return Ciecz ? Ciecz->GetRo() / 1000 * CP : 1; }

void TPompCieczCharData::Recalculate()
{
    Komunikat.clear();
    auto* src = qobject_cast<TLPktCharData*>(Source.data());
    auto* work = qobject_cast<TLPktCharData*>(Work);
    if (!src || !work || !src->Points() || !work->Points())
        return; // only point tables are recalculated
    src->CopyTo(work); // every method starts from the water curve
    if (Ciecz && Metoda == MetodaNY)
        RecalcNY(*src, *work);
    else if (Ciecz && Metoda == MetodaTrevaski)
        RecalcTrevaski(*src, *work);
    valid_ = !Ciecz || IsPhysical(*work->Points(), Ciecz->GetRo());
    // RecalcTrevaski may have added this text already, so it is added just once.
    if (!valid_ && !Komunikat.contains(kOutOfRange))
        Komunikat += kOutOfRange;
    // Taken over both curves, so the maximum does not drop below the water curve's when the liquid
    // needs less power.
    pMax_ = std::max(MaxPower(src->Points()), MaxPower(work->Points()));
}

bool TPompCieczCharData::IsPhysical(const TLpktFiz& points, double ro)
{
    for (int i = 1; i <= points.GetCount(); ++i) {
        const double q = points.GetQ(i), h = points.GetH(i), p = points.GetP(i);
        const double eta = HydraulicPower(q, h, p, ro);
        // One bad point rejects the whole curve. The limits themselves pass, so a point with zero
        // flow and zero efficiency is accepted.
        if (q < 0 || h < 0 || p < 0 || eta < 0 || eta > 1)
            return false;
    }
    return true;
}

void TPompCieczCharData::Finish(TLPktCharData& work)
{
    // Splines are rebuilt first, so that the range calculations do not meet ones built for the old
    // points. The flow range is left to the callers.
    if (auto* sz = qobject_cast<TSZCharData*>(&work))
        sz->CalcSplines();
    work.CalcHRange();
    work.CalcPMax();
    work.CalcNPSHMax();
}

void TPompCieczCharData::RecalcNY(const TLPktCharData& src, TLPktCharData& work)
{
    const double ni = Ciecz->GetNi(), ro = Ciecz->GetRo();
    // CQ depends on Re only: one scaling moves the Q range and every flow.
    work.Scale(NyFactorsAt(src.GetQMin(), Qn, Hn, ni).CQ, 1, 1);
    const TLpktFiz& s = *src.Points();
    TLpktFiz& w = *work.Points();
    // Factors are looked up at the water flow and applied to water values, not to the scaled copy,
    // so no correction is applied twice.
    for (int i = 1; i <= s.GetCount(); ++i) {
        const TNyFactors f = NyFactorsAt(s.GetQ(i), Qn, Hn, ni);
        CH = f.CH, CQ = f.CQ, CP = f.CP;
        w.SetH(i, f.CH * s.GetH(i));
        w.SetP(i, ro / 1000 * f.CP * s.GetP(i));
    }
    Finish(work);
}

void TPompCieczCharData::RecalcTrevaski(const TLPktCharData& src, TLPktCharData& work)
{
    const TLpktFiz& s = *src.Points();
    TLpktFiz& w = *work.Points();
    const int count = s.GetCount();
    // Three points are the fewest that fix a parabola, and MaxPoints bounds rH and rP below.
    // Otherwise work keeps the water values.
    if (count > TDaneDoApro::MaxPoints || count < 3)
        return; // beyond the fit's point sets
    const double ni = Ciecz->GetNi(), ro = Ciecz->GetRo();
    const double n = src.GetN(), d2 = src.GetD2();

    // Parabolas through the water curve; each point's ratio to them.
    TDaneDoApro fitH, fitP;
    for (int i = 1; i <= count; ++i) {
        fitH.Add(s.GetQ(i), s.GetH(i));
        fitP.Add(s.GetQ(i), s.GetP(i));
    }
    fitH.Fit();
    fitP.Fit();
    double rH[TDaneDoApro::MaxPoints], rP[TDaneDoApro::MaxPoints];
    for (int i = 0; i < count; ++i) {
        // Keeps each point's deviation from the smooth fit: 10.2 m over a fitted 10 m gives 1.02,
        // which is multiplied back in at the end.
        rH[i] = CheckedDivide(fitH.Y[i], fitH.Value(fitH.X[i]));
        rP[i] = CheckedDivide(fitP.Y[i], fitP.Value(fitP.X[i]));
    }

    // Best-efficiency flow, specific speed, leakage shift.
    const double qMin = src.GetQMin(), qMax = src.GetQMax();
    const double qb = BestEfficiencyX(fitH, fitP, qMin, qMax, (qMax - qMin) / 100);
    const double hb = fitH.Value(qb);
    // Flow enters in m3/s: n = 2900, qb = 360 and hb = 100 give 2900·0.316/31.6 = 29. Outside 5 to
    // 50 there is a warning, but the calculation goes on.
    const double nq = CheckedDivide(n * CheckedSqrt(qb / 3600), CheckedPower(hb, 0.75));
    if (nq < 5 || nq > 50)
        Komunikat += QStringLiteral("Poza granicami dopuszczalnego wyroznika szybkobieznosci\r\n") + kMayBeWrong;
    const double etaV = 1 / (0.287 * CheckedPower(nq, -2.0 / 3) + 1);
    // Comes down to 0.287·nq^(-2/3)·qb, about 3.2 % of qb at nq = 27.
    const double dQ = (1 / etaV - 1) * qb;

    // Reference quantities and the dimensionless parabolas.
    const double u2 = std::numbers::pi * d2 / 1000 * n / 60; // [m/s]
    // A 200 mm impeller at 3000 rpm has u2 = π·0.2·50 = 31.4 m/s, so hRef is about 50.3 m.
    const double hRef = u2 * u2 / (2 * kG);
    const double c = KOfNq(nq) * CheckedSqrt(2 * kG * hb);
    const double qRef = CheckedDivide(u2 * (qb / 3600), c);
    const double pRef = CheckedDivide(1000 * u2 * u2 * u2 * (qb / 3600), 2 * c);
    TDaneDoApro psi, lambda;
    for (int i = 0; i < count; ++i) {
        // Leakage is added to the delivered flow before scaling, so the parabolas are fitted over
        // the shifted flow; the last loop takes it off again.
        const double phi = CheckedDivide((fitH.X[i] + dQ) / 3600, qRef);
        psi.Add(phi, CheckedDivide(fitH.Y[i], hRef));
        // The power goes from kW to W to match pRef.
        lambda.Add(phi, CheckedDivide(1000 * fitP.Y[i], pRef));
    }
    psi.Fit();
    lambda.Fit();

    // Power-curve vertex and best efficiency in dimensionless terms.
    const double phiLambda = CheckedDivide(-lambda.a1, lambda.a2);
    if (phiLambda < 0 || phiLambda > 2)
        Komunikat += QStringLiteral("Anomalia w przebiegu charakterystyki mocy\r\n") + kMayBeWrong;
    const double phiE = BestEfficiencyX(psi, lambda, 0, 1, 0.01);

    // Reynolds number, leakage and the corrections.
    const double re = CheckedDivide(CheckedPower(std::pow(qb / 3600, 2) * 2 * std::numbers::pi * n / 60, 0.3333), ni);
    const double lg = CheckedLog10(re);
    // Roughly Re 800 to 31600, ends excluded.
    const bool inRange = lg > 2.9 && lg < 4.5;
    // ν·1e6 is in mm2/s: at 100 the divisor is 100^0.28, about 3.6, which leaves some 28 % of the
    // leakage.
    const double dQv = ni > 2e-6 && inRange ? dQ / std::pow(ni * 1e6, 0.28) : dQ;
    // Starts as all zeros. Outside the range ApplyCorrection then changes nothing, kappa is 1 and
    // dQv equals dQ, so flow and head return to their water values and density alone alters the
    // power.
    TTrevaskiCorrection k;
    if (inRange)
        k = TrevaskiCorrection(lg);
    else
        Komunikat += kOutOfRange;
    // Overwrites the coefficients that phiLambda and phiE were taken from, so both must be
    // computed before it; kappa needs the state after it.
    ApplyCorrection(k, phiE, psi, lambda);

    // Back to dimensions, flow shifted back and stretched.
    const double kappa = CheckedDivide(CheckedDivide(-lambda.a1, lambda.a2), phiLambda);
    // With phiLambda = 1 and a corrected ratio of 0.95, kappa shortens the flow by 5 % before dQv
    // is subtracted.
    for (int i = 0; i < count; ++i) {
        const double phi = psi.X[i];
        w.SetQ(i + 1, phi * 3600 * qRef * kappa - dQv);
        w.SetH(i + 1, psi.Value(phi) * hRef * rH[i]);
        // pRef is built for 1000 kg/m3 and in W, hence one factor for density and one division for
        // kW.
        w.SetP(i + 1, ro / 1000 * lambda.Value(phi) * pRef / 1000 * rP[i]);
    }
    Finish(work);
    // The flows were set point by point without Scale, so the flow range must be read back from
    // them.
    work.SetRangeFromPoints();
}
