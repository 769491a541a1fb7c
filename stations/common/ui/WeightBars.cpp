/*
 * Ties two sliders to two weights of a pump search, each with an edit echoing the position. A
 * weight is passed as a pointer to member, so the same code serves both. Moving a bar writes to
 * the task at once, while Fill goes from the task to the bars. The task is asked for at each use,
 * and without one the bars still move but set nothing.
 */
#include "WeightBars.h"

#include "search/ZadPompSzuk.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

TWeightBars::TWeightBars(std::function<TZadSzukPomp*()> task, QWidget* parent)
    : QGroupBox(QStringLiteral("Współczynniki wagi"), parent), task_(std::move(task))
{
    setObjectName(QStringLiteral("GroupBoxWagi"));
    // Given this as parent, the grid installs itself as the group's layout, where AddBar fetches
    // it; it must come before the first AddBar.
    new QGridLayout(this);
    TrackBarDELTA = AddBar(0, QStringLiteral("Odchylenie"), "DELTA", Edit_DELTA, &TZadSzukPomp::WeightDelta);
    TrackBarETA = AddBar(1, QStringLiteral("Sprawność"), "ETA", Edit_ETA, &TZadSzukPomp::WeightEta);
}

// Returns the bar and hands its edit back through shown.
QSlider* TWeightBars::AddBar(int row, const QString& caption, const char* name, QLineEdit*& shown,
                             double TZadSzukPomp::*weight)
{
    auto* bar = new QSlider(Qt::Horizontal, this);
    bar->setObjectName(QStringLiteral("TrackBar") + QLatin1String(name));
    bar->setRange(0, 100);
    bar->setTickInterval(5);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setValue(50);
    auto* edit = new QLineEdit(QStringLiteral("50"), this);
    edit->setObjectName(QStringLiteral("Edit_") + QLatin1String(name));
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(50);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: silver; }"));
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* label = new QLabel(caption, this);
    label->setBuddy(bar);
    grid->addWidget(label, row, 0);
    grid->addWidget(bar, row, 1);
    grid->addWidget(edit, row, 2);
    grid->setColumnStretch(1, 1);
    // Position 37 gives 0.37. The cast matters: dividing the integers would give 0 for every
    // position below 100.
    connect(bar, &QSlider::valueChanged, this, [this, bar, edit, weight](int position) {
        edit->setText(QString::number(position));
        if (TZadSzukPomp* task = task_())
            task->SetWeight(weight, double(position) / bar->maximum());
    });
    shown = edit;
    return bar;
}

// Writes the field directly, unlike a moved bar, which goes through the task's own SetWeight.
void TWeightBars::SetWeight(double TZadSzukPomp::*weight, const QSlider* bar)
{
    if (TZadSzukPomp* task = task_())
        task->*weight = double(bar->value()) / bar->maximum();
}

void TWeightBars::Fill()
{
    TZadSzukPomp* task = task_();
    if (!task)
        return;
    const struct {
        QSlider* bar;
        QLineEdit* edit;
        double TZadSzukPomp::*weight;
    } bars[] = {{TrackBarDELTA, Edit_DELTA, &TZadSzukPomp::WeightDelta}, {TrackBarETA, Edit_ETA, &TZadSzukPomp::WeightEta}};
    // Both positions are read before either bar writes its weight back.
    const int positions[] = {int(std::nearbyint(task->WeightDelta * TrackBarDELTA->maximum())),
                             int(std::nearbyint(task->WeightEta * TrackBarETA->maximum()))};
    for (int i = 0; i < 2; ++i) {
        // With the bar's signals blocked its handler does not run, so the edit and the weight are
        // set by hand below. A weight of 0.125 gives 12.5, rounded to 12, and is written back as
        // 0.12.
        const QSignalBlocker quiet(bars[i].bar);
        bars[i].bar->setValue(positions[i]);
        bars[i].edit->setText(QString::number(positions[i]));
        SetWeight(bars[i].weight, bars[i].bar);
    }
}
