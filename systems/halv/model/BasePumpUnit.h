#pragma once
// One pump unit of the Halv universal system: suction pipe, node W1, pump,
// node W2 and delivery pipe, a branch of its own up to the collection node
// W3. Flows in m3/h, heads and elevations in metres.
#include "PPZPompa.h"
#include "PPZRura.h"
#include "Wezel.h"
#include "Zbiornik.h"

#include <array>
#include <optional>

class QPainter;
class TLaczSzCharData;
class TPPZ_HalvZad;

class TBasePumpUnit : public TZadComponent {
    Q_OBJECT
    Q_PROPERTY(TWezel* W1 READ GetW1 WRITE SetW1)
    Q_PROPERTY(TWezel* W2 READ GetW2 WRITE SetW2)
    Q_PROPERTY(QString sNazwa MEMBER sNazwa)
    Q_PROPERTY(QString tNazwa MEMBER tNazwa)
    Q_PROPERTY(double RzPompy MEMBER RzPompy)
    Q_PROPERTY(TPPZPompa* PompU READ GetPompU WRITE SetPompU)
    Q_PROPERTY(TPPZRura* RurS READ GetRurS WRITE SetRurS)
    Q_PROPERTY(TPPZRura* RurT READ GetRurT WRITE SetRurT)
public:
    Q_INVOKABLE explicit TBasePumpUnit(TComponent* AOwner = nullptr);

    // The setters free the object they replace (the constructor's, when a
    // unit is read from a stream).
    TWezel* GetW1() const { return w1_; }
    void SetW1(TWezel* value);
    TWezel* GetW2() const { return w2_; }
    void SetW2(TWezel* value);
    TPPZPompa* GetPompU() const { return pompU_; }
    void SetPompU(TPPZPompa* value);
    TPPZRura* GetRurS() const { return rurS_; }
    void SetRurS(TPPZRura* value);
    TPPZRura* GetRurT() const { return rurT_; }
    void SetRurT(TPPZRura* value);

    // A pump standing at 0 is kept ("Zera").
    void DefineProperties(TFiler* filer) override;
    // Gives the unit its number n: side names, pipe and node labels, node
    // component names; "Ssanie 1" for the first unit, "Ssanie2" later.
    void Number(int n);
    TPPZ_HalvZad* Task() const;

    double SuctionLossAt(double q) { return rurS_->LossAt(q); }
    double DeliveryLossAt(double q) { return rurT_->LossAt(q); }
    double SuctionLoss() { return SuctionLossAt(Qr); }
    double DeliveryLoss() { return DeliveryLossAt(Qr); }
    // Both pipes at the required flow of one pump.
    double LossesRequired();
    // Suction tank level above the pump ("Hzs").
    double SuctionHeight() const;
    // The pump above the bottom ("Zs pompy").
    double HeightAboveBottom() const;
    // Available NPSH at the pump inlet at q, with a fixed 0.5 m margin.
    double NPSHavAt(double q);
    double NPSHScaleMax() const;
    // The pump's curve seen at W3 in heads above the datum; raises when the
    // pump has no curve of Q.
    void BuildBranchCurve();
    // The flow at which the branch gives the collection node's head hw3.
    void FindUnitDutyPoint(double hw3);
    void SetQr(double q);
    TLaczSzCharData* CharGalezi() const { return charGalezi_; }
    bool HasPompa() const { return pompU_->GetPompa() != nullptr; }
    // The unit's results as the window and the report list them: flow,
    // head, power, NPSHr, NPSHav, efficiency, suction and delivery losses,
    // specific energy. Empty where there is none: without the task's
    // current results or a pump, and the pump's own values of a pump
    // switched off.
    using TResults = std::array<std::optional<double>, 9>;
    TResults Results();

    // The selection triangle left of (x, y), for the selected unit only.
    void DrawMarker(QPainter& painter, int x, int y) const;

    QString sNazwa, tNazwa;
    double RzPompy = 0.5;
    double Qr = 0;      // actual flow [m3/h]
    double NPSHav = 0;  // available NPSH at Qr [m]
    bool Selected = false;
    int Montaz = 0;     // the task's mounting when the unit was made
    TZbiornik* TankSymbol;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    template <class T>
    void Replace(T*& field, T* value);

    TWezel* w1_ = nullptr;
    TWezel* w2_ = nullptr;
    TPPZPompa* pompU_ = nullptr;
    TPPZRura* rurS_ = nullptr;
    TPPZRura* rurT_ = nullptr;
    TLaczSzCharData* charGalezi_;
};
