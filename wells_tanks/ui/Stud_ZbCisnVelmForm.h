#pragma once
// The window of a drilled well feeding a pressure tank: the tank and its
// pressure switch, the heads the pump must give, the tank's results, the
// simulation's channels and the outlet-pressure slider.
#include "StudVelmAbstrForm.h"

class QPushButton;
class TStud_ZbCisnVelmZad;
class TVelmChannelRows;
class TVelmHydrofor;
class TVelmKopZaZb;
class TVelmSlider;

class TStud_ZbCisnVelmForm : public TStudVelmAbstrForm {
    Q_OBJECT
public:
    explicit TStud_ZbCisnVelmForm(QWidget* parent = nullptr);

    TStud_ZbCisnVelmZad* GetCisnZad() const;
    QString GetTytulZadania() const override;
    void RefreshDane() override;
    void SetDefaultChart() override;
    TVelmRaport* CreateRaport() override;
    bool ZakladkiChanging() override;
    // Opens the listing of the run's steps.
    void ButListingClick();

    TVelmHydrofor* Hydrofor;
    TVelmKopZaZb* KopZaZb;
    TEditN* P_WylCisn_Edit;
    TEditN* P_ZalCisn_Edit;
    TEditN* EditNPoZb;
    TEditN* EditRz_troj;
    TEditN* EditHdna;
    QLineEdit* EditHtroj;
    QLineEdit* EditHTlocz;
    QLineEdit* EditNHw;
    QLineEdit* EditNHsr;
    QLineEdit* EditNHst;
    QLineEdit* EditNHkolT;
    QLineEdit* EditNHg;
    QLineEdit* EditNHmax;
    QLineEdit* EditNHmin;
    TVelmChannelRows* Channels;
    // "P wylot [kPa]": the outlet pressure of the run, scale in Pa.
    TVelmSlider* PkolTSlider;
    QPushButton* ButListing;

protected:
    void MarkInvalidFields() override;

private:
    void CreateTankData();
    void CreateSymulacja();
};
