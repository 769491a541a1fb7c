/*
 * The getters and setters here forward to the attached TDiagFunction, so a drawer holds no copy of
 * the values they reach. The link has two ends: TDiagFunction::SetDrawer sets its own pointer and
 * calls SetDiagFunction for the other, so attaching has to start from the curve. The base class's
 * helpers work on a drawer because they ask these virtual getters; GetMinXR, for one, reaches the
 * curve's diagram through GetDiagram.
 */
#include "DiagFunDrawer.h"

#include "DiagFunction.h"

TDiagFunDrawer::TDiagFunDrawer(TComponent* owner) : TDiagFun(owner) {}

TDiagFunDrawer::~TDiagFunDrawer()
{
    // SetDrawer(nullptr) calls back into SetDiagFunction on this object, which clears function_,
    // and then forgets the drawer, so the curve is not left with a dangling pointer. By now that
    // call runs this class's version, not a subclass's override.
    if (function_)
        function_->SetDrawer(nullptr);
}

// Sets only this end of the link; called on its own it would leave the curve drawing with its
// previous drawer.
void TDiagFunDrawer::SetDiagFunction(TDiagFunction* fn) { function_ = fn; }

// A detached drawer ignores writes and answers 0, false or nothing.
bool TDiagFunDrawer::GetIsOn() const { return function_ && function_->GetIsOn(); }
void TDiagFunDrawer::SetIsOn(bool v) { if (function_) function_->SetIsOn(v); }
TCustomDiagram* TDiagFunDrawer::GetDiagram() const { return function_ ? function_->GetDiagram() : nullptr; }
// It is the curve that joins or leaves the diagram; the drawer's inherited diagram_ is not
// touched.
void TDiagFunDrawer::SetDiagram(TCustomDiagram* v) { if (function_) function_->SetDiagram(v); }
double TDiagFunDrawer::GetMinXRDraw() const { return function_ ? function_->GetMinXRDraw() : 0; }
void TDiagFunDrawer::SetMinXRDraw(double x) { if (function_) function_->SetMinXRDraw(x); }
double TDiagFunDrawer::GetMaxXRDraw() const { return function_ ? function_->GetMaxXRDraw() : 0; }
void TDiagFunDrawer::SetMaxXRDraw(double x) { if (function_) function_->SetMaxXRDraw(x); }
bool TDiagFunDrawer::GetWholeRng() const { return function_ && function_->GetWholeRng(); }
void TDiagFunDrawer::SetWholeRng(bool v) { if (function_) function_->SetWholeRng(v); }
double TDiagFunDrawer::GetMinYR() const { return function_ ? function_->GetMinYR() : 0; }
void TDiagFunDrawer::SetMinYR(double v) { if (function_) function_->SetMinYR(v); }
double TDiagFunDrawer::GetMaxYR() const { return function_ ? function_->GetMaxYR() : 0; }
void TDiagFunDrawer::SetMaxYR(double v) { if (function_) function_->SetMaxYR(v); }
TSpecDrawData* TDiagFunDrawer::GetDrawData() { return function_ ? function_->GetDrawData() : nullptr; }
// Black when detached, so the result is still a valid colour.
QColor TDiagFunDrawer::GetColor() const { return function_ ? function_->GetColor() : QColor(Qt::black); }
void TDiagFunDrawer::SetColor(const QColor& v) { if (function_) function_->SetColor(v); }
TScalableDrawUnit* TDiagFunDrawer::GetLineWidth() const { return function_ ? function_->GetLineWidth() : nullptr; }
void TDiagFunDrawer::SetLineWidth(TScalableDrawUnit* v) { if (function_) function_->SetLineWidth(v); }
double TDiagFunDrawer::GetYScaleCol() const { return function_ ? function_->GetYScaleCol() : 0; }
void TDiagFunDrawer::SetYScaleCol(double v) { if (function_) function_->SetYScaleCol(v); }
double TDiagFunDrawer::GetYScaleDY() const { return function_ ? function_->GetYScaleDY() : 0; }
void TDiagFunDrawer::SetYScaleDY(double v) { if (function_) function_->SetYScaleDY(v); }
int TDiagFunDrawer::GetDecYScale() const { return function_ ? function_->GetDecYScale() : 0; }
void TDiagFunDrawer::SetDecYScale(int v) { if (function_) function_->SetDecYScale(v); }
bool TDiagFunDrawer::GetFirstDescr() const { return function_ && function_->GetFirstDescr(); }
void TDiagFunDrawer::SetFirstDescr(bool v) { if (function_) function_->SetFirstDescr(v); }
bool TDiagFunDrawer::GetLastDescr() const { return function_ && function_->GetLastDescr(); }
void TDiagFunDrawer::SetLastDescr(bool v) { if (function_) function_->SetLastDescr(v); }
TDiagFun* TDiagFunDrawer::GetFunScale() const { return function_ ? function_->GetFunScale() : nullptr; }
void TDiagFunDrawer::SetFunScale(TDiagFun* v) { if (function_) function_->SetFunScale(v); }
void TDiagFunDrawer::DecScaleUse() { if (function_) function_->DecScaleUse(); }
void TDiagFunDrawer::IncScaleUse() { if (function_) function_->IncScaleUse(); }
int TDiagFunDrawer::GetScaleUseCount() const { return function_ ? function_->GetScaleUseCount() : 0; }
void TDiagFunDrawer::SetAutoDecYScale(bool v) { if (function_) function_->SetAutoDecYScale(v); }
bool TDiagFunDrawer::GetAutoDecYScale() const { return function_ && function_->GetAutoDecYScale(); }
// If the curve itself has a FunScale, it passes the range on to that one.
void TDiagFunDrawer::SetYRange(double min, double max) { if (function_) function_->SetYRange(min, max); }
