#pragma once
// The Sedv starts-per-hour chart: the grid, and with a chosen pump the one
// curve of the station's pump configuration in black.
#include "StartsChart.h"

class TPPS_SedvZad;

namespace TSedvLWlaczen {

TStartsChartSpec Spec(TPPS_SedvZad& task);

} // namespace TSedvLWlaczen
