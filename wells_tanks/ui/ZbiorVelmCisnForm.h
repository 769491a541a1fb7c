#pragma once
// The window of the tank -> pressure tank set: the lower tank, the pressure
// tank with its tee, second pipeline and switch settings on "Dane", the
// heads the pump must give, the pressure tank's results, and the inflow and
// outlet-pressure sliders of the simulation. Leaving "Dane" checks that the
// delivery main's pressure lies between the switch's settings.
#include "ZbiorVelmAbstrForm.h"

class TEditN;
class TVelmHydrofor;
class TVelmKopZaZb;
class TZbiorVelmCisnZad;

class TZbiorVelmCisnForm : public TZbiorVelmAbstrForm {
    Q_OBJECT
public:
    explicit TZbiorVelmCisnForm(QWidget* parent = nullptr);
    ~TZbiorVelmCisnForm() override;

    QString GetTytulZadania() const override;
    TVelmRaport* CreateRaport() override;
    bool ZakladkiChanging() override;
    // The outlet-pressure scale [MPa]: twice the delivery main's pressure
    // when that reaches the scale or has fallen to a fifth of it; 0.05 MPa
    // for a main without pressure.
    static double PkolTRescale(double pMPa, double scale);

    // "Dane"
    TVelmHydrofor* Hydrofor;
    TVelmKopZaZb* KopZaZb;
    TEditN* EditNPoZb;
    TEditN* EditRz_troj;
    TEditN* EditHdna;
    QLineEdit* EditHtroj;
    QLineEdit* EditHTlocz;
    TEditN* P_WylCisn_Edit;
    TEditN* P_ZalCisn_Edit;
    // Required heads
    QLineEdit* EditHw;
    QLineEdit* EditHsr;
    QLineEdit* EditHst;
    QLineEdit* EditHkolT;
    QLineEdit* EditHg;
    QLineEdit* EditHmax;
    QLineEdit* EditHmin;
    // "Symulacja"
    TVelmSlider* PkolTSlider;

protected:
    void RefreshZbior(TZbiorVelmAbstrZad& task) override;

private:
    TZbiorVelmCisnZad* Zad() const;
    void CreatePressureTank();
};
