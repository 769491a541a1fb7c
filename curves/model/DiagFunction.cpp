/*
 * Keeps a curve's settings and draws it, either by sampling OnValue or by handing over to a drawer
 * or an OnDraw handler. The Y range is its own or, with a FunScale, that of the other curve, for
 * reading and for writing alike. GetDrawData caches the curve's mapping for callers such as
 * PixelToXY, and SetDiagram and SetYRange drop it when it no longer fits; Draw in the base class
 * builds a context of its own instead.
 */
#include "DiagFunction.h"

#include "CustomDiagram.h"
#include "DiagFunDrawer.h"
#include "SpecDrawData.h"
#include "ZxMath.h"

#include <cmath>

TDiagFunction::TDiagFunction(TComponent* owner)
    : TDiagFun(owner), lineWidth_(std::make_unique<TScalableDrawUnit>())
{
    lineWidth_->SetDefaultVal(0.5);
    lineWidth_->SetDefUnit(duPart);
    lineWidth_->SetMin(1);
    lineWidth_->SetMinUnit(duPixel);
    lineWidth_->SetCheckMin(true);
    // Attached last, so the defaults above cause no repaint. The handler sits in a unit the curve
    // owns, so the captured pointer stays valid.
    lineWidth_->OnChange = [this](QObject*) { InvalidateDiagram(); };
}

TDiagFunction::~TDiagFunction()
{
    if (drawer_)
        drawer_->SetDiagFunction(nullptr);
    // A curve that goes while on no longer uses its scale.
    if (funScale_ && isOn_)
        funScale_->DecScaleUse();
    // Leaving here, while this class's members still exist, lets the diagram deal with a complete
    // curve; the base destructor then finds no diagram and does nothing.
    SetDiagram(nullptr);
}

void TDiagFunction::SetDiagram(TCustomDiagram* value)
{
    // The cached context belongs to the old diagram's frame.
    if (value != GetDiagram())
        DropDrawData();
    TDiagFun::SetDiagram(value);
}

void TDiagFunction::Notification(TComponent* component, TOperation operation)
{
    TDiagFun::Notification(component, operation);
    if (operation == opRemove && component == funScale_)
        funScale_ = nullptr;
}

void TDiagFunction::SetIsOn(bool value)
{
    isOn_ = value;
    if (funScale_) {
        if (value)
            funScale_->IncScaleUse();
        else
            funScale_->DecScaleUse();
    }
    // A hidden control has nothing to repaint; the diagram knows.
    InvalidateDiagram();
}

void TDiagFunction::SetMinXRDraw(double x)
{
    if (IsNearEqual(x, minXRDraw_))
        return;
    minXRDraw_ = x;
    InvalidateDiagram();
}

void TDiagFunction::SetMaxXRDraw(double x)
{
    if (IsNearEqual(x, maxXRDraw_))
        return;
    maxXRDraw_ = x;
    InvalidateDiagram();
}

void TDiagFunction::SetWholeRng(bool value)
{
    if (value == wholeRng_)
        return;
    wholeRng_ = value;
    InvalidateDiagram();
}

double TDiagFunction::GetMinYR() const
{
    // The other curve may have a FunScale too, so the chain must end at a curve without one or the
    // calls would not return.
    return funScale_ ? funScale_->GetMinYR() : minYR_;
}

double TDiagFunction::GetMaxYR() const
{
    return funScale_ ? funScale_->GetMaxYR() : maxYR_;
}

TSpecDrawData* TDiagFunction::GetDrawData()
{
    TCustomDiagram* d = GetDiagram();
    if (!drawData_ && d) {
        TSpecDrawData* frame = d->GetDrawData();
        int left, top, right, bottom;
        frame->WorldToDev(d->GetGridLeft(), d->GetGridTop(), left, top);
        frame->WorldToDev(d->GetGridRight(), d->GetGridBottom(), right, bottom);
        auto own = std::make_unique<TSpecDrawData>();
        own->Parent = frame;
        own->SetMapping(TRealRect{GetMinXR(), GetMaxYR(), GetMaxXR(), GetMinYR()},
                        DeviceRect(left, top, right, bottom));
        drawData_ = std::move(own);
    }
    return drawData_.get();
}

void TDiagFunction::DropDrawData()
{
    drawData_.reset();
}

void TDiagFunction::SetColor(const QColor& value)
{
    if (value == color_)
        return;
    color_ = value;
    InvalidateDiagram();
}

