/*
 * Makes a stored copy of live curve data and hands it to a list; data that is not a function curve
 * is turned down before anything is created.
 */
#include "curvekinds/WCharList.h"

#include "DiagFunction.h"
#include "curvekinds/FuncCharData.h"
#include "pump/Pompa.h"

#include <memory>

TWCharInfo* TWCharList::GetInfo(int index) const { return qobject_cast<TWCharInfo*>(GetItem(index)); }

bool AddWCharInfo(TWCharList& list, TPompCharData* charData, TCustomDiagram* diagram)
{
    auto* func = qobject_cast<TFuncCharData*>(charData);
    if (!func)
        return false;
    // Held here until the list takes it, so an exception frees the half-made copy.
    auto info = std::make_unique<TWCharInfo>();
    info->DiagFunction()->SetDiagram(diagram);
    info->Assign(func);
    if (TPompa* pump = func->Pompa(); pump && pump->GetDB()) {
        if (TDataSet* a = pump->GetDB()->GetA())
            info->SetBookmark(a->GetBookmark());
        info->SetPumpName(pump->GetNazwa());
    }
    list.Add(info.release());
    return true;
}
