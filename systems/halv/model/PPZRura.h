#pragma once
// A pipe of the Halv universal system: a label and the pipeline that gives
// its losses. The pipeline belongs to the pipe's owner (unit or task).
#include "hydraulics/KopZadU.h"
#include "ZadComponent.h"

#include <functional>

class TSchemaLabels;

class QPainter;
class QPoint;

class TPPZRura : public TZadComponent {
    Q_OBJECT
    Q_PROPERTY(QString Nazwa READ GetNazwa WRITE SetNazwa)
    Q_PROPERTY(TKopZad* Kop READ GetKop WRITE SetKop)
    Q_CLASSINFO("stored:Kop", "IsKopStored")
public:
    Q_INVOKABLE explicit TPPZRura(TComponent* AOwner = nullptr);

    QString GetNazwa() const { return nazwa_; }
    // The label only: the pipeline keeps "Kop" + the component name.
    void SetNazwa(const QString& value);
    // Created empty on first use.
    TKopZad* GetKop();
    // Frees the previous pipeline and adopts value.
    void SetKop(TKopZad* value);
    Q_INVOKABLE bool IsKopStored() const { return kop_ != nullptr; }
    TKopZad* CurrentKop() const { return kop_; }
    // Shows the pipeline through show (LookAtPipeline): without one, a new
    // one the pipe takes only with an element.
    bool ShowKop(const std::function<bool(TKopZad&)>& show);
    // The pipeline becomes an independent copy of source (made in memory
    // before anything is freed, so source may be this pipe's own).
    void CopyKopFrom(TKopZad* source);
    // Head loss [m] at q [m3/h].
    double LossAt(double q);
    // The pipeline takes the task's liquid and the flow of one pump.
    void BindKop();

    // A straight pipe with its label text.
    void Draw(QPainter& painter, TSchemaLabels& labels, const QPoint& a, const QPoint& b, const QString& label) const;

    double Qr = 0;  // actual flow [m3/h]
    double Qw = 0;  // required flow [m3/h]
    bool Selected = false;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Adopt(TKopZad* kop);
    // The pipe's name, ties, liquid and flow of one pump on kop.
    void SetUp(TKopZad& kop);
    void Bind(TKopZad& kop);

    QString nazwa_;
    TKopZad* kop_ = nullptr;
};
