#pragma once
// Pressure sets without a pump database, on a formula base pump, and flat
// days for the task: what the cabinet, the simulator and the judgement
// need, with numbers that can be worked out by hand.
#include "ParabolaPump.h"
#include "ZestCharData.h"
#include "ZHRPompa.h"
#include "ZHRZad.h"

class TTestSet : public TZHRPompa {
public:
    // n identical base pumps, all running; allowed flow 0..40 n m3/h.
    TTestSet(TFuncCharData* base, int n, bool kaskada)
    {
        SetKaskada(kaskada);
        PumpCount = n;
        MakeEmptyNominalCopy();
        SetQMin(0);
        SetQMax(40 * n);
        SetNazwa(QStringLiteral("ZH %1x test").arg(n));
        TZestCharData* data = kaskada ? static_cast<TZestCharData*>(new TZHRKaskadaCharData(this))
                                      : new TZHRRegulCharData(this);
        data->SetBaseCharData(base);
        data->TotalCount = n;
        data->ActiveCount = n;
        data->UpdateRanges();
        SetCharDataOwned(data);
    }
    TZestCharData* Data() const { return GetZestCharData(); }
};

// Every hour alike: flow q [m3/h], suction and discharge collector heads
// pks, pkt [m]; the geodetic heights stay 0 and the pipelines empty, so
// Hs = pks, Ht = pkt and Hw = pkt - pks.
inline void SetFlatDay(TZHRZad& task, double q, double pks, double pkt)
{
    for (int i = 0; i <= 24; ++i) {
        task.GetQs()->SetItem(i, q);
        task.GetPks()->SetItem(i, pks);
        task.GetPkt()->SetItem(i, pkt);
    }
    task.UpdateDutyPoints();
}

// A found set of the task (the task's list owns it).
inline TTestSet* AddTestSet(TZHRZad& task, TFuncCharData* base, int n, bool kaskada)
{
    auto* set = new TTestSet(base, n, kaskada);
    task.PumpList.Add(set);
    return set;
}
