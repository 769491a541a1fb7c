#pragma once
// Friction formulas of the head-loss calculation, all in SI: flow Q in m3/s,
// diameter d and absolute roughness k in m, kinematic viscosity Ni in m2/s,
// velocity v in m/s, temperature T in degrees C, pressure in Pa, density in
// kg/m3. lambda is the dimensionless Darcy friction factor.
//
// The laws raise EMathError "BŁĄD OBLICZEŃ" for Re or d near zero (Manning:
// EZeroDivide for d near zero) and EInvalidOp, also an EMathError, for a
// power with no real value; the pipeline elements catch EMathError and count
// the element as no loss.

// Friction law: (Re, d [m], k [m], v [m/s]) -> lambda. v is passed by every
// caller (1.0 for a bare Reynolds number) and used by none of the laws.
using TLambdaFunc = double (*)(double Re, double d, double k, double v);

double CircleArea(double d);                  // pi d^2 / 4 [m2]
double DivideOrZero(double x, double y);      // x / y; 0 when y is near zero
double FlowVelocity(double Q, double d);      // Q / area [m/s]; 0 for d = 0
// d v / Ni; EZeroDivide "Dzielenie przez zero" when Ni is near zero.
double Reynolds(double d, double v, double Ni);

// The largest of laminar 64/Re, Blasius and the rough-pipe law (k > 0).
double LambdaNikuradse(double Re, double d, double k, double v);
// Colebrook-White, solved on [0.005, 0.3] by 12 halvings.
double LambdaColebrook(double Re, double d, double k, double v);
double LambdaAltsul(double Re, double d, double k, double v);
// k carries Manning's n divided by 1000; Re is not used.
double LambdaManning(double Re, double d, double k, double v);
// The rules of PN 76/M-34034; Egr receives the limit relative roughness
// (18 log10 Re - 16.4) / Re that separates smooth from rough pipes.
double LambdaPN76(double& Egr, double Re, double d, double k, double v);

// Water at T degrees C.
double PvWody(double T); // vapour pressure [Pa]
double RoWody(double T); // density [kg/m3]
