/*
 * Supplies the Halv axes and the user's flow unit to the shared starts chart. FlowLabels and Spec
 * pass the same converter and number format, so the labels agree wherever they are shown.
 */
#include "LiczbaWlaczenHalv.h"

#include "FlowUnits.h"
#include "PPS_HalvZad.h"
#include "SysUtils.h"

namespace TLiczbaWlaczenHalv {

const TStartsAxes& Axes()
{
    static const TStartsAxes axes{400, 9, 18, 2, 2, true, 0, 12};
    return axes;
}

namespace {

const QString kFlowFormat = QStringLiteral("#,##0");

} // namespace

QStringList FlowLabels(double qs)
{
    const std::vector<QString> labels = StartsFlowLabels(qs, M3hToFlowUnit, kFlowFormat);
    return QStringList(labels.begin(), labels.end());
}

TStartsChartSpec Spec(TPPS_HalvZad& task, const TVariants& variants)
{
    return TwinStartsSpec(task, variants, Axes(), M3hToFlowUnit, kFlowFormat, GetFlowUnitLabel());
}

} // namespace TLiczbaWlaczenHalv
