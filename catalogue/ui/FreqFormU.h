#pragma once
// The speed/frequency calculator: a motor's speed is proportional to its
// supply frequency, so the required speed follows from the nominal pair and
// the required frequency, and the other way round.
#include <QDialog>

class QLabel;
class QPushButton;
class TEditN;

class TFreqCalcForm : public QDialog {
    Q_OBJECT
public:
    explicit TFreqCalcForm(QWidget* parent = nullptr);

    // Shows the window modally; true when closed with OK. The caller then
    // reads ObrWym.
    bool Execute();

    // Each stores its value, shows it and recomputes the other side: the
    // nominal values the required speed, the required speed the frequency.
    void SetCzestNom(double Value);
    void SetObrNom(double Value);
    void SetObrWym(double Value);
    // FromFrequency: ObrWym from CzestWym; otherwise CzestWym from ObrWym.
    void Recalc(bool FromFrequency);

    double CzestWym = 0; // required frequency [Hz]
    double ObrNom = 0;   // nominal speed [1/min]
    double ObrWym = 0;   // required speed [1/min]
    double CzestNom = 0; // nominal frequency [Hz]

    QLabel* CzestotliwoscLab;
    QLabel* ObrotyLab;
    QLabel* NominalneLab;
    QLabel* WymaganeLab;
    TEditN* CzestNomEdit;
    TEditN* CzestWymEdit;
    TEditN* ObrNomEdit;
    TEditN* ObrWymEdit;
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

private:
    TEditN* MakeEdit(int precision);
    void CreateLayout();
    // Each edit takes a value its field can take into its value and
    // recomputes; its field refuses any other, naming the failed condition.
    void HookAccepts();
};
