#pragma once
// Design indoor temperatures: seven classes of rooms, one button each.
#include <QDialog>

class QButtonGroup;

class TCoTempWewForm : public QDialog {
    Q_OBJECT
public:
    explicit TCoTempWewForm(QWidget* parent = nullptr);

    double Temp() const { return temp_; }
    // Presses the button of that value, when there is one.
    void SetTemp(double value);

    QButtonGroup* Buttons;  // ids are the temperatures

private:
    double temp_ = 0;
};
