/*
 * Turns frame coordinates of 0 to 100, with Y upwards, into a painted background, grid and X
 * scale, and then lets the listed items draw themselves on top. A painting builds its own mapping
 * context, while questions about device points use a cached one that must be dropped when the size
 * changes. The grid comes before the items because it records where the X texts stand, and items
 * can read those places in the same painting. The range methods choose cells, step and end value
 * together, and set the decimals last because the other setters may recompute them. Most setters
 * end in a repaint request, which a widget overrides.
 */
#include "CustomDiagram.h"

#include "AxisLabels.h"
#include "DiagFunction.h"
#include "FlowUnits.h"
#include "SpecDrawData.h"
#include "SysUtils.h"
#include "ZxMath.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// |v*10^d - round(v*10^d)| > limit: v needs more than d decimals.
bool NeedsMoreDecimals(double v, int d, double limit)
{
    const double scaled = v * std::pow(10.0, d);
    return std::fabs(scaled - std::nearbyint(scaled)) > limit;
}

} // namespace

// Starts from the decimals that show the leading digit of cell, then adds one if cell needs it and
// up to two for minValue. With cell 0.25 and minValue 0 the exponent is -1, so d is 1; 2.5 is not
// whole, so the result is 2. With minValue 0.125 the same cell gives 3. A cell of 10 or more
// returns 0 at once, whatever minValue is.
int CalcScaleDecimals(double cell, double minValue)
{
    const double e = std::floor(Log10OrZero(cell));
    if (!std::isfinite(e) || e >= 1)
        return 0;
    int d = int(-e);
    if (NeedsMoreDecimals(cell, d, 0.099))
        ++d;
    if (NeedsMoreDecimals(minValue, d, 0.009))
        ++d;
    // The second extra decimal needs a larger remainder than the first, so a small residue does
    // not lengthen every label.
    if (NeedsMoreDecimals(minValue, d, 0.099))
        ++d;
    return d;
}

QRect DeviceRect(int right, int bottom)
{
    return DeviceRect(0, 0, right, bottom);
}

