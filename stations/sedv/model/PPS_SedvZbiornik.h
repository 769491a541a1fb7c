#pragma once
// The Sedv wet well: a stack of catalogue parts (bottom, rings, cover) with
// their positions, height and mass, the level marks and pipe angles, and
// the tank's DXF drawing (section with dimension chains and a plan view).
// The tank owns its parts.
#include "PPS_SedvEl.h"
#include "PPS_SedvFamilyZbiornik.h"

class TPPS_SedvZbiornik
    : public TPPS_SedvFamilyZbiornik<TPPS_SedvElPompow, TPPS_SedvElPompow, TPPS_SedvDnoZbiorn, TPPS_SedvPokrywaZbiorn> {
public:
    using TPPS_SedvFamilyZbiornik::TPPS_SedvFamilyZbiornik;

    double GetElementX(int index) const { return GetElemX(index); }
    double GetElementY(int index) const { return GetElemY(index); }
    void SetElementY(int index, double y) { SetElemY(index, y); }

    void SetHAlarm(double mm) { HAlarm = mm; }
    void SetHMin(double mm) { HMin = mm; }
    void SetHRet(double mm) { HRet = mm; }
    void SetKatDoplywu1(double deg) { KatDoplywu1 = deg; }
    void SetKatDoplywu2(double deg) { KatDoplywu2 = deg; }
    void SetJestDoplyw2(bool on) { JestDoplyw2 = on; }

protected:
    void AddSectionDimensions(const TTankLayout& l, const TTankSection& t) override;
};
