#pragma once
// The two charts of the well windows' "Depresja" tab: the drawdown against
// the pump's flow with the permit's and the required duty as bubbles, and
// the drawdown cones at both flows across the well, with the static table
// and the well itself. Refilled from the task on every showing.
#include <QWidget>

class TChart;
class TChartSeries;
class TStudVelmAbstrZad;

class TDepresjaCharts : public QWidget {
    Q_OBJECT
public:
    explicit TDepresjaCharts(QWidget* parent = nullptr);

    // Clears the series, has the task compute its depression curves and
    // plots them.
    void Fill(TStudVelmAbstrZad& task);

    TChart* Chart1;
    TChart* Chart2;
    TChartSeries* Series1; // drawdown against flow
    TChartSeries* Series3; // "Pozwolenie W-P" and "Wymagane"
    TChartSeries* Series2; // cone at the permitted flow
    TChartSeries* Series4; // static water table
    TChartSeries* Series6; // the well
    TChartSeries* Series7; // cone at Qw
};
