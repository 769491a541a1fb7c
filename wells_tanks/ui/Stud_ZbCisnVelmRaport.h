#pragma once
// The report of the Velm set from a well to a pressure tank.
#include "VelmRaport.h"

class TStud_ZbCisnVelmRaport : public TVelmRaport {
    Q_OBJECT
public:
    explicit TStud_ZbCisnVelmRaport(QObject* owner = nullptr);
};
