#pragma once
// The Dorv starts-per-hour chart: 0 to 20 starts (18 pixels each) against
// 10 to 190 % of Qs, the eight control variants the user ticks, the inflow
// labels in m3/h and the allowed starts of the chosen pump.
#include "StartsChart.h"

#include <QStringList>

class TPPS_DorvZad;

namespace TLiczbaWlaczen {

using TVariants = TStartsVariants;

// The captions of the variants' check boxes.
QStringList VariantCaptions();
const TStartsAxes& Axes();
// Without a chosen pump only the grid and its labels.
TStartsChartSpec Spec(TPPS_DorvZad& task, const TVariants& variants);

} // namespace TLiczbaWlaczen
