#pragma once
// The design rules of the Pelv station that need no task: tank types, the
// tank for an inflow or a pump model, pipe and riser sizes, the results of
// one to three pumps with their starts per hour.
#include "DutyRecord.h"
#include "StationSizing.h"

#include <QString>
#include <array>

namespace PelvRules {

// The Sedv family's sizing constants.
using SedvFamily::HAlarmAuto;
using SedvFamily::HRetMin;
using SedvFamily::HRurTN;
using SedvFamily::HZamarzania;
using SedvFamily::MinQPompy;

inline constexpr int NoRiser = 6;           // PionPos without a riser

// Inner diameter [m] of a tank type; 3.333 for a code not in the table.
double TankDiameter(const QString& code);
QString TankName(const QString& code);
// The tank of the automatic design without a pump.
QString TankForInflow(double qwp, double qs);
// Riser size (PionPos) of the automatic design by the inflow [m3/h].
int PionPosForQs(double qs);
// Riser size of a pump outlet [mm]: 0 gives no riser.
int PionPosForDn(double dn);
// Riser diameter [m] of a size; 0 without a riser.
double PionDiameter(int pionPos);
double DnDoplywu(int index);
double DnTlocznego(int index);

// The tanks [polymer concrete, steel] of the first pump model whose name
// begins the pump's name, for count pumps; false for no model.
bool TanksForPump(const QString& pumpName, int count, std::array<QString, 2>& tanks);
// The steel tank of the pump's model; empty for no model or a count out of 1..3.
QString FindZbiornikForPump(const QString& pumpName, int count);

} // namespace PelvRules

// Results of one, two and three pumps in parallel with their riser flow
// and starts per hour. Index n - 1 holds n pumps.
struct TPelvWyniki {
    std::array<TDutyRecord, 3> duty{TDutyRecord{1}, TDutyRecord{2}, TDutyRecord{3}};
    std::array<double, 3> CzP{-1, -1, -1};
    std::array<double, 3> Qpio{0, 0, 0}, Vpio{0, 0, 0}, Hpio{0, 0, 0};
    double CzP2Al = -1, CzP3Al = -1;
    double LwMax1 = -1, QLwMax1 = -1, LwObl1 = -1;
    double LwMax2Ret = -1, QLwMax2 = -1, LwMax1_1 = -1, LwObl1_1 = -1, LwOblRazem2 = -1, LwOblAl = -1,
           LwMaxAl = -1, QLwMaxAl = -1, LwMax2Al = -1;
    double LwMax3Ret = -1, LwMax3Al = -1, QLwMax3 = -1, LwMax2_3 = -1, LwObl2_3 = -1, LwOblRazem3 = -1,
           LwOblAl3 = -1, LwMaxAl3 = -1, QLwMaxAl3 = -1;
    QString Komunikat; // what could not be computed and why

    double Qr(int n) const { return duty[size_t(n - 1)].Q; }
    double Qc(int n) const { return duty[size_t(n - 1)].Qc; }
    // The starts of every pump count whose duty point exists; volumes in m3,
    // inflow qs in m3/h.
    void CalcStarts(double vRet, double vAl, double qs);
    // Starts per hour of one pump at a constant inflow q for an operating
    // variant 1..8 (0 for another variant).
    double LiczbaWlaczen(int variant, double q, double vRet, double vAl) const;
    // The most starts per hour of one pump for inflows up to qs.
    double LwPompowni(int liPomp, double qs) const;
};
