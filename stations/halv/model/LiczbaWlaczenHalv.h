#pragma once
// The Halv starts-per-hour chart: 0 to 40 starts (9 pixels each) against
// 10 to 190 % of Qs, the eight control variants the user ticks, the inflow
// labels in the user's flow unit and the allowed starts of the chosen pump.
#include "StartsChart.h"

#include <QStringList>
#include <array>

class TPPS_HalvZad;

namespace TLiczbaWlaczenHalv {

struct TVariants {
    std::array<bool, 8> on{true, true, true, true, true, true, true, true};
    std::array<QColor, 8> colors{QColor(Qt::black), QColor(128, 0, 0),   QColor(128, 128, 0), QColor(Qt::green),
                                 QColor(Qt::cyan),  QColor(0, 0, 128),    QColor(0, 128, 0),   QColor(Qt::blue)};
    bool maxOn = true;
    QColor maxColor = Qt::cyan;
};

const TStartsAxes& Axes();
// The flow labels under the percents 0, 20 ... 200 of Qs [m3/h] in the
// user's flow unit.
QStringList FlowLabels(double qs);
// Without a chosen pump only the grid and its labels.
TStartsChartSpec Spec(TPPS_HalvZad& task, const TVariants& variants);

} // namespace TLiczbaWlaczenHalv
