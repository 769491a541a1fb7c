#pragma once
// Moving and stretching the Y scales of the card's curve diagram with the
// mouse: a press on a curve's scale grabs it; dragging shifts the scale by
// whole steps so the grabbed value follows the pointer, or with Ctrl
// stretches it from its bottom, keeping round cells.
#include <QList>
#include <QObject>
#include <functional>

class TDiagFun;
class TDiagram;

class TCardScaleDrag : public QObject {
    Q_OBJECT
public:
    // The scales that can be grabbed, in the order they are tested.
    TCardScaleDrag(TDiagram* diagram, std::function<QList<TDiagFun*>()> scales);

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp();
    bool Dragging() const { return grabbed_ != nullptr; }

    // The whole steps a shift of fn's scale moves by.
    static double ShiftStep(const TDiagFun& fn);

private:
    TDiagFun* ScaleAt(int x, int y) const;
    double ValueAt(TDiagFun* fn, int x, int y) const;

    TDiagram* diagram_;
    std::function<QList<TDiagFun*>()> scales_;
    TDiagFun* grabbed_ = nullptr;
    bool stretch_ = false;
    double grabbedValue_ = 0, step_ = 1;
};
