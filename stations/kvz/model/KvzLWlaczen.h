#pragma once
// The Kvz starts-per-hour chart: the starts of one pump of the chosen pump
// against 10 to 190 % of Qs on the shared 640 x 480 chart, and the starts
// the pump's motor permits as a heavy line.
#include "StartsChart.h"

class TPPS_KvzZad;

namespace TKvzLWlaczen {

// Only the frame until a pump is chosen.
TStartsChartSpec Spec(const TPPS_KvzZad& task);

} // namespace TKvzLWlaczen
