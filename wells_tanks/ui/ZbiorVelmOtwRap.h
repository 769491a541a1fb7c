#pragma once
// The report of the Velm set from a tank to an open tank.
#include "VelmRaport.h"

class TZbiorVelmOtwRap : public TVelmRaport {
    Q_OBJECT
public:
    explicit TZbiorVelmOtwRap(QObject* owner = nullptr);
};
