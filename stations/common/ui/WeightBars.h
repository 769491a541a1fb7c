#pragma once
// The group "Współczynniki wagi" of a station's options: the pump search's
// weights of the head deviation ("Odchylenie") and of the efficiency
// ("Sprawność") of its score, each a track bar 0..100 with a read-only edit
// showing the bar's position. Moving a bar sets its weight at once.
#include <QGroupBox>
#include <functional>

class QLineEdit;
class QSlider;
class TZadSzukPomp;

class TWeightBars : public QGroupBox {
public:
    // task: the search whose weights the bars set (none: they set nothing).
    explicit TWeightBars(std::function<TZadSzukPomp*()> task, QWidget* parent = nullptr);

    // The bars at the task's weights (weight × 100, halves to even); as a bar
    // sets its weight, the weights are left rounded to hundredths.
    void Fill();

    QSlider *TrackBarDELTA, *TrackBarETA;
    QLineEdit *Edit_DELTA, *Edit_ETA;

private:
    QSlider* AddBar(int row, const QString& caption, const char* name, QLineEdit*& shown, double TZadSzukPomp::*weight);
    void SetWeight(double TZadSzukPomp::*weight, const QSlider* bar);

    std::function<TZadSzukPomp*()> task_;
};
