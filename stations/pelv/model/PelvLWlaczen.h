#pragma once
// The Pelv starts-per-hour chart: the zones of not recommended (from the
// allowed starts of the chosen pump) and forbidden (3 more) starts, and the
// curves of the operating variants the user ticks, each in its colour.
#include "StartsChart.h"

#include <QString>
#include <array>

class TPPS_PelvZad;

namespace TPelvLWlaczen {

struct TVariant {
    const char* caption;
    QColor color;
};
// Variants 1..8 at index 0..7.
const std::array<TVariant, 8>& Variants();
// Nothing without a chosen pump (spec.qs stays 0, no zones).
TStartsChartSpec Spec(TPPS_PelvZad& task, const std::array<bool, 8>& ticked);
// The variant ticked for the pump count: 1 for one pump, 3 for two, 6 for three.
int DefaultVariant(int liPomp);

} // namespace TPelvLWlaczen
