#pragma once
// The task's own criterion: it judges nothing (the hourly selectors do) and
// only draws the day's duty points, the closed path through the 24 hours
// with a small ellipse at each.
#include "DiagFunDrawer.h"
#include "IPumpCharSel.h"

#include <array>

class TStdPumpCharSel;

class TZHRCharSel : public IPumpCharSel {
public:
    // Takes a reference to each of hours[1..24] (hours[0] unused).
    explicit TZHRCharSel(const std::array<TStdPumpCharSel*, 25>& hours);

    TDiagFunDrawer* CreateDiagFun(TDiagFunction* diagFunction) override;
    // A judged set keeps the working values of hour 24, so its pump card
    // sets them against that hour's duty point.
    double GetQw() override;
    double GetHw() override;
    TStdPumpCharSel* Hour(int hour) const { return hours_[size_t(hour == 0 ? 24 : hour)]; }

protected:
    ~TZHRCharSel() override;

private:
    std::array<TStdPumpCharSel*, 25> hours_;
};

class TZHRPunktyWymFunDrawer : public TDiagFunDrawer {
    Q_OBJECT
public:
    TZHRPunktyWymFunDrawer(TComponent* owner, TZHRCharSel* sel);
    ~TZHRPunktyWymFunDrawer() override;

    void DrawFunction(TSpecDrawData& drawData, bool mono) override;
    double GetValue(double) override { return 0; }

private:
    TZHRCharSel* sel_;
};
