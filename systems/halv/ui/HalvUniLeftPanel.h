#pragma once
// "Procedura doboru": the design steps at the left of the task page: basic
// data, the delivery line's pipes, the number of pumps, pipes, the pump
// search and the state of the calculation.
#include <QObject>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;
class TPPZ_HalvForm;

class THalvUniLeftPanel : public QObject {
    Q_OBJECT
public:
    THalvUniLeftPanel(TPPZ_HalvForm* form, QWidget* parent);

    void Refresh();

    QGroupBox* Panel;
    QLineEdit* EditQwp;
    QLabel* LabQwpJed;
    QLineEdit* EditRzS;
    QLineEdit* EditRzT;
    QPushButton* JednaRBtn;
    QPushButton* DwieRBtn;
    QSpinBox* LiczbaPomp;
    QPushButton* DobierzBtn;
    QLineEdit* StanObliczen;
    QPushButton* ObliczBtn;

private:
    void SetLiRurTlocz(bool dwie);
    void PumpCountChanged(int value);

    TPPZ_HalvForm* form_;
};
