#pragma once
// The window of a drilled well filling an open tank: the tank, its level
// control and draw-off, the outlet's height above the ground, the heads the
// pump must give, the tank's results, the simulation's channels and the
// draw-off slider.
#include "StudVelmAbstrForm.h"

class QCheckBox;
class TStud_ZbOtwVelmZad;
class TVelmChannelRows;
class TVelmPanel;
class TVelmSlider;
class TVelmTankControl;

class TStud_ZbOtwVelmForm : public TStudVelmAbstrForm {
    Q_OBJECT
public:
    explicit TStud_ZbOtwVelmForm(QWidget* parent = nullptr);

    TStud_ZbOtwVelmZad* GetOtwZad() const;
    QString GetTytulZadania() const override;
    void RefreshDane() override;
    void SetDefaultChart() override;
    TVelmRaport* CreateRaport() override;

    TEditN* EditNDanQz2;
    TEditN* EditNDanAzb2;
    TEditN* EditNDanBzb2;
    TEditN* EditNSterZ2max;
    TEditN* EditNSterZ2min;
    QCheckBox* CheckSterZ2;
    TVelmTankControl* SterZb2;
    TEditN* EditNDanHwyl;
    QLineEdit* EditNHw;
    QLineEdit* EditNHst;
    QLineEdit* EditNHg;
    TVelmPanel* PanelZbiornik;
    QLineEdit* EditWynA;
    QLineEdit* EditWynB;
    QLineEdit* EditWynPmax;
    QLineEdit* EditWynPmin;
    QLineEdit* EditWynVmax;
    QLineEdit* EditWynVret;
    TVelmChannelRows* Channels;
    // "Qz [m3/h]": the draw-off of the run.
    TVelmSlider* QzSlider;

protected:
    void MarkInvalidFields() override;

private:
    void CreateTankData();
    void CreateTankResults();
    void CreateSymulacja();
};
