/*
 * Generates the sample motors from formulas: the standard powers are crossed with phases and pole
 * counts, and each nameplate follows from those three inputs. The load methods then work from the
 * stored nameplate values alone, so a spec needs non-zero pn and poles before they are called.
 * Choosing a motor depends on the order in which the list was built.
 */
#include "Motors.h"

#include <cmath>

namespace {

constexpr double kPowers[] = {0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3.0, 4.0, 5.5, 7.5, 11, 15,
                              18.5, 22, 30, 37, 45, 55, 75, 90, 110, 132, 160};
constexpr double kLargestSinglePhase = 2.2;
constexpr double kFrequency = 50.0;

// Efficiency and power factor grow with the size of the motor.
double RatedEta(double pn, int phases) { return 0.95 - 0.2 / std::sqrt(pn + 0.3) - (phases == 1 ? 0.06 : 0.0); }
double RatedCosFi(double pn, int phases) { return phases == 1 ? 0.95 : 0.88 - 0.12 / std::sqrt(pn + 0.3); }
double RatedSlip(double pn) { return 0.06 / std::sqrt(pn + 0.3); }

// Divides by eta because powerKW is shaft power, while the current feeds the electrical input. For
// 4 kW at 400 V, three phases, cosFi 0.82 and eta 0.8536, this gives about 8.25 A.
double LineCurrent(double powerKW, double voltage, double cosFi, double eta, int phases)
{
    const double factor = phases == 3 ? std::sqrt(3.0) : 1.0;
    return powerKW * 1000.0 / (factor * voltage * cosFi * eta);
}

double Round2(double v) { return std::round(v * 100.0) / 100.0; }

MotorSpec Motor(double pn, int poles, int phases)
{
    MotorSpec m;
    m.phases = phases;
    m.poles = poles;
    m.pn = pn;
    m.voltage = phases == 3 ? 400 : 230;
    m.cosFi = Round2(RatedCosFi(pn, phases));
    m.eta = RatedEta(pn, phases);
    m.current = Round2(LineCurrent(pn, m.voltage, m.cosFi, m.eta, phases));
    m.speed = std::round(120.0 * kFrequency / poles * (1.0 - RatedSlip(pn)));
    m.mass = std::round((6.0 + 7.0 * std::pow(pn, 0.85)) * (poles == 4 ? 1.3 : 1.0) * 10.0) / 10.0;
    m.inertia = 0.0004 * std::pow(pn, 1.3) * (poles == 4 ? 2.0 : 1.0);
    // Powers below 10 get two decimals and others one, so the keys read "3F2-4.00" and "3F2-11.0".
    // Curve and nameplate rows are joined by this exact text.
    const QString power = QString::number(pn, 'f', pn < 10 ? 2 : 1);
    m.key = QStringLiteral("%1F%2-%3").arg(phases).arg(poles).arg(power);
    m.name = QStringLiteral("SEM %1F-%2p %3kW").arg(phases).arg(poles).arg(power);
    return m;
}

} // namespace

QString MotorSpec::Supply() const
{
    return phases == 3 ? QStringLiteral("3x400V 50Hz") : QStringLiteral("1x230V 50Hz");
}

std::vector<double> MotorSpec::Loads() const
{
    return {0.25 * pn, 0.5 * pn, 0.75 * pn, pn, 1.15 * pn, 1.3 * pn};
}

// Part-load power factor and efficiency fall off quadratically below rating.
double MotorSpec::CosFiAt(double load) const
{
    const double d = 1.0 - load / pn;
    return cosFi * (1.0 - 0.45 * d * d);
}

double MotorSpec::CurrentAt(double load) const
{
    // d is zero at rated load, so the result there matches the nameplate current up to rounding.
    // At a quarter load d is 0.75 and eta drops to about 86 % of its rated value.
    const double d = 1.0 - load / pn;
    return LineCurrent(load, voltage, CosFiAt(load), eta * (1.0 - 0.25 * d * d), phases);
}

// Slip grows in proportion to the load.
double MotorSpec::SpeedAt(double load) const
{
    const double synchronous = 120.0 * kFrequency / poles;
    return synchronous - (synchronous - speed) * load / pn;
}

std::vector<MotorSpec> StandardMotors()
{
    std::vector<MotorSpec> list;
    // Powers must stay ascending within each pair of phases and poles, because ChooseMotor takes
    // the first one that is large enough.
    for (int phases : {3, 1})
        for (int poles : {2, 4})
            for (double pn : kPowers)
                if (phases == 3 || pn <= kLargestSinglePhase)
                    list.push_back(Motor(pn, poles, phases));
    return list;
}

// Returns a reference into motors, so the list must outlive the result, and it must not be empty.
// If no entry has the wanted poles and phases, the first motor of the list is returned.
const MotorSpec& ChooseMotor(const std::vector<MotorSpec>& motors, double powerKW, int poles, int phases)
{
    const MotorSpec* largest = nullptr;
    for (const MotorSpec& m : motors) {
        if (m.poles != poles || m.phases != phases)
            continue;
        if (m.pn >= powerKW)
            return m;
        largest = &m;
    }
    if (largest)
        return *largest;
    return motors.front();
}
