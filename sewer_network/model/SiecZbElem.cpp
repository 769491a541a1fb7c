/*
 * Ties an element to its outlet node: invalidation and new names travel downstream over the link,
 * which is rebuilt from the stored name after loading.
 */
#include "SiecZbElem.h"

#include "SiecZbWezel.h"
#include "SiecZbZad.h"

TSiecZbElem::TSiecZbElem(TComponent* AOwner) : TSiecZbElemAbstr(AOwner) {}

TSiecZbElem::~TSiecZbElem()
{
    // During the task's own destruction the outlet may already be freed.
    if (!Task() || Task()->IsDestroying())
        return;
    if (outlet_)
        outlet_->RemoveInflow(this);
}

TSiecZbElemAbstr* TSiecZbElem::InvalidateSelf()
{
    TSiecZbElemAbstr::InvalidateSelf();
    return outlet_;
}

void TSiecZbElem::PropagateName()
{
    if (outlet_)
        outlet_->RenameInflow(this, Nazwa());
}

void TSiecZbElem::LinkAfterLoad()
{
    outlet_ = qobject_cast<TSiecZbWezel*>(Task()->FindByName(wyNazwa_));
}
