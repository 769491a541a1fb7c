#pragma once
// The simulator base of the four Velm sets: 2 s steps over half an hour,
// the state they share (pump flow, outflow, inflows, delivery pressure),
// the pressure switch and the outflow through the pipeline behind the
// pressure tank.
#include "ZadSymulator.h"

class TPompa;
class TStudZbiorVelmAbstrZad;

class TStudZbVelmSymul : public TZadSymulator {
    Q_OBJECT
public:
    explicit TStudZbVelmSymul(TComponent* AOwner = nullptr);

    int BaseInterval() const override { return 75; }
    void SetZadanie(TStudZbiorVelmAbstrZad* task);
    TStudZbiorVelmAbstrZad* GetZadanie() const;

    // Outflow [m3/s] through Kop_ZaZb under the available head h [m].
    double FlowForHead(double h);

    double QPompy = 0;    // m3/s, pump flow of the current step
    double QOdplywu = 0;  // m3/s, outflow through Kop_ZaZb
    double Qz1 = 0;       // m3/h, inflow into the suction tank
    double Qz = 0;        // m3/h, draw-off from the open delivery tank
    double P_kolT_Pa = 0; // Pa, pressure required in the delivery main

protected:
    // Before this much simulated time the pump stays off [s].
    static constexpr double kStartDelay = 30;

    // The pump's flow [m3/s] at head h while it runs; found is false when
    // h lies outside its curve (the flow is then 0 above the curve and the
    // curve's largest below it) or no pump is chosen (the flow is then 0).
    double RunningFlow(double h, bool& found) const;
    // The air volume of a pressure tank after dt [s] of net inflow q [m3/s]
    // into it: it never falls below a floor, so the pressure stays finite.
    double NextAirVolume(double vair, double q, double dt) const;
    // Pressure head [m] at the tee on the tank side for the tank's gauge
    // pressure p [Pa], its water height hw [m] and the pump flow q [m3/h].
    double TeeHead(double p, double hw, double q) const;
    // Head [m] that drives the outflow from the tank to the delivery main.
    double OutflowHead(double p) const;
    bool StartAllowed() const { return Time >= kStartDelay; }
};

// The pressure switch of a pressure tank: stops above the cut-out pressure,
// starts below the cut-in one (at it too when startAtCutIn).
bool PressureSwitch(bool running, double p, double pOff, double pOn, bool startAtCutIn);
