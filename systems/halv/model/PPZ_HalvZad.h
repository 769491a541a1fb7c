#pragma once
// The Halv universal pump system: water is lifted from a suction tank into
// a delivery tank by one to ten pump units in parallel; their branches join
// in the collection node W3 and a common line of three sections (the middle
// one of one or two parallel pipes) leads on to the delivery tank. The task
// derives the duty point of one pump for the inherited pump search and
// computes what the installation really reaches once pumps are stored.
// Flows in m3/h, heads and elevations in metres, Pbar in hPa, Pzs/Pzt MPa.
#include "BasePumpUnit.h"
#include "BaseUnitList.h"
#include "SchemaLabels.h"
#include "search/StdZadSzukPomp.h"

#include <QImage>
#include <QStringList>

class QPainter;
class TLaczSzCharData;

class TPPZ_HalvZad : public TStdZadSzukPomp {
    Q_OBJECT
public:
    enum TMont { mBrak, mZatAuto, mSuchPio, mSuchPoz };
    Q_ENUM(TMont)
    enum TLiRurTlocz { tJednaR, tDwieR };
    Q_ENUM(TLiRurTlocz)

private:
    Q_PROPERTY(double Temp READ GetTemp WRITE SetTemp)
    Q_PROPERTY(double Pbar MEMBER Pbar)
    Q_PROPERTY(double Qw_pompow MEMBER Qw_pompow)
    Q_PROPERTY(TMont Montaz MEMBER Montaz)
    Q_PROPERTY(double Rz_odniesienia MEMBER Rz_odniesienia)
    Q_PROPERTY(double Zd MEMBER Zd)
    Q_PROPERTY(double Pzs MEMBER Pzs)
    Q_PROPERTY(double Pzt MEMBER Pzt)
    Q_PROPERTY(double dNPSH MEMBER dNPSH)
    Q_PROPERTY(QString Komunikat MEMBER Komunikat)
    Q_PROPERTY(TWezel* W3 READ GetW3 WRITE SetW3)
    Q_PROPERTY(TWezel* W4 READ GetW4 WRITE SetW4)
    Q_PROPERTY(TWezel* W5 READ GetW5 WRITE SetW5)
    Q_PROPERTY(TZbiornik* ZbiornikS READ GetZbiornikS WRITE SetZbiornikS)
    Q_PROPERTY(TZbiornik* ZbiornikT READ GetZbiornikT WRITE SetZbiornikT)
    Q_PROPERTY(TPPZRura* RurT34 READ GetRurT34 WRITE SetRurT34)
    Q_PROPERTY(TPPZRura* RurT45A READ GetRurT45A WRITE SetRurT45A)
    Q_PROPERTY(TPPZRura* RurT45B READ GetRurT45B WRITE SetRurT45B)
    Q_PROPERTY(TPPZRura* RurT56 READ GetRurT56 WRITE SetRurT56)
    Q_PROPERTY(TLiRurTlocz LiRurTlocz MEMBER LiRurTlocz)

public:
    Q_INVOKABLE explicit TPPZ_HalvZad(TComponent* AOwner = nullptr);
    ~TPPZ_HalvZad() override;

    // ---- network (setters free what they replace) ----
    double GetTemp() const { return Temp; }
    TWezel* GetW3() const { return w3_; }
    void SetW3(TWezel* value);
    TWezel* GetW4() const { return w4_; }
    void SetW4(TWezel* value);
    TWezel* GetW5() const { return w5_; }
    void SetW5(TWezel* value);
    TZbiornik* GetZbiornikS() const { return zbS_; }
    void SetZbiornikS(TZbiornik* value);
    TZbiornik* GetZbiornikT() const { return zbT_; }
    void SetZbiornikT(TZbiornik* value);
    TPPZRura* GetRurT34() const { return r34_; }
    void SetRurT34(TPPZRura* value);
    TPPZRura* GetRurT45A() const { return r45A_; }
    void SetRurT45A(TPPZRura* value);
    TPPZRura* GetRurT45B() const { return r45B_; }
    void SetRurT45B(TPPZRura* value);
    TPPZRura* GetRurT56() const { return r56_; }
    void SetRurT56(TPPZRura* value);

    int UnitCount() const { return Units.Count(); }
    TBasePumpUnit* Unit(int i) const { return Units.GetUnit(i); }
    TBasePumpUnit* SelectedUnit() const;
    int ActivePumpCount() const;
    // Whether every switched-on unit holds a pump and one at least is on.
    bool CanCalculate() const;
    TWezel* SelectedNode() const;
    TPPZRura* SelectedPipe() const;
    TZbiornik* SelectedTank() const;
    // A new unit at the end, numbered after the last; at most MaxUnits.
    TBasePumpUnit* AddUnit();

    bool IsPumpListStored() override { return false; }
    bool AcceptPompa(TPompa* pompa) override;
    std::optional<double> ScoredNPSH(TPompa* pompa) override;
    void DefineProperties(TFiler* filer) override;
    void Loaded() override;

