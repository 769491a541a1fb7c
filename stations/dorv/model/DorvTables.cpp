/*
 * Answers lookups by code or index from constant tables and works out the small formulas for
 * pipes, motor starts and tank size. The functions keep no state of their own, so they can be
 * called in any order. A tank or riser is named by its code string, which is the key into the
 * tables. Unknown input gives a fallback or an empty name, except in RiserDiameter, which throws.
 * Units differ: tank and inflow diameters are held in metres, risers in millimetres, and Velocity
 * and RiserLoss take millimetres.
 */
#include "DorvTables.h"

#include "StationTables.h"

#include <array>
#include <cmath>

namespace DorvTables {

namespace {

using B = TBuilder;
const auto kTypes = std::to_array<TTankType>({
    {"Kes850", 0.85, 6, "K, D= 850", B::None},       {"Kes1100", 1.1, 6, "K, D=1100", B::None},
    {"Lam800", 0.8, 5, "P, D= 800", B::Laminate},    {"Lam1200", 1.2, 6, "P, D=1200", B::Laminate},
    {"Lam1500", 1.5, 6, "P, D=1500", B::Laminate},   {"Lam1800", 1.8, 6, "P, D=1800", B::Laminate},
    {"Pol800", 0.8, 5, "B, D=800", B::Polymer},      {"Pol1000", 1.0, 5, "B, D=1000", B::Polymer},
    {"Pol1200", 1.2, 6, "B, D=1200", B::Polymer},    {"Pol1500", 1.5, 6, "B, D=1500", B::Polymer},
    {"Pol2000", 2.0, 6, "B, D=2000", B::Polymer},    {"Bet1000", 1.0, 5, "Bet, D=1000", B::Concrete},
    {"Bet1200", 1.2, 6, "Bet, D=1200", B::Concrete}, {"Bet1500", 1.5, 6, "Bet, D=1500", B::Concrete},
    {"Bet1600", 1.6, 6, "Bet, D=1600", B::Concrete}, {"Bet1800", 1.8, 6, "Bet, D=1800", B::Concrete},
    {"Bet2000", 2.0, 6, "Bet, D=2000", B::Concrete}, {"Bet2500", 2.5, 10, "Bet, D=2500", B::Concrete},
});
// TankType hands this out by reference, so it must live as long as the program. Its non-zero
// diameter keeps a division by the diameter squared finite for an unknown code.
const TTankType kNone{"", 3.333, 6, "Brak", B::None};

struct TShellRow {
    const char* code;
    const char *bottom, *shaft, *cover;
};
// A code without a row, such as "Bet1500" or "Kes850", gets three empty names from ShellPartsOf.
const auto kShells = std::to_array<TShellRow>({
    {"Lam800", "Lam800Dno", "Lam800Nad", "Lam800Pok"},
    {"Lam1200", "Lam1200Dno", "Lam1200Nad", "Lam1200Pok"},
    {"Lam1500", "Lam1500Dno", "Lam1500Nad", "Lam1500Pok"},
    {"Lam1800", "Lam1800Dno", "Lam1800Nad", "Lam1800Pok"},
    {"Pol800", "Pol800/1550Dno", "Pol800/3000Krag", "Pol800/220Pok"},
    {"Pol1000", "Pol1000/1550Dno", "Pol1000/3000Krag", "Pol1000/220Pok"},
    {"Pol1200", "Pol1200/840Dno", "Pol1200/3000Krag", "Pol1200/220Pok"},
    {"Pol1500", "Pol1500/1550Dno", "Pol1500/3000Krag", "Pol1500/220Pok"},
    {"Pol2000", "Pol2000/3000Dno", "Pol2000/3000Krag", "Pol2000/220Pok"},
});

struct TRiser {
    const char* code;
    int mm;
};
const auto kRisers = std::to_array<TRiser>({{"Pion50", 50},   {"Pion65", 65},   {"Pion80", 80},  {"Pion100", 100},
                                            {"Pion125", 125}, {"Pion150", 150}, {"Pion200", 200}});

// Paired by index with kInflowCodes: index 4 is 0.315 m and "315_L". A new size must go into both
// arrays, and the bound 8 in InflowCode must follow.
const std::array<double, 8> kInflowD{0.11, 0.16, 0.2, 0.25, 0.315, 0.4, 0.5, 0.63};
const char* const kInflowCodes[] = {"110_L", "160_L", "200_L", "250_L", "315_L", "400_L", "500_L", "630_L"};

} // namespace

const TTankType& TankType(const QString& code)
{
    return StationTables::FindByCodeOr(kTypes, code, kNone);
}

TBuilder BuilderOf(const QString& code)
{
    // Only the prefix counts, not the catalogue row: "Kes850" gives Concrete here, while its row
    // in kTypes holds None.
    static constexpr std::array<std::pair<const char*, TBuilder>, 2> kPrefixes{
        {{"Lam", TBuilder::Laminate}, {"Pol", TBuilder::Polymer}}};
    return StationTables::ByPrefix(kPrefixes, code, TBuilder::Concrete);
}

QStringList TankCodes()
{
    QStringList codes;
    for (const TTankType& t : kTypes)
        codes << QLatin1String(t.code);
    return codes;
}

TShellParts ShellPartsOf(const QString& code)
{
    const TShellRow* r = StationTables::FindByCode(kShells, code);
    if (!r)
        return {};
    return {QString::fromLatin1(r->bottom), QString::fromLatin1(r->shaft), QString::fromLatin1(r->cover)};
}

QStringList RiserCodes()
{
    QStringList codes;
    for (const TRiser& r : kRisers)
        codes << QLatin1String(r.code);
    return codes;
}

double RiserDiameter(const QString& typPio)
{
    // The divisor is a double because mm is an int: 65 gives 0.065, where integer division would
    // give 0.
    if (const TRiser* r = StationTables::FindByCode(kRisers, typPio))
        return r->mm / 1000.0;
    throw EDorvError(QStringLiteral("Nieznany typ pionu tłocznego \"%1\"").arg(typPio));
}

QString OutletCode(const QString& typPio)
{
    // Two risers share the stub of the next smaller size: Pion200 takes "150_P" and Pion125 takes
    // "100_P".
    if (typPio == u"Pion150" || typPio == u"Pion200")
        return QStringLiteral("150_P");
    if (typPio == u"Pion100" || typPio == u"Pion125")
        return QStringLiteral("100_P");
    if (typPio == u"Pion80")
        return QStringLiteral("80_P");
    if (typPio == u"Pion65")
        return QStringLiteral("65_P");
    return QStringLiteral("50_P");
}

double InflowDiameter(int index)
{
    return StationTables::ByIndex(kInflowD, index);
}

QString InflowCode(int index)
{
    return index >= 0 && index < 8 ? QString::fromLatin1(kInflowCodes[index]) : QString();
}

QString LiquidCode(int nrCieczy)
{
    static const char* const kCodes[] = {"-S", "-R", "-K", "-Z", "-W"};
    return nrCieczy >= 1 && nrCieczy <= 5 ? QString::fromLatin1(kCodes[nrCieczy - 1]) : QString();
}

double AllowedStartsPerHour(double pKW)
{
    // Falls as the power grows: about 13.9 starts at 0 kW and 10.9 at 3 kW, staying above 3.79.
    return 70.2 / (pKW + 6.94) + 3.79;
}

double Velocity(double q, double dMm)
{
    // 3600 turns hours into seconds and 1e6 turns mm² into m²: 7.2 m3/h in 50 mm gives about 1.02
    // m/s.
    return dMm > 0 ? 4 * q / 3600 / M_PI / (dMm * dMm) * 1e6 : 0;
}

double RiserLoss(double q, double dMm)
{
    const double v = Velocity(q, dMm);
    return v * v * 4 / (2 * 9.81);
}

QString OnePumpTank(bool czyTeren)
{
    return czyTeren ? QStringLiteral("Lam800") : QStringLiteral("Pol800");
}

QString TwoPumpTank(double v, bool algorytm, bool czyTeren)
{
    // Bounds of the standard and of the raised levels.
    const double b1500 = algorytm ? 2.649 : 1.5894, b1800 = algorytm ? 3.75 : 2.25, b2000 = algorytm ? 5 : 3;
    // The bounds are exclusive and tested in rising order. A volume of 2 m3 on laminate ground
    // gives Lam1500 with algorytm (2 < 2.649), but Lam1800 without it (1.5894 <= 2 < 2.25).
    if (v < 0.475)
        return czyTeren ? QStringLiteral("Lam1200") : QStringLiteral("Pol1200");
    if (v < b1500)
        return czyTeren ? QStringLiteral("Lam1500") : QStringLiteral("Pol1500");
    // The polymer-concrete series has no 1800: the next larger tank holds the volume.
    if (v < b1800)
        return czyTeren ? QStringLiteral("Lam1800") : QStringLiteral("Pol2000");
    // From b1800 upwards the ground no longer matters: both kinds get the same tank.
    if (v < b2000)
        return QStringLiteral("Pol2000");
    return QStringLiteral("Bet2500");
}

} // namespace DorvTables
