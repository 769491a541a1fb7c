#include "SedvTankAssembly.h"

#include "IniFile.h"
#include <QHash>
#include <limits>

namespace {

struct TRingRule {
    double upTo; // metres still to fill
    std::vector<int> rings;
};

constexpr double kRest = std::numeric_limits<double>::infinity();

const std::vector<TRingRule>* RingRules(const QString& typ)
{
    static const QHash<QString, std::vector<TRingRule>> rules{
        {"ZelBB1000",
         {{0.2, {200}}, {0.3, {300}}, {0.4, {200, 200}}, {0.5, {300, 200}}, {0.6, {600}}, {0.7, {300, 200, 200}},
          {0.8, {600, 200}}, {0.9, {600, 300}}, {1.0, {1000}}, {1.1, {600, 300, 200}}, {1.2, {600, 600}},
          {kRest, {1000}}}},
        {"ZelBB1200", {{0.25, {250}}, {1.75, {500}}, {kRest, {2000}}}},
        {"ZelBB1600", {{0.25, {250}}, {1.25, {500}}, {kRest, {1500}}}},
        {"ZelBB2000", {{0.25, {250}}, {1.0, {500}}, {kRest, {1250}}}},
        {"ZelBS1000", {{0.25, {250}}, {0.75, {500}}, {kRest, {1000}}}},
        {"ZelBS1200", {{0.25, {250}}, {kRest, {500}}}},
        {"ZelBS1500", {{0.25, {250}}, {kRest, {500}}}},
    };
    const auto it = rules.constFind(typ);
    return it == rules.constEnd() ? nullptr : &*it;
}

// The part of a section, which must be of class Part.
template <class Part>
std::unique_ptr<Part> CreatePartOf(const TIniFile& katalog, const QString& section, const char* kind)
{
    std::unique_ptr<TPPS_SedvElPompow> part = CreateSedvPart(katalog, section);
    auto* typed = dynamic_cast<Part*>(part.get());
    if (!typed)
        throw ESedvZbiornikError(QStringLiteral("Część \"%1\" katalogu zbiorników nie jest %2.")
                                     .arg(section, QString::fromUtf8(kind)));
    part.release();
    return std::unique_ptr<Part>(typed);
}

void SetLevelMarks(TPPS_SedvZbiornik& tank, const TSedvTankLevels& levels)
{
    tank.SetHMin(levels.hmin * 1000);
    tank.SetHRet(levels.hret * 1000);
    tank.SetHAlarm(levels.halarm * 1000);
}

// A pipe's heights above the tank's base and its diameter.
struct TPipeCheck {
    double axis, invert, top, diam; // mm
};

// Whether the pipe reaches into the zone of the joint on top of a part
// (150 mm either side, plus the joint's own height below it).
bool ReachesJoint(const TPipeCheck& p, double c, double z)
{
    return p.top > c - 150 - z && p.invert < c + 150;
}

} // namespace

std::unique_ptr<TPPS_SedvElPompow> CreateSedvPart(const TIniFile& katalog, const QString& section)
{
    const QString objId = katalog.ReadString(section, QStringLiteral("ObjId"), {});
    std::unique_ptr<TPPS_SedvEl> el = CreateSedvElement(objId);
    auto* part = dynamic_cast<TPPS_SedvElPompow*>(el.get());
    if (!part)
        throw ESedvZbiornikError(
            QStringLiteral("Brak części \"%1\" w katalogu zbiorników \"SedvZbior.ini\".").arg(section));
    el.release();
    part->Section = section;
    part->LoadFromIni(katalog);
    return std::unique_ptr<TPPS_SedvElPompow>(part);
}

bool IsSedvRingTank(const QString& typ)
{
    return typ.startsWith(QLatin1String("ZelBB")) || typ.startsWith(QLatin1String("ZelBS"));
}

std::vector<int> SedvRingStep(const QString& typ, double remaining)
{
    if (const auto* rules = RingRules(typ))
        for (const TRingRule& rule : *rules)
            if (remaining <= rule.upTo)
                return rule.rings;
    return {};
}

