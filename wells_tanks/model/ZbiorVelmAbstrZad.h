#pragma once
// The suction-tank sets: a submersible unit in a tank filled by an inflow,
// the depths of the water and of the pump below the ground, the NPSH of the
// pump in the tank and the pump rows marked for tanks (ID5 "H").
#include "StudZbiorVelmAbstrZad.h"

class TZbiorVelmAbstrZad : public TStudZbiorVelmAbstrZad {
    Q_OBJECT
    Q_PROPERTY(double A_zb1 MEMBER A_zb1 WRITE SetA_zb1)
    Q_PROPERTY(double B_zb1 MEMBER B_zb1 WRITE SetB_zb1)
    Q_PROPERTY(double Qz1 MEMBER Qz1 WRITE SetQz1)
    Q_PROPERTY(double PozZ1min MEMBER PozZ1min WRITE SetPozZ1min)
    Q_PROPERTY(double PozZ1max MEMBER PozZ1max WRITE SetPozZ1max)
    Q_PROPERTY(double Rz_cieczy READ GetRz_cieczy WRITE SetRz_cieczy)
    // Derived from the ordinates, which are stored themselves.
    Q_PROPERTY(double Z_pompy READ GetZ_pompy WRITE SetZ_pompy STORED false)
    Q_PROPERTY(double Hg_s READ GetHg_s WRITE SetHg_s STORED false)
    Q_PROPERTY(bool SterZb1 MEMBER SterZb1 WRITE SetSterZb1)

public:
    explicit TZbiorVelmAbstrZad(TComponent* AOwner = nullptr) : TStudZbiorVelmAbstrZad(AOwner) {}

    bool TestRow(TDBPompy* db) override;
    double GetRz_cieczy() const override { return rzCieczy_; }
    // Independent of the pump's flow: from the lowest controlled level
    // when SterZb1 is set.
    double GetNPSHu(TPompa* pompa) override;
    bool NeedsPlaszcz() override { return true; }
    bool HasVOplywu() const override { return false; }
    bool IsStudnia() const override { return false; }

    double GetHgeo() const { return Rz_kolT - rzCieczy_; }
    double GetPoleZb1() const { return A_zb1 * B_zb1; }
    double GetVZb1() const { return GetPoleZb1() * PozZ1max; }
    double GetVUzyteczna1() const { return GetPoleZb1() * (PozZ1max - PozZ1min); }
    double GetZ_pompy() const { return Rz_ter - Rz_pompy; }
    double GetHg_s() const { return Rz_ter - rzCieczy_; }
    // The depth d1 of the surface after dt [s] of pumping q [m3/s] against
    // the inflow; a tank without area keeps its level.
    double NextDepth(double d1, double q, double dt) const;

    void SetA_zb1(double v) { Store(A_zb1, v); }
    void SetB_zb1(double v) { Store(B_zb1, v); }
    void SetQz1(double v);
    void SetPozZ1min(double v) { Store(PozZ1min, v); }
    void SetPozZ1max(double v) { Store(PozZ1max, v); }
    void SetRz_cieczy(double v) { Store(rzCieczy_, v); }
    void SetZ_pompy(double v) { SetRz_pompy(Rz_ter - v); }
    void SetHg_s(double v) { SetRz_cieczy(Rz_ter - v); }
    void SetSterZb1(bool v)
    {
        SterZb1 = v;
        Changed();
    }

    double A_zb1 = 0, B_zb1 = 0;
    double Qz1 = 0; // m3/h
    double PozZ1min = 0, PozZ1max = 0; // m below the ground
    bool SterZb1 = false;

private:
    double rzCieczy_ = 0;
};

// The low-level stop of the suction tank: a running pump stops when the
// surface sinks below PozZ1max while SterZb1 is set, and may start again
// only once the surface is back at PozZ1min.
class TLowLevelStop {
public:
    // Whether the running pump stops now at depth d1.
    bool Trips(const TZbiorVelmAbstrZad& task, double d1);
    // Whether a stopped pump may start at depth d1.
    bool Released(const TZbiorVelmAbstrZad& task, double d1);
    void Clear() { active_ = false; }

private:
    bool active_ = false;
};
