#pragma once
// The common window class of the element-tank station windows: adds
// nothing but the caption and the binding of the place saver.
#include "ZadFrmU.h"

class TPPS_ZadForm : public TZadForm {
    Q_OBJECT
public:
    explicit TPPS_ZadForm(QWidget* parent = nullptr);
};
