#pragma once
// A pump as a selection criterion sees it, reduced to its allowed flow range.
#include "IPump.h"

class TRangePump : public IPump {
public:
    TRangePump(double qMin, double qMax) : qMin_(qMin), qMax_(qMax) {}
    QString GetName() override { return {}; }
    double GetQMin() override { return qMin_; }
    double GetQMax() override { return qMax_; }
    double GetAux1() override { return 0; }
    double GetAux2() override { return 0; }
    double GetQn() override { return 0; }
    double GetHn() override { return 0; }
    double GetPn() override { return 0; }
    bool FindWorkPoint(IPumpCharSel*, double&, double&) override { return false; }

private:
    double qMin_, qMax_;
};
