#pragma once
// A regulated pump: its characteristic data is a family of curves over a
// regulating quantity (TRegCharData). The kinds (speed, diameter, blade
// angle) are registered by their OBJ_ID key in their own units.
#include "pump/Pompa.h"

class TRegCharData;

class TPompaReg : public TPompa {
    Q_OBJECT
public:
    explicit TPompaReg(TComponent* owner = nullptr);

    // After binding, the curve range of the nominal copy is the family's.
    void AttachDB(TDBPompy* db) override;
    // The family read from the pump's database; null without a database.
    TPompCharData* CreateCharData(TComponent* owner) const override;
    // The kind's empty family data owned by owner.
    virtual TRegCharData* CreateRegCharData(TComponent* owner) const = 0;
    // The letter of the regulating quantity in curve labels.
    virtual QString GetRegLetter() const { return QString(); }
};
