#pragma once
// "Liczba włączeń" of the Dorv window: the eight control variants and the
// allowed-starts line ticked by the user beside the starts-per-hour chart.
#include "LiczbaWlaczen.h"

#include <QWidget>
#include <array>

class QCheckBox;
class TDaneDorvent;
class TStartsChartView;

class TDorvStartsTab : public QWidget {
    Q_OBJECT
public:
    explicit TDorvStartsTab(TDaneDorvent* form);

    // UpdateStartsChart: the chart from the task as it is now.
    void UpdateStartsChart();
    TLiczbaWlaczen::TVariants Variants() const;

    std::array<QCheckBox*, 8> CheckBoxWar{};
    QCheckBox* CheckBoxMaxLWlaczen;
    TStartsChartView* LiczbaWlaczenPaintBox;

private:
    TDaneDorvent* form_;
};
