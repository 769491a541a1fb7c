#pragma once
// "Symulacja": the wet-well simulation of the station, stepped by a timer
// with its charts; Start begins a run, Stop pauses it, Dalej resumes it.
#include <QObject>
#include <QWidget>
#include <memory>

class QPushButton;
class QTimer;
class TPPS_HalvForm;
class TPPS_HalvSymulacja;

class THalvSimulationTab : public QObject {
    Q_OBJECT
public:
    THalvSimulationTab(TPPS_HalvForm* form, QWidget* page);
    ~THalvSimulationTab() override;

    // A new simulation of the task as it is now (a running one stops first).
    void Reset();
    void Start();
    void Pause();
    void Resume();
    // One timer step; the run pauses itself after a simulated hour.
    void Step();
    TPPS_HalvSymulacja* Symul() const { return symul_.get(); }

    QPushButton* ButStart;
    QPushButton* ButStop;
    QPushButton* ButDalej;
    QWidget* Charts;
    QTimer* Timer;

private:
    void UpdateButtons();

    TPPS_HalvForm* form_;
    std::unique_ptr<TPPS_HalvSymulacja> symul_;
};
