#pragma once
// A Sedv station on the generated sample data: ground 100 m, inflow 97 m,
// discharge axis 98 m, collector 106 m, a rising system curve and 12 m3/h;
// designed, searched and with the first found pump that has a tank for two
// pumps chosen (none when no pump has one).
#include "PPS_SedvZad.h"
#include "pump/Pompa.h"

inline void DesignSampleStation(TPPS_SedvZad& task)
{
    task.Rz_terenu = 100;
    task.Rz_dopl = 97;
    task.Rz_tlocz = 98;
    task.Rz_kolt = 106;
    task.WspHst = 0.02;
    task.Qs = 12;
    task.AutoDesign(true);
    task.Search();
    for (int i = 0; i < task.GetPompaCount(); ++i)
        if (!SedvRules::FindZbiornikForPump(task.GetPompa(i)->GetNazwa(), 2).isEmpty()) {
            task.SetNumerWybranejPompy(i);
            return;
        }
}
