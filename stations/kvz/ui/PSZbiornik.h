#pragma once
// "Wybór zbiornika" of the Kvz station: the tank type (thin-walled "Stal"
// and thick-walled "Pol" tanks), the number of pumps the tank takes and the
// station's position. The window fills NazwaZb, LiPomp and Teren before
// showing it and takes them back on OK.
#include "TankChoiceDialog.h"

class QAbstractButton;
class QRadioButton;

class TPSZbiornik : public TTankChoiceDialog {
    Q_OBJECT
public:
    explicit TPSZbiornik(QWidget* parent = nullptr);

    // Shows the fields: the tank's button, the pump counts it takes (a
    // smaller tank lowers LiPomp), the position.
    void Refresh();
    QAbstractButton* PumpButton(int n) const;
    QRadioButton* PozaCiagiem = nullptr;
    QRadioButton* WCiagu = nullptr;

    QString NazwaZb;
    int LiPomp = 2;
    bool Teren = true;

protected:
    void showEvent(QShowEvent* e) override;
};
