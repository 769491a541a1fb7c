#pragma once
// The standard electric motors of the sample data: three-phase 400 V and
// single-phase 230 V, two and four poles, with nameplate data and load
// curves that follow from a few textbook relations.
#include <QString>
#include <vector>

struct MotorSpec {
    QString key;   // M_ID
    QString name;  // NAZWA in the motor database
    int phases = 3;
    int poles = 2;
    double pn = 0;      // rated shaft power [kW]
    double voltage = 0; // [V]
    double cosFi = 0;
    double eta = 0;
    double current = 0; // [A]
    double speed = 0;   // rated speed [rpm]
    double mass = 0;    // [kg]
    double inertia = 0; // [kg m2]

    QString Supply() const; // "3x400V 50Hz"
    // Load curves over loads [kW]: current [A], cos phi, speed [rpm].
    std::vector<double> Loads() const;
    double CurrentAt(double load) const;
    double CosFiAt(double load) const;
    double SpeedAt(double load) const;
};

std::vector<MotorSpec> StandardMotors();

// The smallest motor of that kind whose rated power covers the need; the
// largest one when none does.
const MotorSpec& ChooseMotor(const std::vector<MotorSpec>& motors, double powerKW, int poles, int phases);
