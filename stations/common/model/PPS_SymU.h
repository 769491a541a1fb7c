#pragma once
// The data base of the element-tank station simulations: axis ranges, chart
// rectangles, the state of the run and the sample arrays, with the
// value-to-pixel mappings of the charts.
#include <QRect>
#include <array>

// C + (D - C)(X - A)/(B - A); a span |B - A| <= 1e-10 divides by 1e-10.
double LinMap(double x, double a, double b, double c, double d);

class TPPS_Sym {
public:
    static constexpr int SampleCount = 1001;

    double PumpRowToY(double value) const;
    double LevelToY(double level) const;
    int LevelToYRound(double level) const;
    double InflowToY(double inflow) const;

    double LevelTop = 0, LevelBottom = 0;      // m
    double InflowTop = 0, InflowBottom = 0;    // m3/h
    int PumpRowTop = 0, PumpRowBottom = 0;     // pumps
    double TimeEnd = 0, TimeStart = 0;         // s
    double Volume = 0;                         // m3 above the minimum level
    double Level = 0;                          // m
    double TimeInHour = 0;                     // s
    double TimeStep = 0;                       // s
    int TankPanelWidth = 0, TankPanelHeight = 0;
    QRect TankPanelRect, PumpChartRect, InflowChartRect, LevelChartRect;
    // Per step: running pumps (pump 1 counts 1, pump 2 counts 2, pump 3 counts 4).
    std::array<double, SampleCount> StateSamples{};
    std::array<double, SampleCount> InflowSamples{};   // m3/h
    std::array<double, SampleCount> LevelSamples{};    // m
};
