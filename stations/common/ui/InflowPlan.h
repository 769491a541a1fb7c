#pragma once
// The inflow plan of the Halv and Dorv data tabs: the tank seen from above with up to three
// inflow pipes that the user turns by dragging them.
#include "RuraDop.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

class TInflowPlan : public QWidget {
    Q_OBJECT
public:
    explicit TInflowPlan(QWidget* parent = nullptr);

    // Pipes 2 and 3 show and can be grabbed only when active.
    void SetActive(bool pipe2, bool pipe3);
    TRuraDop& Pipe(int i) { return pipes_[size_t(i)]; }
    int Dragged() const { return dragged_; }

    // The plan picture of the tank; without one a grey circle.
    QImage Background;
    // A dragged pipe reports its new angle (pipe 0..2, degrees).
    std::function<void(int, double)> AngleDragged;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    bool Active(int i) const { return i == 0 || active_[size_t(i)]; }

    std::array<TRuraDop, 3> pipes_;
    std::array<bool, 3> active_{true, false, false};
    int dragged_ = -1;
};
