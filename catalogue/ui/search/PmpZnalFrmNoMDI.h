#pragma once
// The found-pumps window as an ordinary top-level window, hidden until its
// owner shows it.
#include "search/PmpZnalFrm.h"

class TPompyZnalezFrmNoMDI : public TPompyZnalezFrm {
    Q_OBJECT
public:
    explicit TPompyZnalezFrmNoMDI(QWidget* parent = nullptr);
};
