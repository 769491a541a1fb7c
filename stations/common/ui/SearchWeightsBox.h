#pragma once
// "Współczynniki wagi": the pump search's weights of the head deviation
// ("Odchylenie") and of the efficiency ("Sprawność") in the pump score, each
// a track bar from 0 to 100 with a read-only edit showing its position.
#include <QGroupBox>
#include <functional>

class QLineEdit;
class QSlider;
class TZadSzukPomp;

class TSearchWeightsBox : public QGroupBox {
    Q_OBJECT
public:
    // task: the search whose weights the track bars set, nullptr without one.
    TSearchWeightsBox(std::function<TZadSzukPomp*()> task, QWidget* parent);

    // The track bars set from the weights (rounded to hundredths); their
    // change handlers write the rounded weights back.
    void Show();

    QLineEdit *Edit_DELTA, *Edit_ETA;
    QSlider *TrackBarDELTA, *TrackBarETA;

private:
    QSlider* AddWeight(int row, const QString& caption, const char* trackName, const char* editName,
                       QLineEdit*& edit, double TZadSzukPomp::*weight);

    std::function<TZadSzukPomp*()> task_;
};
