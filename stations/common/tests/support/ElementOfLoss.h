#pragma once
// A discharge-pipeline element that loses a given head at a given flow.
#include "hydraulics/ElemUnit.h"

#include <QString>
#include <cmath>

// A valve losing dh [m] at q [m3/h].
inline TStdElem* ElementOfLoss(double dh, double q)
{
    const double d = 0.05, qs = q / 3600;
    auto* e = new TStdElem;
    e->SetNazwa(QStringLiteral("Zawór"));
    e->SetLambdaVal(dh * 9.81 * M_PI * M_PI * std::pow(d, 4) / (8 * qs * qs));
    e->Setl(1);
    e->Setd(d);
    return e;
}
