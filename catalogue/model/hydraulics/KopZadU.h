#pragma once
// The pipeline head-loss task: a list of pipeline elements carrying one flow
// of one liquid. Saved by itself it is a ".kop" task file; mostly it is
// embedded in a station, pressure set or system task:
//   kop = new TKopZad(hostTask); kop->SetName("KopTlocz");
//   kop->SetCiecz(hostFlow);          // not owned: keeps its name and handler
//   kop->SetEdycjaCieczy(false);      // the liquid is edited in the host
//   kop->SetFreeWithForm(false);
//   kop->OnChange = [..](TKopZad*) { recalculate(); };
//   kop->SetQm3h(q); kop->GetdH(); kop->dHAtQ(x);
#include "ZadU.h"

#include <QList>
#include <QPointer>
#include <functional>

class TCieczPlyw;
class TCieczRodzaj;
class TElemAbstract;
class TElemList;

// Head loss [m] of Elem at another flow [m3/h] of Flow. The flow's Q comes
// back, also on failure, and its holder hears nothing of the passing
// change (its OnChange is silenced meanwhile).
double DHAtFlow(TElemAbstract& Elem, TCieczPlyw& Flow, double Qm3h);

// What the task asks of its window besides a refresh.
class IKopFormView {
public:
    virtual ~IKopFormView();
    // Enables or locks the liquid controls.
    virtual void SwitchEdycjaCieczy(bool Flag) = 0;
};

class TKopZad : public TZadanie {
    Q_OBJECT
    Q_PROPERTY(bool EdycjaCieczy READ EdycjaCieczy WRITE SetEdycjaCieczy)
    Q_PROPERTY(TCieczPlyw* Ciecz READ Ciecz WRITE SetCiecz)
    Q_PROPERTY(TCieczRodzaj* CieczRodz READ GetCieczRodz WRITE SetCieczRodz)
    Q_CLASSINFO("stored:Ciecz", "IsCieczStored")
    Q_CLASSINFO("stored:CieczRodz", "IsCieczRodzStored")
public:
    Q_INVOKABLE explicit TKopZad(TComponent* AOwner = nullptr);
    ~TKopZad() override;

    // An independent copy (no owner) made through a stream in memory, never
    // through a file. A liquid the task does not store is not copied.
    TKopZad* Copy();

    TElemList* ElList() const { return list_; }
    // Takes Source's elements (Source keeps an empty list); a task that
    // stores its own liquid also takes the flow and temperature of Source's.
    // Source read from a file, the task now stands for that file, unchanged.
    void TakeElements(TKopZad& Source);

    bool EdycjaCieczy() const { return edycjaCieczy_; }
    // Also switches the liquid controls of an open window.
    void SetEdycjaCieczy(bool Flag);

    TCieczPlyw* Ciecz() const;
    // A flow the task owns is named "Ciecz" and reports to the task; a
    // previous flow it owned is freed. nullptr raises Exception.
    virtual void SetCiecz(TCieczPlyw* Flow);
    // The liquid flow's kind; Exception without a flow.
    TCieczRodzaj* GetCieczRodz() const;
    // Frees the previous kind when the task or its flow owns it; a kind the
    // task owns is named "CieczRodz"; the flow takes the kind.
    virtual void SetCieczRodz(TCieczRodzaj* Kind);

    // A liquid of the task's own, stored with it: water at T [°C] carrying
    // the stored flow. For a pipeline that no host gives a liquid.
    void CreateOwnWater(double T);

    void SetCieczStored(bool Flag) { cieczStored_ = Flag; }
    void SetCieczRodzStored(bool Flag) { cieczRodzStored_ = Flag; }
    Q_INVOKABLE bool IsCieczStored() const { return cieczStored_; }
    Q_INVOKABLE bool IsCieczRodzStored() const { return cieczRodzStored_; }

    // [m3/s]: the flow's Q, or the stored one while there is no flow.
    double GetQ() const;
    double GetQm3h() const { return GetQ() * 3600; }
    // Stores Q; with a flow that differs, sets it and calls Changed.
    void SetQ(double Q);
    void SetQm3h(double Qm3h) { SetQ(Qm3h / 3600); }

    // Head loss [m] of the list at the task's flow; 0 without a liquid.
    double GetdH() const;
    // Head loss [m] at another flow [m3/h]. The flow's Q comes back, and
    // neither the task nor the flow's holder hears of the passing change.
    // Exception without a liquid flow.
    double dHAtQ(double Qm3h);
    // Indices of the counting elements whose loss fails at the task's flow
    // (EMathError): the list's dH leaves them out, so the total is short.
    QList<int> FailedElems() const;

    bool IsStreamedChild(TComponent* Child) const override;
    // Marks the task modified, refreshes the window and, outside an
    // update, tells OnChange.
    void Changed() override;
    void DefineProperties(TFiler* filer) override;
    // A liquid read from a file was stored there, so it is stored again.
    void Loaded() override;

    // Reads "ElList": the current list goes only when a list was read.
    void ReadElList(QIODevice& Stream);
    void WriteElList(QIODevice& Stream);

    std::function<void(TKopZad* Sender)> OnChange;

private:
    TCieczPlyw& Flow() const;

    TElemList* list_;
    QPointer<TCieczPlyw> ciecz_;
    QPointer<TCieczRodzaj> cieczRodz_;
    bool edycjaCieczy_ = true;
    bool cieczStored_ = false;
    bool cieczRodzStored_ = false;
    double q_ = 0;
};

// Shows a holder's pipeline through show: the one held, or else a new one
// set up by prepare as the holder's own, which the holder does not know of
// while it is shown and takes (take, with the ownership) only when it is
// left with an element: a look at a pipeline that is not there changes
// nothing. Gives back what show gave.
bool LookAtPipeline(TKopZad* held, const std::function<void(TKopZad&)>& prepare,
                    const std::function<bool(TKopZad&)>& show, const std::function<void(TKopZad*)>& take);
