#pragma once
// The design task of the Pelv sewage pumping station: one to three Pelvon
// submersible pumps on duck-foot bends with discharge risers in a polymer
// concrete or steel well. It searches the maker's pumps, designs tank,
// riser and levels automatically or keeps the user's, computes the
// results of one, two and three pumps with the riser's flow and loss, the
// starts per hour of eight operating variants and the pump switching of
// the simulation, and owns the tank with its drawing.
#include "PelvRules.h"
#include "PelvTankAssembly.h"
#include "PPS_SedvFamilyZad.h"
#include "PumpControl.h"

#include <memory>

class TPPS_PelvZad : public TPPS_SedvFamilyZad {
    Q_OBJECT
    Q_PROPERTY(qint32 PionPos MEMBER PionPos)
    Q_PROPERTY(qint32 PionLiczba READ GetPionLiczba STORED false)
    Q_PROPERTY(double PionDw READ GetPionDw WRITE SetPionDw STORED false)
    Q_PROPERTY(double PionWsp READ GetPionWsp STORED false)
    Q_PROPERTY(qint32 TypPio MEMBER TypPio)
    Q_PROPERTY(double Rz_alarm MEMBER Rz_alarm)
    Q_PROPERTY(double Hdop MEMBER Hdop)
    Q_PROPERTY(double HdopRecz MEMBER HdopRecz)
    Q_PROPERTY(double Rz_dopl2 MEMBER Rz_dopl2)
    Q_PROPERTY(double Rz_dopl3 MEMBER Rz_dopl3)
    Q_PROPERTY(double Halarm MEMBER Halarm)
    Q_PROPERTY(bool CzyStudnia MEMBER CzyStudnia)
    Q_PROPERTY(bool CzyDopl2 MEMBER CzyDopl2)
    Q_PROPERTY(bool CzyDopl3 MEMBER CzyDopl3)
    Q_PROPERTY(qint32 TypDrd MEMBER TypDrd)
    Q_PROPERTY(qint32 TypDrd2 MEMBER TypDrd2)
    Q_PROPERTY(qint32 TypDrd3 MEMBER TypDrd3)
    Q_PROPERTY(qint32 TypDrt MEMBER TypDrt)
    Q_PROPERTY(double KatNapl_1 MEMBER KatNapl_1)
    Q_PROPERTY(double KatNapl_2 MEMBER KatNapl_2)
    Q_PROPERTY(double KatNapl_3 MEMBER KatNapl_3)
    Q_PROPERTY(bool Rozdrabniacz MEMBER Rozdrabniacz)
    Q_PROPERTY(bool CzyBezpieczny MEMBER CzyBezpieczny)
    Q_PROPERTY(double H2 MEMBER H2)
    Q_PROPERTY(double HzbMax MEMBER HzbMax)
public:
    Q_INVOKABLE explicit TPPS_PelvZad(TComponent* AOwner = nullptr);
    ~TPPS_PelvZad() override;

    void CalcWyniki() override;
    void RebuildZbiornik() override;
    void BuildZbiornikBet(const QString& typ, double d);
    void BuildZbiornikPelv(const QString& typ, double d);
    void PlaceOpenings() override;
    void FitHdopToZbiornik() override;
    // The height settled on its 100 mm step, then the levels as for any tank.
    void FitLevelsToZbiornik() override;
    std::unique_ptr<TPPS_PelvElPompow> CreateElement(const QString& section) const;

    // Starts per hour of one pump at a constant inflow q for variant 1..8.
    double GetLiczbaWlaczen(int variant, double q) const;
    double ControlStep(double level);
    void ResetControl() { control_.Reset(); }
    double GetLwPompowni() const { return wyniki_.LwPompowni(Li_Pomp, Qs); }
    QString FindZbiornikForPump(const TPompa* pump, int count) const;
    // Whether the tank is wide enough for the chosen pump and pump count;
    // EPelvZbiornikError "Do pompy nie przypisano zbiornika" for a pump
    // model without tanks.
    bool IsZbiornikOK();

    // Riser: velocity when n pumps share Qwp, loss of a velocity.
    double GetPionV(int n) const;
    double GetPionLoss(double v) const;
    double GetPionLossN(int n) const { return GetPionLoss(GetPionV(n)); }
    int GetPionPosForDn(double dn) const { return PelvRules::PionPosForDn(dn); }
    qint32 GetPionLiczba();
    double GetPionDw() const { return PelvRules::PionDiameter(PionPos); }
    void SetPionDw(double value) { pionDwWritten_ = value; }
    double GetPionWsp() const { return PionPos < PelvRules::NoRiser ? 4.0 : 0.0; }

    double GetDZbiornika() const override { return PelvRules::TankDiameter(TypZbStr); }
    double GetDnDoplywu(int index) const override { return PelvRules::DnDoplywu(index); }
    double GetDnDoplywu3() const { return GetDnDoplywu(TypDrd3); }
    double GetDnTlocznego() const override { return PelvRules::DnTlocznego(TypDrt); }
    double GetGruboscDna() const override;
    double GetHDoplywu3() const { return HeightAboveBottom(Rz_dopl3); }
    QString GetNazwaZbiornika() const override { return PelvRules::TankName(TypZbStr); }

    bool TestPumpType(TDBPompy* db) override;
    void Loaded() override;
    double GetQMinPompy() override;
    double GetParallelPumps() override;

    TPPS_PelvZbiornik* Zbiornik() const { return tank_.get(); }
    const TPelvWyniki& Wyniki() const { return wyniki_; }
    const TPelvKolizje& Kolizje() const { return kolizje_; }
    const TPumpControl& Control() const { return control_; }

    qint32 PionPos = 1, TypPio = 0;
    double Rz_dopl3 = 0;
    bool CzyDopl3 = false;
    qint32 TypDrd3 = 0;
    double KatNapl_3 = 270;
    double PelvMinQPompy = PelvRules::MinQPompy;
    double PelvHZamarzania = PelvRules::HZamarzania;

protected:
    QStringList InflowAngleProps() const override;
    void DesignFlows() override;
    QString TankForInflow() const override { return PelvRules::TankForInflow(Qwp, Qs); }
    // A pump model without tanks keeps the tank there is.
    void TakeTankOfPump(const TPompa& pump) override;
    double OnePumpFlow() const override { return wyniki_.Qr(1); }
    double FrostDepth() const override { return PelvHZamarzania; }
    double ExtraLoss() override { return GetPionLossN(GetPionLiczba()); }
    void BuildTankOfType() override { BuildZbiornikPelv(TypZbStr, GetDZbiornika()); }

private:
    TPelvEquipment Equipment();
    TDutyRecord DutyRecordOf(TPompa* pump, int n, double etaM, QString* komunikat);
    double RiserVelocity(double q) const;

    std::unique_ptr<TPPS_PelvZbiornik> tank_;
    TPelvWyniki wyniki_;
    TPelvKolizje kolizje_;
    TPumpControl control_;
    qint32 pionLiczba_ = 1;
    double pionDwWritten_ = 0;
};
