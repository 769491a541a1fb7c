#pragma once
// The Velm pressure set: the task of the Zorv set for the Velm maker, with
// a guard on the flow profile and a cabinet that switches individual pumps
// in rotation (the one switched longest ago goes next), also the pumps of
// speed-controlled sets in the simulation.
#include "ZHRSzafa.h"
#include "ZHRZadSymulator.h"

#include <QVector>

class TZHRVelmZad : public TZHRZad {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TZHRVelmZad(TComponent* AOwner = nullptr);

    // The stage is not stored with this task.
    void DefineProperties(TFiler* filer) override;
    // The stage follows from the list read: cascade variants come only
    // from the control calculation.
    void Loaded() override;
    QString MakerKey() const override { return QStringLiteral("VELMR"); }
    // Also the chosen set's switch-off pressure.
    double MaxPressure() override;
    // The smallest suction-side head of the day.
    double MinHs();
    // Why the task cannot search; empty when it can.
    QString SearchRefusal();
    // A new set starts with no pump running and a fresh simulation.
    void SetSymPompa(TZHRPompa* pump) override;

protected:
    // A flow of exactly 0 is held as 0.00001 m3/h.
    void HourValueChanging(TFloatList* list, double& value) override;
};

class TZHRVelmSzafa : public TZHRSzafa {
    Q_OBJECT
public:
    using TZHRSzafa::TZHRSzafa;

    // Whatever a simulation left, the day is worked out by counts.
    void ComputeIndicators(TZHRPompa* pump) override;
    void Switch(double t) override;
    // Switches on (or off) the stopped (running) pump switched longest ago,
    // the lower number on ties; its number, 0 when there is none.
    int Rotate(bool on, double t);
    // Follows the count the speed-controlled working point chose.
    void SpeedSwitch(double t);
    void Reset();

    qint32 Target = 0;
    QVector<double> SwitchTime;   // [0] unused; one per pump of the set
};

class TZHRVelmZadSymulator : public TZHRZadSymulator {
    Q_OBJECT
public:
    using TZHRZadSymulator::TZHRZadSymulator;

    void Start() override;
    void Reset();

protected:
    void FirstSwitch() override;
    void NextSwitch() override;

private:
    TZHRVelmSzafa* Szafa() const;
};
