#pragma once
// A discharge-pipeline element that loses a given head at a given flow.
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"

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

// A valve of no bore: its loss cannot be worked out, so a calculation
// through its pipeline fails.
inline TStdElem* ElementWithoutBore()
{
    TStdElem* e = ElementOfLoss(1, 10);
    e->Setd(0);
    return e;
}

// Such a valve added to pipeline, which gets water of its own when it has
// no liquid.
inline void NarrowToNoBore(TKopZad& pipeline)
{
    if (!pipeline.Ciecz())
        pipeline.CreateOwnWater(20);
    pipeline.ElList()->Add(ElementWithoutBore());
}