// QRect takes both corners as inclusive, so right() and bottom() give back exactly the values
// passed, and the width is one more than right - left.
QRect DeviceRect(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QString ScaleMask(int decimals)
{
    if (decimals < 1)
        return QStringLiteral("0");
    // At most 18 decimals are written; 2 gives "0.00", and anything below 1 gives "0" without a
    // point.
    return QStringLiteral("0.") + QString(qMin(decimals, 18), u'0');
}

TCustomDiagram::TCustomDiagram()
    : fontHeight_(std::make_unique<TScalableDrawUnit>()), font_(QStringLiteral("Arial"))
{
    fontHeight_->SetDefaultVal(4);
    fontHeight_->SetDefUnit(duPart);
    fontHeight_->SetMin(6);
    fontHeight_->SetMinUnit(duPixel);
    fontHeight_->SetCheckMin(true);
    // Hooked up last, so the defaults above do not ask for a repaint during construction. The
    // captured this stays valid because the unit is owned here and the diagram cannot be copied.
    fontHeight_->OnChange = [this](QObject*) { Repaint(); };
}

TCustomDiagram::~TCustomDiagram()
{
    DetachItems();
}

void TCustomDiagram::DetachItems()
{
    // Takes the first item each time instead of iterating, since SetDiagram(nullptr) is relied on
    // to remove the item from this list; without that removal the loop would not end.
    while (!items_.isEmpty())
        items_.first()->SetDiagram(nullptr);
}

void TCustomDiagram::SetDiagramSize(QSize size)
{
    if (size == size_)
        return;
    // The cached mapping was made for the old size; the next GetDrawData builds one for the new
    // size.
    DropDrawData();
    size_ = size;
}

void TCustomDiagram::AddItem(TDiagItem* item)
{
    items_.append(item);
}

void TCustomDiagram::RemoveItem(TDiagItem* item)
{
    items_.removeAll(item);
}

bool TCustomDiagram::ItemIsOn(int index) const
{
    return items_.GetItem(index)->GetIsOn();
}

// The pointer belongs to the diagram and is valid until DropDrawData. No canvas is set here: this
// context serves to convert coordinates, not to paint.
TSpecDrawData* TCustomDiagram::GetDrawData()
{
    if (!drawData_) {
        const QSize s = DiagramSize();
        auto dd = std::make_unique<TSpecDrawData>();
        // The world rectangle has 100 at the top and 0 at the bottom, which turns Y upwards
        // against the device's downward Y.
        dd->SetMapping(TRealRect{0, 100, 100, 0}, DeviceRect(s.width() + 1, s.height() + 1));
        drawData_ = std::move(dd);
    }
    return drawData_.get();
}

void TCustomDiagram::DropDrawData()
{
    for (TDiagItem* item : items_)
        if (auto* fn = qobject_cast<TDiagFunction*>(item))
            fn->DropDrawData();
    drawData_.reset();
}

void TCustomDiagram::PaintTo(QPainter& canvas, const QRect& rect, bool mono, bool)
{
    canvas.save();
    if (mono) {
        canvas.setRenderHint(QPainter::Antialiasing, false);
        canvas.setRenderHint(QPainter::TextAntialiasing, false);
    }
    // A local context, so painting into another rectangle, such as a report's, leaves the cached
    // mapping alone.
    TSpecDrawData dd;
    dd.Canvas = &canvas;
    dd.SetMapping(TRealRect{0, 100, 100, 0}, rect);
    QFont font = font_;
    if (mono)
        font.setStyleStrategy(QFont::NoAntialias);
    canvas.setFont(font);
    // Follows setFont, which would otherwise replace the sized font.
    dd.SetFontHeight(*fontHeight_);

    if (drawBack_) {
        if (mono) {
            canvas.setBrush(Qt::white);
            canvas.setPen(Qt::black);
        } else {
            canvas.setBrush(backColor_);
        }
        dd.Rectangle(0, 0, 100, 100);
    }
    // Both lists describe one painting only; places left from the last one would push texts aside
    // for nothing.
    xScaleTexts_.clear();
    captions_.clear();
    DrawGrid(dd, mono);
    DrawItems(dd, mono);
    canvas.restore();
}

namespace {
// About the width of a diagram on a window [px]: up to it the grid's dots are
// a pixel each.
constexpr double kScreenDiagramWidth = 400;
} // namespace

void TCustomDiagram::DrawGrid(TSpecDrawData& dd, bool mono)
{
    QPainter& canvas = *dd.Canvas;
    canvas.save();
    // With dgtNone the frame and inner lines are skipped, but the X texts below are still written.
    if (gridType_ == dgtDotGrSolidFr) {
        if (drawGridBk_ && !mono)
            canvas.setBrush(gridBkColor_);
        else
            canvas.setBrush(Qt::NoBrush);
        QPen pen = canvas.pen();
        pen.setStyle(Qt::SolidLine);
        pen.setColor(mono ? QColor(Qt::black) : gridColor_);
        canvas.setPen(pen);
        dd.Rectangle(gridLeft_, gridTop_, gridRight_, gridBottom_);
        pen.setStyle(Qt::DotLine);
        // Dots that grow with the diagram: on a printed page, drawn large in
        // a printer's fine pixels, one-pixel dots would run into a solid line.
        double left = 0, right = 0, y = 0;
        dd.WorldToDevF(0, 0, left, y);
        dd.WorldToDevF(100, 0, right, y);
        // A diagram 2000 pixels wide gets dots of 5 and gaps of 10, in units of the pen width; up
        // to 400 pixels they stay at 1 and 2.
        const double dot = std::max(1.0, std::abs(right - left) / kScreenDiagramWidth);
        pen.setDashPattern({dot, 2 * dot});
        canvas.setPen(pen);
        // Only inner lines come back, as the frame already draws the ends. With 5 equal cells and
        // a grid from 10 to 90, the first line is at 10 + 80 * 0.2 = 26.
        for (double part : GridLineParts(xCells_, xStepPart_)) {
            const double x = gridLeft_ + (gridRight_ - gridLeft_) * part;
            dd.Line(x, gridTop_, x, gridBottom_);
        }
        for (double part : GridLineParts(yCells_, yStepPart_)) {
            const double y = gridBottom_ + (gridTop_ - gridBottom_) * part;
            dd.Line(gridLeft_, y, gridRight_, y);
        }
    }
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(Qt::black)); // texts are written in the font's colour
    const QStringList texts = XScaleTexts();
    const std::vector<double> parts = ScaleParts(xCells_, xStepPart_, firstDescr_, lastDescr_);
    std::vector<TRealPointRec> at;
    // Runs over the texts, not the parts: both come from the same ScaleParts arguments and so
    // match by index, but the texts are empty when neighbours would read the same.
    for (qsizetype k = 0; k < texts.size(); ++k)
        at.push_back({gridLeft_ + (gridRight_ - gridLeft_) * parts[size_t(k)], gridBottom_});
    xScaleTexts_ = DrawAxisLabels(dd, texts, at, 2, 0);
    canvas.restore();
}

