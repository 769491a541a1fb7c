#pragma once
// "Dobór pomp": the search for the duty point, the docked found-pumps
// panel, the maker's standard tank configurations and controllers of the
// chosen pump.
#include <QObject>

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class TPPS_HalvForm;

class THalvPumpTab : public QObject {
    Q_OBJECT
public:
    THalvPumpTab(TPPS_HalvForm* form, QWidget* page);

    void Show();
    void Szukaj();
    // The grids of the chosen pump (RefreshSelectionGrids).
    void Refresh();
    void ChooseStdConfig(int row);
    void ChooseSterownik(int row);

    QPushButton* SzukajBtn;
    QLabel* LabQw;
    QLabel* LabHw;
    QLabel* LabDobQwJed;
    QWidget* SearchDockPanel;
    QLabel* LPanelSzukaj;
    QTableWidget* StrGridZbWybor;
    QTableWidget* StrGridSterWybor;

private:
    void FillConfigs();
    void FillSterowniki();
    void MarkRow(QTableWidget* grid, int row);

    TPPS_HalvForm* form_;
};
