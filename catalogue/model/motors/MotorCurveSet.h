#pragma once
// The motor curves that the pump card's motor diagram draws, and the
// synchronous speed of a motor.
class TRealFunctObject;

struct TMotorCurveSet {
    const TRealFunctObject* N = nullptr;       // speed [rev/min] over load [kW]
    const TRealFunctObject* I = nullptr;       // current [A]
    const TRealFunctObject* CosFi = nullptr;   // cos phi [-]
    double U = 0;                              // rated voltage [V]
};

// Curve values at load p [kW]; 0 for a missing curve.
double MotCurveN(const TMotorCurveSet& r, double p);
double MotCurveI(const TMotorCurveSet& r, double p);
double MotCurveCosFi(const TMotorCurveSet& r, double p);
// 1000 p / (sqrt(3) U I(p) cos phi(p)), the three-phase formula; EZeroDivide
// for a zero divisor (the diagram drops such a value).
double MotCurveEta(const TMotorCurveSet& r, double p);

// Synchronous speed [rev/min] of a motor of rated speed n; only freq 50 Hz
// is defined (0 otherwise, and outside 300 < n <= 3000).
int GetSyncSpeed(int freq, double n);
// The rated speed above which motors belong to that synchronous speed (0
// for the lowest one or a speed not on the list).
double SyncSpeedFloor(int freq, int sync);
