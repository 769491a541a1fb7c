#pragma once
// The sample day of the pressure-set tests and benchmark: a household's
// demand (low at night, peaks in the morning and the evening) on the
// generated sample data, constant collector pressures.
#include "ZHRZad.h"
#include "ZxMath.h"

// Share of the peak flow drawn off in each hour 1..24.
inline constexpr double kSampleDayShape[24] = {0.35, 0.3,  0.3,  0.3,  0.35, 0.5,  0.8,  1.0,
                                               0.9,  0.75, 0.7,  0.7,  0.75, 0.7,  0.65, 0.65,
                                               0.7,  0.8,  0.95, 1.0,  0.9,  0.7,  0.55, 0.45};
inline constexpr double kSamplePeakQ = 48;     // m3/h
inline constexpr double kSamplePks = 0.1;      // MPa in the suction collector
inline constexpr double kSamplePkt = 0.375;    // MPa wanted in the discharge collector

inline void SetSampleDay(TZHRZad& task, double peakQ = kSamplePeakQ)
{
    for (int h = 1; h <= 24; ++h) {
        task.GetQs()->SetItem(h, peakQ * kSampleDayShape[h - 1]);
        task.GetPks()->SetItem(h, MPaToHead(kSamplePks));
        task.GetPkt()->SetItem(h, MPaToHead(kSamplePkt));
    }
    task.GetQs()->SetItem(0, task.Qs(24));
    task.GetPks()->SetItem(0, task.Pks(24));
    task.GetPkt()->SetItem(0, task.Pkt(24));
    task.UpdateDutyPoints();
}
