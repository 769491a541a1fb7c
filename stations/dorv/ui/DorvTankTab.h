#pragma once
// "Zbiornik" of the Dorv window: the twin stations' tank tab over the Dorv
// task and its tank.
#include "TwinTankTab.h"

class TDaneDorvent;

class TDorvTankTab : public TTwinTankTab {
    Q_OBJECT
public:
    TDorvTankTab(TDaneDorvent* form, QWidget* page);
};
