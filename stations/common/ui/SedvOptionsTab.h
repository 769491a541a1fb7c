#pragma once
// "Opcje zadania" of the Sedv and Pelv windows: "Tolerancja" of the duty
// point, the frost depth, the energy price, the least pump capacity, the
// largest tank height, "Współczynniki wagi" and "Domyślne". The edits reach
// the task when the tab is left, except the tank height, taken at once; a
// value that is not positive keeps the user on the tab. (The twin stations'
// tab asks for other rows: a probe, no capacity and no height.)
#include "SedvTabHost.h"

class QLineEdit;
class QWidget;
class TWeightBars;

class TSedvOptionsTab {
public:
    explicit TSedvOptionsTab(TSedvTabHost& host) : host_(host) {}

    QLineEdit *QMin, *QMax, *HMin1, *HMax1, *H_Zamarzania, *EKosztJednostkowy, *EditQmin, *MaxWysZbParEdit;
    TWeightBars* Wagi;

protected:
    ~TSedvOptionsTab() = default;

    QWidget* BuildOpcjePage();
    // The tab shown: the edits and the weights from the task.
    void FillOpcjePage();
    // Takes the edits into the task; false (nothing stored) when one of the
    // tolerances, the frost depth or the liquid density is not positive.
    bool LeaveOpcjePage();

private:
    TSedvTabHost& host_;
};
