#pragma once
// The report of the Velm set from a tank to a pressure tank.
#include "VelmRaport.h"

class TZbiorVelmCisRap : public TVelmRaport {
    Q_OBJECT
public:
    explicit TZbiorVelmCisRap(QObject* owner = nullptr);
};
