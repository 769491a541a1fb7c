#pragma once
// The starts-per-hour chart of a station at its 640 x 480 geometry: starts
// per hour of one pump (0 to 20, 20 px each) against the inflow from 10 to
// 190 % of Qs (2.5 px per percent), optional zones of not recommended and
// forbidden starts, and one curve per configuration.
#include <QColor>
#include <QRect>
#include <QString>
#include <QSize>
#include <array>
#include <functional>
#include <vector>

class QPainter;

struct TStartsCurve {
    QColor color;
    std::function<double(double q)> starts; // per hour at the inflow q [m3/h]
};

// The starts axis: where 0 starts lies, pixels per start, the grid rows and
// their scale labels. The defaults are the Sedv and Pelv chart; the Halv and
// Dorv charts have 20 rows of 18 pixels down to y 400, their labels on
// every second row and their own captions.
struct TStartsAxes {
    int bottom = 440;
    double pxPerStart = 20;
    int rowPx = 20;
    int labelEvery = 1;
    double labelPerRow = 1;  // starts a grid row stands for in its label
    bool captionsBelow = false; // "Liczba", "[ % ]", "Napływ ścieków"
    double maxLineShift = 0;    // pixels added to the y of the allowed-starts line
    int fontPt = 14;            // Halv and Dorv: 12, so that the flows fit under the percents
};

struct TStartsChartSpec {
    double qs = 0;        // design inflow [m3/h]
    bool zones = false;   // yellow from z1 and red from z2 starts upwards
    double z1 = 0, z2 = 0;
    int curvePen = 1;
    std::vector<TStartsCurve> curves;
    TStartsAxes axes;
    // Inflow labels under every second column with the unit after them.
    std::vector<QString> flowLabels;
    QString flowUnit;
    // The allowed starts per hour as a line of width 3; 0 draws none.
    double maxStarts = 0;
    QColor maxColor = Qt::cyan;
};

inline constexpr QSize kStartsChartSize{640, 480};

// The eight control variants of the Halv and Dorv charts the user ticks,
// their colours, and the allowed-starts line.
struct TStartsVariants {
    std::array<bool, 8> on{true, true, true, true, true, true, true, true};
    std::array<QColor, 8> colors{QColor(Qt::black), QColor(128, 0, 0), QColor(128, 128, 0), QColor(Qt::green),
                                 QColor(Qt::cyan),  QColor(0, 0, 128), QColor(0, 128, 0),   QColor(Qt::blue)};
    bool maxOn = true;
    QColor maxColor = Qt::cyan;
};
// Adds a curve per ticked variant (startsAt(variant 1..8, q)) and, when
// ticked, the allowed-starts line.
void AddVariantCurves(TStartsChartSpec& spec, const TStartsVariants& v,
                      const std::function<double(int variant, double q)>& startsAt, double allowedStarts);

// The starts chart of a twin station (Halv, Dorv) at the task's inflow: the
// ticked variants' curves and the allowed-starts line with the flow labels
// under 0, 20 ... 200 % of Qs; only the grid until a pump is chosen.
// The flow labels under the percents 0, 20 ... 200 of qs [m3/h], each flow
// in the chart's unit (inUnit) written with format and the decimals a flow
// axis needs to read in that unit (FlowAxisTexts).
std::vector<QString> StartsFlowLabels(double qs, const std::function<double(double q)>& inUnit, const QString& format);

template <class Task>
TStartsChartSpec TwinStartsSpec(Task& task, const TStartsVariants& variants, const TStartsAxes& axes,
                                const std::function<double(double q)>& inUnit, const QString& format,
                                const QString& flowUnit)
{
    TStartsChartSpec spec;
    spec.qs = task.Qs;
    spec.axes = axes;
    spec.curvePen = 2;
    if (!task.GetSelectedPompa())
        return spec;
    spec.flowLabels = StartsFlowLabels(task.Qs, inUnit, format);
    spec.flowUnit = flowUnit;
    AddVariantCurves(
        spec, variants, [&task](int variant, double q) { return task.StartsPerHour(variant, q); },
        task.GetAllowedStarts());
    return spec;
}

// The grid's frame on the 640 x 480 picture.
QRect StartsChartFrame(const TStartsAxes& axes);
// Pixel of an inflow percentage and of a number of starts.
double StartsChartX(double percent);
double StartsChartY(double starts, const TStartsAxes& axes = {});
void PaintStartsChart(QPainter& p, const TStartsChartSpec& spec);
