#pragma once
// A suction tank feeding an open tank controlled by its level, and its
// simulation: the depth in the suction tank and the level of the open tank
// in steps of 2 s, the pump at its duty point on the delivery pipeline.
#include "StudZbVelmSymul.h"
#include "ZbiorVelmAbstrZad.h"

class TKopCharSel;

class TZbiorVelmOtwZad : public TZbiorVelmAbstrZad {
    Q_OBJECT
    // Derived from the ordinates, which are stored themselves.
    Q_PROPERTY(double Hg_t READ GetHg_t WRITE SetHg_t STORED false)
    Q_PROPERTY(double Qz2 MEMBER Qz2 WRITE SetQz2)
    Q_PROPERTY(double PozZ2min MEMBER PozZ2min WRITE SetPozZ2min)
    Q_PROPERTY(double PozZ2max MEMBER PozZ2max WRITE SetPozZ2max)
    Q_PROPERTY(double A_zb2 MEMBER A_zb2 WRITE SetA_zb2)
    Q_PROPERTY(double B_zb2 MEMBER B_zb2 WRITE SetB_zb2)
    Q_PROPERTY(bool SterZb2 MEMBER SterZb2 WRITE SetSterZb2)

public:
    Q_INVOKABLE explicit TZbiorVelmOtwZad(TComponent* AOwner = nullptr);

    void CreateSymul() override;
    bool IsZbCisn() const override { return false; }
    double GetHg_t() const { return Rz_kolT - Rz_ter; }
    double GetPoleZb2() const { return A_zb2 * B_zb2; }
    double GetVZb2() const { return GetPoleZb2() * PozZ2max; }
    double GetVUzyteczna2() const { return GetPoleZb2() * (PozZ2max - PozZ2min); }

    void SetHg_t(double v) { SetRz_kolT(Rz_ter + v); }
    void SetQz2(double v);
    void SetPozZ2min(double v) { Store(PozZ2min, v); }
    void SetPozZ2max(double v) { Store(PozZ2max, v); }
    void SetA_zb2(double v) { Store(A_zb2, v); }
    void SetB_zb2(double v) { Store(B_zb2, v); }
    void SetSterZb2(bool v)
    {
        SterZb2 = v;
        Changed();
    }

    double Qz2 = 0; // m3/h
    double PozZ2min = 0, PozZ2max = 0, A_zb2 = 0, B_zb2 = 0;
    bool SterZb2 = false;
};

struct TZbiorVelmOtwSymVals : TZadSymulValues {
    double QPompy = 0, HPompy = 0, Poziom1 = 0, Poziom2 = 0, Qz1 = 0, Qz = 0;
    double PozZ1max = 0, PozZ1min = 0, PozZ2max = 0, PozZ2min = 0;
    bool AlarmQ = false, ZanurzenieOK = false;
};

class TZbiorVelmOtwSymul : public TStudZbVelmSymul {
    Q_OBJECT
public:
    explicit TZbiorVelmOtwSymul(TComponent* AOwner = nullptr);
    // Releases its pipeline selector.
    ~TZbiorVelmOtwSymul() override;

protected:
    std::unique_ptr<TZadSymulValues> CreateValues() override { return std::make_unique<TZbiorVelmOtwSymVals>(); }
    void InitState() override;
    void ComputeStep() override;
    void StoreValues(TZadSymulValues& values) override;

private:
    TZbiorVelmOtwZad* Zad() const { return static_cast<TZbiorVelmOtwZad*>(GetZadanie()); }
    bool Switch();
    // The duty point on the delivery pipeline from the suction depth D1.
    void FindDutyPoint();

    TKopCharSel* Sel;
    double D1 = 0, L2 = 0, Hp = 0;
    bool Running = false, Found = true;
    TLowLevelStop LowLevel;
};
