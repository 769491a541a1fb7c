/*
 * Ties a task, its simulation and the record of one step together. CreateSymul gives the task its
 * simulation, which reads the levels and the tank size back through Well at each step and fills a
 * record made by CreateValues. The demand Qz is held by both sides, so its setter passes it on,
 * while the levels and sides need a plain store.
 */
#pragma once
// A drilled well feeding an open tank controlled by its water level, and its
// simulation: the drawdown in the well and the level in the tank in steps
// of 2 s.
#include "StudVelmAbstrZad.h"
#include "StudZbVelmSymul.h"

class TStud_ZbOtwVelmZad : public TStudVelmAbstrZad {
    Q_OBJECT
    Q_PROPERTY(double Qz MEMBER Qz WRITE SetQz)
    Q_PROPERTY(double A_zb MEMBER A_zb WRITE SetA_zb)
    Q_PROPERTY(double B_zb MEMBER B_zb WRITE SetB_zb)
    Q_PROPERTY(double PoziomMin MEMBER PoziomMin WRITE SetPoziomMin)
    Q_PROPERTY(double PoziomMax MEMBER PoziomMax WRITE SetPoziomMax)
    Q_PROPERTY(bool SterZb2 MEMBER SterZb2 WRITE SetSterZb2)

public:
    Q_INVOKABLE explicit TStud_ZbOtwVelmZad(TComponent* AOwner = nullptr);

    void CreateSymul() override;
    bool IsZbCisn() const override { return false; }
    double GetHwDyn() { return GetHstat() + LossOf(KopTIfAny(), Qw); }
    double GetHg_t() const { return Rz_kolT - Rz_ter; }
    // Zero until both sides are set; the simulation then leaves the level where it is.
    double GetPoleZb() const { return A_zb * B_zb; }
    double GetVZb() const { return GetPoleZb() * PoziomMax; }
    // A tank of 2 by 2 m switched between 1 and 1.2 m gives 0.8 m3.
    double GetVUzyteczna() const { return GetPoleZb() * (PoziomMax - PoziomMin); }

    void SetQz(double v);
    void SetA_zb(double v) { Store(A_zb, v); }
    void SetB_zb(double v) { Store(B_zb, v); }
    void SetPoziomMin(double v) { Store(PoziomMin, v); }
    void SetPoziomMax(double v) { Store(PoziomMax, v); }
    void SetSterZb2(bool v);

    double Qz = 0; // m3/h
    double A_zb = 0, B_zb = 0, PoziomMin = 0, PoziomMax = 0;
    // Governs the stop above PoziomMax; the start below PoziomMin works without it.
    bool SterZb2 = false;
};

struct TStud_ZbOtwVelmSymVals : TZadSymulValues {
    bool PompaWl = false;
    double QPompy = 0, Qz = 0, HPompy = 0;
    bool AlarmQ = false, PredkoscOK = false, ZanurzenieOK = false;
    double SDepres = 0, Poziom = 0, PoziomMax = 0, PoziomMin = 0;
};

class TStud_ZbOtwVelmSymul : public TStudZbVelmSymul {
    Q_OBJECT
public:
    using TStudZbVelmSymul::TStudZbVelmSymul;

protected:
    std::unique_ptr<TZadSymulValues> CreateValues() override { return std::make_unique<TStud_ZbOtwVelmSymVals>(); }
    void InitState() override;
    void ComputeStep() override;
    void StoreValues(TZadSymulValues& values) override;

private:
    // The cast is unchecked: the simulation has to belong to a TStud_ZbOtwVelmZad, as CreateSymul
    // arranges.
    TStud_ZbOtwVelmZad* Well() const { return static_cast<TStud_ZbOtwVelmZad*>(GetZadanie()); }

    // S grows as the water in the well sinks and enters the head with a plus; the record stores it
    // negated.
    double S = 0, L = 0, Hp = 0;
    bool Running = false, Found = true, PredkoscOK = false, ZanurzenieOK = false;
};
