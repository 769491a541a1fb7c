#pragma once
// Tables of the Pelv station: tank types, pipe and riser sizes, the bends
// the pumps stand on and the pump models with the tanks that suit them.
// Header only: the sample-data generator reads the same tables.
#include <array>
#include <string_view>

namespace PelvTables {

struct TTankType {
    std::string_view code;
    double d;                  // inner diameter [m]
    std::string_view name;     // UTF-8
};

inline constexpr std::array<TTankType, 10> kTankTypes{{
    {"Pol1000", 1.0, "Polimerobeton D=1.0[m]"},
    {"Pol1200", 1.2, "Polimerobeton D=1.2[m]"},
    {"Pol1500", 1.5, "Polimerobeton D=1.5[m]"},
    {"Pol2000", 2.0, "Polimerobeton D=2.0[m]"},
    {"Stal1200", 1.2, "Stal D= 1.2 [m]"},
    {"Stal1400", 1.4, "Stal D= 1.4 [m]"},
    {"Stal1600", 1.6, "Stal D= 1.6 [m]"},
    {"Stal1800", 1.8, "Stal D= 1.8 [m]"},
    {"Stal2000", 2.0, "Stal D= 2.0 [m]"},
    {"Stal2500", 2.5, "Stal D= 2.5 [m]"},
}};

// Inner diameters [m] by index: inflow pipes (TypDrd), discharge (TypDrt),
// risers (PionPos 1 to 5; 6 is no riser).
inline constexpr std::array<double, 8> kInflowDiameters{0.11, 0.16, 0.2, 0.25, 0.315, 0.4, 0.5, 0.63};
inline constexpr std::array<double, 9> kDischargeDiameters{0.05, 0.065, 0.08, 0.1, 0.125, 0.15, 0.2, 0.25, 0.3};
inline constexpr std::array<double, 5> kRiserDiameters{0.05, 0.065, 0.08, 0.1, 0.125};

// The duck-foot bend of an outlet diameter [mm]: flange width c2, outlet
// height above the slab c4, pump place c4 - c5 and c6, drawing sizes c1,
// c3 (twice the centre radius), c5.
struct TBend {
    int dn, c1, c2, c3, c4, c5, c6;
};
inline constexpr std::array<TBend, 3> kBends{{
    {65, 20, 200, 145, 340, 190, 225},
    {100, 23, 220, 180, 390, 230, 225},
    {125, 30, 220, 180, 460, 230, 225},
}};

// A pump model (a prefix of pump names) and its tanks: polymer-concrete and
// steel for one pump, then for two and for three.
struct TPumpModel {
    std::string_view name;
    std::array<std::string_view, 6> tanks;
};
inline constexpr int kPolColumn = 0;   // + 2 (n - 1)
inline constexpr int kStalColumn = 1;  // + 2 (n - 1)

inline constexpr std::array<TPumpModel, 16> kPumpModels{{
    {"PVS 50-160", {"Pol1000", "Stal1200", "Pol1200", "Stal1200", "Pol1500", "Stal1400"}},
    {"PVS 50-200", {"Pol1000", "Stal1200", "Pol1200", "Stal1200", "Pol1500", "Stal1400"}},
    {"PVS 50-250", {"Pol1000", "Stal1200", "Pol1200", "Stal1400", "Pol1500", "Stal1600"}},
    {"PVS 65-160", {"Pol1000", "Stal1200", "Pol1200", "Stal1400", "Pol1500", "Stal1600"}},
    {"PVS 65-200", {"Pol1200", "Stal1200", "Pol1500", "Stal1400", "Pol1500", "Stal1600"}},
    {"PVS 65-250", {"Pol1200", "Stal1400", "Pol1500", "Stal1600", "Pol2000", "Stal1800"}},
    {"PVS 80-160", {"Pol1200", "Stal1200", "Pol1500", "Stal1400", "Pol1500", "Stal1600"}},
    {"PVS 80-200", {"Pol1200", "Stal1400", "Pol1500", "Stal1600", "Pol2000", "Stal1800"}},
    {"PVS 80-250", {"Pol1200", "Stal1400", "Pol1500", "Stal1600", "Pol2000", "Stal2000"}},
    {"PVS 100-160", {"Pol1200", "Stal1400", "Pol1500", "Stal1600", "Pol2000", "Stal1800"}},
    {"PVS 100-200", {"Pol1500", "Stal1400", "Pol2000", "Stal1800", "Pol2000", "Stal2000"}},
    {"PVS 100-250", {"Pol1500", "Stal1600", "Pol2000", "Stal1800", "Pol2000", "Stal2500"}},
    {"PVS 125-160", {"Pol1500", "Stal1600", "Pol2000", "Stal1800", "Pol2000", "Stal2000"}},
    {"PVS 125-200", {"Pol1500", "Stal1600", "Pol2000", "Stal2000", "Pol2000", "Stal2500"}},
    {"PVS 125-250", {"Pol1500", "Stal1800", "Pol2000", "Stal2000", "Pol2000", "Stal2500"}},
    {"PVR 50-", {"Pol1000", "Stal1200", "Pol1200", "Stal1400", "Pol1500", "Stal1600"}},
}};

} // namespace PelvTables
