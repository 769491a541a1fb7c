#pragma once
// A selection criterion: a system curve, a duty point and the tests a pump
// and its duty point must pass. Flows in m3/h, heads in m. Selectors
// implement only what their callers use; the rest raises EAbstractError,
// so that a selector which needs just one operation stays small.
#include "Interface.h"

#include <QString>
#include <QStringList>

class IPump;
class TDiagFunction;
class TDiagFunDrawer;

class IPumpCharSel : public TInterface {
public:
    virtual double GetSystemH(double q); // head of the system curve at q
    virtual double GetQw();              // duty flow
    virtual double GetHw();              // duty head
    virtual double GetAuxH();
    // Whether a pump with the allowed flow range pumpQMin..pumpQMax can serve.
    virtual bool QRangeOK(double pumpQMin, double pumpQMax);
    // Selection keys: whether a pump with the key string keys passes
    // keyList; no list at all (nullptr) is a list not given.
    virtual bool KluczOK(const QString& keys, const QStringList* keyList);
    // Whether the duty point (q, h) found for pump is acceptable.
    virtual bool CheckWorkPoint(IPump* pump, double q, double h);
    // A new drawer of the criterion attached to diagFunction, or null.
    virtual TDiagFunDrawer* CreateDiagFun(TDiagFunction* diagFunction);

protected:
    IPumpCharSel() = default;
    ~IPumpCharSel() override = default;
};
