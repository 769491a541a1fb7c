#pragma once
// Editor of a pipe by PN 76/M-34034: the formula editor with the limit
// relative roughness; relative roughness only for a diameter above 0.
#include "pipeline/KopFormFrm.h"

class TPNForm : public TDodajFormulaElemForm {
    Q_OBJECT
public:
    explicit TPNForm(QWidget* parent = nullptr);

    double CurveLambda(double Re) override;

    QLineEdit* EgrEd;

protected:
    void FillResults(TFormula& pipe, TCieczPlyw& flow) override;
};
