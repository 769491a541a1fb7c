#pragma once
// A list of stored curve copies; it owns them.
#include "curvekinds/WCharInfo.h"
#include "Zx_Class.h"

class TCustomDiagram;
class TPompCharData;

class TWCharList : public TComponentStreamableList {
public:
    TWCharList() { SetOwnsObjects(true); }

    // Item index; null for an entry that holds no stored curve.
    TWCharInfo* GetInfo(int index) const;
};

// Appends a stored copy of charData's curves whose item is put on diagram.
// False, and nothing added, when charData has no function curves. A pump
// bound to a database gives the copy its row's bookmark and its name.
bool AddWCharInfo(TWCharList& list, TPompCharData* charData, TCustomDiagram* diagram);
