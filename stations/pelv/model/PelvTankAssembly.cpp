/*
 * Builds a Pelv tank from catalogue parts, either plain or as a shell with its equipment. Both
 * builders create the bottom and cover from the type's DNO and POK sections, stack them and then
 * sum up the tank. The shell also stretches its bottom to the wanted height and receives ladder,
 * bend, riser, pump and platform. Levels and equipment sizes arrive mostly in metres and are
 * turned into millimetres here, while pump dimensions are passed on unchanged.
 */
#include "PelvTankAssembly.h"

#include "IniFile.h"

#include <algorithm>
#include <cmath>

namespace {

template <class Part>
std::unique_ptr<Part> CreatePartOf(const TIniFile& katalog, const QString& section, const char* kind)
{
    return SedvFamilyPartOf<Part, EPelvZbiornikError>(CreatePelvPart(katalog, section), section, kind);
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
    // The ladder is 500 mm shorter than the well and is placed at 250: a 4 m well gets one of 3500
    // mm.
    ladder->Dlugosc = levels.hzb * 1000 - 500;
    tank.AddEquipment(std::move(ladder), 0, 250);

    // A quarter of the inner diameter in millimetres, halfway from the axis to the wall: 300 for a
    // 1.2 m tank.
    const double x = eq.d * 250;
    double y = tank.Dno ? tank.Dno->G : 0;
    auto bend = std::make_unique<TPPSPelvElKolano>();
    // Set the size before reading c2 to c6, as they belong to the bend's diameter. Without a pump
    // the 65 mm bend is drawn.
    bend->SetDn(eq.pump ? int(std::lround(eq.parn2)) : 65);
    y += bend->c4;
    // These are taken before the bend is moved into the tank, after which the pointer is empty.
    // With c4 = 340, c5 = 190 and c6 = 225 the pump sits 150 mm below the outlet and 225 mm to the
    // side.
    const double pumpX = x - bend->c6, pumpY = y - (bend->c4 - bend->c5), foot = bend->c2;
    tank.AddEquipment(std::move(bend), x, y);

    y += 5;
    auto riser = std::make_unique<TPPSPelvElPionTl>();
    riser->Srednica = eq.pionDw * 1000;
    // y now lies 5 mm above the bend's outlet, and the riser covers the rest of the way up to the
    // discharge height.
    riser->Dlugosc = eq.hTlocz * 1000 - y;
    riser->DoSciany = eq.d * 250 - 50;
    riser->SzerKolnierza = foot;
    // For a 100 mm discharge and an 80 mm riser this is the larger of 150 and 160, so 160.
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
    return CreateSedvFamilyPart<TPPS_PelvElPompow, EPelvZbiornikError>(&CreatePelvElement, katalog, section,
                                                                        QStringLiteral("PelvZbior.ini"));
}

std::unique_ptr<TPPS_PelvZbiornik> BuildPelvPlainTank(const TIniFile& katalog, const QString& typ,
                                                      const TPelvTankLevels& levels)
{
    auto tank = NewTank(katalog, typ);
    auto dno = CreatePartOf<TPPS_PelvDnoZbiorn>(katalog, typ + "/DNO", "dnem");
    auto pokrywa = CreatePartOf<TPPS_PelvPokrywaZbiorn>(katalog, typ + "/POK", "pokrywą");
    tank->StackBottomAndCover(std::move(dno), std::move(pokrywa), levels);
    tank->CalcSums();
    return tank;
}

std::unique_ptr<TPPS_PelvZbiornik> BuildPelvShellTank(const TIniFile& katalog, const QString& typ,
                                                      const TPelvTankLevels& levels, const TPelvEquipment& eq)
{
    auto tank = NewTank(katalog, typ);
    auto dno = CreatePartOf<TPPS_PelvDnoZbiorn>(katalog, typ + "/DNO", "dnem");
    auto pokrywa = CreatePartOf<TPPS_PelvPokrywaZbiorn>(katalog, typ + "/POK", "pokrywą");
    // The bottom takes whatever height the cover leaves, so that both together give hzb. This has
    // to happen before the two parts are handed over to the stack.
    dno->SetH(levels.hzb * 1000 - pokrywa->H());
    tank->StackBottomAndCover(std::move(dno), std::move(pokrywa), levels);
    AddEquipment(*tank, levels, eq);
    // Summed after the equipment is added, because its mass counts towards the tank's.
    tank->CalcSums();
    return tank;
}

TPelvKolizje PlacePelvOpenings(TPPS_PelvZbiornik& tank, const TPelvPipes& pipes)
{
    return PlaceSedvFamilyOpenings(tank, pipes, false);
}
