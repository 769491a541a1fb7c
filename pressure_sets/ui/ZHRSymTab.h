#pragma once
// Tab "Symulacja Pracy": the running set on the schematic, the clock, the
// converter speed, the start and stop buttons, the speed of the simulation,
// the manual inputs and the monitor and oscilloscope windows.
#include "ZHRMonitorForm.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class TZHRMonitorForm;
class TZHROscForm;
class TZHRPieGauge;
class TZHRSchematView;
class TZHRZad;
class TZHRZadForm;

// A pie of a percentage.
class TZHRPieGauge : public QWidget {
    Q_OBJECT
public:
    explicit TZHRPieGauge(QWidget* parent);
    void SetPercent(int value);
    int Percent() const { return percent_; }
    QSize sizeHint() const override { return {64, 64}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int percent_ = 0;
};

// "%.2d:%.2d" of the whole hours and the minutes rounded to the minute.
QString ZHRClockText(double hours);

class TZHRSymTab : public QWidget {
    Q_OBJECT
public:
    explicit TZHRSymTab(TZHRZadForm* form);

    // During the simulation: drawing, inputs, clock, gauge, recorders.
    void RefreshRunning();
    // Outside it: buttons, name, gauge, read-only inputs.
    void UpdateControls();
    void Start();
    void Dalej();
    void Stop();
    void ShowMonitor(bool on);
    void ShowOscyloskop(bool on);

    TZHRSchematView* Schemat;
    QLabel* ZegarLab;
    QLabel* NazwaLab;
    TZHRPieGauge* Predkosc;
    QCheckBox* MonitorCB;
    QCheckBox* OscyloskopCB;
    QRadioButton* AutoBtn;
    QRadioButton* RecznieBtn;
    QPushButton* StartBtn;
    QPushButton* DalejBtn;
    QPushButton* StopBtn;
    QSlider* PredkoscTB;
    QDoubleSpinBox* QwEd;
    QDoubleSpinBox* PksEd;
    QDoubleSpinBox* PktEd;
    class QGroupBox* Pomoce;
    class QVBoxLayout* Left;   // the drawing, and what a window adds below it
    QWidget* Controls;         // the clock, the name, the gauge and the groups right of it
    QPointer<TZHRMonitorForm> Monitor;
    QPointer<TZHROscForm> Oscyloskop;

private:
    void UpdateInputs();
    void InputTyped(QDoubleSpinBox* edit);
    QDoubleSpinBox* Input(const QString& caption, QWidget* box, class QGridLayout* grid, int row);

    TZHRZadForm* form_;
    int shownCount_ = -1;
};
