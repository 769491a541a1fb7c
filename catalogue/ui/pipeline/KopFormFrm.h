#pragma once
// Editor of a pipe entered by hand with one friction law: roughness,
// diameter, length and name, the results for the current flow and a chart
// of lambda against the Reynolds number.
#include "Component.h"
#include "pipeline/ElAbFrm.h"

class QGroupBox;
class QLineEdit;
class TDiagFunction;
class TDiagram;
class TEditN;
class TFormula;

class TDodajFormulaElemForm : public TElemAbstPrzeplFrm {
    Q_OBJECT
public:
    explicit TDodajFormulaElemForm(QWidget* parent = nullptr);

    void SetElement(TElemAbstract* Element) override;
    void SetCieczPlyw(TCieczPlyw* Flow) override;
    // Y range from lambda at Re = 200, then the chart is shown.
    void WykresClick();
    // The chart's curve: lambda at Reynolds number Re; 0 on any failure.
    virtual double CurveLambda(double Re);

    QLineEdit* QEd;
    TEditN* KEd;
    TEditN* DEd;
    TEditN* LEd;
    QLineEdit* NazwaEd;
    QLineEdit* ChrWzglEd;
    QLineEdit* ReEd;
    QLineEdit* VEd;
    QLineEdit* LaEd;
    QLineEdit* La_dEd;
    QLineEdit* DelHEd;
    QGroupBox* Wyniki;
    QPushButton* WykresBtn;
    QWidget* CharPanel;
    TDiagram* CharDiag;
    TDiagFunction* LambdaFun;

protected:
    TFormula* Formula() const;
    // Fills the results; an EMathError leaves the rest as it was.
    void Results();
    virtual void FillResults(TFormula& pipe, TCieczPlyw& flow);

private:
    void BuildData();
    void BuildResults();
    void BuildChart();
    // The element's value in edit (its field's unit) follows the typing.
    void Follow(TEditN* edit, double (*get)(const TFormula&), void (*set)(TFormula&, double));

    TComponent items_;
};
