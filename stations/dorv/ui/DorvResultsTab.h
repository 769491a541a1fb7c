#pragma once
// "Wyniki" of the Dorv window: the twin stations' results tab over the Dorv
// task, flows in m3/h, the risers' velocities red below VMaxPion200.
#include "TwinResultsTab.h"

class TDaneDorvent;

class TDorvResultsTab : public TTwinResultsTab {
    Q_OBJECT
public:
    TDorvResultsTab(TDaneDorvent* form, QWidget* page);
};
