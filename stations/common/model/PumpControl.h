#pragma once
// The switching of one to three pumps in a wet-well simulation: above the
// start level one pump starts (two take turns) or, with three, a pair
// starts in rotation; above the alarm level every pump runs; below the
// stop level all stop. The flow pumped stays until a rule changes it.
#include <array>
#include <cstddef>

struct TPumpLevels {
    double hMax = 0, hAl = 0, hMin = 0; // start, alarm and stop levels above the bottom [m]
};

// A two-pump station whose pump started last is 3 (left from a run with
// three pumps): it starts pump 1 at once, or only makes 2 the pump started
// last, so that pump 1 starts at the next step.
enum class TTurnAfterThird { StartPumpOne, PassTurnOnly };

class TPumpControl {
public:
    void Reset() { *this = TPumpControl(); }
    // The pumped flow at a level; qc[n - 1] is the flow of n pumps together.
    double Step(double level, int liPomp, const TPumpLevels& levels, const std::array<double, 3>& qc,
                TTurnAfterThird afterThird = TTurnAfterThird::StartPumpOne);
    // Switching by one switch-on level per pump: above starts[0] one pump
    // starts by turn, above starts[1] a second (of three), above the
    // pump count's last level all run; all stop below hMin. The flow of
    // the pumps running (qc[n - 1] for n).
    double StepStaged(double level, int liPomp, const std::array<double, 3>& starts, double hMin,
                      const std::array<double, 3>& qc);
    // Pump 1 counts 1, pump 2 counts 2, pump 3 counts 4.
    int StateCode() const;
    bool Running(int pump) const { return running[std::size_t(pump - 1)]; }
    int RunningCount() const;
    // Verbs for the stations' own rules: the pump after the one started
    // last (1 -> 2 -> 3 -> 1 for three pumps, 1 -> 2 -> 1 for two), every
    // pump up to liPomp that is not running, and all pumps off.
    void StartNext(int liPomp);
    void StartAll(int liPomp);
    void StopAll() { running = {false, false, false}; }

    std::array<bool, 3> running{false, false, false};
    int lastStarted = 2; // pump 1 starts first; three pumps start with 1 and 3
    bool alarm = false;
    double lastFlow = 0;

private:
    void StartPump(int pump);
    void StartPair();
};
