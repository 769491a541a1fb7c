#pragma once
// "Typ pompy": pumps with or without a grinder.
#include <QDialog>

class QPushButton;
class QRadioButton;

class TPsTypPompy : public QDialog {
    Q_OBJECT
public:
    explicit TPsTypPompy(QWidget* parent = nullptr);

    QRadioButton* BezRozdrabniacza;
    QRadioButton* ZRozdrabniaczem;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};
