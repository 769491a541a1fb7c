#pragma once
// "Ustawienia": the search's tolerances and score weights (shown), the
// reason why a dropped pump was refused, and the flow unit.
#include <QLabel>
#include <QObject>

class QButtonGroup;
class QLineEdit;
class QSlider;
class QWidget;
class TPPZ_HalvForm;

// The yellow field a pump is dragged onto to have its refusal explained.
class THalvProbeField : public QLabel {
    Q_OBJECT
public:
    explicit THalvProbeField(TPPZ_HalvForm* form, QWidget* parent);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    TPPZ_HalvForm* form_;
};

class THalvUniSettingsPage : public QObject {
    Q_OBJECT
public:
    THalvUniSettingsPage(TPPZ_HalvForm* form, QWidget* page);

    // On showing the page.
    void Fill();
    void Domyslne();
    // The unit radios show the program's flow unit.
    void ShowFlowUnit();

    QLineEdit *QMin, *QMax, *HMin, *HMax, *Wo, *Ws;
    QSlider *WagaOdchylenia, *WagaSprawnosci;
    THalvProbeField* Probe;
    QLabel* Werdykt;
    QButtonGroup* Jednostki;

private:
    QWidget* CreateTolerances(QWidget* page);
    QWidget* CreateWeights(QWidget* page);
    QWidget* CreateProbe(QWidget* page);
    QWidget* CreateUnits(QWidget* page);

    TPPZ_HalvForm* form_;
};
