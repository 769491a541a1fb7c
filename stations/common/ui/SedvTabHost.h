#pragma once
// What the tabs of the Sedv and Pelv windows ask of their window: the task
// as the stations share it, the window itself, whether it is filling its
// controls, the commit of an accepted value, the refresh, and the values
// each station gives.
#include "PPS_SedvFamilyZad.h"

class QWidget;

// The levels outside their limits, shown red on "Dane" and on the tank tab.
struct TSedvLevelWarnings {
    bool hdop, halarm, hret, hzb;
};

class TSedvTabHost {
public:
    // The bound task, nullptr without one.
    virtual TPPS_SedvFamilyZad* FamilyTask() const = 0;
    // The window: the parent of dialogs and the context of connections.
    virtual QWidget* TabWindow() = 0;
    // While the window fills its controls from the task.
    virtual bool FillingTabs() const = 0;
    // A value was accepted: the refresh.
    virtual void ValueAccepted() = 0;
    virtual void RefreshTabs() = 0;

    // The station's limits and options.
    virtual double HAlarmAuto() const = 0;
    virtual double HRetMin() const = 0;
    virtual double& HZamarzania() = 0;
    virtual double& MinQPompy() = 0;

    TSedvLevelWarnings LevelWarnings() const
    {
        const TPPS_SedvFamilyZad* t = FamilyTask();
        return {t->Hdop < 0, t->Halarm < HAlarmAuto(), t->HRet < HRetMin(), t->Hzb < 0 || t->Hzb > t->HzbMax};
    }

protected:
    ~TSedvTabHost() = default;
};
