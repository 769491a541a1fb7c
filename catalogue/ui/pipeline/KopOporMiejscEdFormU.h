#pragma once
// Editor of a local resistance entered by hand: coefficient, diameter and
// count, with the loss at the current flow.
#include "pipeline/ElAbFrm.h"

class TEditN;
class TOporMiejscowyFormula;

class TOporMiejscEdForm : public TElemAbstPrzeplFrm {
    Q_OBJECT
public:
    explicit TOporMiejscEdForm(QWidget* parent = nullptr);

    void SetElement(TElemAbstract* Element) override;
    void SetCieczPlyw(TCieczPlyw* Flow) override;
    TEditN* edLamda;
    TEditN* edD;
    TEditN* edIlosc;
    TEditN* edQ;
    TEditN* edDH;
    TEditN* edNazwa;

protected:
    void accept() override;

private:
    TOporMiejscowyFormula* Opor() const;
    void Recalc();
};
