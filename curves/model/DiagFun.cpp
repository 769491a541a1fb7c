/*
 * Draws a curve inside its diagram's grid and writes its Y labels. Draw builds a context that maps
 * the diagram's X range and the curve's Y range onto the grid's device rectangle, lets
 * DrawFunction draw through it, then calls DrawYScale in the frame's coordinates. The ranges come
 * from virtual getters, so subclasses decide where they are stored, and SetMinYR and SetMaxYR both
 * end in SetYRange. Label texts and label positions both derive from YScaleParts, which keeps them
 * in step.
 */
#include "DiagFun.h"

#include "AxisLabels.h"
#include "CustomDiagram.h"
#include "SpecDrawData.h"
#include "SysUtils.h"
#include "ZxMath.h"

#include <QPainter>
#include <cmath>

TDiagFun::TDiagFun(TComponent* owner) : TDiagItem(owner) {}

void TDiagFun::SetMinYR(double value) { SetYRange(value, GetMaxYR()); }

void TDiagFun::SetMaxYR(double value) { SetYRange(GetMinYR(), value); }

double TDiagFun::GetMinXR() const
{
    const TCustomDiagram* d = GetDiagram();
    return d ? d->GetMinXR() : 0;
}

double TDiagFun::GetMaxXR() const
{
    const TCustomDiagram* d = GetDiagram();
    return d ? d->GetMaxXR() : 0;
}

int TDiagFun::YCells() const
{
    const TCustomDiagram* d = GetDiagram();
    return d ? d->GetYCells() : 1;
}

double TDiagFun::GetCellDY() const
{
    const int cells = YCells();
    // With no cells the whole range counts as one cell: 0 to 100 gives 20 for five cells and 100
    // for none.
    return (GetMaxYR() - GetMinYR()) / (cells > 0 ? cells : 1);
}

bool TDiagFun::InRange(double x, double y) const
{
    // Both ends belong to the range, and a NaN fails the comparisons, so such a point counts as
    // outside.
    return GetMinXR() <= x && x <= GetMaxXR() && GetMinYR() <= y && y <= GetMaxYR();
}

double TDiagFun::GetValue(double x)
{
    double y = 0;
    if (OnValue)
        OnValue(x, y);
    return y;
}

void TDiagFun::SetYScala(double value)
{
    if (value != yScala_)
        yScala_ = value;
    InvalidateDiagram();
}

bool TDiagFun::PixelToXY(int px, int py, double& x, double& y)
{
    TSpecDrawData* dd = GetDrawData();
    if (!dd)
        return false;
    TRealPointRec p;
    dd->DevToWorld(QPoint(px, py), p);
    x = p.X;
    y = p.Y;
    return true;
}

void TDiagFun::Draw(TSpecDrawData& drawData, bool mono)
{
    TCustomDiagram* d = GetDiagram();
    if (!d || !drawData.Canvas)
        return;
    QPainter& canvas = *drawData.Canvas;
    canvas.save();
    if (TScalableDrawUnit* width = GetLineWidth())
        drawData.SetPenWidth(*width);

    int left, top, right, bottom;
    drawData.WorldToDev(d->GetGridLeft(), d->GetGridTop(), left, top);
    drawData.WorldToDev(d->GetGridRight(), d->GetGridBottom(), right, bottom);

    // A curve whose X or Y range is empty cannot be mapped; it is left out
    // so that the rest of the diagram is still drawn.
    try {
        TSpecDrawData own;
        own.Canvas = drawData.Canvas;
        own.Parent = &drawData;
        own.SetMapping(TRealRect{GetMinXR(), GetMaxYR(), GetMaxXR(), GetMinYR()},
                       DeviceRect(left, top, right, bottom));

        // The curve is cut at the grid's edges (right and bottom excluded).
        canvas.setClipRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                           Qt::IntersectClip);
        // The pen is taken from the canvas, not made anew, so the width set above is kept.
        QPen pen = canvas.pen();
        pen.setColor(mono ? QColor(Qt::black) : GetColor());
        canvas.setPen(pen);
        DrawFunction(own, mono);
    } catch (const EMathError&) {
    }
    // Reached after a failed mapping too, so the clip and the pen do not leak into the labels
    // below.
    canvas.restore();

    if (!GetFunScale())
        DrawYScale(drawData, mono);
}

QStringList TDiagFun::YScaleTexts() const
{
    const QString mask = ScaleMask(GetDecYScale());
    QStringList texts;
    // With a range of 10 to 50 and a YScala of 2, part 0.25 is the value 20 and is written as 40.
    for (double part : YScaleParts())
        texts << FormatFloat(mask, (GetMinYR() + part * (GetMaxYR() - GetMinYR())) * yScala_);
    return ReadableScale(texts);
}

void TDiagFun::DrawYScale(TSpecDrawData& drawData, bool)
{
    const TCustomDiagram* d = GetDiagram();
    if (!d || !drawData.Canvas || d->GetYCells() == 0)
        return;
    QPainter& canvas = *drawData.Canvas;
    canvas.save();
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(Qt::black)); // texts are written in the font's colour
    const std::vector<double> parts = YScaleParts();
    const QStringList texts = YScaleTexts();
    std::vector<TRealPointRec> at;
    // Part 0 lies on the grid's bottom and part 1 on its top. The index into parts relies on
    // ReadableScale returning no more texts than it was given.
    for (qsizetype k = 0; k < texts.size(); ++k)
        at.push_back({GetYScaleCol(),
                      d->GetGridBottom() + (d->GetGridTop() - d->GetGridBottom()) * parts[size_t(k)] + GetYScaleDY()});
    DrawAxisLabels(drawData, texts, at, 1, 2, d->XScaleTextsWritten());
    canvas.restore();
}

void TDiagFun::AdjustMaxYR(double y)
{
    int dec = 0;
    const double step = CalcScaleStep(YCells(), dec, y);
    if (TCustomDiagram* d = GetDiagram())
        d->SetYStepPart(0);
    SetMaxYR(YCells() * step);
    // Must follow SetMaxYR: with AutoDecYScale on, a range change computes its own decimals, which
    // this value replaces.
    SetDecYScale(dec);
}

void TDiagFun::SetYRangeInSteps(double y)
{
    const double range = y - GetMinYR();
    const double step = RoundStepInside(YCells(), range);
    // The step is stored as a share of the range: a step of 20 in a range of 95 becomes about
    // 0.21.
    if (TCustomDiagram* d = GetDiagram())
        d->SetYStepPart(step > 0 ? step / range : 0);
    SetMaxYR(y);
    SetDecYScale(CalcScaleDecimals(step * yScala_, GetMinYR() * yScala_));
}

std::vector<double> TDiagFun::YScaleParts() const
{
    const TCustomDiagram* d = GetDiagram();
    return ScaleParts(YCells(), d ? d->GetYStepPart() : 0, GetFirstDescr(), GetLastDescr());
}

void TDiagFun::CalcDecYScale()
{
    if (YCells() == 0)
        return;
    SetDecYScale(CalcScaleDecimals(GetCellDY() * yScala_, GetMinYR() * yScala_));
}
