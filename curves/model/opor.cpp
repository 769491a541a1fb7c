#include "opor.h"

#include "ZxMath.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QString kCalcError = QStringLiteral("BŁĄD OBLICZEŃ");

// Laminar flow (Hagen-Poiseuille): lambda = 64 / Re.
constexpr double kLaminarCoeff = 64.0;
// Blasius, smooth pipes: lambda = 0.3164 / Re^0.25.
constexpr double kBlasiusCoeff = 0.3164;
constexpr double kBlasiusExp = 0.25;
// Nikuradse, fully rough pipes: 1/sqrt(lambda) = 2 log10(d/k) + 1.138.
constexpr double kNikuradseRoughConst = 1.138;
// Colebrook-White: 1/sqrt(lambda) = -2 log10(2.51/(Re sqrt(lambda)) + (k/d)/3.72).
constexpr double kColebrookReCoeff = 2.51;
constexpr double kColebrookRoughDiv = 3.72;
// Altsul: lambda = 0.11 (k/d + 68/Re)^0.25.
constexpr double kAltsulCoeff = 0.11;
constexpr double kAltsulReCoeff = 68.0;
constexpr double kAltsulExp = 0.25;
// Manning: lambda = 19.62 n^2 / (d^0.33333 * 0.0625^0.33333), n = 1000 k.
// 19.62 is 2 g; the exponent is the literal 0.33333 in both powers.
constexpr double kManningTwoG = 19.62;
constexpr double kManningFactor = 0.0625;
constexpr double kManningExp = 0.33333;
constexpr double kManningNPerK = 1000.0; // n is held divided by 1000, like a roughness in m
// PN 76/M-34034: laminar below Re 2300, the transition law
// 0.0025 Re^0.3333 up to Re 4000, turbulent (smooth or rough) above.
constexpr double kPNLaminarRe = 2300.0;
constexpr double kPNTurbulentRe = 4000.0;
constexpr double kPNTransitionCoeff = 0.0025;
constexpr double kPNTransitionExp = 0.3333;
// Limit relative roughness: Egr = (18 log10 Re - 16.4) / Re.
constexpr double kPNEgrLogCoeff = 18.0;
constexpr double kPNEgrConst = 16.4;
// Bracket and width of the lambda halving: 12 halvings of [0.005, 0.3].
constexpr double kLambdaLow = 0.005;
constexpr double kLambdaHigh = 0.3;
constexpr double kLambdaTolerance = 1e-4;

// Water, vapour pressure: 610.8 exp(17.174 - 4053.06/(T + 236) + 6e-5 T sin(3.14 T/100)).
constexpr double kPvBase = 610.8;
constexpr double kPvA = 17.174;
constexpr double kPvB = 4053.06;
constexpr double kPvTOffset = 236.0;
constexpr double kPvSineCoeff = 6e-5;
constexpr double kPvPi = 3.14; // the literal of the formula, not pi
constexpr double kPvSinePeriod = 100.0;
// Water, density: 1000 / (1.0033 + 4.074e-6 (T-1)^2 - 1.01/314 cos(3.14 (T-4)/104)).
constexpr double kRoScale = 1000.0;
constexpr double kRoA = 1.0033;
constexpr double kRoB = 4.074e-6;
constexpr double kRoQuadCentreT = 1.0;
constexpr double kRoC = 0.00321656050955414; // 1.01 / 314
constexpr double kRoPi = 3.14;               // the literal of the formula, not pi
constexpr double kRoCosCentreT = 4.0;
constexpr double kRoCPeriod = 104.0;

void GuardReD(double Re, double d)
{
    if (IsNearZero(Re) || IsNearZero(d))
        throw EMathError(kCalcError);
}

// x^(-2) = 1/x^2, also for a negative x; x = 0 raises EZeroDivide.
double InverseSquare(double x)
{
    return CheckedDivide(1.0, x * x);
}

