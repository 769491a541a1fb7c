#pragma once
// What the four Velm well and tank sets share: a pump search restricted to
// the Velm maker (construction "gle", the catalogue flow range, an NPSH
// margin), the duty point on the set's system curve with its tolerance
// window, the delivery pipeline and the pipeline behind the pressure tank,
// the pressure-tank model (an isothermal air cushion), the chosen pump's
// motor and the set's simulator. Flows in m3/h unless a name says m3/s;
// heads and ordinates in m; pressures in MPa gauge as entered, Pa inside.
#include "hydraulics/KopZadU.h"
#include "search/ZadPompSzuk.h"

#include <QPointer>

class TDataSet;
class TStudZbVelmSymul;

class TStudZbiorVelmAbstrZad : public TZadSzukPomp {
    Q_OBJECT
    Q_PROPERTY(double K_energii MEMBER K_energii WRITE SetK_energii)
    Q_PROPERTY(double Pbar MEMBER Pbar WRITE SetPbar)
    Q_PROPERTY(QString WybranySilnik MEMBER WybranySilnik WRITE SetWybranySilnik)
    Q_PROPERTY(double Qw MEMBER Qw WRITE SetQw)
    Q_PROPERTY(double QTolMin MEMBER QTolMin WRITE SetQTolMin)
    Q_PROPERTY(double QTolMax MEMBER QTolMax WRITE SetQTolMax)
    Q_PROPERTY(double HTolMin MEMBER HTolMin WRITE SetHTolMin)
    Q_PROPERTY(double HTolMax MEMBER HTolMax WRITE SetHTolMax)
    Q_PROPERTY(double Rz_ter MEMBER Rz_ter WRITE SetRz_ter)
    Q_PROPERTY(double Rz_kolT MEMBER Rz_kolT WRITE SetRz_kolT)
    Q_PROPERTY(double P_kolT_MPa MEMBER P_kolT_MPa WRITE SetP_kolT_MPa)
    Q_PROPERTY(double Rz_dna MEMBER Rz_dna WRITE SetRz_dna)
    Q_PROPERTY(double Rz_pompy MEMBER Rz_pompy WRITE SetRz_pompy)
    Q_PROPERTY(TKopZad* KopT READ GetKopT WRITE SetKopT)
    Q_CLASSINFO("stored:KopT", "IsKopTStored")
    Q_PROPERTY(double P0_ZbCisn_MPa MEMBER P0_ZbCisn_MPa WRITE SetP0_ZbCisn_MPa)
    Q_PROPERTY(double Temp READ GetTemp WRITE SetTempProp)

public:
    explicit TStudZbiorVelmAbstrZad(TComponent* AOwner = nullptr);
    ~TStudZbiorVelmAbstrZad() override;

    // Stores the index, resets the simulation and, outside loading, reads
    // the chosen pump's motor.
    void SetNumerWybranejPompy(qint32 value) override;
    virtual void CreateSymul() = 0;
    virtual void KopChanged();
    // The pipelines carry the task's liquid flow: their open windows show
    // it anew, the task not told back.
    void ShowFlowInPipelines();
    // Inner diameter of the casing around the motor [m].
    virtual double GetD_wew() const { return 2.0; }
    // Ordinate of the water level the pump lifts from.
    virtual double GetRz_cieczy() const = 0;
    // Cross-section of the well [m2]; no well: 0.
    virtual double GetPoleStudni() const { return 0; }
    virtual void ReadSilnik();
    // The largest flow the source may give [m3/h].
    virtual double GetQMaxUjecia() const { return 1e9; }
    virtual double GetHw();
    // Why the data give no duty head, where they give none (a well that
    // cannot give Qw).
    virtual QString NoDutyHeadReason() const { return {}; }
    // Available NPSH for a pump at its duty point [m].
    virtual double GetNPSHu(TPompa* pompa) = 0;
    // Whether the motor needs a shroud to be cooled.
    virtual bool NeedsPlaszcz() = 0;
    virtual bool IsStudnia() const = 0;
    virtual bool IsZbCisn() const = 0;

    void CreateCharSel() override;
    bool AcceptProducent(TProducent* producent) override;
    bool TestRow(TDBPompy* db) override;
    bool AcceptPompa(TPompa* pompa) override;
    std::optional<double> ScoredNPSH(TPompa* pompa) override;
    void Prepare() override;
    void Loaded() override;
    void DefineProperties(TFiler* filer) override;

    // Pipelines: made on first use (Kop_ZaZb only with a pressure tank),
    // named, bound to the task's liquid and owned by the task.
    TKopZad* GetKopT();
    void SetKopT(TKopZad* value);
    Q_INVOKABLE bool IsKopTStored() const { return !kopT_.isNull(); }
    TKopZad* GetKop_ZaZb();
    void SetKop_ZaZb(TKopZad* value);
    Q_INVOKABLE bool IsKop_ZaZbStored() const { return !kopZaZb_.isNull(); }
    // The pipelines as they are, without making them.
    TKopZad* KopTIfAny() const { return kopT_; }
    TKopZad* Kop_ZaZbIfAny() const { return kopZaZb_; }
    // A number of the current row; 0 without the table or the field.
    static double RowValue(TDataSet* table, const QString& field);
    // Head loss [m] at q [m3/h] of a pipeline that exists; 0 otherwise.
    static double LossOf(TKopZad* kop, double q);