    // ---- hydraulics ----
    double LossR4At(double q) { return r34_->LossAt(q); }
    double LossR6At(double q) { return r56_->LossAt(q); }
    // Loss of section 4-5 at the station flow q; qA and qB the flows of its
    // pipes (two pipes share q so that both lose the same head).
    double SplitR5(double q, double* qA = nullptr, double* qB = nullptr);
    double StationLossesAt(double q) { return LossR4At(q) + SplitR5(q) + LossR6At(q); }
    // At Qw_pompow; also writes the required flows of the section 4-5 pipes.
    double StationLossesRequired();
    double LossR4() { return LossR4At(Qr_pompow); }
    double LossR5() { return SplitR5(Qr_pompow); }
    double LossR6() { return LossR6At(Qr_pompow); }
    double UnitLossesRequired();
    double BarometricHead() const;
    double VapourHead() const;
    // Required values of one pump for the search. False, with RequiredError
    // and the previous values kept, when no pump is switched on.
    bool RecalcRequired();
    // The duty point the installation reaches. False when a step failed
    // (CalcErrors says which); the results then stay stale.
    bool Calculate();
    // The last calculation found the station's duty point and every unit's
    // values were worked out for the pump it holds now.
    bool HasCurrentResults() const;
    // The data the last calculation worked on changed: its results are not
    // current until the task is calculated again.
    void ResultsOutdated();
    void BuildMessages();
    // The energy line in node w at the actual flows, or along the station
    // flow q for the node chart.
    double NodeHead(const TWezel* w);
    double NodeHeadAt(const TWezel* w, double q);
    // The unit that owns w; nullptr for W3 to W5.
    TBasePumpUnit* UnitOf(const TWezel* w) const;

    // ---- schematic ----
    // Draws the whole schematic on the painter's device; returns its labels
    // as written.
    QList<TSchemaLabel> DrawSchema(QPainter& painter);
    void HitTest(int x, int y);
    void MarkSelection();
    int SchemaYMid() const;
    QString PipeLabel(TPPZRura* rura);
    QString NodeLabel(TWezel* w);
    QString TankLabel(TZbiornik* t) const;

    double Pbar = 1013;
    double Qw_pompow = 10;
    TMont Montaz = mBrak;
    double Rz_odniesienia = 0;
    double Zd = 0;
    double Pzs = 0, Pzt = 0;
    double dNPSH = 0.5;
    QString Komunikat;
    TLiRurTlocz LiRurTlocz = tJednaR;

    TBaseUnitList Units;
    double Qr_pompow = 0;
    int SelectedUnitNo = 1;
    int SelectedElement = -1;
    int SelectedBranch45 = 0;
    bool ResultsStale = true;
    bool ResultsFound = false; // by the last Calculate
    quint8 PipeLabelKind = 3;
    quint8 NodeLabelKind = 0;
    int SchemaDY = 30, SchemaX0 = 20, SchemaY0 = 20, SchemaDX = 60;
    TLaczSzCharData* CharZastepcza;
    TLaczSzCharData* CharUkladu;
    double EnergySum = 0; // specific energy of the station [Wh/m3]
    QString RequiredError;
    QStringList CalcErrors;
    // "PumpImage.bmp", "PumpImageS.bmp", "PumpImagePusta.bmp", "PumpImagePustaS.bmp".
    QImage PumpImage, PumpImageS, PumpImagePusta, PumpImagePustaS;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    template <class T>
    void Replace(T*& field, T* value);
    template <class T>
    T* Make(const QString& name);
    void LoadPumpPictures();
    void CheckParts() const;
    void BindPipelines();
    bool BuildStationCurve();
    void BuildSystemCurve();
    void SetStationQr(double q);
    void DistributeFlow();
    TPPZRura* StationPipe(int code) const;
    void DrawElements(QPainter& painter, TSchemaLabels& labels);
    void DrawUnit(QPainter& painter, TSchemaLabels& labels, TBasePumpUnit* unit, int y, int ymid);
    void DrawStation(QPainter& painter, TSchemaLabels& labels, int x, int ymid);
    bool HitRow(int p, int x1, int x2, int y, int ymid, int x, int yClick);

    TWezel* w3_ = nullptr;
    TWezel* w4_ = nullptr;
    TWezel* w5_ = nullptr;
    TZbiornik* zbS_ = nullptr;
    TZbiornik* zbT_ = nullptr;
    TPPZRura* r34_ = nullptr;
    TPPZRura* r45A_ = nullptr;
    TPPZRura* r45B_ = nullptr;
    TPPZRura* r56_ = nullptr;
    TSchemaLabelsKept labelsKept_;
};

// The Halv system task that c belongs to (through its owners), or nullptr.
TPPZ_HalvZad* HalvZadOf(const TComponent* c);
