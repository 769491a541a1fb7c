#pragma once
// Editor of an element from the fittings database (a pipe or a fitting):
// its data for the current flow and the length or count to use.
#include "pipeline/ElAbFrm.h"

class QLineEdit;
class TEditN;

class TDodajElemForm : public TElemAbstPrzeplFrm {
    Q_OBJECT
public:
    explicit TDodajElemForm(QWidget* parent = nullptr);

    void SetElement(TElemAbstract* Element) override;
    void SetCieczPlyw(TCieczPlyw* Flow) override;
    // The element's "V" window with the typed length, shown modally.
    void PrzegladajClick();

    QLineEdit* Edit1;   // name
    QLineEdit* Edit3;   // diameter [mm]
    QLineEdit* VEdit;   // mean velocity [m/s]
    QLineEdit* ReEdit;  // Reynolds number
    QLineEdit* MaterialEdit;
    QLineEdit* CisnienieEdit;
    QLineEdit* WspStratEdit;
    QLineEdit* CenaEdit;
    TEditN* LenEdit;    // count or length
    QPushButton* PrzegladajBtn;

    double Length() const { return length_; }

protected:
    void accept() override;
    void showEvent(QShowEvent* e) override;

private:
    void Fill();
    // The length "Przeglądaj" shows: the typed number, 1 for an empty edit.
    void LenEditChange();

    double length_ = 1;
};
