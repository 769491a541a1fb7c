#pragma once
// "Liczba włączeń": the starts per hour of the ticked control variants
// against the inflow, with the allowed starts of the chosen pump.
#include "LiczbaWlaczenHalv.h"

#include <QObject>

class QCheckBox;
class QWidget;
class TPPS_HalvForm;

class THalvStartsTab : public QObject {
    Q_OBJECT
public:
    THalvStartsTab(TPPS_HalvForm* form, QWidget* page);

    // Rebuilds the chart from the task and the check boxes.
    void UpdateStartsChart();
    // The chart as the window shows it, at its own 640 x 480.
    QImage Picture() const;

    QCheckBox* CheckBoxWar[8];
    QCheckBox* CheckBoxMaxLWlaczen;
    QWidget* LiczbaWlaczenPaintBox;

private:
    TLiczbaWlaczenHalv::TVariants Variants() const;

    TPPS_HalvForm* form_;
};
