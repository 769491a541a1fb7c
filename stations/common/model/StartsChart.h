#pragma once
// The starts-per-hour chart of a station at its 640 x 480 geometry: starts
// per hour of one pump (0 to 20, 20 px each) against the inflow from 10 to
// 190 % of Qs (2.5 px per percent), optional zones of not recommended and
// forbidden starts, and one curve per configuration.
#include <QColor>
#include <QSize>
#include <functional>
#include <vector>

class QPainter;

struct TStartsCurve {
    QColor color;
    std::function<double(double q)> starts; // per hour at the inflow q [m3/h]
};

struct TStartsChartSpec {
    double qs = 0;        // design inflow [m3/h]
    bool zones = false;   // yellow from z1 and red from z2 starts upwards
    double z1 = 0, z2 = 0;
    int curvePen = 1;
    std::vector<TStartsCurve> curves;
};

inline constexpr QSize kStartsChartSize{640, 480};

// Pixel of an inflow percentage and of a number of starts.
double StartsChartX(double percent);
double StartsChartY(double starts);
void PaintStartsChart(QPainter& p, const TStartsChartSpec& spec);
