#pragma once
// The design task of a sewage pumping station with Halvorn pumps: station
// kind, geometry, levels of one to three pumps, the tank assembled from the
// maker's element table, the maker's standard configurations and
// controllers, the data check and the results of one to three pumps.
#include "HalvResults.h"
#include "PPS_TwinZad.h"
#include "PumpControl.h"

#include <functional>
#include <memory>

class TPPS_HalvZbiornik;
class TTable;

class TPPS_HalvZad : public TPPS_TwinZad {
    Q_OBJECT
public:
    enum TMontaz { mBrak, mPrzydom, mSciekowa, mZKomora };
    Q_ENUM(TMontaz)

private:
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

    double GetDzb() const override;
    QString GetKodCieczy() const override;
    double GetHMinZal() const override;
    void CalcSwitchLevels() override;
    void AutoDesign() override;

    double GetPionDw() const override;
    double InflowDiameter(int index) const override;
    QString GetInflowCode(int index) const override;
    QString GetOutletCode() const override;
    double GetVret1() const;
    double GetVret2() const;
    double GetVret3() const;
    double GetH2() const override;
    void SetH2(double value) { h2_ = value; }
    QString GetNazwaZbiornika() const;
    double GetStdTankHeight() const;
    double VolumeFromLevel(double h) const;
    double LevelFromVolume(double v) const;
    double GetRz_pokrywy() const;
    static double CalcRiserLoss(double q, double dMm);
    static double AllowedStartsPerHour(double pKW);
    double GetAllowedStarts();
    double GetMinQwp() const;

    // The window's recalculation after an edit.
    void Update();

    // Tank assembly.
    void BuildTank();
    void RebuildTank() override;

    // Results.
    void CalcResults() override;
    double GetMaxStarts1() const;
    double GetMaxStarts2() const;
    double GetMaxStarts3() const;
    double GetMaxStarts() const;
    double StartsPerHour(int variant, double inflow) const;
    double PumpedFlowAtLevel(double level);
    void ResetPumps();
    const THalvWyniki& Wyniki() const { return wyniki_; }
    const TPumpControl& Pumps() const { return pumps_; }

    // The TANKS table filtered on the pump (shortened until rows show);
    // nullptr when there is no table.
    TTable* FilterStdConfigs(const QString& pumpName);
    // The controllers for the pumps, phases and current [A]; nullptr
    // without the controller table.
    TTable* FilterSterowniki(int pumps, int phases, double current);

    bool AcceptProducent(TProducent* producent) override;

    TPPS_HalvZbiornik* Zbiornik() const { return tank_; }
    // The window answers CheckData's question (title, text) -> Yes.
    std::function<bool(const QString&, const QString&)> AskQuestion;

    double HMax1 = 0, HMax2 = 0, HMax3 = 0;
    TMontaz Montaz = mBrak;
    QString Sterownik, Sterownik_Imin, Sterownik_Imax, Sterownik_Zas, Sterownik_Czuj, Sterownik_Mont;

    double VMaxPion = 3.0;
    int StdConfigRow = -1, SterownikRow = -1;

protected:
    // The pump's lowest level and riser in automatic design, the levels
    // after them (not while the file is read).
    void TakeDesignOfPump() override;
    QStringList KeptZeroProps() const override;
    TPPS_Zbiornik* TankBase() const override;
    QString MakerKey() const override;
    double TankHeightFromLevels() const override;
    double StaticHeadLevel() const override { return Rz_max; }
    void StdConfigFound(int row) override { StdConfigRow = row; }
    bool RiserDiffersFromOutlet() const override;
    bool TooSmallForTwoPumps() const override;
    bool AskCorrection(const QString& text) override;

private:
    // Pressure at the pump [Pa] and the allowed starts of the estimated motor.
    double DesignStarts();
    void AutoDesignPrzydom();
    void AutoDesignSciekowa(bool peAllowed);
    void DesignTail(double v);
    void FinishDesign();
    double PeRetention(double v);
    bool PeHeightOk(double d, double minD) const;
    // Clears the tank and stacks its type; a concrete stack only when asked
    // (a rebuild keeps the user's rings).
    void StackByType(bool concreteToo);
    void BuildPB(double g0);
    void BuildPE();
    bool Loading() const;

    double h2_ = 0.3;
    TPPS_HalvZbiornik* tank_ = nullptr;
    TTable* tanks_ = nullptr;
    TTable* sterowniki_ = nullptr;
    THalvWyniki wyniki_;
    TPumpControl pumps_;
};
