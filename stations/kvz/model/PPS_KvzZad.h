#pragma once
// The design task of a Kestrol pumping station (sewage QZK or rain water
// QZJ): a round wet well stacked from the maker's tank elements, one to
// three submersible pumps in parallel with a riser each, up to three
// inflows and a discharge pipeline. It sizes the station from its inflow,
// chains the levels, searches the maker's pumps, works out the duty points
// of one to three pumps with their times and starts, assembles the tank
// with its drawing and switches the pumps of the simulation.
#include "KvzDuty.h"
#include "PP_ZadU.h"
#include "PumpControl.h"

#include <utility>

class TElemAbstract;
class TPPS_KvzZbiornik;

class TPPS_KvzZad : public TPP_Zad {
    Q_OBJECT
public:
    enum TPPSRodzaj : quint8 { ppsDeszcz, ppsSciek };
    Q_ENUM(TPPSRodzaj)

private:
    Q_PROPERTY(TPPSRodzaj RodzajPPS MEMBER RodzajPPS)
    Q_PROPERTY(QString PionNazwa READ GetPionNazwa WRITE SetPionNazwa STORED false)
    Q_PROPERTY(double PionLiczba READ GetPionLiczba WRITE SetPionLiczba STORED false)
    Q_PROPERTY(double PionDw READ GetPionDw STORED false)
    Q_PROPERTY(double PionWsp READ GetPionWsp STORED false)
    Q_PROPERTY(double TloczDlug READ GetTloczDlug WRITE SetTloczDlug STORED false)
    Q_PROPERTY(double DoLewara MEMBER DoLewara)
    Q_PROPERTY(double Rz_wg MEMBER Rz_wg)
    Q_PROPERTY(double Ro_bet MEMBER Ro_bet)
    Q_PROPERTY(double Masa_Zb MEMBER Masa_Zb)
    Q_PROPERTY(qint32 TypPio READ GetTypPio WRITE SetTypPio)
    Q_PROPERTY(double Rz_alarm MEMBER Rz_alarm)
    Q_PROPERTY(double Rz_TloMax MEMBER Rz_TloMax)
    Q_PROPERTY(double Hdop MEMBER Hdop)
    Q_PROPERTY(double HstWew READ GetHstWew STORED false)
    Q_PROPERTY(double Hmax READ GetHmax STORED false)
    Q_PROPERTY(double HMax1 MEMBER HMax1)
    Q_PROPERTY(double HMax2 MEMBER HMax2)
    Q_PROPERTY(double HMax3 MEMBER HMax3)
    Q_PROPERTY(double Hal READ GetHal STORED false)
    Q_PROPERTY(double H_rurTN READ GetH_rurTN STORED false)
    Q_PROPERTY(double Halarm MEMBER Halarm)
    Q_PROPERTY(QString NazwaZbiornika READ GetNazwaZbiornika STORED false)
    Q_PROPERTY(double Gr_dna READ GetGr_dna WRITE SetGr_dna)
    Q_PROPERTY(bool CzyStudnia MEMBER CzyStudnia)
    Q_PROPERTY(bool CzyLewar MEMBER CzyLewar)
    Q_PROPERTY(bool CzyJednaRu MEMBER CzyJednaRu)
    Q_PROPERTY(double HLewar1 MEMBER HLewar1)
    Q_PROPERTY(double HLewar2 MEMBER HLewar2)
    Q_PROPERTY(double HLewar3 MEMBER HLewar3)
    Q_PROPERTY(bool CzyTeren MEMBER CzyTeren)
    Q_PROPERTY(bool CzyDopl2 MEMBER CzyDopl2)
    Q_PROPERTY(bool CzyDopl3 MEMBER CzyDopl3)
    Q_PROPERTY(qint32 TypDrd MEMBER TypDrd)
    Q_PROPERTY(qint32 TypDrd2 MEMBER TypDrd2)
    Q_PROPERTY(qint32 TypDrd3 MEMBER TypDrd3)
    Q_PROPERTY(double KatNapl_1 MEMBER KatNapl_1)
    Q_PROPERTY(double KatNapl_2 MEMBER KatNapl_2)
    Q_PROPERTY(double KatNapl_3 MEMBER KatNapl_3)
    Q_PROPERTY(double KatRozdziel MEMBER KatRozdziel)
    Q_PROPERTY(double KatWentyl MEMBER KatWentyl)
    Q_PROPERTY(double LRozdziel MEMBER LRozdziel)
    Q_PROPERTY(double LWentyl MEMBER LWentyl)
    Q_PROPERTY(double Rz_dopl2 MEMBER Rz_dopl2)
    Q_PROPERTY(double Rz_dopl3 MEMBER Rz_dopl3)
    Q_PROPERTY(bool SterAutomat MEMBER SterAutomat)
    Q_PROPERTY(bool Rozdrabniacz MEMBER Rozdrabniacz)
    Q_PROPERTY(double H2 MEMBER H2)
    Q_PROPERTY(double HMinZalecane READ GetHMinZalecane STORED false)
    Q_PROPERTY(double Moc_szac READ GetMoc_szac STORED false)
    Q_PROPERTY(double RysZ_HTxt MEMBER RysZ_HTxt)
    Q_PROPERTY(double RysZ_HGrot MEMBER RysZ_HGrot)
    Q_PROPERTY(double RysZ_OdlWym MEMBER RysZ_OdlWym)
    Q_PROPERTY(bool RysZ_CzyRysPodst MEMBER RysZ_CzyRysPodst)
    Q_PROPERTY(bool RysZ_CzyRysPozDopl1 MEMBER RysZ_CzyRysPozDopl1)
    Q_PROPERTY(bool RysZ_CzyRysPozDopl2 MEMBER RysZ_CzyRysPozDopl2)
    Q_PROPERTY(bool RysZ_CzyRysPozDopl3 MEMBER RysZ_CzyRysPozDopl3)
    Q_PROPERTY(bool RysZ_CzyRysPozTlocz MEMBER RysZ_CzyRysPozTlocz)
    Q_PROPERTY(bool RysZ_CzyRysPozAlarm MEMBER RysZ_CzyRysPozAlarm)
    Q_PROPERTY(bool RysZ_CzyRysPozMax MEMBER RysZ_CzyRysPozMax)
    Q_PROPERTY(bool RysZ_CzyRysPozMin MEMBER RysZ_CzyRysPozMin)
    Q_CLASSINFO("default:RysZ_CzyRysPodst", "true")
    Q_CLASSINFO("default:RysZ_CzyRysPozDopl1", "true")
    Q_CLASSINFO("default:RysZ_CzyRysPozDopl2", "true")
    Q_CLASSINFO("default:RysZ_CzyRysPozDopl3", "true")
    Q_CLASSINFO("default:RysZ_CzyRysPozTlocz", "true")
    Q_CLASSINFO("default:RysZ_CzyRysPozAlarm", "true")
    Q_CLASSINFO("default:RysZ_CzyRysPozMax", "true")
    Q_CLASSINFO("default:RysZ_CzyRysPozMin", "true")

public:
    Q_INVOKABLE explicit TPPS_KvzZad(TComponent* AOwner = nullptr);
    ~TPPS_KvzZad() override;

