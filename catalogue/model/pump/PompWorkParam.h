#pragma once
// Working parameters a task attaches to a pump; the tasks that use them
// derive their own kinds.
#include "Component.h"

class TPompWorkParam : public TComponent {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPompWorkParam(TComponent* owner = nullptr);
};
