#pragma once
// "Zbiornik" of the Halv window: the twin stations' tank tab over the Halv
// task and its tank.
#include "TwinTankTab.h"

class TPPS_HalvForm;

class THalvTankTab : public TTwinTankTab {
    Q_OBJECT
public:
    THalvTankTab(TPPS_HalvForm* form, QWidget* page);
};
