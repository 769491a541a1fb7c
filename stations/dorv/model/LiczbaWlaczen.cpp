/*
 * Supplies the captions, axes and inflow format with which the shared TwinStartsSpec builds the
 * starts chart from a Dorv task.
 */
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
    static const TStartsAxes axes{400, 18, 18, 2, 1, true, -1, 12};
    // A single static object, so the returned reference stays valid after the call.
    return axes;
}

TStartsChartSpec Spec(TPPS_DorvZad& task, const TVariants& variants)
{
    // The inflow passes through unchanged because Qs is already in m3/h, the unit of the label.
    return TwinStartsSpec(
        task, variants, Axes(), [](double q) { return q; }, QStringLiteral("0.0"), QStringLiteral("[ m3/h ]"));
}

} // namespace TLiczbaWlaczen