// lambda with lambda = F(lambda), by halving [0.005, 0.3] while it is wider
// than 1e-4. Without a root inside, every step keeps the upper half and the
// result is about 0.29993.
template <class F>
double SolveLambda(F rightHandSide)
{
    double a = kLambdaLow;
    double b = kLambdaHigh;
    double fa = rightHandSide(a) - a;
    double m = a;
    while (std::abs(a - b) > kLambdaTolerance) {
        m = (a + b) / 2;
        const double fm = rightHandSide(m) - m;
        if (fa * fm > 0) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return m;
}

double ColebrookRhs(double Re, double relRough, double lambda)
{
    return InverseSquare(-2 * Log10OrZero(kColebrookReCoeff / (Re * std::sqrt(lambda))
                                          + relRough / kColebrookRoughDiv));
}

// Prandtl-Karman, hydraulically smooth pipes: 1/sqrt(lambda) = 2 log10(Re sqrt(lambda)/2.51).
double SmoothRhs(double Re, double lambda)
{
    return InverseSquare(2 * Log10OrZero(Re * std::sqrt(lambda) / kColebrookReCoeff));
}

double SolveColebrook(double Re, double d, double k)
{
    const double relRough = k / d;
    return SolveLambda([=](double l) { return ColebrookRhs(Re, relRough, l); });
}

} // namespace

double CircleArea(double d)
{
    return std::numbers::pi * d * d / 4;
}

double DivideOrZero(double x, double y)
{
    return IsNearZero(y) ? 0.0 : x / y;
}

double FlowVelocity(double Q, double d)
{
    return DivideOrZero(Q, CircleArea(d));
}

double Reynolds(double d, double v, double Ni)
{
    return CheckedDivide(d * v, Ni);
}

double LambdaNikuradse(double Re, double d, double k, double)
{
    GuardReD(Re, d);
    const double rough =
        IsNearZero(k) ? 0.0 : InverseSquare(2 * Log10OrZero(d / k) + kNikuradseRoughConst);
    const double laminar = kLaminarCoeff / Re;
    const double blasius = kBlasiusCoeff / CheckedPower(Re, kBlasiusExp);
    return std::max({laminar, blasius, rough});
}

double LambdaColebrook(double Re, double d, double k, double)
{
    GuardReD(Re, d);
    return SolveColebrook(Re, d, k);
}

double LambdaAltsul(double Re, double d, double k, double)
{
    GuardReD(Re, d);
    return kAltsulCoeff * CheckedPower(k / d + kAltsulReCoeff / Re, kAltsulExp);
}

double LambdaManning(double, double d, double k, double)
{
    const double n = kManningNPerK * k;
    if (IsNearZero(d))
        throw EZeroDivide(QStringLiteral("Dzielenie przez zero w funkcji Manning"));
    return kManningTwoG * n * n / (CheckedPower(d, kManningExp) * CheckedPower(kManningFactor, kManningExp));
}

double LambdaPN76(double& Egr, double Re, double d, double k, double)
{
    GuardReD(Re, d);
    Egr = (kPNEgrLogCoeff * Log10OrZero(Re) - kPNEgrConst) / Re;
    if (Re < kPNLaminarRe)
        return kLaminarCoeff / Re;
    // Re = 4000 itself takes the transition law.
    if (Re <= kPNTurbulentRe)
        return kPNTransitionCoeff * CheckedPower(Re, kPNTransitionExp);
    if (k / d <= Egr)
        return SolveLambda([=](double l) { return SmoothRhs(Re, l); });
    return SolveColebrook(Re, d, k);
}

double PvWody(double T)
{
    const double exponent = kPvA - CheckedDivide(kPvB, T + kPvTOffset)
                            + kPvSineCoeff * T * std::sin(kPvPi * T / kPvSinePeriod);
    return kPvBase * CheckedExp(exponent);
}

double RoWody(double T)
{
    const double dt = T - kRoQuadCentreT;
    const double denom =
        kRoA + kRoB * dt * dt - kRoC * std::cos(kRoPi * (T - kRoCosCentreT) / kRoCPeriod);
    return CheckedDivide(kRoScale, denom);
}
