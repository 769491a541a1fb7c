#pragma once
// A Pelv station on the generated sample data: ground 100 m, inflow 97 m,
// discharge axis 98 m, collector 104 m, a rising system curve and
// 15 m3/h; designed and searched.
#include "PPS_PelvZad.h"

inline void DesignSampleStation(TPPS_PelvZad& task)
{
    task.Rz_terenu = 100;
    task.Rz_dopl = 97;
    task.Rz_tlocz = 98;
    task.Rz_kolt = 104;
    task.WspHst = 0.01;
    task.Qs = 15;
    task.AutoDesign(true);
    task.Search();
}
