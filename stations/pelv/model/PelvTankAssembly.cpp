#include "PelvTankAssembly.h"

#include "IniFile.h"

#include <algorithm>
#include <cmath>

namespace {

template <class Part>
std::unique_ptr<Part> CreatePartOf(const TIniFile& katalog, const QString& section, const char* kind)
{
    std::unique_ptr<TPPS_PelvElPompow> part = CreatePelvPart(katalog, section);
    auto* typed = dynamic_cast<Part*>(part.get());
    if (!typed)
        throw EPelvZbiornikError(QStringLiteral("Część \"%1\" katalogu zbiorników nie jest %2.")
                                     .arg(section, QString::fromUtf8(kind)));
    part.release();
    return std::unique_ptr<Part>(typed);
}

void SetLevelMarks(TPPS_PelvZbiornik& tank, const TPelvTankLevels& levels)
{
    tank.HMin = levels.hmin * 1000;
    tank.HRet = levels.hret * 1000;
    tank.HAlarm = levels.halarm * 1000;
}

std::unique_ptr<TPPS_PelvZbiornik> NewTank(const TIniFile& katalog, const QString& typ)
{
    auto tank = std::make_unique<TPPS_PelvZbiornik>(&katalog);
    tank->SetTyp(typ);
    return tank;
}

void AddEquipment(TPPS_PelvZbiornik& tank, const TPelvTankLevels& levels, const TPelvEquipment& eq)
{
    auto ladder = std::make_unique<TPPSPelvElDrabina>();
    ladder->Dlugosc = levels.hzb * 1000 - 500;
    tank.AddEquipment(std::move(ladder), 0, 250);

    const double x = eq.d * 250;
    double y = tank.Dno ? tank.Dno->G : 0;
    auto bend = std::make_unique<TPPSPelvElKolano>();
    bend->SetDn(eq.pump ? int(std::lround(eq.parn2)) : 65);
    y += bend->c4;
    const double pumpX = x - bend->c6, pumpY = y - (bend->c4 - bend->c5), foot = bend->c2;
    tank.AddEquipment(std::move(bend), x, y);

    y += 5;
    auto riser = std::make_unique<TPPSPelvElPionTl>();
    riser->Srednica = eq.pionDw * 1000;
    riser->Dlugosc = eq.hTlocz * 1000 - y;
    riser->DoSciany = eq.d * 250 - 50;
    riser->SzerKolnierza = foot;
    riser->Kolnierz = std::max(1.5 * eq.dTlocz * 1000, 2 * riser->Srednica);
    tank.AddEquipment(std::move(riser), x, y);

    if (eq.pump) {
        auto pump = std::make_unique<TPPSPelvElPompa>();
        pump->Wylot = eq.parn2;
        pump->D102 = eq.d102;
        pump->D103 = eq.d103;
        pump->D104 = eq.d104;
        pump->SzerStopy = foot;
        tank.AddEquipment(std::move(pump), pumpX, pumpY);
    }

    auto platform = std::make_unique<TPPSPelvElPodest>();
    platform->Szerokosc = eq.d * 700;
    tank.AddEquipment(std::move(platform), 0, eq.hDopl1 * 1000 + 450);
}

} // namespace

std::unique_ptr<TPPS_PelvElPompow> CreatePelvPart(const TIniFile& katalog, const QString& section)
{
    const QString objId = katalog.ReadString(section, QStringLiteral("ObjId"), {});
    std::unique_ptr<TPPS_PelvEl> el = CreatePelvElement(objId);
    auto* part = dynamic_cast<TPPS_PelvElPompow*>(el.get());
    if (!part)
        throw EPelvZbiornikError(
            QStringLiteral("Brak części \"%1\" w katalogu zbiorników \"PelvZbior.ini\".").arg(section));
    el.release();
    part->Section = section;
    part->LoadFromIni(katalog);
    return std::unique_ptr<TPPS_PelvElPompow>(part);
}

std::unique_ptr<TPPS_PelvZbiornik> BuildPelvPlainTank(const TIniFile& katalog, const QString& typ,
                                                      const TPelvTankLevels& levels)
{
    auto tank = NewTank(katalog, typ);
    auto dno = CreatePartOf<TPPS_PelvDnoZbiorn>(katalog, typ + "/DNO", "dnem");
    auto pokrywa = CreatePartOf<TPPS_PelvPokrywaZbiorn>(katalog, typ + "/POK", "pokrywą");
    const double y = dno->H();
    tank->AddStacked(std::move(dno), 0, 0);
    tank->AddStacked(std::move(pokrywa), 0, y);
    SetLevelMarks(*tank, levels);
    tank->CalcSums();
    return tank;
}

std::unique_ptr<TPPS_PelvZbiornik> BuildPelvShellTank(const TIniFile& katalog, const QString& typ,
                                                      const TPelvTankLevels& levels, const TPelvEquipment& eq)
{
    auto tank = NewTank(katalog, typ);
    auto dno = CreatePartOf<TPPS_PelvDnoZbiorn>(katalog, typ + "/DNO", "dnem");
    auto pokrywa = CreatePartOf<TPPS_PelvPokrywaZbiorn>(katalog, typ + "/POK", "pokrywą");
    dno->SetH(levels.hzb * 1000 - pokrywa->H());
    const double y = dno->H();
    tank->AddStacked(std::move(dno), 0, 0);
    tank->AddStacked(std::move(pokrywa), 0, y);
    SetLevelMarks(*tank, levels);
    AddEquipment(*tank, levels, eq);
    tank->CalcSums();
    return tank;
}

TPelvKolizje PlacePelvOpenings(TPPS_PelvZbiornik& tank, const TPelvPipes& pipes)
{
    struct TPipe {
        double axis, invert, top, diam; // mm above the tank's base
    };
    TPelvKolizje k;
    tank.JestDoplyw2 = false;
    for (TPPS_PelvElPompow* part : tank.Stack)
        part->ClearOpenings();
    const double z = tank.Dno ? tank.Dno->HZamka : 0;
    const auto inflow = [](double h, double d) { return TPipe{(d / 2 + h) * 1000, h * 1000, (d + h) * 1000, d * 1000}; };
    const TPipe p1 = inflow(pipes.h1, pipes.d1), p2 = inflow(pipes.h2, pipes.d2);
    const TPipe pt{pipes.ht * 1000, (pipes.ht - pipes.dt / 2) * 1000, (pipes.ht + pipes.dt / 2) * 1000,
                   pipes.dt * 1000};
    bool placed1 = false, placed2 = !pipes.doplyw2, placedT = false;
    for (int i = 0; i < tank.StackedCount(); ++i) {
        TPPS_PelvElPompow* part = tank.GetStacked(i);
        const double b = tank.StackedY(i), c = b + part->H();
        // Only a pipe reaching into a joint's zone collides.
        const auto place = [&](const TPipe& p, TPelvOpening& opening, bool& placed, bool& flag) {
            if (placed)
                return false;
            if (p.top > c - 150 - z && p.invert < c + 150)
                flag = true;
            if (b < p.axis && p.axis <= c) {
                opening = {p.axis - b, p.diam};
                placed = true;
                return true;
            }
            return false;
        };
        if (place(p1, part->Doplyw1, placed1, k.doplyw1))
            tank.KatDoplywu1 = pipes.kat1;
        if (place(p2, part->Doplyw2, placed2, k.doplyw2)) {
            tank.KatDoplywu2 = pipes.kat2;
            tank.JestDoplyw2 = true;
        }
        place(pt, part->Tlocz, placedT, k.tlocz);
    }
    return k;
}