std::unique_ptr<TPPS_SedvZbiornik> BuildSedvRingTank(const TIniFile& katalog, const QString& typ,
                                                     const TSedvTankLevels& levels, double g0)
{
    auto tank = std::make_unique<TPPS_SedvZbiornik>(&katalog);
    tank->SetTyp(typ);
    auto dno = CreatePartOf<TPPS_SedvDnoZbiorn>(katalog, typ + "/DNO", "dnem");
    auto pokrywa = CreatePartOf<TPPS_SedvPokrywaZbiorn>(katalog, typ + "/POK", "pokrywą");
    double y = dno->H();
    double remaining = levels.hzb - (pokrywa->H() + dno->H()) / 1000 - g0 + dno->G / 1000;
    tank->AddStacked(std::move(dno), 0, 0);
    while (remaining > 0) {
        const std::vector<int> step = SedvRingStep(typ, remaining);
        if (step.empty())
            break;
        for (int h : step) {
            const QString section = QStringLiteral("%1/NAD%2").arg(typ).arg(h);
            auto ring = CreatePartOf<TPPS_SedvNadbudowa>(katalog, section, "pierścieniem");
            if (ring->H() <= 0)
                throw ESedvZbiornikError(
                    QStringLiteral("Pierścień \"%1\" katalogu zbiorników ma wysokość 0.").arg(section));
            remaining -= ring->H() / 1000;
            const double h0 = ring->H();
            tank->AddStacked(std::move(ring), 0, y);
            y += h0;
        }
    }
    tank->AddStacked(std::move(pokrywa), 0, y);
    SetLevelMarks(*tank, levels);
    tank->CalcSums();
    return tank;
}

std::unique_ptr<TPPS_SedvZbiornik> BuildSedvShellTank(const TIniFile& katalog, const QString& typ,
                                                      const TSedvTankLevels& levels)
{
    auto tank = std::make_unique<TPPS_SedvZbiornik>(&katalog);
    tank->SetTyp(typ);
    auto dno = CreatePartOf<TPPS_SedvDnoZbiorn>(katalog, typ + "/DNO", "dnem");
    auto pokrywa = CreatePartOf<TPPS_SedvPokrywaZbiorn>(katalog, typ + "/POK", "pokrywą");
    dno->Hh = levels.hzb * 1000 - pokrywa->H();
    const double y = dno->H();
    tank->AddStacked(std::move(dno), 0, 0);
    tank->AddStacked(std::move(pokrywa), 0, y);
    SetLevelMarks(*tank, levels);
    tank->CalcSums();
    return tank;
}

TSedvKolizje PlaceSedvOpenings(TPPS_SedvZbiornik& tank, const TSedvPipes& pipes)
{
    TSedvKolizje k;
    tank.SetJestDoplyw2(false);
    for (TPPS_SedvElPompow* part : tank.Stack)
        part->ClearOpenings();
    const double z = tank.Dno ? tank.Dno->HZamka : 0;
    const auto inflow = [](double h, double d) { return TPipeCheck{(d / 2 + h) * 1000, h * 1000, (d + h) * 1000, d * 1000}; };
    const TPipeCheck p1 = inflow(pipes.h1, pipes.d1), p2 = inflow(pipes.h2, pipes.d2);
    const TPipeCheck pt{pipes.ht * 1000, (pipes.ht - pipes.dt / 2) * 1000, (pipes.ht + pipes.dt / 2) * 1000,
                        pipes.dt * 1000};
    bool placed1 = false, placed2 = !pipes.doplyw2, placedT = false;
    for (int i = 0; i < tank.StackedCount(); ++i) {
        TPPS_SedvElPompow* part = tank.GetStacked(i);
        const double b = tank.StackedY(i), c = b + part->H();
        // A pipe clear of the joints still collides in a part too short for it.
        const auto test = [&](const TPipeCheck& p, bool& flag) {
            if (ReachesJoint(p, c, z) || part->H() - 300 < p.diam)
                flag = true;
        };
        const auto place = [&](const TPipeCheck& p, TSedvOpening& opening, bool& placed, bool& flag) {
            if (placed)
                return false;
            test(p, flag);
            if (b < p.axis && p.axis <= c) {
                opening = {p.axis - b, p.diam};
                placed = true;
                return true;
            }
            return false;
        };
        if (place(p1, part->Doplyw1, placed1, k.doplyw1))
            tank.SetKatDoplywu1(pipes.kat1);
        if (place(p2, part->Doplyw2, placed2, k.doplyw2)) {
            tank.SetKatDoplywu2(pipes.kat2);
            tank.SetJestDoplyw2(true);
        }
        place(pt, part->Tlocz, placedT, k.tlocz);
    }
    return k;
}
