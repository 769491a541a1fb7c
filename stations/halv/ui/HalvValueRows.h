#pragma once
// A caption, the object name of its value label and the unit beside it: the
// rows of the tank and results tabs.
struct THalvValueRow {
    const char* caption;
    const char* name;
    const char* unit;
};

// The recommended velocities in a Halv riser [m/s].
constexpr double kHalvRiserVMin = 1.2, kHalvRiserVMax = 3.0;
