#pragma once
// The design rules of the Sedv station that need no task: tank types and
// their diameters, the tank for an inflow or a pump model, pipe sizes, the
// recommended minimum level, the results and starts of one and two pumps,
// and the switching of the pumps.
#include "DutyRecord.h"
#include "StationSizing.h"

#include <QString>

namespace SedvRules {

// The Sedv family's sizing constants.
using SedvFamily::HAlarmAuto;
using SedvFamily::HRetMin;
using SedvFamily::HRurTN;
using SedvFamily::HZamarzania;
using SedvFamily::MinQPompy;

// Inner diameter [m] of a tank type; 3.333 for a code not in the table.
double TankDiameter(const QString& code);
QString TankName(const QString& code);
// The tank of the automatic design without a pump.
QString TankForInflow(double qwp, double qs);
// The tank of the first pump model whose name begins the pump's name; empty
// for no model or a count other than 1 or 2.
QString FindZbiornikForPump(const QString& pumpName, int count);
// Inflow (TypDrd) and discharge (TypDrt) diameters [m]; 0 out of range.
double DnDoplywu(int index);
double DnTlocznego(int index);
using ::MocSzacBezPompy;
inline double HMinZalecane(double mocSzac) { return HMinZalecaneDlaMocy(mocSzac); }

} // namespace SedvRules

// Results of one pump and of two in parallel, with their starts per hour.
struct TSedvWyniki {
    TDutyRecord one{1}, two{2};
    double CzP1 = -1, LwMax1 = -1, QLwMax1 = -1, LwObl1 = -1;
    double CzP2 = -1, CzP2Al = -1, LwMax2Ret = -1, QLwMax2 = -1, LwMax1_1 = -1, LwObl1_1 = -1, LwObl2 = -1,
           LwOblAl = -1, LwMaxAl = -1, QLwMaxAl = -1, LwMax2Al = -1;
    QString Komunikat; // what could not be computed and why

    // Volumes in m3, inflow qs in m3/h.
    void CalcOnePumpStarts(double vRet, double qs);
    void CalcTwoPumpStarts(double vRet, double vAlarm, double qs);
    // Starts per hour of one pump at a constant inflow q.
    double LiczbaWlaczen(int liPomp, double q, double vRet, double vAlarm) const;
    // The most starts per hour of one pump for inflows up to qs.
    double LwPompowni(int liPomp, double qs) const;
};

// The switching of the pumps in the wet-well simulation.
class TSedvControl {
public:
    void Reset() { *this = TSedvControl(); }
    // The pumped flow at a level (levels above the bottom).
    double Step(double level, int liPomp, double hMax, double hAl, double hMin, double qc1, double qc2);

    bool running1 = false, running2 = false;
    int lastStarted = 2; // pump 1 starts first
    bool alarm = false;
    double lastFlow = 0;
};
