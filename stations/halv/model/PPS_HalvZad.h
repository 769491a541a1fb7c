#pragma once
// The design task of a sewage pumping station with Halvorn pumps: station
// kind, geometry, levels of one to three pumps, the tank assembled from the
// maker's element table, the maker's standard configurations and
// controllers, the data check and the results of one to three pumps.
#include "HalvResults.h"
#include "PP_ZadU.h"
#include "PumpControl.h"
#include "TablicaRec.h"

#include <functional>
#include <memory>

class TPPS_HalvZbiornik;
class TTable;

class TPPS_HalvZad : public TPP_Zad {
    Q_OBJECT
public:
    enum TMontaz { mBrak, mPrzydom, mSciekowa, mZKomora };
    Q_ENUM(TMontaz)

private:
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
    Q_PROPERTY(double VAla READ GetVAla STORED false)
    Q_PROPERTY(double Vret1 READ GetVret1 STORED false)
    Q_PROPERTY(double Vret2 READ GetVret2 STORED false)
    Q_PROPERTY(double Vret3 READ GetVret3 STORED false)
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
    Q_PROPERTY(double HMax1 MEMBER HMax1)
    Q_PROPERTY(double HMax2 MEMBER HMax2)
    Q_PROPERTY(double HMax3 MEMBER HMax3)
    Q_PROPERTY(double Hal READ GetHal STORED false)
    Q_PROPERTY(double Hs MEMBER Hs)
    Q_PROPERTY(double Hgs MEMBER Hgs)
    Q_PROPERTY(double H_Zamar MEMBER H_Zamar)
    Q_PROPERTY(double H2 READ GetH2 WRITE SetH2)
    Q_PROPERTY(bool CzyStudnia MEMBER CzyStudnia)
    Q_PROPERTY(bool CzyLewar MEMBER CzyLewar)
    Q_PROPERTY(bool CzyTeren MEMBER CzyTeren)
    Q_PROPERTY(QString KodCieczy READ GetKodCieczy STORED false)
    Q_PROPERTY(double HMinZal READ GetHMinZal STORED false)
    Q_PROPERTY(QString Komunikat MEMBER Komunikat)
    Q_PROPERTY(TMontaz Montaz MEMBER Montaz)
    Q_PROPERTY(QString Sterownik MEMBER Sterownik)
    Q_PROPERTY(QString Sterownik_Imin MEMBER Sterownik_Imin)
    Q_PROPERTY(QString Sterownik_Imax MEMBER Sterownik_Imax)
    Q_PROPERTY(QString Sterownik_Zas MEMBER Sterownik_Zas)
    Q_PROPERTY(QString Sterownik_Czuj MEMBER Sterownik_Czuj)
    Q_PROPERTY(QString Sterownik_Mont MEMBER Sterownik_Mont)

public:
    Q_INVOKABLE explicit TPPS_HalvZad(TComponent* AOwner = nullptr);
    ~TPPS_HalvZad() override;

    // Readers of the published values.
    virtual double GetDzb() const;
    virtual double GetGr_dna() const;
    virtual QString GetKodCieczy() const;
    virtual double GetHMinZal();
    virtual double GetQwPompy() const;
    virtual void CalcSwitchLevels();
    // Builds Komunikat; with ask, a question box decides (true: correct the data).
    virtual bool CheckData(bool ask);
    virtual void AutoDesign();

    double GetPionWsp() const { return 4; }
    double GetPionDw() const;
    double GetHstWew() const;
    double GetVAla() const;
    double GetVret1() const;
    double GetVret2() const;
    double GetVret3() const;
    double GetHal() const { return GetHmin() + HRet + HAlarm; }
    double GetH2() const;
    void SetH2(double value) { h2_ = value; }
    double GetPoz_doplywu1() const;
    double GetPoz_doplywu2() const;
    double GetPoz_tlocz() const;
    QString GetNazwaZbiornika() const;
    double GetStdTankHeight() const;
    double VolumeFromLevel(double h) const;
    double LevelFromVolume(double v) const;
    double GetDrd1() const;
    double GetDrd2() const;
    double GetDrd3() const;
    double GetRz_pokrywy() const;
    double GetRz_posadowienia() const;
    double GetHLewar() const { return Rz_TloMax - Rz_kolt; }
    static double CalcRiserLoss(double q, double dMm);
    static double AllowedStartsPerHour(double pKW);
    double GetAllowedStarts();
    double GetMinQwp() const;

    // The window's recalculation after an edit.
    void Update();
    void RecalcLevels();

