#pragma once
// Tab "Wybór sterowania": the control calculation of the found sets (cascade
// variants, set-points, indicators) and the grid of the sets with their
// figures; a double click chooses the set to simulate.
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class TZHRZadForm;

class TZHRWyborTab : public QWidget {
    Q_OBJECT
public:
    explicit TZHRWyborTab(TZHRZadForm* form);

    void Refresh();
    void UpdateButton();
    void FillGrid();
    void ObliczParametry();
    // Makes the set of that grid row (from 1) the simulated one.
    void ChooseRow(int row);

    QPushButton* ObliczBtn;
    QProgressBar* WyborGauge;
    QProgressBar* ParametryGauge;
    QProgressBar* WskaznikiGauge;
    QLabel* BrakLab;
    // Which set the simulation runs, or how to choose one.
    QLabel* WybranyLab;
    QTableWidget* Grid;

private:
    void ShowChosen();

    TZHRZadForm* form_;
};
