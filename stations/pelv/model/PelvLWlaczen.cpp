/*
 * Describes the starts-per-hour chart for the chart code to draw. Spec takes the zone limits from
 * the chosen pump and adds one curve for each ticked variant, whose values come from the task's
 * GetLiczbaWlaczen.
 */
#include "PelvLWlaczen.h"

#include "PPS_PelvZad.h"
#include "pump/Pompa.h"

namespace TPelvLWlaczen {

const std::array<TVariant, 8>& Variants()
{
    // The order must match the cases of TPelvWyniki::LiczbaWlaczen, since variant k takes its
    // colour from index k - 1.
    static const std::array<TVariant, 8> variants{{
        {"1 pompa Vret", Qt::black},
        {"1 pompa Vret+Vala", QColor(128, 0, 0)},
        {"1/2 pompa Vret i Vala", QColor(128, 128, 0)},
        {"2/2 pompy Vret", QColor(0, 255, 0)},
        {"2/2 pompy Vret+Vala", QColor(0, 255, 255)},
        {"2/3 pompy Vret i Vala", QColor(0, 0, 128)},
        {"3/3 pompy Vret", QColor(0, 128, 0)},
        {"3/3 pompy Vret+Vala", QColor(0, 0, 255)},
    }};
    return variants;
}

TStartsChartSpec Spec(TPPS_PelvZad& task, const std::array<bool, 8>& ticked)
{
    TStartsChartSpec spec;
    const TPompa* pump = task.GetSelectedPompa();
    if (!pump)
        return spec;
    spec.qs = task.Qs;
    spec.zones = true;
    spec.z1 = task.GetLwDop(pump->GetPn());
    spec.z2 = spec.z1 + 3;
    spec.curvePen = 2;
    for (int k = 1; k <= 8; ++k)
        if (ticked[size_t(k - 1)])
            spec.curves.push_back({Variants()[size_t(k - 1)].color,
                                   [&task, k](double q) { return task.GetLiczbaWlaczen(k, q); }});
    return spec;
}

int DefaultVariant(int liPomp)
{
    return liPomp <= 1 ? 1 : liPomp == 2 ? 3 : 6;
}

} // namespace TPelvLWlaczen