    // The window refreshes itself and the task after each edit: a change
    // only marks the task modified.
    void Changed() override;
    // A hand-made design read back assembles its tank for its levels, so
    // that its tab and report draw it as before the save.
    void Loaded() override;
    void DefineProperties(TFiler* filer) override;

    // ---- data and accessors ----
    qint32 GetTypPio() const { return TypPio; }
    // Codes 1..8 also name the riser (TypPioStr); another code is only stored.
    void SetTypPio(qint32 value);
    QString GetPionNazwa() const;
    void SetPionNazwa(const QString& value) { pionNazwa_ = value; }
    // Follows the pump count under automatic control (and stores it).
    double GetPionLiczba();
    void SetPionLiczba(double value) { pionLiczba_ = value; }
    double GetPionDw() const;
    double GetPionWsp() const;
    TElemAbstract* PionElem() const { return pionElem_; }
    // Takes the riser element and frees the one before.
    void SetPionElem(TElemAbstract* elem);
    double GetTloczDlug() const;
    void SetTloczDlug(double value) { tloczDlug_ = value; }
    double GetHmax() const { return GetHmin() + HRet; }
    double GetHal() const { return GetHmin() + HRet + Halarm; }
    double GetH_rurTN() const;
    QString GetNazwaZbiornika() const;
    double GetGr_dna() const;
    void SetGr_dna(double value) { grDna_ = value; }
    bool IsSewage() const { return RodzajPPS == ppsSciek; }

