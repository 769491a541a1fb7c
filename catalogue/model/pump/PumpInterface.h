#pragma once
// A pump's reference-counted view: lists, drag objects and windows hold an
// owner-less pump through it, and the last Release frees such a pump. A
// view whose pump was freed by its owner answers empty values.
#include "IPump.h"

class TPompa;

class TPumpInterface : public IPump {
public:
    explicit TPumpInterface(TPompa* pump) : pump_(pump) {}

    qint32 GetInterfaceId() override { return 67371008; }
    QString GetName() override;
    double GetQMin() override;
    double GetQMax() override;
    double GetAux1() override { return 0; }
    double GetAux2() override { return 0; }
    double GetQn() override;
    double GetHn() override;
    double GetPn() override;
    bool FindWorkPoint(IPumpCharSel* sel, double& q, double& h) override;

    TPompa* Pump() const { return pump_; }
    bool Destroying() const { return destroying_; }
    // The pump is being freed by its owner: forget it, and go too unless
    // someone still holds the view.
    void PumpDestroyed();

protected:
    ~TPumpInterface() override;

private:
    TPompa* pump_;
    bool destroying_ = false;
};
