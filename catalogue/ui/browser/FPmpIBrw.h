#pragma once
// The two-pane host of the docked presentation: the pump table browser on
// the left (DownPanel, 165 pixels), the pump card filling the rest
// (UpPanel). It passes the print questions on to the card.
#include "browser/VDivDockHostU.h"

class TFPompyIBrwPomp : public TVDivDockHost {
    Q_OBJECT
public:
    explicit TFPompyIBrwPomp(QWidget* parent = nullptr);

    void PrintView() override;
    bool CanPrint() override;
};
