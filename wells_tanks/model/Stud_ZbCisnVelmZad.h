#pragma once
// A drilled well feeding a pressure tank with a pressure switch, and its
// simulation: the drawdown in the well, the air cushion of the tank and
// the outflow to the delivery main in steps of 2 s.
#include "StudVelmAbstrZad.h"
#include "StudZbVelmSymul.h"

class TStud_ZbCisnVelmZad : public TStudVelmAbstrZad {
    Q_OBJECT
    Q_PROPERTY(double P_WylCisn_MPa MEMBER P_WylCisn_MPa WRITE SetP_WylCisn_MPa)
    Q_PROPERTY(double P_WylCisn_m READ GetP_WylCisn_m STORED false)
    Q_PROPERTY(double P_ZalCisn_MPa MEMBER P_ZalCisn_MPa WRITE SetP_ZalCisn_MPa)
    Q_PROPERTY(double P_ZalCisn_m READ GetP_ZalCisn_m STORED false)
    Q_PROPERTY(double D_ZbCisn MEMBER D_ZbCisn WRITE SetD_ZbCisn)
    Q_PROPERTY(double Rz_Troj MEMBER Rz_Troj WRITE SetRz_Troj)
    Q_PROPERTY(double H_DnaZbCisn MEMBER H_DnaZbCisn WRITE SetH_DnaZbCisn)
    Q_PROPERTY(double H_ZbCisn MEMBER H_ZbCisn WRITE SetH_ZbCisn)
    Q_PROPERTY(TKopZad* Kop_ZaZb READ GetKop_ZaZb WRITE SetKop_ZaZb)
    Q_CLASSINFO("stored:Kop_ZaZb", "IsKop_ZaZbStored")
    Q_PROPERTY(qint32 ZbiornikComboPos MEMBER ZbiornikComboPos WRITE SetZbiornikComboPos)
    Q_CLASSINFO("default:ZbiornikComboPos", "2")

public:
    Q_INVOKABLE explicit TStud_ZbCisnVelmZad(TComponent* AOwner = nullptr);

    void CreateSymul() override;
    bool IsZbCisn() const override { return true; }
    // The duty head reached from the dynamic level at Qw.
    double GetHwDyn();
};

struct TStud_ZbCisnVelmSymVals : TZadSymulValues {
    double PZbior = 0, QZbior = 0, ZZbior = 0;
    bool PompaWl = false;
    double QPompy = 0, HPompy = 0;
    bool AlarmQ = false;
    double SDepres = 0, QWylot = 0, PkolT = 0, HTrojnika = 0, PMax = 0, PMin = 0;
    bool PredkoscOK = false, ZanurzenieOK = false;
};

class TStud_ZbCisnVelmSymul : public TStudZbVelmSymul {
    Q_OBJECT
public:
    using TStudZbVelmSymul::TStudZbVelmSymul;

protected:
    std::unique_ptr<TZadSymulValues> CreateValues() override { return std::make_unique<TStud_ZbCisnVelmSymVals>(); }
    void InitState() override;
    void ComputeStep() override;
    void StoreValues(TZadSymulValues& values) override;

private:
    TStud_ZbCisnVelmZad* Well() const { return static_cast<TStud_ZbCisnVelmZad*>(GetZadanie()); }

    double Vair = 0, S = 0;
    bool Running = false, Found = true, PredkoscOK = false, ZanurzenieOK = false;
    double P = 0, Hw = 0, Htr = 0, Hp = 0, QOut = 0;
};