    // The chosen pump; none for an index out of the list or a failure.
    TPompa* GetWybranaPompa() const;
    double GetQrWybranej() const;
    // Density of the water at Temp [kg/m3].
    double GetRo() const;
    double MPaToMetres(double mpa) const { return mpa * 1e6 / (GetRo() * 9.81); }
    double PaToMetres(double pa) const { return pa / (GetRo() * 9.81); }
    double GetP_kolT_m() const { return MPaToMetres(P_kolT_MPa); }
    // Static head: delivery pressure and ordinate above the water level.
    double GetHstat() const { return GetP_kolT_m() + Rz_kolT - GetRz_cieczy(); }
    // Velocity of the water past the motor at q [m3/h] [m/s]; 0 when the
    // motor is not narrower than the casing.
    double GetVOplywu(double q) const;
    // Whether water passes the motor in a casing at a velocity to tell: not
    // where the motor is not narrower than the casing, nor in a tank.
    virtual bool HasVOplywu() const { return DSilnika < GetD_wew(); }
    double GetVOplywuWybranej() const { return GetVOplywu(GetQrWybranej()); }
    // Whether a pump is chosen and has a working point.
    bool WybranaHasWorkPoint() const;
    // Whether the chosen pump has a working point whose flow passes the motor.
    bool HasVOplywuWybranej() const { return HasVOplywu() && WybranaHasWorkPoint(); }

    // Pressure tank: volume [m3], gauge pressure [Pa] and water height [m]
    // for an air volume vair [m3].
    double GetVZbCisn() const;
    double GetPZbCisn(double vair) const;
    double GetHWodyZbCisn(double vair) const;
    double GetP_WylCisn_Pa() const { return P_WylCisn_MPa * 1e6; }
    double GetP_ZalCisn_Pa() const { return P_ZalCisn_MPa * 1e6; }
    double GetP_WylCisn_m() const { return MPaToMetres(P_WylCisn_MPa); }
    double GetP_ZalCisn_m() const { return MPaToMetres(P_ZalCisn_MPa); }

    TStudZbVelmSymul* GetSymul() const { return Symul; }
    double GetTemp() const { return Temp; }

    void SetK_energii(double v) { Store(K_energii, v); }
    void SetPbar(double v) { Store(Pbar, v); }
    void SetWybranySilnik(const QString& v);
    void SetQw(double v);
    void SetQTolMin(double v) { Store(QTolMin, v); }
    void SetQTolMax(double v) { Store(QTolMax, v); }
    void SetHTolMin(double v) { Store(HTolMin, v); }
    void SetHTolMax(double v) { Store(HTolMax, v); }
    void SetRz_ter(double v) { Store(Rz_ter, v); }
    void SetRz_kolT(double v) { Store(Rz_kolT, v); }
    void SetP_kolT_MPa(double v);
    void SetRz_dna(double v) { Store(Rz_dna, v); }
    void SetRz_pompy(double v) { Store(Rz_pompy, v); }
    void SetP0_ZbCisn_MPa(double v) { Store(P0_ZbCisn_MPa, v); }
    void SetTempProp(double v);
    void SetP_WylCisn_MPa(double v) { Store(P_WylCisn_MPa, v); }
    void SetP_ZalCisn_MPa(double v) { Store(P_ZalCisn_MPa, v); }
    void SetD_ZbCisn(double v) { Store(D_ZbCisn, v); }
    void SetRz_Troj(double v) { Store(Rz_Troj, v); }
    void SetH_DnaZbCisn(double v) { Store(H_DnaZbCisn, v); }
    void SetH_ZbCisn(double v) { Store(H_ZbCisn, v); }
    void SetZbiornikComboPos(qint32 v);

    double K_energii = 0.3;
    double Pbar = 101300; // Pa
    QString WybranySilnik;
    double Qw = 0;
    double QTolMin = 0.95, QTolMax = 1.2, HTolMin = 0.95, HTolMax = 1.2;
    double Rz_ter = 0, Rz_kolT = 0, P_kolT_MPa = 0, Rz_dna = 0, Rz_pompy = 0;
    double P0_ZbCisn_MPa = 0;
    // Pressure tank, published by the pressure-tank variants.
    double P_WylCisn_MPa = 0, P_ZalCisn_MPa = 0;
    double D_ZbCisn = 0, Rz_Troj = 0, H_DnaZbCisn = 0, H_ZbCisn = 0;
    qint32 ZbiornikComboPos = 0;

    double QwM3s = 0;
    // The chosen motor: outer diameter [m], least cooling velocity [m/s],
    // rated power [kW] and speed [rpm].
    double DSilnika = 0, VMinSilnika = 0, PnSilnika = 0, NSilnika = 0;

protected:
    void Store(double& field, double value);
    // The simulator a concrete task made; owned.
    void SetSymul(TStudZbVelmSymul* symul);
    // The pressure variants' default tank: entry 2 of the standard list.
    void UsePressureTankDefaults();
    QStringList KeptZeroProps() const override;

private:
    void AdoptKop(TKopZad* kop, const QString& name);
    // The chosen pump's motor row: the motor variant of that key.
    static void LocateMotor(TPompa* pompa, const QString& id);

    TStudZbVelmSymul* Symul = nullptr;
    QPointer<TKopZad> kopT_, kopZaZb_;
};
