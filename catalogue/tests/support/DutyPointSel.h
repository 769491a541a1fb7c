#pragma once
// A duty point (q m3/h, h m) given directly, with no other criterion.
#include "IPumpCharSel.h"

class TDutyPointSel : public IPumpCharSel {
public:
    TDutyPointSel(double q, double h) : q_(q), h_(h) {}
    double GetQw() override { return q_; }
    double GetHw() override { return h_; }

private:
    double q_, h_;
};
