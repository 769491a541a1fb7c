/*
 * Fits the single coefficient of each kind of regulation curve and wraps a curve as the selector
 * that a member search reads. A curve is fitted as soon as it is built, and GetSystemH then
 * evaluates it. The selector deletes its curve when another replaces it and when it is destroyed,
 * so a curve handed over must have no other owner.
 */
#include "pump/RegTools.h"

#include "ZxMath.h"

namespace {

// A regulation curve through Q = 0 has no finite coefficient: it stands
// for the vertical line there.
constexpr double kVerticalCoefficient = 1e50;

} // namespace

TQHRegFunc::TQHRegFunc(TComponent* owner) : TRealFunctObject(owner) {}

double TQHRegFunc::Derivative(double) const
{
    throw EAbstractError(QStringLiteral("Wywołano operację abstrakcyjną %1.Derivative").arg(ClassName()));
}

void TRegNFunct::SetPoint(double q, double h)
{
    // Through (10, 20) c is 20 / 100 = 0.2, so the curve gives 80 at Q = 20.
    c_ = IsNearZero(q) ? kVerticalCoefficient : CheckedDivide(h, q * q);
}

TRegNFunct* TRegNFunct::CreateAt(double q, double h) { return new TRegNFunct(nullptr, q, h); }

void TRegDFunct::SetPoint(double q, double h)
{
    c_ = IsNearZero(q) ? kVerticalCoefficient : CheckedDivide(h, q);
}

TRegDFunct* TRegDFunct::CreateAt(double q, double h) { return new TRegDFunct(nullptr, q, h); }

void TRegKFunct::SetPoint(double, double h) { c_ = h; }

TRegKFunct* TRegKFunct::CreateAt(double q, double h) { return new TRegKFunct(nullptr, q, h); }

TPmpRegCharSelPomoc::TPmpRegCharSelPomoc(double qw, double hw, TQHRegFunc* regFunc)
    : regFunc_(regFunc), qw_(qw), hw_(hw)
{
}

TPmpRegCharSelPomoc::~TPmpRegCharSelPomoc() { delete regFunc_; }

void TPmpRegCharSelPomoc::SetRegFunc(TQHRegFunc* func)
{
    if (func == regFunc_)
        return;
    delete regFunc_;
    regFunc_ = func;
}

double TPmpRegCharSelPomoc::GetSystemH(double q) { return regFunc_ ? regFunc_->Value(q) : 0; }
