#pragma once
// The design task of the Dorv sewage pumping station: one to three Dorvent
// submersible pumps in a laminate, polymer-concrete or concrete wet well
// assembled from the maker's element table, switched by two START/STOP
// level pairs. It searches the maker's pumps, designs the levels, tank and
// riser automatically or keeps the user's, and gives the results and
// starts of one to three pumps and the switching of the simulation.
#include "DorvResults.h"
#include "PPS_TwinZad.h"

#include <functional>
#include <memory>

class TPPS_DorvZbiornik;

class TPPS_DorvZad : public TPPS_TwinZad {
    Q_OBJECT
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

    double GetDzb() const override;
    QString GetKodCieczy() const override;
    double GetHMinZal() const override;
    void CalcSwitchLevels() override;
    // Asks the question of CheckData; the window sets it (Yes gives true).
    std::function<bool(const QString&)> AskQuestion;
    void AutoDesign() override;

    void CalcResults() override;
    void BuildTank();
    void RebuildTank() override;

    double GetStdTankHeight() const;
    QString GetNazwaZbiornika() const;
    QString GetInflowCode(int index) const override;
    QString GetOutletCode() const override;
    double InflowDiameter(int index) const override;
    double GetH2() const override { return H2; }
    double GetVret() const;
    double GetVret1() const;
    double GetVret2() const;
    // The riser's inner diameter [m]; EDorvError for an unknown riser.
    double GetPionDw() const override;
    double GetRz_pokrywy() const { return Rz_terenu + H2; }
    double CalcRiserLoss(double q, double dMm) const;
    double CalcVelocity(double q, double dMm) const;
    double AllowedStartsPerHour(double pKW) const;
    double GetAllowedStarts() const;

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

    bool AcceptProducent(TProducent* producent) override;

    double HMin1 = 0, HMin2 = 0, HMax1 = 0, HMax2 = 0;
    double H2 = 0.2;

protected:
    // In automatic design: the chosen pump's riser and lowest level, and the
    // levels that follow them.
    void TakeDesignOfPump() override;
    QStringList KeptZeroProps() const override;
    TPPS_Zbiornik* TankBase() const override;
    QString MakerKey() const override;
    double TankHeightFromLevels() const override;
    double StaticHeadLevel() const override { return Rz_min; }
    bool TestHydraulics(TDBPompy* db) override;
    bool RiserDiffersFromOutlet() const override;
    bool TooSmallForTwoPumps() const override;
    bool AskCorrection(const QString& text) override;

private:
    double CircleVolume(double h) const;
    void BuildShell();
    void BuildConcrete();
    // Duty record, riser values, times and starts of n pumps.
    void CalcCount(TPompa* pump, int n, double etaM);
    QString RiserForFlow(double qw) const;

    TPPS_DorvZbiornik* tank_ = nullptr;
    TDorvWyniki wyniki_;
    TDorvSwitching switching_;
};
