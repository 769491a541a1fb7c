#include "pump/PumpInterface.h"

#include "pump/Pompa.h"
#include "curvekinds/PompCharData.h"

TPumpInterface::~TPumpInterface()
{
    destroying_ = true;
    if (!pump_)
        return;
    pump_->ViewDestroyed();
    if (!pump_->Owner())
        delete pump_;
}

void TPumpInterface::PumpDestroyed()
{
    pump_ = nullptr;
    // Adding and dropping one reference frees the view only when nobody
    // else holds it; a holder keeps a valid (empty) view until it releases.
    AddRef();
    Release();
}

QString TPumpInterface::GetName() { return pump_ ? pump_->GetNazwa() : QString(); }
double TPumpInterface::GetQMin() { return pump_ ? pump_->GetQMin() : 0; }
double TPumpInterface::GetQMax() { return pump_ ? pump_->GetQMax() : 0; }
double TPumpInterface::GetQn() { return pump_ ? pump_->GetQn() : 0; }
double TPumpInterface::GetHn() { return pump_ ? pump_->GetHn() : 0; }
double TPumpInterface::GetPn() { return pump_ ? pump_->GetPn() : 0; }

bool TPumpInterface::FindWorkPoint(IPumpCharSel* sel, double& q, double& h)
{
    TPompCharData* data = pump_ ? pump_->GetCharData() : nullptr;
    if (!data)
        return false;
    return data->FindWorkPoint(sel, q, h);
}
