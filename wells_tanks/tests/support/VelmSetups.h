#pragma once
// The sample makers and the set-ups of the Velm tasks that the tests and
// the benchmark share (no test framework here).
#include "IniFile.h"
#include "SavedMakers.h"
#include "Settings.h"
#include "StudVelmAbstrZad.h"
#include "ZbiorVelmAbstrZad.h"
#include "makers/Producenci.h"
#include "makers/Producent.h"

#include <QDir>
#include <memory>

// Scans the makers of the generated data folder unless they are in, as the
// start-up does.
inline void ScanSampleMakers(const QString& folder, TIniFile* settings)
{
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    JvwIni = settings;
    BaseDir = folder;
    if (HasMakersOf(folder) || !QDir(folder).exists())
        return;
    const QDir root(folder);
    for (const QString& sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir dir(root.filePath(sub));
        for (const QString& name : dir.entryList({QStringLiteral("*.vux")}, QDir::Files))
            Producenci.AddProducent(
                TProducent::CreateFromIni(std::make_unique<TIniFile>(dir.filePath(name)), &Producenci, dir.path()));
    }
}

// A well 10 m below the ground in a 30 m aquifer of clean gravel, the pump
// 30 m below the ground, delivering to 105 m against 0.25 MPa: a duty point
// of 4 m3/h near 40.5 m.
inline void SetWell(TStudVelmAbstrZad& task)
{
    task.SetRz_ter(100);
    task.SetRz_dna(50);
    task.SetRz_wod_podziem(90);
    task.SetRz_warst_nieprzep(60);
    task.SetRz_pompy(70);
    task.SetRodzDep(1);
    task.SetRz_kolT(105);
    task.SetP_kolT_MPa(0.25);
    task.SetQw(4);
}

// A suction tank 2 m below the ground, the pump 4 m below, delivering to
// 115 m: 7.5 m3/h near 17 m.
inline void SetTank(TZbiorVelmAbstrZad& task)
{
    task.SetRz_ter(100);
    task.SetHg_s(2);
    task.SetZ_pompy(4);
    task.SetRz_kolT(115);
    task.SetQw(7.5);
}

// The suction tank under low-level control: 1 m2 between 2 and 2.5 m below
// the ground, fed by 4 m3/h, less than a tank unit pumps.
inline void SetSuctionTank(TZbiorVelmAbstrZad& task)
{
    task.SetA_zb1(1);
    task.SetB_zb1(1);
    task.SetPozZ1min(2);
    task.SetPozZ1max(2.5);
    task.SetQz1(4);
    task.SetSterZb1(true);
}
