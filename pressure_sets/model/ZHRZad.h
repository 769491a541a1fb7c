#pragma once
// The pressure-set task "Zadanie Zestaw Hydroforowy Równoległy": a
// water-supply point whose demand and collector pressures vary over the 24
// hours of a day. Every hour becomes a duty point (flow, head the set must
// give); the search keeps the maker's pressure sets that meet all 24, the
// cabinet works out their control and energy figures and the simulator
// replays a day of the chosen set.
//
// Hourly lists hold indices 0..24; hour 0 reads as hour 24. Pressures are
// held as heads [m] (edited in MPa), flows in m3/h.
#include "hydraulics/KopZadU.h"
#include "search/StdCharSelU.h"
#include "search/ZadPompSzuk.h"
#include "Zx_Class.h"

#include <QPointer>
#include <array>
#include <functional>

class TZHRPompa;
class TZHRSzafa;
class TZHRZadSymulator;

// Stage of the control work.
enum TZHRPodStan : quint8 { zhrsPrzedLicz, zhrsWynLicz, zhrsPoliczone, zhrsSymulacja, zhrsSymulStop };

QString ZHRPodStanName(TZHRPodStan value);
// zhrsPrzedLicz for a name that is no stage.
TZHRPodStan ZHRPodStanFromName(const QString& name);

// Progress of a pass over the found sets: position and maximum. The window
// moves its gauge and lets pending events run.
using TZHRProgress = std::function<void(int position, int maximum)>;

// An hour's acceptance window: a cascade set's point must lie inside it, a
// speed-controlled set serves the duty point itself.
class TZHRStdPumpCharSel : public TStdPumpCharSel {
public:
    bool CheckWorkPoint(IPump* pump, double q, double h) override;

protected:
    ~TZHRStdPumpCharSel() override = default;
};

class TZHRZad : public TZadSzukPomp {
    Q_OBJECT
    Q_PROPERTY(double Hzs READ GetHzs WRITE SetHzs)
    Q_PROPERTY(double Hzt READ GetHzt WRITE SetHzt)
    Q_PROPERTY(double HzMax READ GetHzMax WRITE SetHzMax)
    Q_PROPERTY(TFloatList* Pks READ GetPks)
    Q_PROPERTY(TFloatList* Pkt READ GetPkt)
    Q_PROPERTY(TFloatList* Qs READ GetQs)
    Q_PROPERTY(TKopZad* KopS READ GetKopS WRITE SetKopS)
    Q_PROPERTY(TKopZad* KopT READ GetKopT WRITE SetKopT)
public:
    Q_INVOKABLE explicit TZHRZad(TComponent* AOwner = nullptr);
    ~TZHRZad() override;

    double GetHzs() const { return hzs_; }
    double GetHzt() const { return hzt_; }
    double GetHzMax() const { return hzMax_; }
    // Typed heights mark the task modified; the control results of the old
    // ones go.
    void SetHzs(double value) { SetHeight(hzs_, value); }
    void SetHzt(double value) { SetHeight(hzt_, value); }
    void SetHzMax(double value) { SetFloatField(hzMax_, value); }
    TFloatList* GetPks() { return &pks_; }
    TFloatList* GetPkt() { return &pkt_; }
    TFloatList* GetQs() { return &qs_; }
    TKopZad* GetKopS() const { return kopS_; }
    TKopZad* GetKopT() const { return kopT_; }
    void SetKopS(TKopZad* value);
    void SetKopT(TKopZad* value);
    // The pipelines' liquid carries the set's greatest hourly flow (when
    // the hours have one), quietly: reading sets it, and so does showing a
    // pipeline, which then changes nothing a save writes.
    void FlowToPipelines();

    // "PodStan" beside the inherited properties.
    void DefineProperties(TFiler* filer) override;
    void Loaded() override;

