#pragma once
// Drawers of a pressure set's curves: one full-speed curve for every count
// of running pumps 1..N, without a curve name.
#include "curvekinds/FuncDiagFun.h"

class TZestCharData;

class TZHRDiagFun : public TFuncDiagFun {
    Q_OBJECT
public:
    using TFuncDiagFun::TFuncDiagFun;

    // Draws n = 1..N at full speed; count and speed come back afterwards.
    void DrawFunction(TSpecDrawData& drawData, bool mono) override;

protected:
    TZestCharData* Zest() const;
};

class THZHRDiagFun : public TZHRDiagFun {
    Q_OBJECT
public:
    using TZHRDiagFun::TZHRDiagFun;
    double GetValue(double q) override;
};

class TPZHRDiagFun : public TZHRDiagFun {
    Q_OBJECT
public:
    using TZHRDiagFun::TZHRDiagFun;
    double GetValue(double q) override;
};

class TNPSHZHRDiagFun : public TZHRDiagFun {
    Q_OBJECT
public:
    using TZHRDiagFun::TZHRDiagFun;
    double GetValue(double q) override;
};

class TETAZHRDiagFun : public TZHRDiagFun {
    Q_OBJECT
public:
    using TZHRDiagFun::TZHRDiagFun;
    double GetValue(double q) override;
};
