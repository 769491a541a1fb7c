#pragma once
// The results of one, two or three Kvz pumps in parallel: the shared duty
// record (flow, head, powers, efficiencies, energy and cost per m3) with the
// station's own times, starts and velocities. Times in hours, starts per
// hour; -1 marks a value that does not apply.
#include "DutyRecord.h"

struct TKvzDuty {
    TDutyRecord Pump;

    double Flow() const { return Pump.Q; }
    double Head() const { return Pump.H; }
    double ShaftPower() const { return Pump.P; }
    double InputPower() const { return Pump.Pel; }
    double PumpEfficiency() const { return Pump.EtaP; }
    double UnitEfficiency() const { return Pump.EtaA; }
    double TotalFlow() const { return Pump.Qc; }
    double TotalInputPower() const { return Pump.MocC; }
    double EnergyPerM3() const { return Pump.Ejed; }
    double CostPerM3() const { return Pump.Kjed; }

    double PumpingTime = 0;
    double PumpingTimeAlarm = 0;       // two and three pumps
    double MaxStarts = 0;
    double MaxStartsInflow = 0;
    double LowerMaxStarts = 0;         // two and three pumps
    double SearchMaxStarts = 0;        // two and three pumps
    double SearchMaxStartsInflow = 0;
    double StartsAtQs = 0;
    double LowerStartsAtQs = 0;        // two and three pumps
    double AlarmStartsAtQs = 0;        // two and three pumps
    double MaxStartsAlarm = 0;         // two and three pumps
    double PipeVelocity = 0;           // in the discharge pipe [m/s]
    double FlowForDisplay = 0;
    double RiserVelocity = 0;          // m/s
    double RiserLoss = 0;              // m
};

// Duty point of one pump where the discharge runs by gravity beyond the
// siphon top; flow -1 when there is none.
struct TSiphonDuty {
    double Flow = -1, Head = 0;
    bool Found() const { return Flow >= 0; }
};
