#pragma once
// A system curve H = hs + c q^2 (static head hs m) through a duty point
// (qw m3/h, hw m); a working point is accepted when its flow lies within
// tolerance (a fraction) of qw.
// Shared by the search tests and the search benchmark.
#include "IPumpCharSel.h"

#include <cmath>

class TSystemCurveSel : public IPumpCharSel {
public:
    TSystemCurveSel(double qw, double hw, double tolerance, double hs = 0)
        : qw_(qw), hw_(hw), tolerance_(tolerance), hs_(hs)
    {
    }
    double GetSystemH(double q) override { return hs_ + (hw_ - hs_) * (q / qw_) * (q / qw_); }
    double GetQw() override { return qw_; }
    double GetHw() override { return hw_; }
    bool CheckWorkPoint(IPump*, double q, double) override { return std::abs(q - qw_) <= tolerance_ * qw_; }

private:
    double qw_, hw_, tolerance_, hs_;
};
