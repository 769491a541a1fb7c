/*
 * Holds the hourly selectors and plots their duty points on a diagram. CreateDiagFun hands the
 * diagram function a drawer that takes its own reference to the selector, which in turn references
 * hours 1 to 24, so the points stay readable while a drawer lives.
 */
#include "ZHRCharSel.h"

#include "CustomDiagram.h"
#include "DiagFunction.h"
#include "search/StdCharSelU.h"
#include "SpecDrawData.h"

TZHRCharSel::TZHRCharSel(const std::array<TStdPumpCharSel*, 25>& hours) : hours_(hours)
{
    for (int i = 1; i <= 24; ++i)
        hours_[size_t(i)]->AddRef();
}

TZHRCharSel::~TZHRCharSel()
{
    for (int i = 1; i <= 24; ++i)
        TInterface::SafeRelease(hours_[size_t(i)]);
}

TDiagFunDrawer* TZHRCharSel::CreateDiagFun(TDiagFunction* diagFunction)
{
    auto* drawer = new TZHRPunktyWymFunDrawer(diagFunction, this);
    diagFunction->SetDrawer(drawer);
    return drawer;
}

double TZHRCharSel::GetQw() { return Hour(24)->GetQw(); }
double TZHRCharSel::GetHw() { return Hour(24)->GetHw(); }

TZHRPunktyWymFunDrawer::TZHRPunktyWymFunDrawer(TComponent* owner, TZHRCharSel* sel)
    : TDiagFunDrawer(owner), sel_(sel)
{
    sel_->AddRef();
}

TZHRPunktyWymFunDrawer::~TZHRPunktyWymFunDrawer() { TInterface::SafeRelease(sel_); }

void TZHRPunktyWymFunDrawer::DrawFunction(TSpecDrawData& drawData, bool)
{
    if (!drawData.Canvas)
        return;
    TCustomDiagram* diagram = GetDiagram();
    // Half-axes are 1/200 of each axis range in world units: a flow range of 0 to 400 gives rx =
    // 2.
    const double rx = diagram ? (diagram->GetMaxXR() - diagram->GetMinXR()) / 200 : 0;
    const double ry = (GetMaxYR() - GetMinYR()) / 200;
    // Starting at hour 24 makes the first LineTo, to hour 1, the segment that closes the path.
    drawData.MoveTo(sel_->Hour(24)->Qw, sel_->Hour(24)->Hw);
    for (int i = 1; i <= 24; ++i) {
        const double q = sel_->Hour(i)->Qw, h = sel_->Hour(i)->Hw;
        drawData.LineTo(q, h);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        drawData.WorldToDev(q - rx, h + ry, x1, y1);
        drawData.WorldToDev(q + rx, h - ry, x2, y2);
        // Device axes may run against world axes, so the corners are put in order first.
        drawData.Canvas->drawEllipse(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
        drawData.MoveTo(q, h);
    }
}
