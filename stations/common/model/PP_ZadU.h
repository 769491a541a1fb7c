#pragma once
// The base of every pumping-station task (TPP_Zad): a duty-point pump
// search with the station quantities every station shares and its
// discharge pipeline; and the tank of a station assembled from the elements
// of a maker's element table (TPPS_Zbiornik): element positions, the stack
// of vertical elements, height, mass and a DXF drawing merged from the
// elements' own drawing blocks.
#include "Component.h"
#include "PartStack.h"
#include "SectionFit.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/KopZadU.h"
#include "search/StdZadSzukPomp.h"
#include "ZbiorElemU.h"

#include <QPointF>
#include <QStringList>
#include <memory>
#include <vector>

class TDXFDrawing;

// Nameplate efficiency of a motor from voltage U [V], current I [A], power
// factor and rated power P [kW]: single-phase for 210 < U < 250, else
// three-phase; 0 when the data give no efficiency (a current of 0).
double MotorNameplateEta(double u, double i, double cosFi, double pKW);

class TPP_Zad : public TStdZadSzukPomp {
    Q_OBJECT
    Q_PROPERTY(double Qwp MEMBER Qwp)
    Q_PROPERTY(qint32 Li_Pomp MEMBER Li_Pomp)
    Q_PROPERTY(double HRet MEMBER HRet)
    Q_PROPERTY(double Hzb MEMBER Hzb)
    Q_PROPERTY(double Hmin READ GetHmin WRITE SetHmin)
    Q_PROPERTY(double i_maxPompy MEMBER i_maxPompy)
    Q_PROPERTY(double WspHst MEMBER WspHst)
    Q_PROPERTY(double Rz_terenu MEMBER Rz_terenu)
    Q_PROPERTY(double Rz_dopl MEMBER Rz_dopl)
    Q_PROPERTY(double Rz_max MEMBER Rz_max)
    Q_PROPERTY(double Rz_min MEMBER Rz_min)
    Q_PROPERTY(double Rz_kolt MEMBER Rz_kolt)
    Q_PROPERTY(double Rz_tlocz MEMBER Rz_tlocz)
    Q_PROPERTY(double Pzt MEMBER Pzt)
    Q_PROPERTY(double Rz_dna MEMBER Rz_dna)
    Q_PROPERTY(double Qs MEMBER Qs)
    Q_PROPERTY(qint32 TypZb MEMBER TypZb)
    Q_PROPERTY(QString TypZbStr MEMBER TypZbStr)
    Q_PROPERTY(QString TypPioStr MEMBER TypPioStr)
    Q_PROPERTY(double Hzt MEMBER Hzt)
    Q_PROPERTY(double Ht MEMBER Ht)
    Q_PROPERTY(double Ro_ciecz MEMBER Ro_ciecz)
    Q_PROPERTY(TKopZad* KopTlocz READ GetKopTlocz WRITE SetKopTlocz)
    Q_CLASSINFO("stored:KopTlocz", "IsKopTloczStored")
    Q_PROPERTY(double K_energii MEMBER K_energii)
    Q_PROPERTY(bool AutomatycznyDoborZbiornika MEMBER AutomatycznyDoborZbiornika)
    Q_PROPERTY(double Temp READ GetTemp WRITE SetTemp)
public:
    Q_INVOKABLE explicit TPP_Zad(TComponent* AOwner = nullptr);

    // Discharge-pipeline loss at the design flow Qwp [m]; keeps WspHst in
    // step with the pipeline, or works from WspHst without one.
    virtual double GetHst();
    virtual double GetHmin() const { return hmin_; }
    virtual void SetHmin(double value) { hmin_ = value; }
    // The base only signals a change.
    virtual void Recalc();
    // The least flow a found pump must give at its duty point [m3/h].
    virtual double GetQMinPompy() { return Qs; }
    // Pumps working in parallel at the design duty.
    virtual double GetParallelPumps() { return 1.0; }

