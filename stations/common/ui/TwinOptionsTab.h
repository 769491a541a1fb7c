#pragma once
// The search options of the twin station windows (Halv "Ustawienia", Dorv
// "Opcje zadania"): "Tolerancja" of the duty point, "Parametry" (frost depth,
// energy price), "Współczynniki wagi", the probe of why a pump was rejected
// and "Domyślne". Each edit reaches the task as it is left (so a save or the
// close question on this tab takes what was typed) and all of them when the
// tab is left; a value that is not positive keeps the user on the tab.
#include <QObject>
#include <functional>

class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TPPS_TwinZad;
class TPumpProbeBox;
class TWeightBars;

class TTwinOptionsTab : public QObject {
    Q_OBJECT
public:
    // task: the bound task while it lives, else nullptr.
    TTwinOptionsTab(std::function<TPPS_TwinZad*()> task, QWidget* page);

    // The tab shown: the edits, the weights and the rejection reason from the task.
    void Show();
    // Takes the edits into the task; false (nothing stored) when one of the
    // tolerances, the frost depth or the liquid density is not positive.
    bool Leave();
    // "Domyślne": the default tolerances, frost depth and energy price in
    // the edits; the window's own defaults follow through OnDomyslne.
    void Domyslne();
    std::function<void()> OnDomyslne;

    QLineEdit *QMax, *QMin, *HMax1, *HMin1, *H_Zamarzania, *EKosztJednostkowy;
    TWeightBars* Wagi;
    TPumpProbeBox* Probe;
    QPushButton* ButDomyslne;
    // The page's column of groups, for what a window adds.
    QVBoxLayout* Layout;

private:
    QWidget* BuildTolerance(QWidget* page);
    QWidget* BuildParameters(QWidget* page);

    std::function<TPPS_TwinZad*()> task_;
};
