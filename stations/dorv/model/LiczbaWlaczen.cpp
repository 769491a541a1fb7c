#include "LiczbaWlaczen.h"

#include "PPS_DorvZad.h"
#include "SysUtils.h"

namespace TLiczbaWlaczen {

QStringList VariantCaptions()
{
    return {QStringLiteral("1 pompa Vret"),      QStringLiteral("1 pompa Vret+Vala"),
            QStringLiteral("1/2 pompa Vret2"),   QStringLiteral("2/2 pompy Vret"),
            QStringLiteral("2/2 pompy Vret+Vala"), QStringLiteral("2/3 pompy Vret2"),
            QStringLiteral("3/3 pompy Vret"),    QStringLiteral("3/3 pompy Vret+Vala")};
}

const TStartsAxes& Axes()
{
    // The allowed-starts line lies one pixel above its value.
    static const TStartsAxes axes{400, 18, 18, 2, 1, true, -1};
    return axes;
}

TStartsChartSpec Spec(TPPS_DorvZad& task, const TVariants& variants)
{
    TStartsChartSpec spec;
    spec.qs = task.Qs;
    spec.axes = Axes();
    spec.curvePen = 2;
    if (!task.GetSelectedPompa())
        return spec;
    for (int a = 0; a <= 20; a += 2)
        spec.flowLabels.push_back(FormatFloat(QStringLiteral("0.0"), a * task.Qs / 10));
    spec.flowUnit = QStringLiteral("[ m3/h ]");
    AddVariantCurves(
        spec, variants, [&task](int variant, double q) { return task.StartsPerHour(variant, q); },
        task.GetAllowedStarts());
    return spec;
}

} // namespace TLiczbaWlaczen
