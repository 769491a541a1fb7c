#pragma once
// The design task of the Dorv sewage pumping station: one to three Dorvent
// submersible pumps in a laminate, polymer-concrete or concrete wet well
// assembled from the maker's element table, switched by two START/STOP
// level pairs. It searches the maker's pumps, designs the levels, tank and
// riser automatically or keeps the user's, and gives the results and
// starts of one to three pumps and the switching of the simulation.
#include "DorvResults.h"
#include "PP_ZadU.h"
#include "TablicaRec.h"

#include <functional>
#include <memory>

class TPPS_DorvZbiornik;

class TPPS_DorvZad : public TPP_Zad {
    Q_OBJECT
    Q_PROPERTY(qint32 Kat1 MEMBER Kat1)
    Q_PROPERTY(qint32 Kat2 MEMBER Kat2)
    Q_PROPERTY(qint32 Kat3 MEMBER Kat3)
    Q_PROPERTY(double PionWsp READ GetPionWsp STORED false)
    Q_PROPERTY(double PionDw READ GetPionDw STORED false)
    Q_PROPERTY(double HstWew READ GetHstWew STORED false)
    Q_PROPERTY(bool SterAutomat MEMBER SterAutomat)
    Q_PROPERTY(double PionLiczba MEMBER PionLiczba STORED false)
    Q_PROPERTY(qint32 Drd1Item MEMBER Drd1Item)
    Q_PROPERTY(qint32 Drd2Item MEMBER Drd2Item)
    Q_PROPERTY(qint32 Drd3Item MEMBER Drd3Item)
    Q_PROPERTY(double Vret READ GetVret STORED false)
    Q_PROPERTY(double VAla READ GetVAla STORED false)
    Q_PROPERTY(double Vret1 READ GetVret1 STORED false)
    Q_PROPERTY(double Vret2 READ GetVret2 STORED false)
    Q_PROPERTY(double HAlarm MEMBER HAlarm)
    Q_PROPERTY(double Hdop MEMBER Hdop)
    Q_PROPERTY(double H5 MEMBER H5)
    Q_PROPERTY(double Dzb READ GetDzb STORED false)
    Q_PROPERTY(double Gr_dna READ GetGr_dna STORED false)
    Q_PROPERTY(double Poz_doplywu1 READ GetPoz_doplywu1 STORED false)
    Q_PROPERTY(double Poz_doplywu2 READ GetPoz_doplywu2 STORED false)
    Q_PROPERTY(double Poz_tlocz READ GetPoz_tlocz STORED false)
    Q_PROPERTY(bool CzyDopl2 MEMBER CzyDopl2)
    Q_PROPERTY(bool CzyDopl3 MEMBER CzyDopl3)
    Q_PROPERTY(QString NazwaZbiornika READ GetNazwaZbiornika STORED false)
    Q_PROPERTY(double Rz_alarm MEMBER Rz_alarm)
    Q_PROPERTY(double Rz_TloMax MEMBER Rz_TloMax)
    Q_PROPERTY(double Rz_dopl2 MEMBER Rz_dopl2)
    Q_PROPERTY(double Rz_dopl3 MEMBER Rz_dopl3)
    Q_PROPERTY(quint8 NrCieczy MEMBER NrCieczy)
    Q_PROPERTY(bool Algorytm MEMBER Algorytm)
    Q_PROPERTY(double Hgt MEMBER Hgt)
    Q_PROPERTY(double HMin1 MEMBER HMin1)
    Q_PROPERTY(double HMin2 MEMBER HMin2)
    Q_PROPERTY(double HMax1 MEMBER HMax1)
    Q_PROPERTY(double HMax2 MEMBER HMax2)
    Q_PROPERTY(double Hal READ GetHal STORED false)
    Q_PROPERTY(double Hs MEMBER Hs)
    Q_PROPERTY(double Hgs MEMBER Hgs)
    Q_PROPERTY(double H_Zamar MEMBER H_Zamar)
    Q_PROPERTY(double H2 MEMBER H2)
    Q_PROPERTY(bool CzyStudnia MEMBER CzyStudnia)
    Q_PROPERTY(bool CzyLewar MEMBER CzyLewar)
    Q_PROPERTY(bool CzyTeren MEMBER CzyTeren)
    Q_PROPERTY(QString KodCieczy READ GetKodCieczy STORED false)
    Q_PROPERTY(double HMinZal READ GetHMinZal STORED false)
    Q_PROPERTY(QString Komunikat MEMBER Komunikat)
public:
    Q_INVOKABLE explicit TPPS_DorvZad(TComponent* AOwner = nullptr);
    ~TPPS_DorvZad() override;

    virtual double GetDzb() const;
    virtual double GetGr_dna() const;
    virtual QString GetKodCieczy() const;
    virtual double GetHMinZal() const;
    virtual double GetQwPompy() const;
    virtual void CalcSwitchLevels();
    // Builds Komunikat; with ask, a Yes/No question whose Yes gives true.
    virtual bool CheckData(bool ask);
    // Asks the question of CheckData; the window sets it (Yes gives true).
    std::function<bool(const QString&)> AskQuestion;
    virtual void AutoDesign();

