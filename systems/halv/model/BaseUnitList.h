#pragma once
// The pump units of one Halv universal system task, in order, stored in the
// task file as "BaseUnitList". The list does not own them: the task does.
#include "Zx_Class.h"

class TBasePumpUnit;
class TPPZ_HalvZad;
class TReader;

class TBaseUnitList : public TComponentStreamableList {
public:
    explicit TBaseUnitList(TPPZ_HalvZad* task) : task_(task) {}

    // Puts a unit read from a stream into the task.
    void ItemLoaded(TComponent* item) override;
    TBasePumpUnit* GetUnit(int i) const;
    // As ReadData, but only 1 to 10 units and nothing but units: anything
    // else is a read error and leaves no unit behind.
    void ReadUnits(TReader& reader);

    static constexpr int MaxUnits = 10;

private:
    TPPZ_HalvZad* task_;
};
