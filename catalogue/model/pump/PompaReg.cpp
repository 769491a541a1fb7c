/*
 * Builds a regulated pump's curve family from its database and carries the family's flow range
 * into the nominal copy.
 */
#include "pump/PompaReg.h"

#include "pump/RegCharData.h"

#include <memory>

TPompaReg::TPompaReg(TComponent* owner) : TPompa(owner) {}

void TPompaReg::AttachDB(TDBPompy* db)
{
    TPompa::AttachDB(db);
    TPompCharData* family = GetCharData();
    if (!family || !IsDetached())
        return;
    SetH_QMin(family->GetQMin());
    SetH_QMax(family->GetQMax());
}

TPompCharData* TPompaReg::CreateCharData(TComponent* owner) const
{
    if (!HasDB())
        return nullptr;
    // Held here so that a failed load frees the half-read family.
    std::unique_ptr<TRegCharData> family(CreateRegCharData(owner));
    family->SetPompa(const_cast<TPompaReg*>(this));
    family->LoadFamily(GetDB());
    return family.release();
}
