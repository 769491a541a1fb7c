/*
 * Builds a tank from catalogue parts whose section names start with the tank type: a bottom first,
 * then the body, then the cover. A ring tank gets its body in a loop that asks SedvRingStep which
 * rings suit the height still open, while a shell tank gets one bottom stretched to the full
 * height. Levels come in metres and part sizes in millimetres, so each builder converts between
 * them. Parts are owned by unique_ptr and move into the tank, hence their sizes are read before
 * the move.
 */
#include "SedvTankAssembly.h"

#include "IniFile.h"
#include <QHash>
#include <limits>

namespace {

// One row of a filling table: it applies when the open height is at most upTo, that value
// included. Rows must rise in upTo, because the first match is taken.
struct TRingRule {
    double upTo; // metres still to fill
    std::vector<int> rings;
};

// Bound of the last row, so that a type with rules finds a row for any open height, however large.
constexpr double kRest = std::numeric_limits<double>::infinity();

// The pointer leads into the static table, so the caller does not own it and may keep it; null
// means a type without rings.
const std::vector<TRingRule>* RingRules(const QString& typ)
{
    // Large rings are used until small ones can finish the job. For ZelBB1200 up to 1.75 m is
    // filled by 500s and a 250 (1.75 = 3 x 0.5 + 0.25), and above that a 2000 goes in. For
    // ZelBB1000 the rows up to 1.2 m fill their bound exactly in one step, as 1.1 m does with 600,
    // 300 and 200.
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
    return SedvFamilyPartOf<Part, ESedvZbiornikError>(CreateSedvPart(katalog, section), section, kind);
}

} // namespace

std::unique_ptr<TPPS_SedvElPompow> CreateSedvPart(const TIniFile& katalog, const QString& section)
{
    return CreateSedvFamilyPart<TPPS_SedvElPompow, ESedvZbiornikError>(&CreateSedvElement, katalog, section,
                                                                        QStringLiteral("SedvZbior.ini"));
}

// A height of zero or less would still match the first row and yield a ring, so the caller must
// check that something is left to fill.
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
    // hzb counts the slab of the replaced tank, so g0 is taken out and this bottom's own slab G
    // put in. With hzb 3.4 m, cover and bottom together 1150 mm, g0 0.15 m and G 200 mm, 3.4 -
    // 1.15 - 0.15 + 0.2 = 2.3 m is left for rings.
    double remaining = levels.hzb - (pokrywa->H() + dno->H()) / 1000 - g0 + dno->G / 1000;
    tank->AddStacked(std::move(dno), 0, 0);
    // The last ring may overshoot, so the tank can end up taller than asked: 2.3 m in ZelBB1200
    // takes a 2000, then a 500 for the last 0.3 m, 0.2 m too much.
    while (remaining > 0) {
        const std::vector<int> step = SedvRingStep(typ, remaining);
        // A type without ring rules would otherwise loop forever, as nothing would reduce the open
        // height.
        if (step.empty())
            break;
        for (int h : step) {
            const QString section = QStringLiteral("%1/NAD%2").arg(typ).arg(h);
            auto ring = CreatePartOf<TPPS_SedvNadbudowa>(katalog, section, "pierścieniem");
            if (ring->H() <= 0)
                throw ESedvZbiornikError(
                    QStringLiteral("Pierścień \"%1\" katalogu zbiorników ma wysokość 0.").arg(section));
            // Counts the height the catalogue gives, not the nominal h of the section name, so the
            // open height agrees with the parts really stacked.
            remaining -= ring->H() / 1000;
            const double h0 = ring->H();
            tank->AddStacked(std::move(ring), 0, y);
            y += h0;
        }
    }
    tank->AddStacked(std::move(pokrywa), 0, y);
    tank->SetLevelMarks(levels);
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
    // The bottom takes all the height the cover leaves, in millimetres: hzb 3.4 m under a 200 mm
    // cover gives 3200.
    dno->Hh = levels.hzb * 1000 - pokrywa->H();
    tank->StackBottomAndCover(std::move(dno), std::move(pokrywa), levels);
    tank->CalcSums();
    return tank;
}

TSedvKolizje PlaceSedvOpenings(TPPS_SedvZbiornik& tank, const TSedvPipes& pipes)
{
    return PlaceSedvFamilyOpenings(tank, pipes, true);
}
