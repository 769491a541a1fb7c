#pragma once
// The window of the tank -> open tank set: the lower tank and the upper
// open tank, each with its level control, the outlet above the ground and
// the heads the pump must give on "Dane" (the delivery main has no
// pressure here), both tanks' results, and the inflow and draw-off sliders
// of the simulation.
#include "ZbiorVelmAbstrForm.h"

class TZbiorVelmOtwZad;

class TZbiorVelmOtwForm : public TZbiorVelmAbstrForm {
    Q_OBJECT
public:
    explicit TZbiorVelmOtwForm(QWidget* parent = nullptr);
    ~TZbiorVelmOtwForm() override;

    QString GetTytulZadania() const override;
    TVelmRaport* CreateRaport() override;

    TEditN* EditNDanHgKolT;
    TVelmOpenTank* Zb2;
    QLineEdit* EditHg;
    QLineEdit* EditHst;
    QLineEdit* EditHw;
    TVelmSlider* Qz2Slider;

protected:
    void RefreshZbior(TZbiorVelmAbstrZad& task) override;

private:
    TZbiorVelmOtwZad* Zad() const;
    // The delivery main's pressure: no field in this set.
    void HideP_kolT();
};
