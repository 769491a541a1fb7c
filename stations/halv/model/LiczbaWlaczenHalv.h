#pragma once
// The Halv starts-per-hour chart: 0 to 40 starts (9 pixels each) against
// 10 to 190 % of Qs, the eight control variants the user ticks, the inflow
// labels in the user's flow unit and the allowed starts of the chosen pump.
#include "StartsChart.h"

#include <QStringList>

class TPPS_HalvZad;

namespace TLiczbaWlaczenHalv {

using TVariants = TStartsVariants;

const TStartsAxes& Axes();
// The flow labels under the percents 0, 20 ... 200 of Qs [m3/h] in the
// user's flow unit.
QStringList FlowLabels(double qs);
// Without a chosen pump only the grid and its labels.
TStartsChartSpec Spec(TPPS_HalvZad& task, const TVariants& variants);

} // namespace TLiczbaWlaczenHalv
