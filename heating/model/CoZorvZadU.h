#pragma once
// The central-heating circulation pump: the duty flow follows from the
// boiler's heat output and the drop between supply and return, the head
// from an approximate estimate of the boiler and circuit losses less the
// gravity head, or from a circuit split into sections, each with its share
// of the flow and its own pipeline. Only ZORV pumps with the application
// key "co" are searched. A regression estimates a house's heat demand.
//
// Units: flows m3/h, heads and heights m, °C, Pbar hPa, P_NW MPa (gauge),
// powers kW, areas m2, densities kg/m3, D_rur mm.
#include "hydraulics/KopZadU.h"
#include "search/StdZadSzukPomp.h"
#include "Zx_Class.h"

#include <QPointer>

class TCoZorvZad;

// A section of the circuit: its share of the circuit flow and its pipeline.
class TDzialka : public TZadComponent {
    Q_OBJECT
    Q_PROPERTY(double QrDok MEMBER QrDok)
    Q_PROPERTY(double ProcentQ MEMBER ProcentQ)
    Q_PROPERTY(TKopZad* Kop READ GetKop WRITE SetKop)
    Q_CLASSINFO("stored:Kop", "HasKop")

public:
    Q_INVOKABLE explicit TDzialka(TComponent* AOwner = nullptr);

    TCoZorvZad* Zad() const { return zad_; }
    void SetZad(TCoZorvZad* zad) { zad_ = zad; }

    // QwCO for the approximate calculation, QwDok for the exact one.
    double BaseFlow() const;
    double Qobl() const;    // computed flow: base x share
    double Qrz() const;     // real flow: share x the pump's duty flow
    double HsObl() const;   // pipeline loss at Qobl
    double HsRz() const;    // pipeline loss at Qrz (0 while Qobl is 0)
    // The share that gives computed flow q; nothing while the base is 0.
    void SetQobl(double q);

    TKopZad* GetKop() const { return kop_; }
    // Takes the pipeline with a water flow of its own, not stored with it.
    void SetKop(TKopZad* kop);
    Q_INVOKABLE bool HasKop() const { return kop_ != nullptr; }
    // The section's pipeline, created when missing.
    TKopZad* CreateKop();
    // The pipeline's flow (Qrz, else Qobl) and temperature (the task's).
    void UpdateKopFlow();
    // The pipeline's liquid: a copy of the task's kind (water).
    void UpdateKopKind();
    void DefineProperties(TFiler* filer) override;

    double QrDok = 0;
    double ProcentQ = 100;

private:
    double LossAt(double q) const;

    TCoZorvZad* zad_ = nullptr;
    QPointer<TKopZad> kop_;
};

// The sections in order; section 0 is the whole circuit. Owns them.
class TListaDzialek : public TComponentStreamableList {
public:
    explicit TListaDzialek(TCoZorvZad* zad);

    // A new section at index (appended past the end) with the share of the
    // section before it.
    TDzialka* InsertDzialka(int index);
    TDzialka* Dzialka(int index) const;
    double SumHsObl() const;
    double SumHsRz() const;
    // Links each stored section (one read from a file) to the task.
    void SetItem(int index, TComponent* item) override;

private:
    TCoZorvZad* zad_;
};

