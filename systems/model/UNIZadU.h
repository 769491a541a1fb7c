#pragma once
// The universal pump system: one pump lifts water from a suction side to a
// delivery side, each an open tank, a closed tank or a pipeline under
// pressure. From levels, pressures, barometric pressure, temperature and
// the losses of the two pipelines the task derives the static head Hg, the
// duty head Hw and the available NPSH (NPSHu) and searches pumps with the
// standard duty-point search, adding a test of the type's temperature range
// and of each pump's NPSH at its own duty flow.
//
// Units: flows m3/h, heads m, tank pressures MPa (gauge), Pbar hPa, °C.
// Pressures become heads with the fixed 1000 kg/m3 and g = 9.81.
#include "hydraulics/KopZadU.h"
#include "search/StdZadSzukPomp.h"

#include <QPointer>
#include <functional>


class TUNIZad : public TStdZadSzukPomp {
    Q_OBJECT
    Q_PROPERTY(double Hzs MEMBER Hzs)
    Q_PROPERTY(double Hzt MEMBER Hzt)
    Q_PROPERTY(double Pzs MEMBER Pzs)
    Q_PROPERTY(double Pzt MEMBER Pzt)
    Q_PROPERTY(double Temp READ GetTemp WRITE SetTemp)
    Q_PROPERTY(double Pbar MEMBER Pbar)
    Q_PROPERTY(double Hss READ GetHss WRITE SetHss)
    Q_PROPERTY(double Z1Hss READ GetZ1Hss WRITE SetZ1Hss)
    Q_PROPERTY(double Hst READ GetHst WRITE SetHst)
    Q_PROPERTY(double Z1Hst READ GetZ1Hst WRITE SetZ1Hst)
    Q_PROPERTY(double Ht MEMBER Ht)
    Q_PROPERTY(double Hs MEMBER Hs)
    Q_PROPERTY(double dNPSH MEMBER dNPSH)
    Q_PROPERTY(qint32 SsaIndex MEMBER SsaIndex)
    Q_PROPERTY(qint32 TloIndex MEMBER TloIndex)
    Q_PROPERTY(TKopZad* KopS READ GetKopS WRITE SetKopS)
    Q_CLASSINFO("stored:KopS", "HasKopS")
    Q_PROPERTY(TKopZad* KopT READ GetKopT WRITE SetKopT)
    Q_CLASSINFO("stored:KopT", "HasKopT")

public:
    // Kinds of inlet and outlet (SsaIndex, TloIndex).
    enum { kOtwarty = 0, kZamkniety = 1, kRurociag = 2 };

    Q_INVOKABLE explicit TUNIZad(TComponent* AOwner = nullptr);

    // The search's temperature; its setter also sets the liquid flow's.
    double GetTemp() const { return Temp; }

    // Losses at Qw [m]: a pipeline's loss when the side has one (its
    // resistance refreshed on the way), else resistance x Qw².
    double GetHss();
    void SetHss(double value);
    double GetHst();
    void SetHst(double value);
    double GetZ1Hss() const { return z1Hss_; }
    void SetZ1Hss(double value) { z1Hss_ = value; }
    double GetZ1Hst() const { return z1Hst_; }
    void SetZ1Hst(double value) { z1Hst_ = value; }

    // The pipelines, created on first use; the task owns them and closing
    // their windows keeps them.
    TKopZad* GetKopS();
    TKopZad* GetKopT();
    void SetKopS(TKopZad* value);
    void SetKopT(TKopZad* value);
    Q_INVOKABLE bool HasKopS() const { return kopS_ != nullptr; }
    Q_INVOKABLE bool HasKopT() const { return kopT_ != nullptr; }
    TKopZad* ExistingKopS() const { return kopS_; }
    // Shows the side's pipeline through show (LookAtPipeline): without one,
    // a new one the task takes only with an element, so a look leaves the
    // side's typed loss.
    void ShowSideKop(bool suction, const std::function<void(TKopZad&)>& show);

    // Hg, Ht, Hs, Hw, NPSHu and the pipelines' flows from the data.
    void CalcDerived();
    // The derived values follow the data before the found pumps' points do.
    void Changed() override;
    // Heads [m] of the suction and delivery pressures and of Pbar.
    double PzsHead() const;
    double PztHead() const;
    double PbarHead() const;
    // Suction loss [m] at flow q [m3/h]: the pipeline's, else Hss(Qw)/Qw² q².
    double SuctionLossAt(double q);

    // The found pumps go into the file only with a chosen pump, whose
    // number points into them: without one the file holds no list.
    bool IsPumpListStored() override { return GetNumerWybranejPompy() >= 0; }
    bool TestRow(TDBPompy* db) override;
    // The NPSH available at the pump's own duty flow against its required
    // NPSH; a surplus raises the score.
    bool AcceptPompa(TPompa* pompa) override;
    std::optional<double> ScoredNPSH(TPompa* pompa) override;
    void DefineProperties(TFiler* filer) override;

    double Hzs = 0, Hzt = 0, Pzs = 0, Pzt = 0;
    double Pbar = 1013;
    double Ht = 0, Hs = 0;
    double dNPSH = 0.5;
    qint32 SsaIndex = kOtwarty, TloIndex = kOtwarty;

private:
    double SideLoss(TKopZad* kop, double& z1);
    void SetSideLoss(double value, double& z1);
    TKopZad* SideKop(QPointer<TKopZad>& kop, const QString& name);
    void AdoptKop(TKopZad* kop, const QString& name);
    void ReplaceKop(QPointer<TKopZad>& kop, TKopZad* value, const QString& name);

    double z1Hss_ = 0, z1Hst_ = 0;
    QPointer<TKopZad> kopS_, kopT_;
};
