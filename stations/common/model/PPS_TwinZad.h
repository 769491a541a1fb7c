#pragma once
// What the twin station tasks (Halv and Dorv) share: the inflow plan and
// riser values, the geometry readers and the level chain, the tank's
// stretched and concrete stacks, stubs and joint collisions, the search
// hooks with the maker's standard configurations, the data check and the
// task file's binary properties. Each task gives its tables, switch levels,
// designs and rules through the virtual operations.
#include "PP_ZadU.h"
#include "TablicaRec.h"

class TPPS_TwinZad : public TPP_Zad {
    Q_OBJECT
    // The first published properties of both tasks, in their stream order.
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

public:
    explicit TPPS_TwinZad(TComponent* AOwner = nullptr);

    virtual double GetDzb() const = 0;
    virtual double GetGr_dna() const;
    virtual QString GetKodCieczy() const = 0;
    virtual double GetHMinZal() const = 0;
    // Required flow of one pump: Qwp for one or two pumps, Qwp/2 for three.
    virtual double GetQwPompy() const;
    // Risers sharing the design flow of a station of that many pumps: one
    // for up to two pumps, two for three.
    static double RiserCount(int pumps) { return pumps < 3 ? 1 : 2; }
    // The pump count, and the risers that share the design flow with it.
    void SetPumpCount(int pumps);
    // A pump count chosen by hand (the tank dialog, a standard
    // configuration): each pump is then searched for its share of the flow.
    void ChoosePumpCount(int pumps);
    virtual void CalcSwitchLevels() = 0;
    // Builds Komunikat; with ask, the question decides (true: correct the data).
    virtual bool CheckData(bool ask);
    virtual void AutoDesign() = 0;
    virtual void CalcResults() = 0;

    // The riser's inner diameter [m] and the inflow pipes' [m] by size index.
    virtual double GetPionDw() const = 0;
    virtual double InflowDiameter(int index) const = 0;
    virtual QString GetInflowCode(int index) const = 0;
    virtual QString GetOutletCode() const = 0;
    // Height of the tank top above the ground.
    virtual double GetH2() const = 0;

    double GetPionWsp() const { return 4; }
    // Riser loss at Qwp: v²·PionWsp/(2g) over PionLiczba risers; 0 without a riser.
    double GetHstWew() const;
    double GetDrd1() const { return InflowDiameter(Drd1Item); }
    double GetDrd2() const { return InflowDiameter(Drd2Item); }
    double GetDrd3() const { return InflowDiameter(Drd3Item); }
    double GetVAla() const;
    double GetHal() const { return GetHmin() + HRet + HAlarm; }
    double GetPoz_doplywu1() const;
    double GetPoz_doplywu2() const;
    double GetPoz_tlocz() const;
    double GetRz_posadowienia() const;
    double GetHLewar() const { return Rz_TloMax - Rz_kolt; }

    // Elevations, levels and the search duty point from the geometry;
    // results when a pump is selected.
    void RecalcLevels();
    // Choosing a pump lets the station take what it needs of it before the
    // window refreshes, once.
    void SetNumerWybranejPompy(qint32 value) override;
    void UpdateHzbFromTank();
    void BuildTankDrawing();
    // An element of the tank's table, not stacked; raises when it is missing.
    TElemPompowni* CreateTankElement(const QString& nazwa);
    // Whether the maker's standard configurations hold the pump with the
    // task's pump count, tank and riser; the reason of a failure is recorded.
    bool CheckStdConfig(const QString& pumpName);
    TTablicaRecList& Przeplyw() { return przeplyw_; }

    bool TestPumpType(TDBPompy* db) override;
    bool TestRow(TDBPompy* db) override;
    bool AcceptPompa(TPompa* pompa) override;
    // Each found pump is judged at its share of the design flow and of the
    // inflow: two pumps of the standard algorithm share them, and for three
    // pumps the required flow is one of two pumps' share already.
    double GetQMinPompy() override;
    double GetParallelPumps() override;
    void Loaded() override;
    void DefineProperties(TFiler* filer) override;

    virtual void RebuildTank() = 0;

    qint32 Kat1 = 180, Kat2 = 270, Kat3 = 90;
    bool SterAutomat = false;
    double PionLiczba = 1;
    qint32 Drd1Item = 0, Drd2Item = 0, Drd3Item = 0;
    double HAlarm = 0.1, Hdop = 0, H5 = 0;
    bool CzyDopl2 = false, CzyDopl3 = false;
    double Rz_alarm = 0, Rz_TloMax = 0, Rz_dopl2 = 0, Rz_dopl3 = 0;
    quint8 NrCieczy = 0;
    bool Algorytm = true;
    double Hgt = 0, Hs = 0, Hgs = 0, H_Zamar = 0.8;
    bool CzyStudnia = true, CzyLewar = false, CzyTeren = true;
    QString Komunikat;

    bool SprawdzanieDanych = false;
    bool RysujZbiornik = false;
    QString KodDoplywu = QStringLiteral("160_L"), KodOdplywu = QStringLiteral("80_P");
    double MinRoznicaTlocz = 0;
    double VMinTlocz = 0.8, VMaxPion200 = 1.2;
    bool KolizjaDop1 = false, KolizjaDop2 = false, KolizjaOdp = false;

protected:
    // What the station takes of the pump just chosen (a pump is selected).
    virtual void TakeDesignOfPump() = 0;
    // The kept-zero properties both tasks end their lists with.
    static QStringList TwinKeptZeroProps();
    virtual TPPS_Zbiornik* TankBase() const = 0;
    // The maker's key ("HALV", "DORVN").
    virtual QString MakerKey() const = 0;
    // Hzb from the levels: the task's own sum of bottom, top and depth.
    virtual double TankHeightFromLevels() const = 0;
    // The level the static head is measured from (Rz_max or Rz_min).
    virtual double StaticHeadLevel() const = 0;
    // The rows of the maker's hydraulics for the liquid; all by default.
    virtual bool TestHydraulics(TDBPompy*) { return true; }
    virtual void StdConfigFound(int /*row*/) {}
    // The data check's rules the tasks keep apart.
    virtual bool RiserDiffersFromOutlet() const = 0;
    virtual bool TooSmallForTwoPumps() const = 0;
    // The question of the data check; true without a window to ask.
    virtual bool AskCorrection(const QString& text) = 0;

    // A field of the selected pump's dimension record; fallback without a
    // pump or on a read error.
    double PumpDimension(const QString& field, double fallback) const;
    // Inner diameter [m] of the discharge pipeline's first element; 0 without one.
    double DischargePipeD();
    // Pushes the bottom and gives the height [m] left under a cover of
    // coverH [mm] for the tank height Hzb over the old bottom g0 [m].
    double PushBottom(const QString& bottom, double coverH, double g0);
    // Bottom, one shaft stretched to the height left, cover.
    void StackStretched(const QString& bottom, const QString& shaft, const QString& cover, double g0);
    // Bottom, the rings of the type's rule, cover; nothing for a type
    // without concrete parts.
    void StackConcrete(double g0);
    // Levels, stubs, collisions and sums (or the drawing) after a build.
    void FinishTank();

private:
    // A file saved with one riser for three pumps (a task read before the
    // count followed the pumps) reads back with the head it was saved with.
    void KeepSavedHead(double savedHw);
    QString CheckMessages();
    void PlaceInflowOutlet();
    void CheckJointCollisions();

    TTablicaRecList przeplyw_;
};