    void RecalcLevels();
    void CalcResults();
    void BuildTank();
    void RebuildTank();
    void UpdateHzbFromTank();
    void BuildTankDrawing();
    // An element of the tank's table, not stacked; raises when it is missing.
    TElemPompowni* CreateTankElement(const QString& nazwa);

    double GetStdTankHeight() const;
    QString GetNazwaZbiornika() const;
    QString GetInflowCode(int index) const;
    QString GetOutletCode() const;
    double GetDrd1() const;
    double GetDrd2() const;
    double GetDrd3() const;
    double GetVret() const;
    double GetVAla() const;
    double GetVret1() const;
    double GetVret2() const;
    double GetHal() const { return GetHmin() + HRet + HAlarm; }
    double GetPionWsp() const { return 4; }
    // The riser's inner diameter [m]; EDorvError for an unknown riser.
    double GetPionDw() const;
    double GetHstWew() const;
    double GetPoz_doplywu1() const;
    double GetPoz_doplywu2() const;
    double GetPoz_tlocz() const;
    double GetRz_pokrywy() const { return Rz_terenu + H2; }
    double GetRz_posadowienia() const;
    double GetHLewar() const { return Rz_TloMax - Rz_kolt; }
    double CalcRiserLoss(double q, double dMm) const;
    double CalcVelocity(double q, double dMm) const;
    double AllowedStartsPerHour(double pKW) const;
    double GetAllowedStarts() const;
    // Whether the maker's standard configurations hold the pump with the
    // task's pump count, tank and riser; the reason of a failure is recorded.
    bool CheckStdConfig(const QString& pumpName);

    double GetMaxStarts1() const { return DorvMaxStarts(wyniki_, 1, Qs); }
    double GetMaxStarts2() const { return DorvMaxStarts(wyniki_, 2, Qs); }
    double GetMaxStarts3() const { return DorvMaxStarts(wyniki_, 3, Qs); }
    double GetMaxStarts() const { return DorvMaxStarts(wyniki_, Li_Pomp, Qs); }
    double StartsPerHour(int variant, double inflow) const;
    double PumpedFlowAtLevel(double level);

    const TDorvWyniki& Wyniki() const { return wyniki_; }
    TDorvBands Bands() const;
    TDorvSwitching& Switching() { return switching_; }
    TPPS_DorvZbiornik* Zbiornik() const { return tank_; }
    TTablicaRecList& Przeplyw() { return przeplyw_; }

    bool AcceptProducent(TProducent* producent) override;
    bool TestPumpType(TDBPompy* db) override;
    bool TestRow(TDBPompy* db) override;
    bool AcceptPompa(TPompa* pompa) override;
    double GetQMinPompy() override;
    double GetParallelPumps() override;
    void SetNumerWybranejPompy(qint32 value) override;
    void Loaded() override;
    void DefineProperties(TFiler* filer) override;

    qint32 Kat1 = 180, Kat2 = 270, Kat3 = 90;
    bool SterAutomat = false;
    double PionLiczba = 1;
    qint32 Drd1Item = 0, Drd2Item = 0, Drd3Item = 0;
    double HAlarm = 0.15, Hdop = 0, H5 = 0;
    bool CzyDopl2 = false, CzyDopl3 = false;
    double Rz_alarm = 0, Rz_TloMax = 0, Rz_dopl2 = 0, Rz_dopl3 = 0;
    quint8 NrCieczy = 0;
    bool Algorytm = true;
    double Hgt = 0, HMin1 = 0, HMin2 = 0, HMax1 = 0, HMax2 = 0, Hs = 0, Hgs = 0;
    double H_Zamar = 1.2, H2 = 0.2;
    bool CzyStudnia = true, CzyLewar = false, CzyTeren = true;
    QString Komunikat;

    bool SprawdzanieDanych = false;
    bool RysujZbiornik = false;
    QString KodDoplywu = QStringLiteral("160_L"), KodOdplywu = QStringLiteral("80_P");
    double MinRoznicaTlocz = 0.3;
    double VMinTlocz = 0.8, VMaxPion200 = 1.2;
    bool KolizjaDop1 = false, KolizjaDop2 = false, KolizjaOdp = false;

protected:
    QStringList KeptZeroProps() const override;

private:
    double PumpDimension(const QString& field, double def) const;
    double CircleVolume(double h) const;
    void BuildShell();
    void BuildConcrete();
    void PlaceInflowOutlet();
    void CheckJointCollisions();
    void SumsOrDrawing();
    // Duty record, riser values, times and starts of n pumps.
    void CalcCount(TPompa* pump, int n, double etaM);
    QString RiserForFlow(double qw) const;
    // Inner diameter [m] of the discharge pipeline's first element; 0 without one.
    double DischargePipeD();
    QString CheckMessages();

    TPPS_DorvZbiornik* tank_ = nullptr;
    TDorvWyniki wyniki_;
    TDorvSwitching switching_;
    TTablicaRecList przeplyw_;
};