    // Created on first use; the task owns it.
    TKopZad* GetKopTlocz();
    Q_INVOKABLE bool IsKopTloczStored() const { return kopTlocz_ != nullptr; }
    // The pipeline when the task holds one, else nullptr: for a reader (a
    // report) that must not give the task an empty pipeline.
    TKopZad* StoredKopTlocz() const { return kopTlocz_; }
    // Adopts a pipeline (one read from a task file) and frees the old one.
    void SetKopTlocz(TKopZad* value);
    // Shows the discharge pipeline through show (LookAtPipeline): without
    // one, a new one the task takes only with an element, so a look leaves
    // the loss WspHst gives.
    bool ShowKopTlocz(const std::function<bool(TKopZad&)>& show);
    // The design flow becomes the discharge pipeline's flow, when there is a
    // pipeline with a flow: its own window may have changed the flow. A
    // pipeline's flow of 0 is no design flow (a pipeline made before the task
    // gave it one).
    void TakeQwpFromKopTlocz();
    // Nameplate efficiency of the chosen pump's motor (0..1); 0 when the
    // motor's data give none (a current of 0, for one).
    double GetMotorEta();
    double GetTemp() const { return Temp; }

    void SetNumerWybranejPompy(qint32 value) override;
    bool SearchAllProducenci() override { return true; }
    void ClearResults() override;
    void Prepare() override;
    void DefineProperties(TFiler* filer) override;

    double Qwp = 0;
    qint32 Li_Pomp = 0;
    double HRet = 0, Hzb = 0, i_maxPompy = 0, WspHst = 0;
    double Rz_terenu = 0, Rz_dopl = 0, Rz_max = 0, Rz_min = 0, Rz_kolt = 0, Rz_tlocz = 0, Pzt = 0, Rz_dna = 0;
    double Qs = 0; // m3/h
    qint32 TypZb = 0;
    QString TypZbStr, TypPioStr;
    double Hzt = 0, Ht = 0, Ro_ciecz = 0, K_energii = 0;
    bool AutomatycznyDoborZbiornika = false;

private:
    // The discharge pipeline's name, liquid and ties, as the task's own.
    void SetUpKopTlocz(TKopZad& kop);

    double hmin_ = 0;
    TKopZad* kopTlocz_ = nullptr;
};

class TPPS_Zbiornik : public TComponent, public TPartStack<TZbiorElement, TElemPompowni> {
    Q_OBJECT
public:
    // The element table at elemTablePath is opened now (its error passes on).
    TPPS_Zbiornik(TComponent* AOwner, const QString& elemTablePath);
    ~TPPS_Zbiornik() override;

    virtual void Rebuild();
    virtual void CalcSums();
    virtual void BuildDrawing();

    void SetTyp(const QString& typ);
    const QStringList& GetElementNames() const { return Names; }

    TElemPompowni* AddElementByName(const QString& nazwa, double x, double y);
    TElemPompowni* AddElementToList(std::vector<TZbiorElement*>& list, const QString& nazwa, double x, double y);
    // As the stack inserts it; at place 0 it becomes the bottom (Dno).
    void InsertStacked(TElemPompowni* elem, int index);
    TElemPompowni* InsertStackedByName(const QString& nazwa, int index);
    TElemPompowni* PushElementByName(const QString& nazwa);
    void RemoveStacked(int index, bool freeIt);
    void MoveStackedUp(int index) { MoveStackedDown(index + 1); }
    void RemoveElement(TZbiorElement* elem);
    void RemoveElements(std::vector<TZbiorElement*>& list);
    void RotateElement(int index, double angle, double cx, double cy);

    void CalcHeight();
    void CalcMass();
    void NewDrawing();
    void MergeElementDrawings();
    void SetTextHeight(double h);
    void ReadTextHeight();
    void Clear();

    TDXFDrawing* Drawing() const { return drawing_.get(); }
    TZbiorElementy* ElementTable() const { return table_; }
    // The station task that owns the tank; nullptr for a tank of no task.
    TPP_Zad* Zad() const { return qobject_cast<TPP_Zad*>(Owner()); }

    QString Typ;
    QStringList Names;
    TElemPompowni* Dno = nullptr;
    std::vector<TZbiorElement*> Extras;
    double Wysokosc = 0;  // mm
    double Masa = 0;      // kg
    double TextHeight = 0;
    // Texts of the drawing at least this high [mm]; 0: as the tank's own
    // rule sizes them (see SectionFit).
    double LeastText = 0;
    // The box the drawing was last made readable in; none once built again.
    TReadableBox FittedBox;
    // The box the drawing is built for (a section lays itself out compactly
    // for a small one).
    TReadableBox BuiltFor;

private:
    TZbiorElementy* table_;
    std::unique_ptr<TDXFDrawing> drawing_;
};
