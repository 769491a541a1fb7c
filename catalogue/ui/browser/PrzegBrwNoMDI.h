#pragma once
// The pump table browser of the main window: a plain (not MDI) window that
// the catalogue structure window docks on its second page, or that sits
// beside a pump card in the two-pane host.
#include "PompPrzeglForm.h"

class TPompPrzeglFormNoMDI : public TPompPrzeglForm {
    Q_OBJECT
public:
    explicit TPompPrzeglFormNoMDI(QWidget* parent = nullptr);
};
