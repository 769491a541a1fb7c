#pragma once
// "Ustawienia": the search tolerances and score weights, the frost depth,
// the energy price, the flow unit and the rejection probe. The edits reach the task when the
// tab is left; a value that is not positive keeps the user on the tab.
#include <QObject>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;
class TPPS_HalvForm;
class TPumpProbeBox;

class THalvSettingsTab : public QObject {
    Q_OBJECT
public:
    THalvSettingsTab(TPPS_HalvForm* form, QWidget* page);

    void Show();
    // Takes the edits into the task; false (nothing stored) when one of the
    // tolerances, the frost depth or the liquid density is not positive.
    bool Leave();
    void Domyslne();

    QLineEdit *QMax, *QMin, *HMax1, *HMin1, *H_Zamarzania, *EKosztJednostkowy;
    QSlider *TrackBarDELTA, *TrackBarETA;
    QButtonGroup* RadioJedQ;
    QPushButton* ButDomyslne;
    TPumpProbeBox* Probe;

private:
    TPPS_HalvForm* form_;
};
