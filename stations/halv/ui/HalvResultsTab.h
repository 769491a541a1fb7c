#pragma once
// "Wyniki" of the Halv window: the twin stations' results tab with the
// controller's line, flows in the user's flow unit.
#include "TwinResultsTab.h"

class TPPS_HalvForm;

class THalvResultsTab : public TTwinResultsTab {
    Q_OBJECT
public:
    THalvResultsTab(TPPS_HalvForm* form, QWidget* page);
};
