#include "FlowUnits.h"

#include "MessageEvent.h"
#include "SysUtils.h"

#include <QObject>
#include <algorithm>
#include <cmath>
#include <QPointer>

quint8 FlowUnit = 0;

namespace {

// Computed in extended precision, as the original routine, then stored as double.
long double M3hTo(quint8 unit, long double q)
{
    switch (unit) {
    case 0: return q * 1000.0L / 3600.0L; // l/s
    case 2: return q * 1000.0L / 60.0L;   // l/min
    case 3: return q / 60.0L;             // m3/min
    case 4: return q / 3600.0L;           // m3/s
    default: return q;                    // m3/h
    }
}

long double ToM3h(quint8 unit, long double q)
{
    switch (unit) {
    case 0: return q / 1000.0L * 3600.0L;
    case 2: return q / 1000.0L * 60.0L;
    case 3: return q * 60.0L;
    case 4: return q * 3600.0L;
    default: return q;
    }
}

} // namespace

double M3hToFlowUnit(double q)
{
    return double(M3hTo(FlowUnit, q));
}

double FlowUnitToM3h(double q)
{
    return double(ToM3h(FlowUnit, q));
}

namespace {

// The decimals of the current unit that give every unit about the same step.
int FlowDecimals()
{
    switch (FlowUnit) {
    case 2: return 1;
    case 3: return 4;
    case 4: return 5;
    default: return 2;
    }
}

// A flow with that many decimals, all shown.
QString FlowFixedText(double qM3h, int decimals)
{
    return FormatFloat(decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0"),
                       M3hToFlowUnit(qM3h));
}

} // namespace

QString FlowToStr(double qM3h)
{
    return FormatFloat(QStringLiteral("0.") + QString(FlowDecimals(), u'#'), M3hToFlowUnit(qM3h));
}

QString FlowResultText(double qM3h) { return FlowFixedText(qM3h, FlowDecimals()); }

int FlowResultDecimals() { return FlowDecimals(); }

QString FlowResultMask() { return QStringLiteral("0.") + QString(FlowDecimals(), u'0'); }

double FlowResultValue(double qM3h)
{
    const double step = std::pow(10.0, FlowDecimals());
    return double(Round(M3hToFlowUnit(qM3h) * step)) / step;
}

QString FlowLabelText(double qM3h) { return FlowFixedText(qM3h, FlowDecimals() - 1); }

namespace {

// Past this many decimals a double holds no more of a flow.
constexpr int kMaxAxisDecimals = 12;

// mask with decimals decimals: "#,##0" and 2 give "#,##0.00".
QString MaskWithDecimals(const QString& mask, int decimals)
{
    const qsizetype point = mask.indexOf(u'.');
    const QString whole = point < 0 ? mask : mask.left(point);
    return decimals > 0 ? whole + u'.' + QString(decimals, u'0') : whole;
}

// The least distance between neighbouring flows; 0 with fewer than two.
double LeastStep(const std::vector<double>& flows)
{
    double step = 0;
    for (size_t k = 1; k < flows.size(); ++k) {
        const double d = std::fabs(flows[k] - flows[k - 1]);
        if (d > 0 && (step == 0 || d < step))
            step = d;
    }
    return step;
}

// The fewest decimals, decimals or more, that write every flow within a
// twentieth of the least step between them of itself: a scale in steps of
// 2,5 reads 2,5 7,5, not 3 8.
int AxisDecimals(const std::vector<double>& flows, int decimals)
{
    const double step = LeastStep(flows);
    const auto readsItself = [step](double q, double unit) {
        return std::fabs(std::nearbyint(q / unit) * unit - q) <= step / 20;
    };
    for (; step > 0 && decimals < kMaxAxisDecimals; ++decimals) {
        const double unit = std::pow(10.0, -decimals);
        if (std::all_of(flows.begin(), flows.end(), [&](double q) { return readsItself(q, unit); }))
            break;
    }
    return decimals;
}

} // namespace

QStringList FlowAxisTexts(const std::vector<double>& flows, const QString& mask)
{
    const qsizetype point = mask.indexOf(u'.');
    const QString written = MaskWithDecimals(mask, AxisDecimals(flows, point < 0 ? 0 : int(mask.size() - point - 1)));
    QStringList texts;
    for (double q : flows)
        texts << FormatFloat(written, q);
    return texts;
}

QString GetFlowUnitLabel()
{
    switch (FlowUnit) {
    case 0: return QStringLiteral("[l/s]");
    case 2: return QStringLiteral("[l/min]");
    case 3: return QStringLiteral("[m3/min]");
    case 4: return QStringLiteral("[m3/s]");
    default: return QStringLiteral("[m3/h]");
    }
}

void BroadcastUnitsChanged(QObject* window)
{
    if (!window)
        return;
    // A window may change its children while it answers.
    const QObjectList children = window->children();
    for (const QPointer<QObject> child : children) {
        if (!child || !child->isWidgetType())
            continue;
        SendMessage(child, WM_UNITSCHANGED, 1, 1);
        if (child)
            BroadcastUnitsChanged(child);
    }
}

void ChangeFlowUnit(quint8 unit, QObject* window)
{
    if (FlowUnit == unit)
        return;
    FlowUnit = unit;
    QObject* top = window;
    while (top && top->parent())
        top = top->parent();
    BroadcastUnitsChanged(top);
}

TNumberField FlowField(const QString& name)
{
    return {name + u' ' + GetFlowUnitLabel(), 0, FieldRange::kFlow};
}
