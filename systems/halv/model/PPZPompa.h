#pragma once
// The pump holder of a unit: whether the pump is switched on, the chosen
// pump (owned by the unit) and its values at the unit's duty point.
#include "pump/Pompa.h"
#include "ZadComponent.h"

#include <QPointer>

class QPainter;
class QImage;
class TFuncCharData;
class TSchemaLabels;

// Energy per pumped volume [Wh/m3] at head hr [m] and pump-and-motor
// efficiency etaAgr; 0 without an efficiency.
double SpecificEnergy(double hr, double etaAgr);

class TPPZPompa : public TZadComponent {
    Q_OBJECT
    Q_PROPERTY(bool Open MEMBER Open)
    Q_CLASSINFO("default:Open", "true")
    Q_PROPERTY(TPompa* Pompa READ GetPompa WRITE SetPompa)
public:
    Q_INVOKABLE explicit TPPZPompa(TComponent* AOwner = nullptr);
    ~TPPZPompa() override;

    TPompa* GetPompa() const { return pompa_; }
    // Frees the pump held so far; the unit owns the new one, named "Pompa".
    void SetPompa(TPompa* value);
    // The pump's curves as functions of Q; nullptr without them.
    TFuncCharData* FuncData() const;
    // The values at flow qr [m3/h].
    void CalcDutyValues(double qr);
    // The duty values were worked out for the pump held now, switched on or
    // off as it is now.
    bool DutyCurrent() const { return dutyDone_ && dutyPump_ == pompa_ && dutyOpen_ == Open; }

    // The picture with its left edge at x + 5, centred on y by centreHeight;
    // a switched-off pump is crossed out.
    void Draw(QPainter& painter, TSchemaLabels& labels, int x, int y, const QImage& picture, int centreHeight) const;

    bool Open = true;
    double Hr = 0, Pr = 0, Ejed = 0, NPSHr = 0, ETAr = 0, ETAagr = 0;
    bool Selected = false;
    QPointer<QObject> ChartWindow;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TPompa* pompa_ = nullptr;
    // What the duty values were worked out for; a pump freed since reads null.
    QPointer<TPompa> dutyPump_;
    bool dutyOpen_ = false, dutyDone_ = false;
};