    // Tank assembly.
    void BuildTank();
    void RebuildTank();
    void UpdateHzbFromTank();
    void BuildTankDrawing();
    TElemPompowni* CreateTankElement(const QString& nazwa);
    QString GetInflowCode(int index) const;
    QString GetOutletCode() const;

    // Results.
    void CalcResults();
    double GetMaxStarts1() const;
    double GetMaxStarts2() const;
    double GetMaxStarts3() const;
    double GetMaxStarts() const;
    double StartsPerHour(int variant, double inflow) const;
    double PumpedFlowAtLevel(double level);
    void ResetPumps();
    const THalvWyniki& Wyniki() const { return wyniki_; }
    const TPumpControl& Pumps() const { return pumps_; }

    // Standard configurations and controllers.
    bool CheckStdConfig(const QString& pumpName);
    // The TANKS table filtered on the pump (shortened until rows show);
    // nullptr when there is no table.
    TTable* FilterStdConfigs(const QString& pumpName);
    // The controllers for the pumps, phases and current [A]; nullptr
    // without the controller table.
    TTable* FilterSterowniki(int pumps, int phases, double current);

    bool AcceptProducent(TProducent* producent) override;
    bool TestPumpType(TDBPompy* db) override;
    bool TestRow(TDBPompy* db) override;
    bool AcceptPompa(TPompa* pompa) override;
    double GetQMinPompy() override;
    double GetParallelPumps() override;
    void SetNumerWybranejPompy(qint32 value) override;
    void Loaded() override;
    void DefineProperties(TFiler* filer) override;

    TPPS_HalvZbiornik* Zbiornik() const { return tank_; }
    // The window answers CheckData's question (title, text) -> Yes.
    std::function<bool(const QString&, const QString&)> AskQuestion;

    qint32 Kat1 = 180, Kat2 = 270, Kat3 = 90;
    bool SterAutomat = false;
    double PionLiczba = 1;
    qint32 Drd1Item = 0, Drd2Item = 0, Drd3Item = 0;
    double HAlarm = 0.1, Hdop = 0, H5 = 0;
    bool CzyDopl2 = false, CzyDopl3 = false;
    double Rz_alarm = 0, Rz_TloMax = 0, Rz_dopl2 = 0, Rz_dopl3 = 0;
    quint8 NrCieczy = 0;
    bool Algorytm = true;
    double Hgt = 0, HMax1 = 0, HMax2 = 0, HMax3 = 0, Hs = 0, Hgs = 0, H_Zamar = 0.8;
    bool CzyStudnia = true, CzyLewar = false, CzyTeren = true;
    QString Komunikat;
    TMontaz Montaz = mBrak;
    QString Sterownik, Sterownik_Imin, Sterownik_Imax, Sterownik_Zas, Sterownik_Czuj, Sterownik_Mont;

    double VMinTlocz = 0.8, VMaxPion = 3.0, VMaxPion200 = 1.2;
    bool SprawdzanieDanych = false;
    bool RysujZbiornik = false;
    QString KodDoplywu = QStringLiteral("160_L"), KodOdplywu = QStringLiteral("80_P");
    double MinRoznicaTlocz = 0;
    bool KolizjaDop1 = false, KolizjaDop2 = false, KolizjaOdp = false;
    int StdConfigRow = -1, SterownikRow = -1;
    TTablicaRecList Przeplyw;

protected:
    QStringList KeptZeroProps() const override;

private:
    // Pressure at the pump [Pa] and the allowed starts of the estimated motor.
    double DesignStarts();
    void AutoDesignPrzydom();
    void AutoDesignSciekowa(bool peAllowed);
    void DesignTail(double v);
    void FinishDesign();
    double PeRetention(double v);
    bool PeHeightOk(double d, double minD) const;
    void BuildLaminate(double g0);
    void BuildPB(double g0);
    void BuildPE();
    void BuildConcrete(double g0);
    // Height left for rings: Hzb - (cover.H + bottom.H - bottom.G)/1000 - g0.
    double HeightLeft(const QString& bottom, const QString& cover, double g0, TElemPompowni*& coverElem);
    void PlaceInflowOutlet();
    void CheckJointCollisions();
    void FinishTank();
    void ReadHalvProps(TReader& reader);
    double DimensionField(const QString& field, double fallback);
    bool Loading() const;

    double h2_ = 0.3;
    TPPS_HalvZbiornik* tank_ = nullptr;
    TTable* tanks_ = nullptr;
    TTable* sterowniki_ = nullptr;
    THalvWyniki wyniki_;
    TPumpControl pumps_;
};
