#include "KvzLWlaczen.h"

#include "PPS_KvzZad.h"

namespace TKvzLWlaczen {

TStartsChartSpec Spec(const TPPS_KvzZad& task)
{
    TStartsChartSpec spec;
    spec.qs = task.Qs;
    // The permitted starts sit one unit above their row.
    spec.axes.maxLineShift = -1;
    spec.maxColor = Qt::black;
    if (!task.GetSelectedPompa())
        return spec;
    spec.curves.push_back({Qt::black, [&task](double q) { return task.StartsAtInflow(q); }});
    spec.maxStarts = task.PermittedStarts();
    return spec;
}

} // namespace TKvzLWlaczen
