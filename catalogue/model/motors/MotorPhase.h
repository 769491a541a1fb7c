#pragma once
// Single- or three-phase supply of a motor and the rated efficiency that
// follows from its nameplate. The pump card, the data sheets, the motor
// objects and the pump database's calculated input power all decide the
// supply here, so that they never disagree.
#include <QString>

class TDataSet;

// Voltage from which a motor without a phase field counts as three-phase [V].
inline constexpr double ThreePhaseFromVolts = 280;

// The row's phase field where the table has one and it is set (FAZY 1 or 3,
// or the motor kind OBJ_ID "E1F" / "E3F"); otherwise NAP >= 280 V.
bool IsThreePhaseMotorRow(const TDataSet* row);
// The same decision from the values themselves: kind "E1F"/"E3F" or phases
// 1/3 win, anything else falls back to the voltage.
bool IsThreePhaseMotor(const QString& kind, int phases, double volts);

// Rated efficiency [-] of pzn [kW] at volts [V], amps [A] and cos phi;
// 0 when the division has no value (missing nameplate data).
double RatedEfficiency(double pzn, double volts, double amps, double cosFi, bool threePhase);
// From a motor row's M_PZN, NAP, PRAD and COSF (each 0 when missing).
double RatedEfficiencyOfRow(const TDataSet* row);
// Electric input power [kW] of a motor drawing amps at volts and cos phi.
double InputPower(double volts, double amps, double cosFi, bool threePhase);
