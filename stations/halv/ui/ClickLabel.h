#pragma once
// A label that acts on a mouse press: the Halv window's status panels and
// the captions and pictures of its station-kind page.
#include <QLabel>
#include <functional>

class TClickLabel : public QLabel {
public:
    TClickLabel(QWidget* parent, std::function<void()> onClick) : QLabel(parent), onClick_(std::move(onClick)) {}

protected:
    void mousePressEvent(QMouseEvent*) override { onClick_(); }

private:
    std::function<void()> onClick_;
};
