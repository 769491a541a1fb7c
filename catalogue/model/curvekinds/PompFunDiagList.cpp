/*
 * Passes one diagram function and one draw call on to a list of drawers, in the order they were
 * added. The list holds guarded pointers, so a drawer destroyed elsewhere reads as null and is
 * skipped.
 */
#include "curvekinds/PompFunDiagList.h"

#include "pump/RegCharData.h"

TPompFunDiagList::TPompFunDiagList(TComponent* owner, TRegCharData* family) : TCharDataDiagFun(owner)
{
    SetCharData(family);
}

TPompFunDiagList::~TPompFunDiagList() { Clear(); }

void TPompFunDiagList::Add(TDiagFunDrawer* drawer)
{
    drawers_.append(drawer);
    drawer->SetDiagFunction(DiagFunction());
}

void TPompFunDiagList::Clear() { drawers_.clear(); }

void TPompFunDiagList::DrawFunction(TSpecDrawData& drawData, bool highlight)
{
    // With showAll_ off, Tag 0 is skipped; Tag 3 is drawn and highlighted whatever highlight says.
    for (const QPointer<TDiagFunDrawer>& drawer : std::as_const(drawers_))
        if (drawer && (showAll_ || drawer->Tag() != 0))
            DrawDiagFun(drawer, drawData, highlight || drawer->Tag() != 0);
}

void TPompFunDiagList::SetDiagFunction(TDiagFunction* fn)
{
    TCharDataDiagFun::SetDiagFunction(fn);
    for (const QPointer<TDiagFunDrawer>& drawer : std::as_const(drawers_))
        if (drawer)
            drawer->SetDiagFunction(fn);
}
