#pragma once
// The design task of the Sedv sewage pumping station: one or two Sedrin
// submersible pumps in a wet well of the Sedv tank catalogue. It searches
// the maker's pumps, designs tank and levels automatically or keeps the
// user's, computes the results of one and two pumps, the starts per hour
// and the pump switching of the simulation, and owns the tank with its
// drawing.
#include "PPS_SedvFamilyZad.h"
#include "PPS_SedvZbiornik.h"
#include "SedvRules.h"
#include "SedvTankAssembly.h"

#include <memory>

class TPPS_SedvZad : public TPPS_SedvFamilyZad {
    Q_OBJECT
    Q_PROPERTY(double Rz_alarm MEMBER Rz_alarm)
    Q_PROPERTY(double Hdop MEMBER Hdop)
    Q_PROPERTY(double HdopRecz MEMBER HdopRecz)
    Q_PROPERTY(double Rz_dopl2 MEMBER Rz_dopl2)
    Q_PROPERTY(double Halarm MEMBER Halarm)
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
    Q_PROPERTY(double HzbMax MEMBER HzbMax)
public:
    Q_INVOKABLE explicit TPPS_SedvZad(TComponent* AOwner = nullptr);
    ~TPPS_SedvZad() override;

    void CalcWyniki() override;
    void RebuildZbiornik() override;
    void BuildZbiornikBet(const QString& typ, double d);
    void BuildZbiornikPowloka(const QString& typ, double d);
    void PlaceOpenings() override;
    void FitHdopToZbiornik() override { FitHdopToHzb(); }
    void FitLevelsToZbiornik() override { SedvFamily::FitLevelsToTank(*this); }
    // A part of the tank catalogue's section.
    std::unique_ptr<TPPS_SedvElPompow> CreateElement(const QString& section) const;

    // Starts per hour of one pump at a constant inflow q [m3/h].
    double GetLiczbaWlaczen(double q) const;
    // The pumped flow at a level, advancing the switching of the pumps.
    double ControlStep(double level);
    void ResetControl() { control_.Reset(); }
    double GetLwPompowni() const { return wyniki_.LwPompowni(Li_Pomp, Qs); }
    QString FindZbiornikForPump(const TPompa* pump, int count) const;

    double GetDZbiornika() const override { return SedvRules::TankDiameter(TypZbStr); }
    double GetDnDoplywu(int index) const override { return SedvRules::DnDoplywu(index); }
    double GetDnTlocznego() const override { return SedvRules::DnTlocznego(TypDrt); }
    double GetGruboscDna() const override;
    QString GetNazwaZbiornika() const override { return SedvRules::TankName(TypZbStr); }

    bool TestPumpType(TDBPompy* db) override;
    void Loaded() override;

    TPPS_SedvZbiornik* Zbiornik() const { return tank_.get(); }
    const TSedvWyniki& Wyniki() const { return wyniki_; }
    const TSedvKolizje& Kolizje() const { return kolizje_; }
    const TSedvControl& Control() const { return control_; }

    // Options of the window.
    double SedvMinQPompy = SedvRules::MinQPompy;
    double SedvHZamarzania = SedvRules::HZamarzania;

protected:
    void DesignFlows() override;
    QString TankForInflow() const override { return SedvRules::TankForInflow(Qwp, Qs); }
    void TakeTankOfPump(const TPompa& pump) override;
    double OnePumpFlow() const override { return wyniki_.one.Q; }
    double FrostDepth() const override { return SedvHZamarzania; }
    void BuildTankOfType() override;

private:
    TDutyRecord DutyRecordOf(TPompa* pump, int n, double qw, double etaM, QString* komunikat);

    std::unique_ptr<TPPS_SedvZbiornik> tank_;
    TSedvWyniki wyniki_;
    TSedvKolizje kolizje_;
    TSedvControl control_;
};
