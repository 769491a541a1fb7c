#pragma once
// "Symulacja": the stations' wet-well panel on the Halv simulation (tank
// picture, charts, inflow and speed bars), with the START 2 and START 3
// lines by the pump count and the chosen pump in its status line.
#include <QObject>

class QLabel;
class QPushButton;
class QWidget;
class TPPS_HalvForm;
class TPPS_HalvSymulacja;
class TWetWellPanel;

class THalvSimulationTab : public QObject {
    Q_OBJECT
public:
    THalvSimulationTab(TPPS_HalvForm* form, QWidget* page);

    // A new simulation of the task as it is now (a running one stops first).
    void Reset();
    // The tab shown: inflow, pump, START lines and scales follow the task.
    void Show();
    // The tab hidden: a run pauses.
    void Hide();
    // One timer step; the run pauses itself after a simulated hour.
    void Step();
    TPPS_HalvSymulacja* Symul() const;
    // The window's close request (false while a run still has to stop).
    bool RequestClose();

    TWetWellPanel* Panel;
    QPushButton *ButStart, *ButStop, *ButDalej;
    QLabel* StatusBar2; // "Pompa : %s"

private:
    TPPS_HalvForm* form_;
};
