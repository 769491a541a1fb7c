#pragma once
// Base of every drag that carries pumps: drop targets recognise a pump
// drag by this class.
#include "VuxDragObject.h"

class TPmpDragObjectBase : public TVuxDragObject {
    Q_OBJECT
public:
    using TVuxDragObject::TVuxDragObject;
};