    // Tank types.
    double GetDzb() const;
    // The name the wet-well simulation reads the diameter under.
    double GetDZbiornika() const { return GetDzb(); }
    int TankIndex() const;
    void SetTankByIndex(int index);
    bool TankAllowsPumps(int n) const;

    // Inflows and discharge [m].
    static double InflowPipeD(int code);
    double GetInflowD() const { return GetInflowD1(); }
    double GetInflowD1() const { return InflowPipeD(TypDrd); }
    double GetInflowD2() const { return InflowPipeD(TypDrd2); }
    double GetInflowD3() const { return InflowPipeD(TypDrd3); }
    double InflowHeight1() const { return HeightAboveBase(Rz_dopl); }
    double InflowHeight2() const { return HeightAboveBase(Rz_dopl2); }
    double InflowHeight3() const { return HeightAboveBase(Rz_dopl3); }
    double DischargeHeight() const { return HeightAboveBase(Rz_tlocz); }
    double FoundationLevel() const;
    double TopLevel() const { return Rz_terenu + H2; }

    // Discharge pipes, counted from 1 along the pipeline.
    int PipeIndex(int n) const;
    QString GetRuraNazwa(int n) const;
    double GetRuraL(int n) const;
    double GetRuraD(int n) const;
    double GetRuraWsp(int n) const;
    double GetRuraVelocity(int n) const;
    double GetRuraLoss(int n) const;
    // Loss of the pipeline from the tank up to the distance x [m] at the
    // flow of one pipe; the whole pipeline's loss from its end on.
    double LossUpTo(double x) const;
    double LengthAfterSiphon() const { return GetTloczDlug() - DoLewara; }
    // Inner diameter [m] of the station's discharge pipe: the first pipe
    // along the pipeline, whatever fittings stand before it; 0 without one.
    double DischargePipeD() const;
    double FlowPerPipe() const { return CzyJednaRu ? Qwp : Qwp / 2; }

    // ---- automatic design and levels ----
    void AutoDesign();
    // The station designed again: automatically, or its levels and tank.
    void Redesign();
    // The tank chosen by hand; one the element data cannot build is refused
    // whole: the error is raised with the task as it was.
    void ChooseZbiornik(const QString& typ, int pumps, bool teren);
    void UpdateQw();
    void CalcLevels();
    void CalcSwitchLevels();
    double PressureHead() const;
    double GetHst() override;
    double GetHMinZalecane() const;
    double GetMoc_szac() const;
    double GetHstWew() { return RiserLoss(); }
    double RiserVelocity();
    double RiserLoss();
    double RiserLossAt(double q) const;
    double RetentionVolume() const;
    double AlarmVolume() const;
    double SwitchVolume1() const;
    double SwitchVolume2() const;
    double SwitchVolume3() const;
    double FillTime() const;

    // ---- pumps, duty points and starts ----
    bool AcceptProducent(TProducent* producent) override;
    bool TestPumpType(TDBPompy* db) override;
    bool AcceptPompa(TPompa* pompa) override;
    double GetQMinPompy() override { return GetQw(); }
    double GetParallelPumps() override { return 1.0; }
    // The head the siphon top adds above the discharge end.
    double SiphonExtraHead() const { return Rz_TloMax - Rz_kolt - PressureHead(); }
    void CalcDutyPoints();
    double StartsAtInflow(double q) const;
    double MaxStarts() const;
    double PermittedStarts() const;
    // The inflow (first) with the most starts per hour (second) strictly
    // between the flows ql and qu.
    std::pair<double, double> FindMaxStarts(double v, double va, double ql, double qu) const;
    void CalcFoundation();
    QString GetStationCode() const;

