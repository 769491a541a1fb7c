#pragma once
// The results of n equal pumps working in parallel at one duty point: one
// record per pump count, which the stations' named results (Qr1, Pel2...)
// read. -1 marks a value that does not apply.
#include <QString>

#include <initializer_list>

struct TDutyRecord {
    int n = 1;           // pumps working together
    double Q = -1;       // flow of one pump [m3/h]
    double H = -1;       // head [m]
    double P = -1;       // shaft power of one pump [kW]
    double Pel = -1;     // power from the mains of one pump [kW]
    double EtaP = -1;    // pump efficiency
    double EtaA = -1;    // overall efficiency (motor x pump)
    double Qc = -1;      // flow of the station, n x Q [m3/h]
    double MocC = -1;    // power from the mains of the station [kW]
    double Ejed = -1;    // energy per m3 [kWh/m3]
    double Kjed = -1;    // cost per m3
    bool found() const { return Q >= 0; }
};

// The record of n pumps at the duty point (q, h) with shaft power p and
// motor efficiency etaM. A motor efficiency of 0 leaves the electric values
// at -1 (message in motorProblem). Divisions by zero raise EZeroDivide.
TDutyRecord CalcDutyRecord(int n, double q, double h, double p, double etaM, double ro, double kEnergii,
                           QString* motorProblem);

// The text results show when a motor's efficiency is 0.
QString MotorEtaMissingText();

// Count n (1..3) of the results w without a duty point: its duty record and
// riser values back to "brak", and the count's own figures to -1, whatever
// an earlier calculation left there.
template <class Wyniki>
void ClearCount(Wyniki& w, int n, std::initializer_list<double*> figures)
{
    const Wyniki blank;
    w.pump[size_t(n - 1)] = blank.pump[size_t(n - 1)];
    w.pump[size_t(n - 1)].n = n;
    w.pion[size_t(n - 1)] = blank.pion[size_t(n - 1)];
    for (double* figure : figures)
        *figure = -1;
}
