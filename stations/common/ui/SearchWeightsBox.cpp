/*
 * Ties two sliders to two weights of the current search task. Moving a slider updates its edit and
 * writes position / maximum into the task; Show goes the other way and loads the sliders from the
 * task. The task is asked for anew at each use, so it may change or be absent while the box lives.
 */
#include "SearchWeightsBox.h"

#include "search/ZadPompSzuk.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

TSearchWeightsBox::TSearchWeightsBox(std::function<TZadSzukPomp*()> task, QWidget* parent)
    : QGroupBox(QStringLiteral("Współczynniki wagi"), parent), task_(std::move(task))
{
    setObjectName(QStringLiteral("GroupBoxWagi"));
    // The grid installs itself as the box's layout, which AddWeight fetches and casts, so it must
    // come before the first AddWeight.
    new QGridLayout(this);
    TrackBarDELTA =
        AddWeight(0, QStringLiteral("Odchylenie"), "TrackBarDELTA", "Edit_DELTA", Edit_DELTA, &TZadSzukPomp::WeightDelta);
    TrackBarETA = AddWeight(1, QStringLiteral("Sprawność"), "TrackBarETA", "Edit_ETA", Edit_ETA, &TZadSzukPomp::WeightEta);
}

QSlider* TSearchWeightsBox::AddWeight(int row, const QString& caption, const char* trackName, const char* editName,
                                      QLineEdit*& edit, double TZadSzukPomp::*weight)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* track = new QSlider(Qt::Horizontal, this);
    track->setObjectName(QLatin1String(trackName));
    track->setRange(0, 100);
    track->setTickInterval(5);
    track->setTickPosition(QSlider::TicksBelow);
    track->setValue(50);
    edit = new QLineEdit(QStringLiteral("50"), this);
    edit->setObjectName(QLatin1String(editName));
    edit->setReadOnly(true);
    edit->setFixedWidth(40);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: silver; }"));
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(track, row, 2);
    QLineEdit* shown = edit;
    // Connected after the starting 50 is set, so building the box writes no weight. Later a
    // position of 35 stores 0.35; without a task only the edit follows.
    connect(track, &QSlider::valueChanged, this, [this, track, shown, weight](int position) {
        shown->setText(QString::number(position));
        if (TZadSzukPomp* t = task_())
            t->*weight = double(position) / track->maximum();
    });
    return track;
}

// Call this when the task changes, as the sliders do not follow it by themselves. A weight of
// 0.333 moves its bar to 33 and becomes 0.33 in the task. The slider limits its value to its
// range, so a weight of 1.2 ends as 1.
void TSearchWeightsBox::Show()
{
    TZadSzukPomp* t = task_();
    if (!t)
        return;
    const double delta = t->WeightDelta, eta = t->WeightEta;
    // Setting a bar writes its weight back, rounded, so the second is read first.
    TrackBarDELTA->setValue(qRound(delta * TrackBarDELTA->maximum()));
    TrackBarETA->setValue(qRound(eta * TrackBarETA->maximum()));
    // A bar already at its position writes nothing; the weight is rounded all the same.
    t->WeightDelta = double(TrackBarDELTA->value()) / TrackBarDELTA->maximum();
    t->WeightEta = double(TrackBarETA->value()) / TrackBarETA->maximum();
}
