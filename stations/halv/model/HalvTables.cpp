/*
 * Holds the fixed data of the Halv tanks, risers and pipe stubs and the rules that choose among
 * them. Everything is looked up by the type code, whose prefix also tells the builder. Levels and
 * volumes convert both ways through a measured table for four PE tanks and through a plain
 * cylinder for the other codes. The functions keep no state, so they may be called in any order.
 */
#include "HalvTables.h"

#include "ConcreteRings.h"
#include "StationTables.h"
#include "ZxMath.h"

#include <array>
#include <cmath>
#include <vector>

namespace HalvTables {

namespace {

constexpr double kPi314 = 3.14; // the catalogue's volumes are worked with 3.14

// PB2x4 is worked as a cylinder of 3.0 m, that is 3 * 3 * 3.14 / 4 = 7.065 m3 per metre of height.
const auto kTypes = std::to_array<TTankType>({
    {"PEL800", 0.8, 2.0, "Lift Statione / D=800"},   {"PE400", 0.4, 2.5, "NURV / D=400"},
    {"PE600", 0.6, 2.5, "NURV / D=600"},              {"PE800", 0.8, 2.5, "NURV / D=800"},
    {"PE1000", 1.0, 2.5, "NURV / D=1000"},            {"Lam1000", 1.0, 5, "Laminat / D=1000"},
    {"Lam1200", 1.2, 6, "Laminat / D=1200"},          {"Lam1400", 1.4, 6, "Laminat / D=1400"},
    {"Lam1800", 1.8, 6, "Laminat / D=1800"},          {"Lam2200", 2.2, 6, "Laminat / D=2200"},
    {"Lam3000", 3.0, 6, "Laminat / D=3000"},          {"PB1000", 1.0, 6, "Polimerobeton / D=1000"},
    {"PB1200", 1.2, 6, "Polimerobeton / D=1200"},     {"PB1500", 1.5, 6, "Polimerobeton / D=1500"},
    {"PB2000", 2.0, 6, "Polimerobeton / D=2000"},     {"PB2x4", 3.0, 6, "Polimerobeton / D=2x4"},
    {"Bet1000", 1.0, 6, "Beton / D=1000"},            {"Bet1200", 1.2, 8, "Beton / D=1200"},
    {"Bet1500", 1.5, 8, "Beton / D=1500"},            {"Bet2000", 2.0, 8, "Beton / D=2000"},
    {"Bet2500", 2.5, 8, "Beton / D=2500"},            {"Bet3000", 3.0, 6, "Beton / D=3000"},
});
const TTankType kNone{"", 3.333, 6, "Brak"};

struct TPeTable {
    const char* code;
    std::vector<double> v; // at levels 0, 0.1, 0.2 ... [m3]
};
// Volumes must rise along each row, because LevelFromVolume takes the first entry above the
// volume. PEL800 has no row and counts as a cylinder.
const TPeTable kPeTables[] = {
    {"PE400", {0, 0.03, 0.05, 0.08, 0.1, 0.11, 0.13}},
    {"PE600", {0, 0.024, 0.05, 0.09, 0.14, 0.19, 0.24, 0.28, 0.32, 0.35}},
    {"PE800", {0, 0.028, 0.066, 0.117, 0.182, 0.26, 0.34, 0.417, 0.472, 0.528}},
    {"PE1000", {0, 0.04, 0.08, 0.14, 0.22, 0.31, 0.42, 0.52, 0.61, 0.7}},
};

const TPeTable* PeTable(const QString& code)
{
    for (const TPeTable& t : kPeTables)
        if (code == QLatin1String(t.code))
            return &t;
    return nullptr;
}

double Cylinder(double dzb, double h)
{
    return dzb * dzb * kPi314 * h / 4;
}

double CylinderLevel(double dzb, double v)
{
    return CheckedDivide(v * 4 / kPi314, dzb * dzb);
}

// The position is the index shared by InflowDiameter, InflowCode and the captions, so a size put
// in the middle renumbers those after it.
const std::array<double, 7> kInflowD{0.16, 0.2, 0.25, 0.315, 0.4, 0.5, 0.63};

} // namespace

const TTankType& TankType(const QString& code)
{
    return StationTables::FindByCodeOr(kTypes, code, kNone);
}

// The Bet codes have no entry here and get their builder from the Concrete fallback; PEL800 falls
// under PE.
TBuilder BuilderOf(const QString& code)
{
    static constexpr std::array<std::pair<const char*, TBuilder>, 3> kPrefixes{
        {{"Lam", TBuilder::Laminate}, {"PB", TBuilder::PB}, {"PE", TBuilder::PE}}};
    return StationTables::ByPrefix(kPrefixes, code, TBuilder::Concrete);
}

// The height matters only for PE1000: one pump up to and including 1500 mm, two above. Codes not
// named here, unknown ones too, give 2.
int MaxPumps(const QString& code, double hzbMm)
{
    static const QStringList three{"Bet2000", "Bet2500", "Bet3000", "PB2000", "Lam2200", "Lam3000"};
    if (three.contains(code))
        return 3;
    if (code == QLatin1String("PE600") || code == QLatin1String("PE800")
        || (code == QLatin1String("PE1000") && hzbMm <= 1500))
        return 1;
    return 2;
}

// Linear between table steps: PE600 at 0.25 m lies halfway from 0.05 to 0.09, so 0.07 m3. Above
// the last step the rest is a cylinder: PE400 at 1.0 m gives 0.13 + 0.050 = 0.180 m3.
double VolumeFromLevel(const QString& code, double dzb, double h)
{
    const TPeTable* t = PeTable(code);
    if (!t)
        return Cylinder(dzb, h);
    const int n = int(t->v.size());
    for (int i = 1; i < n; ++i)
        if (0.1 * i > h)
            return t->v[i - 1] + (t->v[i] - t->v[i - 1]) * (h - 0.1 * (i - 1)) / 0.1;
    return t->v[n - 1] + Cylinder(dzb, h - 0.1 * (n - 1));
}

// Uses the same steps and the same 3.14 as VolumeFromLevel, so the two undo each other: PE600 with
// 0.07 m3 gives 0.2 + 0.1 * 0.02 / 0.04 = 0.25 m. Change both together.
double LevelFromVolume(const QString& code, double dzb, double v)
{
    const TPeTable* t = PeTable(code);
    if (!t)
        return CylinderLevel(dzb, v);
    const int n = int(t->v.size());
    for (int i = 1; i < n; ++i)
        if (t->v[i] > v)
            return 0.1 * (i - 1) + 0.1 * (v - t->v[i - 1]) / (t->v[i] - t->v[i - 1]);
    return 0.1 * (n - 1) + CylinderLevel(dzb, v - t->v[n - 1]);
}

QList<int> ConcreteRings(const QString& code, double a)
{
    // The leading :: picks the shared function of the same name outside this namespace; the bare
    // name would also find this one.
    return ::ConcreteRings(code, a);
}

// Which fields are filled depends on the builder: laminate has one ring name and no last ring, PB
// has both, concrete has only a ring prefix to which the height belongs. A code that matches none
// returns all fields empty.
TTankParts PartsOf(const QString& code)
{
    // The spelling varies from row to row, as in KS_1000_1000 and KS1200, so these names cannot be
    // put together from the code as the laminate ones are.
    static const struct {
        const char *code, *bottom, *ring, *last, *cover;
    } kPb[] = {
        {"PB1000", "DC_1000_100", "KS_1000_1000", "KN_1000_", "PL_1000_600_100_A"},
        {"PB1200", "DC_1200_120", "KS1200", "KN1200", "PL1200_600_A"},
        {"PB1500", "DC1500_120", "KS1500_1000", "KN1500", "PL1500_600_A"},
        {"PB2000", "DC2000", "KS2000", "KN2000", "P2000_600_A"},
        {"PB2x4", "D2000x4000", "SE2000x4000_1000", "SEN2000x4000_1000", "P2000x4000_600_A"},
    };
    TTankParts p;
    if (code.startsWith(QLatin1String("Lam"))) {
        const QString n = code.mid(3);
        p.bottom = "Dno_lam_" + n;
        p.ring = "Krag_lam_" + n;
        p.cover = "Pok_lam_" + n;
        return p;
    }
    for (const auto& t : kPb)
        if (code == QLatin1String(t.code))
            return {t.bottom, t.ring, t.last, t.cover, {}};
    const TConcreteParts bet = ConcretePartsOf(code);
    if (!bet.bottom.isEmpty())
        return {bet.bottom, {}, {}, bet.cover, bet.ringPrefix};
    return p;
}

double PionDw(const QString& typPio)
{
    static const struct {
        const char* code;
        double d;
    } kRisers[] = {{"Pion250", 0.25}, {"Pion200", 0.2},  {"Pion150", 0.15}, {"Pion100", 0.1},
                   {"Pion80", 0.08},  {"Pion65", 0.065}, {"Pion50", 0.05}};
    for (const auto& r : kRisers)
        if (typPio == QLatin1String(r.code))
            return r.d;
    return 0.04;
}

// The 3600 turns hours into seconds and the 1e6 square millimetres into square metres: 10 m3/h in
// 80 mm gives 0.55 m/s.
double Velocity(double q, double dMm)
{
    return CheckedDivide(4 * q / 3600 / M_PI, dMm * dMm) * 1e6;
}

// Tries the sizes upwards and takes the first that is slow enough; 40 and 65 must stay under a
// reduced bound. With 10 m3/h and vMaxPion 1 the speeds are 2.21, 1.41, 0.84 and 0.55: 65 fails
// its bound of 0.7, so Pion80 is chosen. Pion250 is the last resort and is not checked.
QString ChooseRiser(double q, double vMaxPion, double vMaxPion200)
{
    if (Velocity(q, 40) < 0.8 * vMaxPion)
        return QStringLiteral("Pion40");
    if (Velocity(q, 50) < vMaxPion)
        return QStringLiteral("Pion50");
    if (Velocity(q, 65) < 0.7 * vMaxPion)
        return QStringLiteral("Pion65");
    for (int d : {80, 100, 150})
        if (Velocity(q, d) < vMaxPion)
            return QStringLiteral("Pion%1").arg(d);
    return Velocity(q, 200) >= vMaxPion200 ? QStringLiteral("Pion250") : QStringLiteral("Pion200");
}

double InflowDiameter(int index)
{
    return StationTables::ByIndex(kInflowD, index);
}

QString InflowCode(int index)
{
    const double d = StationTables::ByIndex(kInflowD, index);
    // Rounded, not cut, since 0.315 * 1000 need not come out as exactly 315 in floating point.
    return d > 0 ? QStringLiteral("%1_L").arg(qRound(d * 1000)) : QString();
}

// The stubs end at 150, which also serves Pion200 and Pion250; Pion50, Pion40 and unknown codes
// share the 50 stub.
QString OutletCode(const QString& typPio)
{
    if (typPio == QLatin1String("Pion250") || typPio == QLatin1String("Pion200") || typPio == QLatin1String("Pion150"))
        return QStringLiteral("150_P");
    if (typPio == QLatin1String("Pion100"))
        return QStringLiteral("100_P");
    if (typPio == QLatin1String("Pion80"))
        return QStringLiteral("80_P");
    if (typPio == QLatin1String("Pion65"))
        return QStringLiteral("65_P");
    return QStringLiteral("50_P");
}

QStringList InflowSizeCaptions()
{
    QStringList list;
    for (double d : kInflowD)
        list << QStringLiteral("DN %1").arg(qRound(d * 1000));
    return list;
}

QString StationPicture(const QString& typZbStr)
{
    // "PEL" before "PE": the lift station has its own picture.
    static const char* const kPictures[][2] = {{"Lam", "PompowniaLam.jpg"},
                                               {"PBI", "PompowniaPol.jpg"},
                                               {"Bet", "PompowniaBet.jpg"},
                                               {"PEL", "PompowniaPEL.jpg"},
                                               {"PE", "PompowniaNURV.jpg"}};
    for (const auto& p : kPictures)
        if (typZbStr.contains(QLatin1String(p[0])))
            return QString::fromLatin1(p[1]);
    return {};
}

} // namespace HalvTables
