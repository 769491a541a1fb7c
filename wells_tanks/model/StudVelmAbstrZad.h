#pragma once
// The drilled-well sets: the aquifer and the well (Dupuit inflow with
// Sichardt's radius of influence), the permeability from the soil or
// back-calculated from the water-right permit, the drawdown at a flow, the
// depression cones of the charts, the fit of the pump in the casing and the
// NPSH of a submerged pump. k in m/s, flows into formulas in m3/s.
#include "StudZbiorVelmAbstrZad.h"
#include "StudZbiorVelmCharSel.h"

#include <array>

class TStudVelmAbstrZad : public TStudZbiorVelmAbstrZad {
    Q_OBJECT
    Q_PROPERTY(qint32 RodzDep MEMBER RodzDep WRITE SetRodzDep)
    Q_PROPERTY(double D_stud MEMBER D_stud WRITE SetD_stud)
    Q_PROPERTY(double D_stud_wew MEMBER D_stud_wew WRITE SetD_stud_wew)
    Q_PROPERTY(double Rz_wod_podziem MEMBER Rz_wod_podziem WRITE SetRz_wod_podziem)
    Q_PROPERTY(double Rz_warst_nieprzep MEMBER Rz_warst_nieprzep WRITE SetRz_warst_nieprzep)
    Q_PROPERTY(double Wsp_przep READ GetWsp_przep STORED false)
    Q_PROPERTY(double K_z_gruntu MEMBER K_z_gruntu WRITE SetK_z_gruntu)
    Q_PROPERTY(double K_wod_praw READ GetK_wod_praw STORED false)
    Q_PROPERTY(double S_wod_praw MEMBER S_wod_praw WRITE SetS_wod_praw)
    Q_PROPERTY(double Q_wod_praw MEMBER Q_wod_praw WRITE SetQ_wod_praw)
    Q_PROPERTY(qint32 DStudComboPos MEMBER DStudComboPos WRITE SetDStudComboPos)
    Q_PROPERTY(qint32 KGruntuComboPos MEMBER KGruntuComboPos WRITE SetKGruntuComboPos)
    Q_CLASSINFO("default:KGruntuComboPos", "1")
    Q_PROPERTY(double ProcLuzuStudni MEMBER ProcLuzuStudni WRITE SetProcLuzuStudni)

public:
    explicit TStudVelmAbstrZad(TComponent* AOwner = nullptr);

    void CreateCharSel() override;
    bool TestRow(TDBPompy* db) override;
    double GetD_wew() const override { return D_stud_wew; }
    double GetRz_cieczy() const override;
    double GetPoleStudni() const override;
    double GetQMaxUjecia() const override { return Q_wod_praw; }
    double GetNPSHu(TPompa* pompa) override;
    // Judged at the chosen pump's working point; without one nothing says a shroud is needed.
    bool NeedsPlaszcz() override { return WybranaHasWorkPoint() && GetVOplywuWybranej() < VMinSilnika; }
    bool IsStudnia() const override { return true; }
    bool HasDutyHead() const override { return IsSQwKnown(); }
    QString NoDutyHeadReason() const override { return DepressionLimit(); }

