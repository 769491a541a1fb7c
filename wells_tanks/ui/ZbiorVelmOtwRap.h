#pragma once
// The report of the Velm set from a tank to an open tank: the pump and its
// working point without the motor, the two tanks and the picture.
#include "VelmRaport.h"

class TZbiorVelmOtwRap : public TVelmRaport {
    Q_OBJECT
public:
    explicit TZbiorVelmOtwRap(QObject* owner = nullptr);
};
