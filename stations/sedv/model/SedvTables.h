/*
 * Constexpr lookup data with no functions of its own. A pump's name leads to a model row, the row
 * to tank codes, and a tank code to its diameter and display name, and for ring tanks also to the
 * ring heights. The code string is the only link between the tables, so a code has to be spelled
 * alike in each table that uses it. The pipe diameters stand apart and are found by position
 * alone.
 */
#pragma once
// Tables of the Sedv station: tank types, pipe sizes and the pump models
// with the tanks that suit them. Header only: the sample-data generator
// reads the same tables, so the data and the program cannot drift apart.
#include <array>
#include <string_view>

namespace SedvTables {

// The views point at string literals, which live as long as the program, so rows may be copied
// freely.
struct TTankType {
    // Also the stem of the catalogue section names: the tank assembly appends "/DNO", "/POK" or
    // "/NAD<h>" to it. Renaming a code here therefore cuts it off from its catalogue sections.
    std::string_view code;
    // Agrees with the digits of the code taken as millimetres: "ZelBB1200" gives 1.2.
    double d;                  // inner diameter [m]
    // Names such as "Żelbet" hold non-ASCII letters, so the bytes need a UTF-8 conversion to
    // QString; reading them as Latin-1 would garble the first letter.
    std::string_view name;     // UTF-8
};

// Codes beginning with "ZelBB" or "ZelBS" are ring tanks, the others shells.
inline constexpr std::array<TTankType, 19> kTankTypes{{
    {"ZelBB1000", 1.0, "Żelbet D= 1.0 [m]"},
    {"ZelBB1200", 1.2, "Żelbet D= 1.2 [m]"},
    {"ZelBB1600", 1.6, "Żelbet D= 1.6 [m]"},
    {"ZelBB2000", 2.0, "Żelbet D= 2.0 [m]"},
    {"ZelBS1000", 1.0, "Żelbet D= 1.0 [m]"},
    {"ZelBS1200", 1.2, "Żelbet D= 1.2 [m]"},
    {"ZelBS1500", 1.5, "Żelbet D= 1.5 [m]"},
    {"Pol1000", 1.0, "Polibet D= 1.0 [m]"},
    {"Pol1200", 1.2, "Polibet D= 1.2 [m]"},
    {"Pol1500", 1.5, "Polibet D= 1.5 [m]"},
    {"Pol2000", 2.0, "Polibet D= 2.0 [m]"},
    {"Stal1200", 1.2, "Stal D= 1.2 [m]"},
    {"Stal1400", 1.4, "Stal D= 1.4 [m]"},
    {"Stal1600", 1.6, "Stal D= 1.6 [m]"},
    {"Stal1800", 1.8, "Stal D= 1.8 [m]"},
    {"Stal2000", 2.0, "Stal D= 2.0 [m]"},
    {"Stal2400", 2.4, "Stal D= 2.4 [m]"},
    {"Stal2500", 2.5, "Stal D= 2.5 [m]"},
    {"Stal3000", 3.0, "Stal D= 3.0 [m]"},
}};

// The ring heights [mm] each ring tank type offers ("<code>/NAD<h>").
struct TRingSet {
    // Equals a code of kTankTypes; shell types have no row here.
    std::string_view code;
    // Readers stop at the first 0, so the heights stand without gaps at the front. ZelBB1000 uses
    // four places and its fifth is the end mark.
    std::array<int, 5> heights; // 0 ends the list
};
// The filling rules in SedvTankAssembly.cpp name their rings by these same heights. A height used
// there but absent here would have no section in a catalogue generated from this table, so change
// both together.
inline constexpr std::array<TRingSet, 7> kRingSets{{
    {"ZelBB1000", {200, 300, 600, 1000, 0}},
    {"ZelBB1200", {250, 500, 2000, 0, 0}},
    {"ZelBB1600", {250, 500, 1500, 0, 0}},
    {"ZelBB2000", {250, 500, 1250, 0, 0}},
    {"ZelBS1000", {250, 500, 1000, 0, 0}},
    {"ZelBS1200", {250, 500, 0, 0, 0}},
    {"ZelBS1500", {250, 500, 0, 0, 0}},
}};

// Inner diameters [m] by index: inflow pipes (TypDrd), discharge (TypDrt).
inline constexpr std::array<double, 8> kInflowDiameters{0.11, 0.16, 0.2, 0.25, 0.315, 0.4, 0.5, 0.63};
// A pipe size is known by its index, so a new diameter belongs at the end; inserting one would
// shift the meaning of every index behind it. Index 0 is 0.05 m and index 8, the last, 0.3 m.
inline constexpr std::array<double, 9> kDischargeDiameters{0.05, 0.065, 0.08, 0.1, 0.125, 0.15, 0.2, 0.25, 0.3};

// A pump model (a prefix of pump names) and its tanks: for two pumps the
// reinforced-concrete, polymer-concrete and steel tank, then for one pump.
struct TPumpModel {
    // Compared case-sensitively with the start of the pump's name: "KSA 50-160/2" matches "KSA
    // 50-160", while "ksa 50-160/2" matches nothing. No name in the table begins another one, so
    // the order of the rows does not affect the result.
    std::string_view name;
    // Places 0 to 2 serve two pumps and 3 to 5 one pump, in the same order of materials. Adding 3
    // to a two-pump place gives the one-pump tank of the same material.
    std::array<std::string_view, 6> tanks;
};
inline constexpr int kTwoPumpsZelBB = 0;
// First place of the one-pump half. For "KSA 50-160" it holds ZelBB1000, where place 0 holds
// ZelBB1200 for two pumps.
inline constexpr int kOnePumpZelBB = 3;

// Keep the size equal to the number of rows. Too many rows do not compile, but too few would leave
// rows with an empty name at the end, and an empty name begins every pump name, so an unknown pump
// would match one and get an empty tank code.
inline constexpr std::array<TPumpModel, 40> kPumpModels{{
    {"KSA 50-160", {"ZelBB1200", "Pol1200", "Stal1400", "ZelBB1000", "Pol1000", "Stal1200"}},
    {"KSA 50-200", {"ZelBB1200", "Pol1200", "Stal1400", "ZelBB1000", "Pol1000", "Stal1200"}},
    {"KSA 50-250", {"ZelBB1200", "Pol1200", "Stal1400", "ZelBB1000", "Pol1000", "Stal1200"}},
    {"KSA 65-160", {"ZelBB1600", "Pol1500", "Stal1800", "ZelBB1200", "Pol1200", "Stal1400"}},
    {"KSA 65-200", {"ZelBB1600", "Pol1500", "Stal1800", "ZelBB1200", "Pol1200", "Stal1400"}},
    {"KSA 65-250", {"ZelBB1600", "Pol1500", "Stal1800", "ZelBB1200", "Pol1200", "Stal1400"}},
    {"KSA 80-160", {"ZelBB1600", "Pol1500", "Stal1800", "ZelBB1200", "Pol1200", "Stal1400"}},
    {"KSA 80-200", {"ZelBB1600", "Pol1500", "Stal1800", "ZelBB1200", "Pol1200", "Stal1400"}},
    {"KSA 80-250", {"ZelBB1600", "Pol1500", "Stal1800", "ZelBB1200", "Pol1200", "Stal1400"}},
    {"KSA 100-160", {"ZelBB2000", "Pol2000", "Stal2400", "ZelBB1600", "Pol1500", "Stal1800"}},
    {"KSA 100-200", {"ZelBB2000", "Pol2000", "Stal2400", "ZelBB1600", "Pol1500", "Stal1800"}},
    {"KSA 100-250", {"ZelBB2000", "Pol2000", "Stal2400", "ZelBB1600", "Pol1500", "Stal1800"}},
    {"KSA 150-160", {"ZelBB2000", "Pol2000", "Stal3000", "ZelBB2000", "Pol2000", "Stal2500"}},
    {"KSA 150-200", {"ZelBB2000", "Pol2000", "Stal3000", "ZelBB2000", "Pol2000", "Stal2500"}},
    {"KSA 150-250", {"ZelBB2000", "Pol2000", "Stal3000", "ZelBB2000", "Pol2000", "Stal2500"}},
    {"KSB 65-160", {"ZelBB1600", "Pol1500", "Stal1800", "ZelBB1200", "Pol1200", "Stal1400"}},
    {"KSB 65-200", {"ZelBB1600", "Pol1500", "Stal1800", "ZelBB1200", "Pol1200", "Stal1400"}},
    {"KSB 65-250", {"ZelBB1600", "Pol1500", "Stal1800", "ZelBB1200", "Pol1200", "Stal1400"}},
    {"KSB 80-160", {"ZelBB1600", "Pol1500", "Stal1800", "ZelBB1200", "Pol1200", "Stal1400"}},
    {"KSB 80-200", {"ZelBB1600", "Pol1500", "Stal1800", "ZelBB1200", "Pol1200", "Stal1400"}},
    {"KSB 80-250", {"ZelBB1600", "Pol1500", "Stal1800", "ZelBB1200", "Pol1200", "Stal1400"}},
    {"KSB 100-160", {"ZelBB2000", "Pol2000", "Stal2400", "ZelBB1600", "Pol1500", "Stal1800"}},
    {"KSB 100-200", {"ZelBB2000", "Pol2000", "Stal2400", "ZelBB1600", "Pol1500", "Stal1800"}},
    {"KSB 100-250", {"ZelBB2000", "Pol2000", "Stal2400", "ZelBB1600", "Pol1500", "Stal1800"}},
    {"KSC 32-110", {"ZelBB1200", "Pol1200", "Stal1400", "ZelBB1000", "Pol1000", "Stal1200"}},
    {"KSC 32-125", {"ZelBB1200", "Pol1200", "Stal1400", "ZelBB1000", "Pol1000", "Stal1200"}},
    {"KSC 32-140", {"ZelBB1200", "Pol1200", "Stal1400", "ZelBB1000", "Pol1000", "Stal1200"}},
    {"KSC 40-110", {"ZelBB1200", "Pol1200", "Stal1400", "ZelBB1000", "Pol1000", "Stal1200"}},
    {"KSC 40-125", {"ZelBB1200", "Pol1200", "Stal1400", "ZelBB1000", "Pol1000", "Stal1200"}},
    {"KSC 40-140", {"ZelBB1200", "Pol1200", "Stal1400", "ZelBB1000", "Pol1000", "Stal1200"}},
    {"KSC 50-110", {"ZelBB1200", "Pol1200", "Stal1400", "ZelBB1000", "Pol1000", "Stal1200"}},
    {"KSC 50-125", {"ZelBB1200", "Pol1200", "Stal1400", "ZelBB1000", "Pol1000", "Stal1200"}},
    {"KSC 50-140", {"ZelBB1200", "Pol1200", "Stal1400", "ZelBB1000", "Pol1000", "Stal1200"}},
    {"KSA 150-315", {"ZelBB2000", "Pol2000", "Stal3000", "ZelBB2000", "Pol2000", "Stal2500"}},
    {"KSA 200-315", {"ZelBB2000", "Pol2000", "Stal3000", "ZelBB2000", "Pol2000", "Stal2500"}},
    {"KSA 200-400", {"ZelBB2000", "Pol2000", "Stal3000", "ZelBB2000", "Pol2000", "Stal2500"}},
    {"KSB 100-315", {"ZelBB2000", "Pol2000", "Stal2400", "ZelBB1600", "Pol1500", "Stal1800"}},
    {"KSB 150-315", {"ZelBB2000", "Pol2000", "Stal3000", "ZelBB2000", "Pol2000", "Stal2500"}},
    {"KSC 50-160", {"ZelBB1200", "Pol1200", "Stal1400", "ZelBB1000", "Pol1000", "Stal1200"}},
    {"KSC 65-160", {"ZelBB1600", "Pol1500", "Stal1800", "ZelBB1200", "Pol1200", "Stal1400"}},
}};

} // namespace SedvTables