void TDiagFunction::SetLineWidth(TScalableDrawUnit* value)
{
    // The unit is kept and only assigned to, so a pointer from GetLineWidth stays valid; null is
    // ignored.
    if (value)
        lineWidth_->Assign(value);
}

void TDiagFunction::SetYScaleCol(double value)
{
    if (IsNearEqual(value, yScaleCol_))
        return;
    yScaleCol_ = value;
    InvalidateDiagram();
}

void TDiagFunction::SetYScaleDY(double value)
{
    if (IsNearEqual(value, yScaleDY_))
        return;
    yScaleDY_ = value;
    InvalidateDiagram();
}

void TDiagFunction::SetDecYScale(int value)
{
    if (value == decYScale_)
        return;
    decYScale_ = value;
    InvalidateDiagram();
}

void TDiagFunction::SetFirstDescr(bool value)
{
    firstDescr_ = value;
    InvalidateDiagram();
}

void TDiagFunction::SetLastDescr(bool value)
{
    lastDescr_ = value;
    InvalidateDiagram();
}

void TDiagFunction::SetFunScale(TDiagFun* value)
{
    if (funScale_ && isOn_)
        funScale_->DecScaleUse();
    if (funScale_)
        funScale_->RemoveFreeNotification(this);
    funScale_ = value;
    if (value) {
        value->FreeNotification(this);
        if (isOn_)
            value->IncScaleUse();
    }
    InvalidateDiagram();
}

void TDiagFunction::SetYRange(double min, double max)
{
    if (IsNearEqual(min, GetMinYR()) && IsNearEqual(max, GetMaxYR()))
        return;
    if (funScale_) {
        funScale_->SetYRange(min, max);
        return;
    }
    minYR_ = min;
    maxYR_ = max;
    DropDrawData();
    // The new range must be stored first, because CalcDecYScale reads it back through the getters.
    if (autoDecYScale_)
        CalcDecYScale();
    InvalidateDiagram();
}

bool TDiagFunction::DoDraw(TSpecDrawData& drawData)
{
    if (!OnDraw)
        return true;
    // A handler that leaves this alone replaces the sampling.
    bool defaultDraw = false;
    OnDraw(this, drawData, defaultDraw);
    return defaultDraw;
}

void TDiagFunction::SetDrawer(TDiagFunDrawer* drawer)
{
    if (drawer_)
        drawer_->SetDiagFunction(nullptr);
    drawer_ = drawer;
    if (drawer_)
        drawer_->SetDiagFunction(this);
    InvalidateDiagram();
}

void TDiagFunction::DrawFunction(TSpecDrawData& drawData, bool mono)
{
    if (!isOn_)
        return;
    // A drawer takes precedence: with one attached, neither OnDraw nor OnValue is asked here.
    if (drawer_) {
        drawer_->DrawFunction(drawData, mono);
        return;
    }
    if (ownerDraw_ && !DoDraw(drawData))
        return;
    if (OnValue)
        Sample(drawData);
}

void TDiagFunction::Sample(TSpecDrawData& drawData)
{
    const double a = wholeRng_ ? GetMinXR() : minXRDraw_;
    const double b = wholeRng_ ? GetMaxXR() : maxXRDraw_;
    const double step = drawData.GetPixelStep();
    // Written as a negation so that a NaN step is refused too.
    if (!(step > 0) || !std::isfinite(a) || !std::isfinite(b))
        return;
    double x = a;
    double y = GetValue(x);
    drawData.MoveTo(x, y);
    bool inside = InRange(x, y);
    // The last sample is the first X beyond b. A step too small to move X,
    // or a range of far more samples than any device has pixels, stops it.
    constexpr int kMaxSamples = 1 << 20;
    // For a whole range of 0 to 1 and a step of 0.3, x takes 0.3, 0.6, 0.9 and 1.2; the last lies
    // outside and draws nothing.
    for (int n = 0; x <= b && n < kMaxSamples; ++n) {
        const double next = x + step;
        if (next <= x)
            break;
        x = next;
        y = GetValue(x);
        // A segment is drawn only between two neighbouring samples in range. On re-entry the
        // position is moved instead, which leaves a gap, as does a NaN from OnValue.
        const bool now = InRange(x, y);
        if (now) {
            if (inside)
                drawData.LineTo(x, y);
            else
                drawData.MoveTo(x, y);
        }
        inside = now;
    }
}
