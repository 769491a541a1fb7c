#pragma once
// The design task of the Sedv-family sewage pumping stations (one maker's
// submersible pumps in a round wet well of its tank catalogue): the
// automatic design of flows, tank and levels, the level chain, the pipe
// heights, volumes and allowed starts, and what the task file keeps. A
// station adds its tables, its results and its tank.
//
// The stored properties stay declared in each station's class: the task
// file writes them in declaration order, and each station has its own.
#include "DutyRecord.h"
#include "PP_ZadU.h"
#include "PPS_SedvFamilyZbiornik.h"

#include <cmath>
#include <memory>

class TIniFile;
class TPompa;

class TPPS_SedvFamilyZad : public TPP_Zad {
    Q_OBJECT
    Q_PROPERTY(double Hmax READ GetHmax STORED false)
    Q_PROPERTY(double Hal READ GetHal STORED false)
    Q_PROPERTY(double H_rurTN READ GetH_rurTN STORED false)
    Q_PROPERTY(QString NazwaZbiornika READ GetNazwaZbiornika STORED false)
    Q_PROPERTY(double HMinZalecane READ GetHMinZalecane STORED false)
    Q_PROPERTY(double Moc_szac READ GetMoc_szac STORED false)
public:
    // katalogName: the maker's tank catalogue; maker: the maker's ident.
    TPPS_SedvFamilyZad(TComponent* AOwner, const QString& katalogName, const QString& maker);
    ~TPPS_SedvFamilyZad() override;

    void AutoDesign(bool clearSearch);
    // The level ordinates and the tank height alone.
    void CalcLevelOrdinates();
    void CalcLevels();
    virtual void CalcWyniki() = 0;
    virtual void RebuildZbiornik() = 0;
    virtual void PlaceOpenings() = 0;
    virtual void FitHdopToZbiornik() = 0;
    // The levels as the tank stands: its height as built (the inflow height
    // fitted to it when the height moved), the level chain, the openings and
    // the drawing after them.
    virtual void FitLevelsToZbiornik() = 0;
    // A tank of another type chosen by hand: the drop the user fixed comes
    // back and the tank is built and settled for the levels it gives.
    void ChooseZbiornik(const QString& typ);
    // The drop from the inflow to the alarm level fixed by hand, typed or
    // through the alarm level or the bottom: the height of a tank settles
    // from it.
    void SetHdopByHand(double hdop);

    virtual double GetDZbiornika() const = 0;
    double GetVRet() const;
    double GetVAlarm() const;
    double GetCzasNapelniania() const;
    double GetLwDop(double p) const;
    double GetHPzt() const;
    virtual double GetDnDoplywu(int index) const = 0;
    double GetDnDoplywu1() const { return GetDnDoplywu(TypDrd); }
    double GetDnDoplywu2() const { return GetDnDoplywu(TypDrd2); }
    virtual double GetDnTlocznego() const = 0;
    // Thickness of the tank's bottom slab [m]; 0 without a bottom.
    virtual double GetGruboscDna() const = 0;
    // Height [m] of a pipe at that ordinate above the underside of the
    // tank's bottom slab; 0 when the pipe is not above it.
    double HeightAboveBottom(double ordinate) const;
    double GetHDoplywu1() const;
    double GetHDoplywu2() const;
    double GetHTlocznego() const;

    double GetHmax() const { return GetHmin() + HRet; }
    double GetHal() const { return GetHmin() + HRet + Halarm; }
    double GetH_rurTN() const;
    virtual QString GetNazwaZbiornika() const = 0;
    double GetHMinZalecane();
    double GetMoc_szac();
    // The chosen pump's dimension field (mm); def when it cannot be read.
    double PumpDimension(const char* field, double def);

    bool AcceptProducent(TProducent* producent) override;
    // Choosing a pump works out its results and, in automatic design, the
    // station of its model before the window refreshes; a choice whose
    // calculation fails is not made and leaves the task as it was.
    void SetNumerWybranejPompy(qint32 value) override;
    void Recalc() override;
    void Loaded() override;

    const TIniFile* Katalog() const { return katalog_.get(); }

    double Rz_alarm = 0, Hdop = 0, HdopRecz = 0, Rz_dopl2 = 0, Halarm = 0;
    bool CzyStudnia = true, CzyDopl2 = false;
    qint32 TypDrd = 0, TypDrd2 = 0, TypDrt = 0;
    double KatNapl_1 = 180, KatNapl_2 = 90;
    bool Rozdrabniacz = false, CzyBezpieczny = true;
    double H2 = 0.2, HzbMax = 5.0;
    double HMinDB = -1;

protected:
    QStringList KeptZeroProps() const override;
    // The inflow angles a user's 0 is kept for.
    virtual QStringList InflowAngleProps() const;
    bool Loading() const;

    // The design without a pump: Qwp, Qw and what else the inflow sizes.
    virtual void DesignFlows() = 0;
    virtual QString TankForInflow() const = 0;
    // The tank of the chosen pump's model into TypZbStr.
    virtual void TakeTankOfPump(const TPompa& pump) = 0;
    // The flow of one pump at its duty point [m3/h].
    virtual double OnePumpFlow() const = 0;
    virtual double FrostDepth() const = 0;
    // A loss the pumps overcome besides the pipeline [m].
    virtual double ExtraLoss() { return 0; }
    // The tank of TypZbStr for the levels as they are.
    virtual void BuildTankOfType() = 0;

    // Hmin from the pump's PARN3 (mm), else the recommended one; true
    // when the pump gives it.
    bool ReadHminOfPump();
    // The duty record of n pumps at the task's Qw and Hw as they stand.
    TDutyRecord DutyRecordAt(TPompa* pump, int n, double etaM, QString* komunikat);
    TSedvFamilyLevels Levels() const;
    TSedvFamilyPipes Pipes() const;
    // Hdop that makes the level chain fill the tank height Hzb.
    void FitHdopToHzb();

    std::unique_ptr<TIniFile> katalog_;

private:
    const QString maker_;
};

namespace SedvFamily {
// Whether the type is a concrete tank of rings ("ZelBB...", "ZelBS..."); the
// others are shells.
bool IsRingTank(const QString& typ);

// A tank of rings stands as high as its rings; a shell is made again as high
// as the levels need, so its drawing never keeps an older height.
template <class Task>
void FitLevelsToTank(Task& task)
{
    task.CalcLevelOrdinates(); // the height the levels give now
    task.Zbiornik()->CalcSums();
    if (std::abs(task.Hzb * 1000 - task.Zbiornik()->Height) > 0.5) {
        if (IsRingTank(task.TypZbStr)) {
            task.Hzb = task.Zbiornik()->Height / 1000;
            task.FitHdopToZbiornik();
        } else {
            task.RebuildZbiornik();
        }
    }
    task.CalcLevels();
    task.PlaceOpenings();
    task.Zbiornik()->BuildDrawing();
}
} // namespace SedvFamily
