/*
 * Turns mouse events of the diagram into new Y ranges for one of its curves. MouseDown picks the
 * scale and fixes the grabbed value, the mode and the step; MouseMove compares that value with the
 * one now under the pointer and sets the range; MouseUp lets go. Without a grabbed scale, moves
 * change just the cursor.
 */
#include "card/CardScaleDrag.h"

#include "Diagram.h"
#include "DiagFun.h"
#include "ZxMath.h"

#include <cmath>

namespace {

// Share of a step by which a cell may miss a whole number of steps.
constexpr double kCellTolerance = 0.099;
// Share of the range at the bottom of a scale where stretching stops.
constexpr double kStretchFloor = 0.1;

// The digit of |value| at the place of power (a power of ten).
int DigitAt(double value, double power) { return int(std::fmod(std::floor(std::fabs(value) / power), 10.0)); }

} // namespace

TCardScaleDrag::TCardScaleDrag(TDiagram* diagram, std::function<QList<TDiagFun*>()> scales)
    : QObject(diagram), diagram_(diagram), scales_(std::move(scales))
{
    connect(diagram, &TDiagram::OnMouseDown, this, &TCardScaleDrag::MouseDown);
    connect(diagram, &TDiagram::OnMouseMove, this, &TCardScaleDrag::MouseMove);
    connect(diagram, &TDiagram::OnMouseUp, this, [this] { MouseUp(); });
}

TDiagFun* TCardScaleDrag::ScaleAt(int x, int y) const
{
    for (TDiagFun* fn : scales_())
        if (fn && diagram_->IsOnYScale(x, y, fn))
            return fn;
    return nullptr;
}

double TCardScaleDrag::ValueAt(TDiagFun* fn, int x, int y) const
{
    double wx = 0, wy = 0;
    fn->PixelToXY(x, y, wx, wy);
    return wy;
}

double TCardScaleDrag::ShiftStep(const TDiagFun& fn)
{
    // Two decimals on the scale give a step of 0.01.
    if (fn.GetDecYScale() > 0)
        return std::pow(10.0, -fn.GetDecYScale());
    const double cell = fn.GetCellDY();
    double step = FloorPower10(cell);
    // A cell of 20 is two whole tens, so the step stays 10. A cell of 25 misses a multiple of 10
    // by 5, more than the tolerance of 0.99, so the step becomes 1.
    if (std::fabs(cell - std::round(cell / step) * step) > kCellTolerance * step)
        step /= 10;
    // A bottom that is not a whole number of steps moves by its lowest digit.
    for (double power = step / 10; power >= 1; power /= 10)
        if (DigitAt(fn.GetMinYR(), power) != 0)
            step = power;
    return step;
}

void TCardScaleDrag::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    grabbed_ = ScaleAt(x, y);
    if (!grabbed_)
        return;
    // Value, mode and step are fixed for the whole drag, so releasing Ctrl midway does not switch
    // from stretching to shifting.
    grabbedValue_ = ValueAt(grabbed_, x, y);
    stretch_ = shift.testFlag(Qt::ControlModifier);
    if (!stretch_)
        step_ = ShiftStep(*grabbed_);
}

void TCardScaleDrag::MouseMove(Qt::KeyboardModifiers shift, int x, int y)
{
    if (!grabbed_) {
        const bool onScale = ScaleAt(x, y) != nullptr;
        diagram_->setCursor(!onScale ? Qt::ArrowCursor
                                     : shift.testFlag(Qt::ControlModifier) ? Qt::UpArrowCursor : Qt::SizeVerCursor);
        return;
    }
    const double minY = grabbed_->GetMinYR(), maxY = grabbed_->GetMaxYR();
    const double now = ValueAt(grabbed_, x, y);
    if (!stretch_) {
        // With 50 grabbed, 47.4 under the pointer and a step of 1, the range moves up by 3.
        const double delta = std::round((grabbedValue_ - now) / step_) * step_;
        if (delta != 0)
            grabbed_->SetYRange(minY + delta, maxY + delta);
    } else if (now > minY + kStretchFloor * (maxY - minY)) {
        // For a range of 0 to 100 with 50 grabbed and the pointer at 25, the top becomes 200,
        // which puts 50 under the pointer. The floor tested above keeps the divisor above zero and
        // the top from growing without limit.
        const double top = minY + (maxY - minY) * (grabbedValue_ - minY) / (now - minY);
        const int cells = diagram_->GetYCells();
        const double cell = RoundToSignificant(2, (top - minY) / cells);
        grabbed_->SetYRange(minY, minY + cells * cell);
    }
    diagram_->Repaint();
}

void TCardScaleDrag::MouseUp() { grabbed_ = nullptr; }
