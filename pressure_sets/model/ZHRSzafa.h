#pragma once
// The control cabinet of the pressure-set task: the pressure-switch
// set-points of every cascade set and five daily energy indicators of every
// set, worked out over the task's 24-hour profiles. Heads in m, flows in
// m3/h, powers in kW, time in hours.
#include "pump/PompWorkParam.h"
#include "ZHRZad.h"

class TStdPumpCharSel;
class TZHRPompa;
class TZestCharData;

// The daily indicators of one set.
class TZHRZadWorkParam : public TPompWorkParam {
    Q_OBJECT
    Q_PROPERTY(double Uchyb MEMBER Uchyb)
    Q_PROPERTY(double EnergPmp MEMBER EnergPmp)
    Q_PROPERTY(double EnergHydr MEMBER EnergHydr)
    Q_PROPERTY(double JednZuzEnerg MEMBER JednZuzEnerg)
    Q_PROPERTY(double EtaSrednia MEMBER EtaSrednia)
public:
    Q_INVOKABLE explicit TZHRZadWorkParam(TComponent* owner = nullptr) : TPompWorkParam(owner) {}

    double Uchyb = 0;        // U [m·h]: head above the duty head over the day
    double EnergPmp = 0;     // Ep [kWh]: energy taken by the pumps
    double EnergHydr = 0;    // Eh [kWh]: hydraulic energy
    double JednZuzEnerg = 0; // e [kWh/m3]: Ep per delivered m3
    double EtaSrednia = 0;   // Eh / Ep, a fraction
};

// The indicators of a set, or null when it has none.
TZHRZadWorkParam* ZHRWorkParam(TPompa* pump);

// The pressure switch's view of a cascade set: the discharge collector
// pressure and the count it may change.
class TZHRZadSygnal : public TComponent {
    Q_OBJECT
public:
    using TComponent::TComponent;

    void SetPump(TZHRPompa* pump) { Pump = pump; }
    // Working point at the present count; Value := its head + hs.
    double Update(IPumpCharSel* sel, double hs);
    bool CanAdd() const;
    bool CanRemove() const;
    void AddPump();
    void RemovePump();
    TZestCharData* Data() const;

    TZHRPompa* Pump = nullptr;
    double Value = 0;
};

class TZHRSzafa : public TComponent {
    Q_OBJECT
public:
    explicit TZHRSzafa(TZHRZad* zad);
    ~TZHRSzafa() override;

    void ComputeAllSetpoints(const TZHRProgress& progress);
    void ComputeAllIndicators(const TZHRProgress& progress);
    // Pd: the lowest discharge head of the day; Pg: the highest collector
    // pressure the switching reaches. Cascade sets only.
    void ComputeSetpoints(TZHRPompa* pump);
    // A day in steps of 1/8 h; a day without volume or energy leaves the
    // set without indicators.
    virtual void ComputeIndicators(TZHRPompa* pump);
    // One decision of the pressure switch at time t.
    virtual void Switch(double t);

    TZHRZad* Zad;
    TZHRZadSygnal* Sygnal;  // owned

protected:
    // The selector of the passes (tolerance 1.0 .. 1.5) at time t.
    TStdPumpCharSel* SelectorAt(double t);

private:
    void ForAllSets(const TZHRProgress& progress, const std::function<void(TZHRPompa*)>& pass);

    TStdPumpCharSel* sel_;
};
