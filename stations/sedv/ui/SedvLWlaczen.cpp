/*
 * Builds the starts-per-hour chart's input; the curve refers to the task, which must outlive it.
 */
#include "SedvLWlaczen.h"

#include "PPS_SedvZad.h"

namespace TSedvLWlaczen {

TStartsChartSpec Spec(TPPS_SedvZad& task)
{
    TStartsChartSpec spec;
    spec.qs = task.Qs;
    if (task.GetSelectedPompa())
        spec.curves.push_back({Qt::black, [&task](double q) { return task.GetLiczbaWlaczen(q); }});
    return spec;
}

} // namespace TSedvLWlaczen
