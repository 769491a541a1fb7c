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

QStringList FlowLabels(double qs)
{
    QStringList labels;
    for (int a = 0; a <= 20; a += 2)
        labels << FormatFloat("#,##0", M3hToFlowUnit(a * qs / 10));
    return labels;
}

TStartsChartSpec Spec(TPPS_HalvZad& task, const TVariants& variants)
{
    TStartsChartSpec spec;
    spec.qs = task.Qs;
    spec.axes = Axes();
    spec.curvePen = 2;
    if (!task.GetSelectedPompa())
        return spec;
    const QStringList labels = FlowLabels(task.Qs);
    spec.flowLabels.assign(labels.begin(), labels.end());
    spec.flowUnit = GetFlowUnitLabel();
    AddVariantCurves(
        spec, variants, [&task](int variant, double q) { return task.StartsPerHour(variant, q); },
        task.GetAllowedStarts());
    return spec;
}

} // namespace TLiczbaWlaczenHalv
