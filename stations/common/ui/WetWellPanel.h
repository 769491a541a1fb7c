#pragma once
// The simulation tab of the Sedv-family station windows: the tank picture,
// the three strip charts, the series and reference-line switches, the
// inflow and speed track bars, the clock and the Start, Stop, Dalej and
// "Do schowka" buttons. A QTimer steps the simulation, one step per tick;
// the buttons and the window's close request change the run's state.
#include "StationWetWell.h"

#include <QList>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;
class QVBoxLayout;

class TWetWellPanel : public QWidget {
    Q_OBJECT
public:
    using TFactory = std::function<std::unique_ptr<TStationSim>()>;

    TWetWellPanel(TFactory factory, QWidget* parent = nullptr);
    ~TWetWellPanel() override;

    // A new simulation for the task as it is now; a running one is stopped
    // first, so nothing frees a run in progress. Start follows canStart.
    void Recreate(bool canStart);
    TStationSim* Simulation() const { return sim_.get(); }
    bool IsRunning() const;
    // The window's close request: true when it may close now; during a run
    // the run stops and the window is closed when it has ended.
    bool RequestClose();
    // Shown again: the scales follow the task, Qs is shown.
    void UpdateFromTask();

    void SBStartClick();
    void SBStopClick();
    void SBDalejClick();
    void SBDoSchowkaClick();
    // The charts as they stand, every sample, at the paint box's font.
    void PaintWholeCharts(QPainter& p) const;
    // The percentage edit takes typing (it is read-only otherwise): each
    // whole number typed moves the inflow bar as it is typed.
    void TakeTypedPercent();
    // A typed percentage moves the inflow bar (which keeps it within its
    // range); a text that is no whole number leaves the bar where it was.
    void EditQsProcentExit();
    // The clock under the speed bar, "Do schowka" below it, in centred lime
    // digits 24 px high on grey.
    void ShowClockUnderSpeed();
    void ColourClock(const QColor& ground, const QColor& digits);
    // One timer tick: one step, then the pictures.
    void Tick();
    // The switches in this order from the top, the others after them.
    void ArrangeSwitches(const QList<QCheckBox*>& order);
    // "P1 - pompa pierwsza", "P2 - pompa druga" and "P3 - pompa trzecia",
    // white on red, under the switches: the names of the pumps in the tank.
    void AddPumpLabels();

    QWidget* ZbiornikSymulacja;
    QWidget* PaintBoxSymulacji;
    QCheckBox *CheckBoxPom, *CheckBoxQs, *CheckBoxQs200, *CheckBoxQs100, *CheckBoxPoz, *CheckBoxPoziomAlarmowy,
        *CheckBoxPoziomMax1, *CheckBoxPoziomMin1, *CheckBoxPoziomDna;
    // The START lines of the second and third pumps; hidden unless a station shows them.
    QCheckBox *CheckBoxPoziomMax2, *CheckBoxPoziomMax3;
    // The STOP line of the second pump; shown for a station that has one.
    QCheckBox* CheckBoxPoziomMin2;
    QLineEdit* EditQsSym;
    QLabel* LabSymQs; // the unit of EditQsSym
    QLineEdit* EditQsProcent;
    QSlider* TrackBar;
    QSlider* TB_Opoznienie;
    QLabel* Godzina;
    QPushButton *SBStart, *SBStop, *SBDalej, *SBDoSchowka;
    QTimer* Timer;
    // The pictures of a running and a stopped pump in the tank: the panel's
    // own upright pump, red and black, unless the maker's "PompaCzerwona.bmp"
    // and "PompaZielona.bmp" are loaded (a missing file keeps the panel's).
    void LoadPumpPictures(const QString& producerKey);
    const QImage& PumpPicture(bool running) const { return running ? pictures_.running : pictures_.stopped; }
    // A switch filled with its series' colour, its caption in caption (the
    // palette's text colour when invalid); the series is drawn in fill.
    static void SetSwitchColours(QCheckBox* box, const QColor& fill, const QColor& caption = QColor());
    // Every switch filled with its series' colour, the captions of
    // whiteCaptions in white and the others in black.
    void FillSwitches(const QList<QCheckBox*>& whiteCaptions);
    // The flow unit ("[l/s]" ...) beside the simulated inflow and in the
    // captions of the inflow switches.
    void ShowFlowUnit(const QString& unitLabel);
    // A station's own wait after a step [ms] by the speed bar's position;
    // without it the wait is the bar's maximum less its position.
    std::function<int(int position)> DelayOf;
    int Delay() const;
    // The simulated inflow [m3/h] as EditQsSym shows it; "0.00" m3/h without.
    std::function<QString(double)> FormatInflow;

Q_SIGNALS:
    // A run ended while the window waited to close.
    void closeAfterRun();

private:
    QWidget* BuildOptions();
    TWetWellChartOptions Options() const;
    void PaintCharts(QPainter& p);
    void PaintTank(QPainter& p);
    void Layout();
    void RunEnded();
    void SetButtons(bool running);
    void TrackBarChange();
    void ShowInflow();
    // The charts are kept in a picture: a step adds its segments there and
    // repaints only their strip; anything else draws the charts anew.
    void InvalidateCharts();
    void UpdateCharts();
    // The bands of the tank picture the step changed: between the old and
    // the new water line, and the pumps that switched.
    void UpdateTank();
    void ScalePictures();

    TFactory factory_;
    QVBoxLayout* options_ = nullptr;  // the switches, then the controls
    QGridLayout* controls_ = nullptr; // the inflow, clock and run controls
    QPixmap charts_;
    bool chartsValid_ = false;
    bool typingPercent_ = false; // the bar follows the edit, not the other way
    int barBeforeTyping_ = -1;   // where a refused typing puts the bar back
    int chartSamples_ = 0;
    int waterY_ = -1;
    int drawnCode_ = -1;
    std::unique_ptr<TStationSim> sim_;
    TWetWellTankPictures pictures_;
    bool canStart_ = false;
};
