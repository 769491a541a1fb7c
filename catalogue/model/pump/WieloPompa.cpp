/*
 * Rebuilds the set's scaled curve data whenever its single pump is set, and passes later count
 * changes on to that data.
 */
#include "pump/WieloPompa.h"

#include "pump/WieloPompaFuncCharData.h"

TWieloPompa::TWieloPompa(TComponent* owner) : TPompa(owner)
{
    MakeEmptyNominalCopy();
}

TWieloPompaFuncCharData* TWieloPompa::GetWPCharData() const
{
    return qobject_cast<TWieloPompaFuncCharData*>(GetCharData());
}

void TWieloPompa::SetPompa(TPompa* pump)
{
    single_ = pump;
    // The old data goes first, so the early return below leaves no curves of the previous pump.
    SetCharDataOwned(nullptr);
    auto* single = pump ? qobject_cast<TFuncCharData*>(pump->GetCharData()) : nullptr;
    if (!single)
        return;
    auto* data = new TWieloPompaFuncCharData(this);
    data->SetSingle(single);
    data->SetSeriesCount(ns_);
    data->SetParallelCount(np_);
    SetCharDataOwned(data);
}

void TWieloPompa::SetParallelCount(int n)
{
    // Kept here too, for the data a later SetPompa builds.
    np_ = n;
    if (TWieloPompaFuncCharData* data = GetWPCharData())
        data->SetParallelCount(n);
}

void TWieloPompa::SetSeriesCount(int n)
{
    ns_ = n;
    if (TWieloPompaFuncCharData* data = GetWPCharData())
        data->SetSeriesCount(n);
}
