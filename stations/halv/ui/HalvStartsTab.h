#pragma once
// "Liczba włączeń": the starts per hour of the ticked control variants
// against the inflow, with the allowed starts of the chosen pump; the
// colours of the curves and "Do schowka".
#include "LiczbaWlaczenHalv.h"

#include <QObject>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class TPPS_HalvForm;
class TStartsChartView;
class TStartsVariantBoxes;

class THalvStartsTab : public QObject {
    Q_OBJECT
public:
    THalvStartsTab(TPPS_HalvForm* form, QWidget* page);

    // The variant of the task's pump count and the allowed-starts line ticked.
    void Refresh();
    // The tab shown: the pump named as on the simulation tab, the chart.
    void Show();
    // Rebuilds the chart from the task and the check boxes.
    void UpdateStartsChart();
    // The chart as the window shows it, at its own 640 x 480.
    QImage Picture() const;

    TStartsVariantBoxes* Boxes;
    TStartsChartView* LiczbaWlaczenPaintBox;
    QLabel* LiczbaWlaczenWybranaPompa;
    QPushButton* SBDoSchowka;

private:
    TPPS_HalvForm* form_;
};
