#pragma once
// "Liczba włączeń" of the Dorv window: the starts per hour of the ticked
// control variants against the inflow, with the allowed starts of the
// chosen pump; the variants' colours and "Do schowka".
#include "LiczbaWlaczen.h"

#include <QWidget>

class QLabel;
class QPushButton;
class TDaneDorvent;
class TStartsChartView;
class TStartsVariantBoxes;

class TDorvStartsTab : public QWidget {
    Q_OBJECT
public:
    explicit TDorvStartsTab(TDaneDorvent* form);

    // After a refresh: the variant of the task's pump count and the
    // allowed-starts line ticked.
    void Refresh();
    // UpdateStartsChart: the chart from the task as it is now.
    void UpdateStartsChart();
    TLiczbaWlaczen::TVariants Variants() const;

    TStartsVariantBoxes* Boxes;
    TStartsChartView* LiczbaWlaczenPaintBox;
    QLabel* LiczbaWlaczenWybranaPompa;
    QPushButton* SBDoSchowka;

private:
    TDaneDorvent* form_;
};