    // ---- tank ----
    void AssembleTank();
    void AssembleSteelTank();
    void AssemblePolymerTank();
    void PlaceFittings();
    // An element created from the table; "W bazie brakuje elementu" when
    // the table has none of that name.
    TElemPompowni* ElementByName(const QString& nazwa);
    void BuildTankDrawing();
    TPPS_KvzZbiornik* Zbiornik() const { return tank_; }

    // ---- simulation ----
    // The pumped flow at the depth d above the bottom, switching the pumps.
    double SimOutflow(double d);
    double ControlStep(double d) { return SimOutflow(d); }
    // A new run: no pump running, no outflow; the turn goes on.
    void ResetControl();
    const TPumpControl& Control() const { return control_; }

    TPPSRodzaj RodzajPPS = ppsSciek;
    double DoLewara = 0, Rz_wg = 0, Ro_bet = 2300, Masa_Zb = 0;
    double Rz_alarm = 0, Rz_TloMax = 0, Hdop = 0;
    double HMax1 = 0, HMax2 = 0, HMax3 = 0, Halarm = 0;
    bool CzyStudnia = true, CzyLewar = false, CzyJednaRu = true;
    double HLewar1 = 0, HLewar2 = 0, HLewar3 = 0;
    bool CzyTeren = true, CzyDopl2 = false, CzyDopl3 = false;
    qint32 TypDrd = 0, TypDrd2 = 0, TypDrd3 = 0;
    double KatNapl_1 = 180, KatNapl_2 = 90, KatNapl_3 = 270;
    double KatRozdziel = 160, KatWentyl = 200, LRozdziel = 2, LWentyl = 2;
    double Rz_dopl2 = 0, Rz_dopl3 = 0;
    bool SterAutomat = true, Rozdrabniacz = false;
    double H2 = 0.25;
    double RysZ_HTxt = 0, RysZ_HGrot = 0, RysZ_OdlWym = 0;
    bool RysZ_CzyRysPodst = true, RysZ_CzyRysPozDopl1 = true, RysZ_CzyRysPozDopl2 = true,
         RysZ_CzyRysPozDopl3 = true, RysZ_CzyRysPozTlocz = true, RysZ_CzyRysPozAlarm = true,
         RysZ_CzyRysPozMax = true, RysZ_CzyRysPozMin = true;

    // Limits the window reads.
    double MinHRet = 0.2, MaxHzb = 8.0, MinPrzykrycie = 1.2, MinGrubFund = 0.3, H2Domyslne = 0.25;
    QString TloczNazwa = QStringLiteral("nie ma");
    // Set by the window while its tank page shows: an assembly redraws.
    bool RysujZbiornik = false;

    TKvzDuty Duty1, Duty2, Duty3;
    TSiphonDuty Siphon1, Siphon2, Siphon3;
    double FundBok = 0, FundGrub = 0, FundMasa = 0;

protected:
    QStringList KeptZeroProps() const override;

private:
    double HeightAboveBase(double level) const;
    TElemAbstract* PipeElement(int n) const;
    // An element's loss at the flow of one discharge pipe.
    double LossAtPipeFlow(TElemAbstract& e) const;
    void CalcHRet();
    // One set of n pumps: the duty point at the system head of n pumps
    // and, when found, its results; false when the curves do not cross.
    bool FindDuty(int n, double keptHg, TKvzDuty& duty);
    // lower: the set of one pump less (none for one pump).
    void CalcDutyFields(int n, TKvzDuty& duty, const TKvzDuty* lower);
    void CalcStarts(int n, TKvzDuty& duty, const TKvzDuty* lower);
    TSiphonDuty FindSiphonDuty(int n, double keptHg);
    void StackTank(const QString& typ, bool polymer);

    qint32 TypPio = 1;
    QString pionNazwa_ = QStringLiteral("nie ma");
    double pionLiczba_ = 1.0;
    double tloczDlug_ = 0;
    double grDna_ = 0.15;
    TElemAbstract* pionElem_ = nullptr;
    TPPS_KvzZbiornik* tank_ = nullptr;
    TPumpControl control_;
};
