/*
 * Works out the duty figures of one pump and scales flow and mains power to n pumps, stopping
 * before the electric values when the motor efficiency is not positive.
 */
#include "DutyRecord.h"

#include "ZxMath.h"

namespace {

constexpr double kG = 9.81; // m/s2

} // namespace

TDutyRecord CalcDutyRecord(int n, double q, double h, double p, double etaM, double ro, double kEnergii,
                           QString* motorProblem)
{
    TDutyRecord r;
    r.n = n;
    r.Q = q;
    r.H = h;
    r.P = p;
    r.Qc = n * q;
    // Hydraulic watts over shaft kilowatts, hence the 1000: 36 m3/h, 10 m, 1000 kg/m3 and 2 kW
    // give 981 / 2 / 1000 = 0.49.
    r.EtaP = CheckedDivide(kG * (q / 3600) * h * ro, p) / 1000;
    if (etaM <= 0) {
        if (motorProblem)
            *motorProblem = MotorEtaMissingText();
        return r;
    }
    r.Pel = p / etaM;
    r.EtaA = etaM * r.EtaP;
    r.MocC = n * r.Pel;
    r.Ejed = CheckedDivide(r.Pel, q);
    r.Kjed = r.Ejed * kEnergii;
    return r;
}

QString MotorEtaMissingText()
{
    return QStringLiteral("Brak danych silnika (prąd, napięcie lub cos φ): moc elektryczna i sprawność "
                          "agregatu nie mogą być obliczone.");
}