// Values are scaled to the shown unit only here. With range 0 to 1, 10 equal cells, unit factor 60
// and both end texts off, they run 6, 12 and so on to 54.
std::vector<double> TCustomDiagram::XScaleValues() const
{
    std::vector<double> values;
    for (double part : ScaleParts(xCells_, xStepPart_, firstDescr_, lastDescr_))
        values.push_back((minXR_ + part * (maxXR_ - minXR_)) * xJednostki_);
    return values;
}

QStringList TCustomDiagram::XScaleTexts() const
{
    // The X axis is a flow, in whatever unit XJednostki gives it.
    return ReadableScale(FlowAxisTexts(XScaleValues(), ScaleMask(decXScale_)));
}

void TCustomDiagram::DrawItems(TSpecDrawData& dd, bool mono)
{
    // An item may leave the list while it draws; walk a copy.
    const TFunList items = items_;
    for (TDiagItem* item : items) {
        if (item->GetIsOn()) {
            item->Draw(dd, mono);
        } else if (auto* fn = qobject_cast<TDiagFun*>(item); fn && fn->GetScaleUseCount() > 0) {
            fn->DrawYScale(dd, mono); // switched-on curves use its scale
        }
    }
}

// For a 200 by 100 control and a grid from 10 to 90 both ways, this gives corners (20, 10) and
// (179, 89). The 1 is taken off because QRect's corners are inclusive, leaving a width of 160.
QRect TCustomDiagram::GridClientRect(QSize s) const
{
    const int left = int(std::nearbyint(s.width() * gridLeft_ / 100));
    const int right = int(std::nearbyint(s.width() * gridRight_ / 100));
    const int top = int(std::nearbyint(s.height() * (100 - gridTop_) / 100));
    const int bottom = int(std::nearbyint(s.height() * (100 - gridBottom_) / 100));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TCustomDiagram::CalcDecXScale()
{
    if (xCells_ <= 0)
        return;
    // The absolute value lets a range that runs downwards work too; the guard above avoids
    // dividing by zero and keeps the former decimals.
    SetDecXScale(CalcScaleDecimals(std::fabs(maxXR_ - minXR_) / xCells_, minXR_));
}

void TCustomDiagram::AdjustMaxXR(double x)
{
    xStepPart_ = 0;
    int dec = 0;
    const double step = CalcScaleStep(xCells_, dec, x);
    SetMaxXR(xCells_ * step);
    // Must follow SetMaxXR, which with automatic decimals on would overwrite dec.
    SetDecXScale(dec);
}

void TCustomDiagram::AdjustMaxYR(double y)
{
    int dec = 0;
    const double step = CalcScaleStep(yCells_, dec, y);
    SetMaxYR(yCells_ * step);
}

void TCustomDiagram::AdjustXScale(int cells, double x)
{
    if (cells <= 0)
        return;
    xStepPart_ = 0;
    const int c = cells;
    int dec = 0;
    double step;
    if (xJednostki_ == 1) {
        step = CalcScaleStep(cells, dec, x);
        // Drops cells that x does not reach. With 10 cells, step 1 and x 7.5 it stops at 8. The
        // test comes before the decrement, so 10 cells can shrink to 4, one below half, but never
        // to 0.
        while (cells >= c / 2 && cells > 1 && x < (cells - 1) * step)
            --cells;
        SetXCells(cells);
        SetMaxXR(cells * step);
    } else {
        const double xu = x * xJednostki_;
        step = CalcScaleStep(cells, dec, xu);
        // Here an x exactly on a grid line ends the axis: at step 1 and xu 7, 7 cells remain,
        // where the branch above would keep 8.
        while (cells >= c / 2 && cells > 1 && (cells - 1) * step >= xu)
            --cells;
        SetXCells(cells);
        // The step was found in the shown unit, so the end is divided back into the range's own
        // unit.
        SetMaxXR(cells * step / xJednostki_);
    }
    SetDecXScale(dec);
}

void TCustomDiagram::SetXRangeInSteps(double x)
{
    const double range = x - minXR_;
    // For a range of 47 and 10 cells the raw step 4.7 goes down to 4, giving 11 whole steps and a
    // last cell of 3. An x at or below the start gives 0, which falls back to equal cells.
    const double step = RoundStepInside(xCells_, range);
    xStepPart_ = step > 0 ? step / range : 0;
    SetMaxXR(x);
    // Set after SetMaxXR, whose automatic decimals would assume equal cells.
    SetDecXScale(CalcScaleDecimals(step * xJednostki_, minXR_ * xJednostki_));
    Repaint();
}

void TCustomDiagram::SetYStepPart(double part)
{
    yStepPart_ = part;
    Repaint();
}

bool TCustomDiagram::IsOnYScale(int x, int y, TDiagFun* fn)
{
    if (!fn)
        return false;
    TDiagFun* owner = fn;
    // Follow the chain of shared scales; one that loops back answers false.
    for (int n = 0; TDiagFun* next = owner->GetFunScale(); ++n) {
        // Meeting fn again catches a loop through fn itself; the count catches one further along
        // the chain that never returns to fn.
        if (next == fn || n > items_.size())
            return false;
        owner = next;
    }
    TRealPointRec p;
    GetDrawData()->DevToWorld(QPoint(x, y), p);
    // The label column is taken as the 5 frame units left of the scale's line, so a column at 10
    // answers for X between 5 and 10, both ends excluded.
    const double col = owner->GetYScaleCol();
    return p.Y >= qMin(gridBottom_, gridTop_) && p.Y <= qMax(gridBottom_, gridTop_)
           && p.X > col - 5 && p.X < col;
}

void TCustomDiagram::SetAutoDecXScale(bool value)
{
    if (value == autoDecXScale_)
        return;
    autoDecXScale_ = value;
    if (value)
        CalcDecXScale();
}

void TCustomDiagram::SetDoubleBuffered(bool value)
{
    doubleBuffered_ = value;
    UpdateOpaque();
}

void TCustomDiagram::SetMinXR(double value)
{
    if (IsNearEqual(value, minXR_))
        return;
    minXR_ = value;
    if (autoDecXScale_)
        CalcDecXScale();
    Repaint();
}

void TCustomDiagram::SetMaxXR(double value)
{
    if (IsNearEqual(value, maxXR_))
        return;
    maxXR_ = value;
    if (autoDecXScale_)
        CalcDecXScale();
    Repaint();
}

void TCustomDiagram::SetMinYR(double value) { minYR_ = value; Repaint(); }
void TCustomDiagram::SetMaxYR(double value) { maxYR_ = value; Repaint(); }
void TCustomDiagram::SetGridTop(double value) { gridTop_ = value; Repaint(); }
void TCustomDiagram::SetGridLeft(double value) { gridLeft_ = value; Repaint(); }
void TCustomDiagram::SetGridBottom(double value) { gridBottom_ = value; Repaint(); }
void TCustomDiagram::SetGridRight(double value) { gridRight_ = value; Repaint(); }

void TCustomDiagram::SetYCells(int value)
{
    value = qBound(0, value, 255);
    if (value == yCells_)
        return;
    yCells_ = value;
    for (TDiagItem* item : items_) {
        auto* fn = qobject_cast<TDiagFunction*>(item);
        // A curve that borrows another's scale is passed over; only owners with automatic decimals
        // recompute them.
        if (fn && fn->GetAutoDecYScale() && !fn->GetFunScale())
            fn->CalcDecYScale();
    }
    Repaint();
}

void TCustomDiagram::SetXCells(int value)
{
    value = qBound(0, value, 255);
    if (value == xCells_)
        return;
    xCells_ = value;
    if (autoDecXScale_)
        CalcDecXScale();
    Repaint();
}

// Changes only how the X values are written; the stored range and decimals stay as they are.
void TCustomDiagram::SetXJednostki(double value)
{
    if (value == xJednostki_)
        return;
    xJednostki_ = value;
    Repaint();
}

void TCustomDiagram::SetDecXScale(int value)
{
    if (value == decXScale_)
        return;
    decXScale_ = value;
    Repaint();
}

void TCustomDiagram::SetDrawBack(bool value)
{
    drawBack_ = value;
    // The background decides opacity, so the widget is told before it repaints.
    UpdateOpaque();
    Repaint();
}

void TCustomDiagram::SetDrawGridBk(bool value) { drawGridBk_ = value; Repaint(); }
void TCustomDiagram::SetGridType(TDiagGridType value) { gridType_ = value; Repaint(); }
void TCustomDiagram::SetBackColor(const QColor& value) { backColor_ = value; Repaint(); }

void TCustomDiagram::SetGridColor(const QColor& value)
{
    if (value == gridColor_)
        return;
    gridColor_ = value;
    Repaint();
}

void TCustomDiagram::SetGridBkColor(const QColor& value)
{
    if (value == gridBkColor_)
        return;
    gridBkColor_ = value;
    Repaint();
}

void TCustomDiagram::SetFirstDescr(bool value) { firstDescr_ = value; Repaint(); }
void TCustomDiagram::SetLastDescr(bool value) { lastDescr_ = value; Repaint(); }
void TCustomDiagram::SetFont(const QFont& value) { font_ = value; Repaint(); }

void TCustomDiagram::SetFontHeight(TScalableDrawUnit* value)
{
    if (value)
        fontHeight_->Assign(value);
    Repaint();
}