class TCoZorvZad : public TStdZadSzukPomp {
    Q_OBJECT
    Q_PROPERTY(double QwCO MEMBER QwCO)
    Q_PROPERTY(double HwCO MEMBER HwCO)
    Q_PROPERTY(double QwDok MEMBER QwDok)
    Q_PROPERTY(double T_za MEMBER T_za)
    Q_PROPERTY(double T_po READ GetT_po WRITE SetT_po)
    Q_PROPERTY(double Ro_Wody READ GetRo_Wody STORED false)
    Q_PROPERTY(double H_zlad MEMBER H_zlad)
    Q_PROPERTY(double H_gra READ GetH_gra STORED false)
    Q_PROPERTY(double MocCieplna MEMBER MocCieplna)
    Q_PROPERTY(qint32 NaczIndex MEMBER NaczIndex)
    Q_PROPERTY(double Pbar MEMBER Pbar)
    Q_PROPERTY(double H_NW MEMBER H_NW)
    Q_PROPERTY(double P_NW MEMBER P_NW)
    Q_PROPERTY(double Hpompy MEMBER Hpompy)
    Q_PROPERTY(double D_rur MEMBER D_rur)
    Q_PROPERTY(double Hkot MEMBER Hkot)
    Q_PROPERTY(double SumaL MEMBER SumaL)
    Q_PROPERTY(double Hst MEMBER Hst)
    Q_PROPERTY(qint32 TypDomu MEMBER TypDomu)
    Q_PROPERTY(qint32 TypScian MEMBER TypScian)
    Q_PROPERTY(double Twew MEMBER Twew)
    Q_PROPERTY(double Tzew MEMBER Tzew)
    Q_PROPERTY(double MocPieca READ GetMocPieca STORED false)
    Q_PROPERTY(double K READ GetK STORED false)
    Q_PROPERTY(double A MEMBER A)
    Q_PROPERTY(qint32 AktualZakladka MEMBER AktualZakladka)
    Q_PROPERTY(double Temp MEMBER Temp)

public:
    // AktualZakladka of the sections tab: the exact calculation.
    static constexpr int kZakladkaUklad = 3;
    static constexpr double kZapasNPSH = 0.5;  // m
    static constexpr int kMaxDzialek = 9;

    Q_INVOKABLE explicit TCoZorvZad(TComponent* AOwner = nullptr);

    double GetT_po() const { return T_po; }
    // Also the search's temperature (not passed to the liquid flow) and
    // the temperature of every section's pipeline.
    void SetT_po(double value);
    // A task read from a file gives its sections' pipelines its liquid
    // and temperature.
    void Loaded() override;
    // Every section's pipeline takes the task's liquid and temperature.
    void UpdatePipelines();
    // Every section's pipeline takes the section's flow as it is now.
    void UpdatePipelineFlows();
    double GetRo_Wody() const;
    double GetH_gra() const;
    double GetK() const;
    // The estimate, never below 0.
    double GetMocPieca() const;

    // Heat-transfer coefficient [W/m2K] of wall class 0..3.
    static double WallK(int typScian);
    // Heat demand [kW] of a house by the regression; 0 unless dT >= 21 and
    // A >= 50; it may come out negative for small, well-insulated houses.
    static double HeatDemand(int typDomu, int typScian, double a, double dT);

    // The approximate calculation: QwCO, NPSHu, D_rur, Hkot, Hst, HwCO;
    // QwDok follows QwCO when it was taken from it; the sections'
    // pipelines then take the flows that follow.
    void CalcOrientacyjne();
    // Whether QwCO could not be computed (supply equal to return).
    bool QwCOError() const { return qwCOError_; }
    // Available NPSH [m] from the vessel, the pump's position and water at T_po.
    double CalcNPSHuCO() const;
    bool Dokladne() const { return AktualZakladka != 0; }
    // The duty point of the search (approximate or from the sections);
    // false when it has no positive flow and head.
    bool HasDutyPoint() const;
    // The duty point of the calculation in force: the approximate one, or
    // the circuit's flow and its sections' losses less the gravity head.
    double DutyQw() const;
    double DutyHw() const;
    void SetDutyPoint();

    TListaDzialek& Dzialki() { return dzialki_; }
    const TListaDzialek& Dzialki() const { return dzialki_; }

    bool AcceptProducent(TProducent* producent) override;
    // NPSHu less the fixed margin against the pump's NPSH; a surplus
    // raises the score by the NPSH weight.
    bool AcceptPompa(TPompa* pompa) override;
    std::optional<double> ScoredNPSH(TPompa* pompa) override;
    void DefineProperties(TFiler* filer) override;

    double QwCO = 0, HwCO = 0, QwDok = 0;
    double T_za = 75, T_po = 55;
    double H_zlad = 0, MocCieplna = 0;
    qint32 NaczIndex = 0;
    double Pbar = 1013, H_NW = 0, P_NW = 0, Hpompy = 0;
    double D_rur = 20, Hkot = 0, SumaL = 0, Hst = 0;
    qint32 TypDomu = 0, TypScian = 0;
    double Twew = 0, Tzew = 0, A = 0;
    qint32 AktualZakladka = 0;

private:
    void ReadDzialki(QIODevice& stream);

    TListaDzialek dzialki_;
    bool qwCOError_ = false;
};
