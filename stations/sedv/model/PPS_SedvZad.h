#pragma once
// The design task of the Sedv sewage pumping station: one or two Sedrin
// submersible pumps in a wet well of the Sedv tank catalogue. It searches
// the maker's pumps, designs tank and levels automatically or keeps the
// user's, computes the results of one and two pumps, the starts per hour
// and the pump switching of the simulation, and owns the tank with its
// drawing.
#include "PP_ZadU.h"
#include "PPS_SedvZbiornik.h"
#include "SedvRules.h"
#include "SedvTankAssembly.h"

#include <memory>

class TIniFile;

class TPPS_SedvZad : public TPP_Zad {
    Q_OBJECT
    Q_PROPERTY(double Rz_alarm MEMBER Rz_alarm)
    Q_PROPERTY(double Hdop MEMBER Hdop)
    Q_PROPERTY(double HdopRecz MEMBER HdopRecz)
    Q_PROPERTY(double Rz_dopl2 MEMBER Rz_dopl2)
    Q_PROPERTY(double Hmax READ GetHmax STORED false)
    Q_PROPERTY(double Hal READ GetHal STORED false)
    Q_PROPERTY(double H_rurTN READ GetH_rurTN STORED false)
    Q_PROPERTY(double Halarm MEMBER Halarm)
    Q_PROPERTY(QString NazwaZbiornika READ GetNazwaZbiornika STORED false)
    Q_PROPERTY(bool CzyStudnia MEMBER CzyStudnia)
    Q_PROPERTY(bool CzyDopl2 MEMBER CzyDopl2)
    Q_PROPERTY(qint32 TypDrd MEMBER TypDrd)
    Q_PROPERTY(qint32 TypDrd2 MEMBER TypDrd2)
    Q_PROPERTY(qint32 TypDrt MEMBER TypDrt)
    Q_PROPERTY(double KatNapl_1 MEMBER KatNapl_1)
    Q_PROPERTY(double KatNapl_2 MEMBER KatNapl_2)
    Q_PROPERTY(bool Rozdrabniacz MEMBER Rozdrabniacz)
    Q_PROPERTY(bool CzyBezpieczny MEMBER CzyBezpieczny)
    Q_PROPERTY(double H2 MEMBER H2)
    Q_PROPERTY(double HMinZalecane READ GetHMinZalecane STORED false)
    Q_PROPERTY(double Moc_szac READ GetMoc_szac STORED false)
    Q_PROPERTY(double HzbMax MEMBER HzbMax)
public:
    Q_INVOKABLE explicit TPPS_SedvZad(TComponent* AOwner = nullptr);
    ~TPPS_SedvZad() override;

    void AutoDesign(bool clearSearch);
    void CalcLevels();
    void CalcWyniki();
    void RebuildZbiornik();
    void BuildZbiornikBet(const QString& typ, double d);
    void BuildZbiornikPowloka(const QString& typ, double d);
    void PlaceOpenings();
    void FitHdopToZbiornik();
    // A part of the tank catalogue's section.
    std::unique_ptr<TPPS_SedvElPompow> CreateElement(const QString& section) const;

    // Starts per hour of one pump at a constant inflow q [m3/h].
    double GetLiczbaWlaczen(double q) const;
    // The pumped flow at a level, advancing the switching of the pumps.
    double ControlStep(double level);
    void ResetControl() { control_.Reset(); }
    double GetLwPompowni() const { return wyniki_.LwPompowni(Li_Pomp, Qs); }
    QString FindZbiornikForPump(const TPompa* pump, int count) const;

    double GetDZbiornika() const { return SedvRules::TankDiameter(TypZbStr); }
    double GetVRet() const;
    double GetVAlarm() const;
    double GetCzasNapelniania() const;
    double GetLwDop(double p) const;
    double GetHPzt() const;
    double GetDnDoplywu(int index) const { return SedvRules::DnDoplywu(index); }
    double GetDnDoplywu1() const { return GetDnDoplywu(TypDrd); }
    double GetDnDoplywu2() const { return GetDnDoplywu(TypDrd2); }
    double GetDnTlocznego() const { return SedvRules::DnTlocznego(TypDrt); }
    // Thickness of the tank's bottom slab [m]; 0 without a bottom.
    double GetGruboscDna() const;
    double GetHDoplywu1() const;
    double GetHDoplywu2() const;
    double GetHTlocznego() const;

    double GetHmax() const { return GetHmin() + HRet; }
    double GetHal() const { return GetHmin() + HRet + Halarm; }
    double GetH_rurTN() const { return SedvRules::HRurTN; }
    QString GetNazwaZbiornika() const { return SedvRules::TankName(TypZbStr); }
    double GetHMinZalecane();
    double GetMoc_szac();

    bool AcceptProducent(TProducent* producent) override;
    bool TestPumpType(TDBPompy* db) override;
    void SetNumerWybranejPompy(qint32 value) override;
    void Recalc() override;
    void Loaded() override;

    TPPS_SedvZbiornik* Zbiornik() const { return tank_.get(); }
    const TSedvWyniki& Wyniki() const { return wyniki_; }
    const TSedvKolizje& Kolizje() const { return kolizje_; }
    const TSedvControl& Control() const { return control_; }
    const TIniFile* Katalog() const { return katalog_.get(); }

    double Rz_alarm = 0, Hdop = 0, HdopRecz = 0, Rz_dopl2 = 0, Halarm = 0;
    bool CzyStudnia = true, CzyDopl2 = false;
    qint32 TypDrd = 0, TypDrd2 = 0, TypDrt = 0;
    double KatNapl_1 = 180, KatNapl_2 = 90;
    bool Rozdrabniacz = false, CzyBezpieczny = true;
    double H2 = 0.2, HzbMax = 5.0;
    // Options of the window.
    double SedvMinQPompy = SedvRules::MinQPompy;
    double SedvHZamarzania = SedvRules::HZamarzania;
    double HMinDB = -1;

protected:
    QStringList KeptZeroProps() const override;

private:
    TSedvTankLevels Levels() const;
    bool Loading() const;
    // The duty point of the chosen pump at the flow qw (m3/h); false when
    // the curves do not meet.
    bool DutyPoint(TPompa* pump, double qw, double& q, double& h);
    TDutyRecord DutyRecordOf(TPompa* pump, int n, double qw, double etaM);
    void ReadHminOfPump(TPompa* pump);
    // The tank of TypZbStr with the task's levels as they are.
    void BuildTankOfType();

    std::unique_ptr<TIniFile> katalog_;
    std::unique_ptr<TPPS_SedvZbiornik> tank_;
    TSedvWyniki wyniki_;
    TSedvKolizje kolizje_;
    TSedvControl control_;
};