    // Hour quantities, hour 1..24 (0 reads hour 24).
    double Pks(int hour) const { return pks_.GetItem(HourIndex(hour)); }
    double Pkt(int hour) const { return pkt_.GetItem(HourIndex(hour)); }
    double Qs(int hour) const { return qs_.GetItem(HourIndex(hour)); }
    double GetHs(int hour);   // Pks + Hzs - suction loss
    double GetHt(int hour);   // Pkt + Hzt + discharge loss
    double GetHw(int hour);   // Ht - Hs
    // Values at t hours, linear between whole hours (0..1 h runs from the
    // hour-24 value to the hour-1 value; past 24 h the hour-24 value).
    double GetHsAt(double t);
    double GetHtAt(double t);
    double GetHwAt(double t);
    double GetPksAt(double t);
    double GetPktAt(double t);
    double GetQsAt(double t);
    // Head losses of the pipelines at q [m3/h]; 0 without a pipeline.
    double SuctionLoss(double q);
    double DischargeLoss(double q);
    // Scales: the largest of Ht, Hs, Hw; of Pks and Pkt; of Qs.
    double MaxHead();
    virtual double MaxPressure();
    double MaxQ() const { return qs_.MaxValue(); }

    TZHRStdPumpCharSel* GetSel(int hour) const { return sel_[size_t(HourIndex(hour))]; }
    void UpdateDutyPoint(int hour);
    void UpdateDutyPoints();
    // The found sets judged again against the hours' duty points as they
    // stand: a set the present profile no longer admits leaves the list, as
    // a new search would not list it, and is no longer chosen.
    void DropSetsOutsideProfile();
    // Whether the hours' duty points as they stand admit set, as the search
    // judges a set it finds.
    bool AdmitsSet(const TZHRPompa& set);
    TZHRPompa* GetZHRPompa(int index) const;
    // Appends a cascade variant of every found set that also meets all 24
    // hours, unless the list holds it already.
    void AddCascadeVariants(const TZHRProgress& progress);
    // Whether the list holds a cascade variant (of set; of any set).
    bool HasCascadeVariant(const TZHRPompa& set) const;
    bool HasCascadeVariants() const;
    // A drawer of the daily path of duty points on fn.
    TDiagFunDrawer* CreateWorkFieldDrawer(TDiagFunction* fn);

    TZHRPodStan GetPodStan() const { return podStan_; }
    void SetPodStan(TZHRPodStan value) { podStan_ = value; }
    TZHRPompa* GetSymPompa() const;
    virtual void SetSymPompa(TZHRPompa* pump);
    // The set a simulation runs: the chosen one while the control figures
    // are current; none before the calculation of the present data.
    TZHRPompa* SimulatedSet() const;
    TZHRSzafa* Szafa() const { return szafa_; }
    TZHRZadSymulator* Symulator() const { return symulator_; }
    // The maker whose sets the task searches.
    virtual QString MakerKey() const { return QStringLiteral("ZORV"); }

    void CreateCharSel() override;
    void SetState(TZadSzukPompState value) override;
    bool AcceptProducent(TProducent* producent) override;
    bool TestRow(TDBPompy* db) override;
    bool TestPumpKind(TDBPompy* db) override;
    bool HasCharSel() override { return true; }
    bool JudgePompa(TPompa* pompa) override;
    void Prepare() override;
    // The sets were judged on the hours' data of their search: what the
    // cabinet worked out for them (set-points and indicators) goes with a
    // change of the data, and "Oblicz parametry sterowania" is offered
    // again; a simulation run on them stops being current too.
    void RecalcWorkPoints() override;

    double QMinAll = 0, QMaxAll = 0, HMinAll = 0, HMaxAll = 0;

protected:
    static int HourIndex(int hour) { return hour == 0 ? 24 : hour; }
    // A value at t from the hour values.
    double AtTime(double t, const std::function<double(int hour)>& hourValue);
    void SetSzafa(TZHRSzafa* szafa);
    void SetSymulator(TZHRZadSymulator* symulator);
    // Hour values arrive through here before they are stored.
    virtual void HourValueChanging(TFloatList* list, double& value);

private:
    void AdoptKop(TKopZad* kop, const QString& name);
    void SetHeight(double& field, double value);
    void ReleaseSelectors();

    double hzs_ = 0, hzt_ = 0, hzMax_ = 0;
    TFloatList pks_{0, 24}, pkt_{0, 24}, qs_{0, 24};
    QPointer<TKopZad> kopS_, kopT_;
    TZHRSzafa* szafa_ = nullptr;
    TZHRZadSymulator* symulator_ = nullptr;
    TZHRPodStan podStan_ = zhrsPrzedLicz;
    std::array<TZHRStdPumpCharSel*, 25> sel_{};
    QPointer<TZHRPompa> symPompa_;
};
