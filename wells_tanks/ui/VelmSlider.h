#pragma once
// A slider that changes a live input of the running Velm simulation (draw-off,
// inflow, outlet pressure): a track 0..100 over a scale the window keeps
// (not stored with the task) and an edit showing the value. The scale
// follows the task's value by a rule; a typed value above it raises it.
#include <QWidget>
#include <functional>

class QBoxLayout;
class QLabel;
class TStudZbiorVelmAbstrForm;
class QSlider;
class TEditN;

struct TVelmSliderDef {
    QString Caption;
    const char* TrackName;
    const char* EditName;
    // The simulator's current input and its setter, in the scale's unit.
    std::function<double()> Input;
    std::function<void(double)> SetInput;
    // The task's value the scale follows, in the scale's unit.
    std::function<double()> TaskValue;
    // The new scale for the task's value v and the current scale; by
    // default twice v when 2v exceeds it or v has fallen to a tenth of it.
    std::function<double(double v, double scale)> Rescale = {};
    // The edit shows the input times this (Pa as kPa: 0.001).
    double EditFactor = 1;
    // Significant digits (general form), or fixed decimals when Fixed.
    int Digits = 8;
    bool Fixed = false;
    bool Editable = true;
};

class TVelmSlider : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMax = 100;

    explicit TVelmSlider(TVelmSliderDef def, QWidget* parent = nullptr);

    static double GeneralRescale(double v, double scale);
    // Position/Max*scale and back; a scale of 0 counts as 1.
    static double TrackBarToValue(int position, double scale);
    static int ValueToTrackBar(double value, double scale);

    double Scale() const { return scale_; }
    // The scale by its rule from the task's value.
    void UpdateScale();
    // On every showing of the simulation tab: a scale of 0 is first set
    // from the task, then the track and the edit show the input.
    void ShowInput();
    // The input set as typed: a value above the scale becomes the scale.
    void Enter(double value);

    QLabel* Caption;
    QSlider* Track;
    TEditN* Edit;

private:
    // Puts the track at value (its handler ignores it) and shows it.
    void Show(double value);
    void TrackChanged(int position);

    TVelmSliderDef def_;
    double scale_ = 0;
    bool trackLock_ = false;
};

// The control panel below the window's strip chart ("SymulPanelSterowania"),
// made on the first call; the sliders go into it.
QBoxLayout* VelmControlPanel(TStudZbiorVelmAbstrForm* form);
