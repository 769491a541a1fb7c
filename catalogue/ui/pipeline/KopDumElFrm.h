#pragma once
// Editor of an element that takes part in no calculation: its count.
#include "pipeline/ElAbFrm.h"

class QLineEdit;
class TEditN;

class TDodajDummyElemForm : public TElemAbstPrzeplFrm {
    Q_OBJECT
public:
    explicit TDodajDummyElemForm(QWidget* parent = nullptr);

    void SetElement(TElemAbstract* Element) override;

    QLineEdit* NazwaEd;
    TEditN* IloscEd;

protected:
    void accept() override;
};
