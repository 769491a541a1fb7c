#pragma once
// Page "Silnik" of the pump card: the motor of the pump's motor record,
// its rated efficiency and input power, and the card of a motor of another
// maker's motor database.
#include <QObject>

class QLabel;
class QPushButton;
class QWidget;
class TFormPompy;

class TCardSilnik : public QObject {
    Q_OBJECT
public:
    TCardSilnik(TFormPompy& card, QWidget* page);

    // Refills the texts from the motor record.
    void ShowMotor();
    // Rated efficiency of the motor record; 0 without one.
    double RatedEfficiency() const;
    // Opens the card of the pump's motor; nullptr when it is not found.
    QWidget* OpenMotorCard();

    QLabel* LabPzn;
    QLabel* LabPrad;
    QLabel* LabNzn;
    QLabel* LabTyp;
    QLabel* LabCosF;
    QLabel* LabSprawnosc;
    QLabel* LabIP;
    QLabel* LabKlasa;
    QLabel* LabP1;
    QLabel* LabParn3;
    QPushButton* bbtnProdSiln;

private:
    TFormPompy& card_;
};