    // Permeability in use [m/s] and the one back-calculated from the permit [m/d].
    double GetWsp_przep() const;
    double GetWsp_przep_md() const { return GetWsp_przep() * 86400; }
    double GetK_wod_praw() const;
    // False when the permit's data give no permeability: none given yet, a
    // flow or a drawdown of 0 beside the other, a drawdown below the
    // aquifer, a flow no soil lets through.
    bool PermitGivesK() const;
    // Something of the permit is given (a new task has none).
    bool HasPermitData() const { return Q_wod_praw != 0 || S_wod_praw != 0; }
    // The drawdown at Qw is a result: the permeability in use is known and
    // the well gives Qw.
    bool IsSQwKnown() const { return IsKKnown() && GivesQw(); }
    // The permeability in use is known: the soil's, or one the permit gives.
    bool IsKKnown() const { return RodzDep != 0 || PermitGivesK(); }
    // Why the depression at Qw is no result; empty when it is one.
    QString DepressionLimit() const;
    double GetD_wew_mm() const { return D_stud_wew * 1000; }
    double GetDN_mm() const { return D_stud * 1000; }
    double GetHStudni() const { return Rz_ter - Rz_dna; }
    double GetHWarstwy() const { return Rz_wod_podziem - Rz_warst_nieprzep; }
    static double PromienSichardta(double k, double s);
    static double WydatekDupuita(double r, double h, double d, double s, double k);
    // Inflow into the well at drawdown s [m3/s].
    double GetDoplyw(double s) const;
    // Drawdown at a flow q [m3/s]; 0 without the data. Beyond what the well
    // gives, the whole aquifer.
    double GetSPrzyQ(double q) const;
    // The aquifer gives q [m3/s] into the well at a drawdown within its
    // thickness (true without the data, when there is nothing to say).
    bool GivesFlow(double q) const;
    bool GivesQw() const { return GivesFlow(QwM3s); }
    double GetRzLustra(double q) const { return Rz_wod_podziem - GetSPrzyQ(q); }
    double GetSQw() const { return GetSPrzyQ(QwM3s); }
    double GetHgeo() const { return Rz_kolT - GetRzLustra(QwM3s); }
    double GetHstatStudni() const { return GetP_kolT_m() + Rz_kolT - Rz_wod_podziem; }
    double GetRQw() const;
    double GetRPozwolenia() const;
    // Drawdown after dt [s] of pumping q [m3/s] against the inflow; never
    // past the balance of the two, never above the static table.
    double NextDrawdown(double s, double q, double dt) const;
    // The water passes the motor fast enough at q [m3/h].
    bool IsPredkoscOK(double q) const { return VMinSilnika <= GetVOplywu(q); }
    // The water stands more than 2 m above the pump at drawdown s.
    bool IsZanurzenieOK(double s) const { return Rz_wod_podziem - s > Rz_pompy + 2; }
    // The six chart arrays, points 1 to 40.
    void CalcKrzyweDepresji();

    void SetRodzDep(qint32 v);
    void SetD_stud(double v) { Store(D_stud, v); }
    void SetD_stud_wew(double v) { Store(D_stud_wew, v); }
    void SetD_stud_mm(double v) { SetD_stud(v / 1000); }
    void SetD_stud_wew_mm(double v) { SetD_stud_wew(v / 1000); }
    // A well outside the casing list: the diameter typed [mm] is both its
    // nominal and its inner one.
    void SetD_inna_mm(double v);
    void SetRz_wod_podziem(double v) { Store(Rz_wod_podziem, v); }
    void SetRz_warst_nieprzep(double v) { Store(Rz_warst_nieprzep, v); }
    void SetK_z_gruntu(double v) { Store(K_z_gruntu, v); }
    void SetK_z_gruntu_md(double v) { SetK_z_gruntu(v / 86400); }
    void SetS_wod_praw(double v) { Store(S_wod_praw, v); }
    void SetQ_wod_praw(double v) { Store(Q_wod_praw, v); }
    void SetDStudComboPos(qint32 v);
    void SetKGruntuComboPos(qint32 v);
    void SetProcLuzuStudni(double v) { Store(ProcLuzuStudni, v); }

    qint32 RodzDep = 0;
    double D_stud = 0.11, D_stud_wew = 0.11;
    double Rz_wod_podziem = 0, Rz_warst_nieprzep = 0;
    double K_z_gruntu = 162.0 / 86400;
    double S_wod_praw = 0, Q_wod_praw = 0;
    qint32 DStudComboPos = 0, KGruntuComboPos = 1;
    double ProcLuzuStudni = 10;

    using TChartArray = std::array<double, 41>; // index 1 to 40
    TChartArray DepS{}, DepQ{}, PozR{}, PozS{}, WymR{}, WymS{};

protected:
    QStringList KeptZeroProps() const override;

private:
    // The drawdown s at q [m3/s]; false when the aquifer gives q at no
    // drawdown within its thickness (s is then the nearer end).
    bool SolveDrawdown(double q, double& s) const;
    double PermitK(bool& found) const;
    // One depression cone: radius r of the well to R, drawdown sw at the
    // well, flow q [m3/s], permeability k [m/s].
    void FillCone(TChartArray& x, TChartArray& y, double bigR, double sw, double q, double k) const;
};

// The well's system curve starts at the static groundwater table and rises
// with the drawdown.
class TStudVelmCharSel : public TStudZbiorVelmCharSel {
public:
    explicit TStudVelmCharSel(TStudVelmAbstrZad* task) : TStudZbiorVelmCharSel(task) {}

    double GetSystemH(double q) override;
    double GetHg() override;

protected:
    ~TStudVelmCharSel() override = default;

private:
    TStudVelmAbstrZad* Well() const { return static_cast<TStudVelmAbstrZad*>(Task()); }
};
