#pragma once
// The report of the Velm set from a well to an open tank.
#include "VelmRaport.h"

class TStud_ZbOtwVelmRaport : public TVelmRaport {
    Q_OBJECT
public:
    explicit TStud_ZbOtwVelmRaport(QObject* owner = nullptr);
};
