#include "LiczbaWlaczenHalv.h"

#include "FlowUnits.h"
#include "PPS_HalvZad.h"
#include "SysUtils.h"

namespace TLiczbaWlaczenHalv {

const TStartsAxes& Axes()
{
    static const TStartsAxes axes{400, 9, 18, 2, 2, true};
    return axes;
}

namespace {

QString FlowLabel(double q)
{
    return FormatFloat("#,##0", M3hToFlowUnit(q));
}

} // namespace

QStringList FlowLabels(double qs)
{
    QStringList labels;
    for (int a = 0; a <= 20; a += 2)
        labels << FlowLabel(a * qs / 10);
    return labels;
}

TStartsChartSpec Spec(TPPS_HalvZad& task, const TVariants& variants)
{
    return TwinStartsSpec(task, variants, Axes(), FlowLabel, GetFlowUnitLabel());
}

} // namespace TLiczbaWlaczenHalv
