/*
 * Fits the system parabola through a duty point and draws it, together with the duty window and
 * the disc marking the point. The curve is sampled across the diagram and joined only where
 * neighbouring samples are both in range. Changes to the canvas brush are undone on return, since
 * the canvas is shared with other drawing.
 */
#include "search/DutyPointCurve.h"

#include "DiagFun.h"
#include "SpecDrawData.h"
#include "ZxMath.h"

#include <QPainter>

namespace {

// One sample per device pixel, but never more than this many, so that a
// range far wider than the diagram cannot stall the drawing.
constexpr int kMaxSamples = 1000000;
// The duty point's radius: 3 pixels on a window's diagram some 430 pixels
// high.
constexpr double kPointRadiusParts = 0.7;
constexpr int kPointRadiusPixels = 3;

// Restores the canvas brush when it goes out of scope.
class TBrushKeeper {
public:
    explicit TBrushKeeper(QPainter& canvas) : canvas_(canvas), brush_(canvas.brush()) {}
    ~TBrushKeeper() { canvas_.setBrush(brush_); }

private:
    QPainter& canvas_;
    QBrush brush_;
};

} // namespace

TDutyPointDiagFun::TDutyPointDiagFun(TComponent* owner) : TDiagFunDrawer(owner) {}

TSystemParabola FitDutyParabola(double qw, double hw, double hg)
{
    TSystemParabola p;
    // With qw = 0 the three points would share one flow. For qw = 10, hw = 30 and hg = 10 the fit
    // gives C0 = 10, C1 = 0 and C2 = 0.2.
    if (qw == 0 || !TryParabola3Points(p.C0, p.C1, p.C2, -qw, 0, qw, hw, hg, hw))
        p = {hg, 0, 0};
    return p;
}

void DrawSystemCurve(TDiagFun& fun, TSpecDrawData& drawData, const TSystemParabola& curve)
{
    DrawSystemCurve(fun, drawData, [&curve](double q) { return curve.At(q); });
}

void DrawSystemCurve(TDiagFun& fun, TSpecDrawData& drawData, const std::function<double(double)>& curve)
{
    const double step = drawData.GetPixelStep();
    const double maxX = fun.GetMaxXR();
    double x = fun.GetMinXR();
    double y = curve(x);
    drawData.MoveTo(x, y);
    bool lastIn = fun.InRange(x, y);
    for (int i = 0; i < kMaxSamples; ++i) {
        const double next = x + step;
        // Written as a negation so that a step that is zero, negative, not a number or too small
        // to change x also ends the loop.
        if (!(next > x) || next > maxX)
            break;
        x = next;
        y = curve(x);
        const bool in = fun.InRange(x, y);
        // A segment needs both ends in range; otherwise only the pen moves, so a curve that leaves
        // and returns is not bridged.
        if (in && lastIn)
            drawData.LineTo(x, y);
        else
            drawData.MoveTo(x, y);
        lastIn = in;
    }
}

void DrawDutyWindow(TSpecDrawData& drawData, double qMin, double hMin, double qMax, double hMax)
{
    TBrushKeeper keep(*drawData.Canvas);
    drawData.Canvas->setBrush(Qt::NoBrush);
    drawData.Rectangle(qMin, hMin, qMax, hMax);
}

void DrawDutyDisc(TSpecDrawData& drawData, double q, double h, const QColor& fill, double radiusParts,
                  int minPixels)
{
    if (!drawData.Canvas)
        return;
    TScalableDrawUnit radius;
    radius.SetDefaultVal(radiusParts);
    radius.SetDefUnit(duPart);
    radius.SetMin(minPixels);
    radius.SetMinUnit(duPixel);
    radius.SetCheckMin(true);
    // The size comes from the parent's frame, while the centre below uses this context's own
    // coordinates.
    const int r = (drawData.Parent ? *drawData.Parent : drawData).UnitToPixels(radius);
    int x = 0, y = 0;
    drawData.WorldToDev(q, h, x, y);
    QPainter& canvas = *drawData.Canvas;
    TBrushKeeper keep(canvas);
    canvas.setBrush(fill);
    // QRect includes both corners, so r = 3 spans 7 pixels.
    canvas.drawEllipse(QRect(QPoint(x - r, y - r), QPoint(x + r, y + r)));
}

void DrawDutyPoint(TSpecDrawData& drawData, double qw, double hw)
{
    if (drawData.Canvas)
        DrawDutyDisc(drawData, qw, hw, drawData.Canvas->pen().color(), kPointRadiusParts, kPointRadiusPixels);
}
