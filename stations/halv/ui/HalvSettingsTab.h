#pragma once
// "Ustawienia" of the Halv window: the twin stations' search options and the
// flow unit the window shows flows in. "Domyślne" also sets m3/h and hides
// the data tab's panels.
#include "TwinOptionsTab.h"

class QButtonGroup;
class TPPS_HalvForm;

class THalvSettingsTab : public TTwinOptionsTab {
    Q_OBJECT
public:
    THalvSettingsTab(TPPS_HalvForm* form, QWidget* page);

    void Show();
    // The radio of the program's flow unit, whichever window chose it.
    void ShowFlowUnit();

    QButtonGroup* RadioJedQ;
};
