/*
 * Draws one curve of function data by sampling it at steps of one device pixel, then writes its
 * name in circles at chosen fractions of the flow range. The shared drawer handles ranges, pen and
 * labels, while the small kinds at the end only supply the value at a flow. All of them read the
 * attached data through a cast; without data of the right type the values are 0 and nothing is
 * drawn.
 */
#include "curvekinds/FuncDiagFun.h"

#include "CanvasRoutines.h"
#include "curvekinds/FuncCharData.h"
#include "SpecDrawData.h"
#include "ZxMath.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// A curve is sampled once per device pixel; this many samples at most, so
// a range far wider than the diagram cannot stall the drawing.
constexpr int kMaxSamples = 1000000;

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int RoundHalfEven(double x) { return int(std::nearbyint(x)); }

} // namespace

TFuncDiagFun::TFuncDiagFun(TComponent* owner) : TCharDataDiagFun(owner) {}

void FitKindDrawer(TFuncDiagFun* drawer, const QString& kind, double hMax, double pMax, double npshMax)
{
    if (kind == u"H") {
        drawer->SetThick(true);
        drawer->AdjustMaxYR(hMax);
    } else if (kind == u"P") {
        drawer->SetThick(true);
        drawer->AdjustMaxYR(pMax);
    } else if (kind == u"NPSH") {
        drawer->AdjustMaxYR(npshMax);
    } else {
        drawer->SetMaxYR(1.0);
    }
}

TFuncCharData* TFuncDiagFun::GetFuncData() const { return qobject_cast<TFuncCharData*>(GetCharData()); }

double TFuncDiagFun::GetQMin() const { return GetFuncData() ? GetFuncData()->GetQMin() : 0; }
double TFuncDiagFun::GetQMax() const { return GetFuncData() ? GetFuncData()->GetQMax() : 0; }
double TFuncDiagFun::GetWorkQMin() const { return GetFuncData() ? GetFuncData()->GetWorkQMin() : 0; }
double TFuncDiagFun::GetWorkQMax() const { return GetFuncData() ? GetFuncData()->GetWorkQMax() : 0; }

void TFuncDiagFun::DrawFunction(TSpecDrawData& drawData, bool)
{
    // DrawCurve and DrawLabel use the canvas without testing it again, so this check must come
    // first.
    if (!GetIsOn() || !drawData.Canvas || !GetFuncData())
        return;
    DrawCurve(drawData);
    if (!labelFlag_)
        return;
    const double a = GetQMin(), b = GetQMax();
    for (double p : std::as_const(labelPositions_)) {
        // In a range of 10 to 60, the fraction 0.2 puts the name at flow 20.
        const double x = InterpolateLinear(p, 0, 1, a, b);
        DrawLabel(drawData, x, GetValue(x));
    }
}

void TFuncDiagFun::DrawCurve(TSpecDrawData& drawData)
{
    QPainter& canvas = *drawData.Canvas;
    const double a = GetQMin(), b = GetQMax();
    if (!std::isfinite(a) || !std::isfinite(b))
        return;
    QPen pen = canvas.pen();
    const qreal baseWidth = pen.widthF();
    pen.setColor(Tag() != 0 ? QColor(Qt::black) : GetColor());
    canvas.setPen(pen);
    const auto setWidth = [&](qreal width) {
        pen.setWidthF(width);
        canvas.setPen(pen);
    };
    const double step = drawData.GetPixelStep();
    const double workMin = GetWorkQMin(), workMax = GetWorkQMax();
    bool thick = false;
    double x = a;
    drawData.MoveTo(x, GetValue(x));
    // The test looks at the x already drawn, so the last line may end up to one step past b and
    // the curve is not cut short.
    for (int i = 0; x <= b && i < kMaxSamples; ++i) {
        const double next = x + step;
        // Ends the walk when the step is 0, negative or NaN, or so small beside x that adding it
        // changes nothing.
        if (!(next > x))
            break;
        x = next;
        const double y = GetValue(x);
        if (thick_) {
            // The end of the coming segment decides its width. With an allowed range of 20 to 50
            // and flows 0, 1, 2 and so on, the first thick segment is 20 to 21 and the last is 49
            // to 50.
            if (thick && workMax < x) {
                setWidth(baseWidth);
                thick = false;
            }
            if (!thick && workMin < x && x < workMax) {
                setWidth(2 * baseWidth);
                thick = true;
            }
        }
        drawData.LineTo(x, y);
    }
    // An allowed range reaching the curve's end leaves the pen doubled, which would thicken the
    // label circles too.
    if (thick)
        setWidth(baseWidth);
}

void TFuncDiagFun::DrawLabel(TSpecDrawData& drawData, double x, double y) const
{
    QPainter& canvas = *drawData.Canvas;
    const QFont saved = canvas.font();
    QFont small = saved;
    // Qt gives a pixel size of -1 for a font set in points, so the size is reduced in the unit the
    // font uses: 20 pixels become 13.
    if (saved.pixelSize() > 0)
        small.setPixelSize(std::max(1, RoundHalfEven(saved.pixelSize() * 0.65)));
    else
        small.setPointSizeF(std::max(1.0, std::nearbyint(saved.pointSizeF() * 0.65)));
    canvas.setFont(small);
    const int h = CanvasTextHeight(canvas, curveName_);
    // At least as wide as high, so a one-letter name gets a circle and not a narrow ellipse.
    const int w = std::max(CanvasTextWidth(canvas, curveName_), h);
    int px = 0, py = 0;
    drawData.WorldToDev(x, y, px, py);
    if (canvas.hasClipping()) {
        // A number at the grid's edge moves in: its circle stays whole inside.
        const QRect grid = canvas.clipBoundingRect().toAlignedRect();
        const int rx = int(std::ceil(0.7 * w)) + 1, ry = int(std::ceil(0.7 * h)) + 1;
        // Bounding both limits by the centre keeps the low one from passing the high one in a grid
        // smaller than the label, which std::clamp does not allow.
        px = std::clamp(px, std::min(grid.left() + rx, grid.center().x()), std::max(grid.right() - rx, grid.center().x()));
        py = std::clamp(py, std::min(grid.top() + ry, grid.center().y()), std::max(grid.bottom() - ry, grid.center().y()));
    }
    canvas.drawEllipse(QRect(QPoint(RoundHalfEven(px - 0.7 * w), RoundHalfEven(py - 0.7 * h)),
                             QPoint(RoundHalfEven(px + 0.7 * w), RoundHalfEven(py + 0.7 * h))));
    // The width is measured anew because w may have been widened to h.
    CanvasTextOut(canvas, px - CanvasTextWidth(canvas, curveName_) / 2, py - h / 2, curveName_, 0);
    canvas.setFont(saved);
}

double THFuncDiagFun::GetValue(double q) { return GetFuncData() ? GetFuncData()->GetH(q) : 0; }
double TPFuncDiagFun::GetValue(double q) { return GetFuncData() ? GetFuncData()->GetP(q) : 0; }
double TNPSHFuncDiagFun::GetValue(double q) { return GetFuncData() ? GetFuncData()->GetNPSH(q) : 0; }
double TETAFuncDiagFun::GetValue(double q) { return GetFuncData() ? GetFuncData()->GetETA(q) : 0; }
