#pragma once
// A pump as a selection criterion sees it: name, flow range, nominal data
// and its duty point on the criterion's system curve. Flows in m3/h, heads
// in m, power in kW. Implemented by the pump's own view.
#include "Interface.h"

#include <QString>

class IPumpCharSel;

class IPump : public TInterface {
public:
    virtual QString GetName() = 0;
    virtual double GetQMin() = 0; // lower end of the allowed flow range
    virtual double GetQMax() = 0; // upper end of the allowed flow range
    virtual double GetAux1() = 0;
    virtual double GetAux2() = 0;
    virtual double GetQn() = 0;
    virtual double GetHn() = 0;
    virtual double GetPn() = 0;
    // Where the head curve meets sel's system curve; false when it does not.
    virtual bool FindWorkPoint(IPumpCharSel* sel, double& q, double& h) = 0;

protected:
    IPump() = default;
    ~IPump() override = default;
};
