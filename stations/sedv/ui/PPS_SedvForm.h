#pragma once
// The window of the Sedv station task: data, pump choice, tank,
// simulation, starts, results, report and options tabs over a status bar
// whose panels switch the design mode, the algorithm, the tank choice and
// well or collector.
#include "PPS_SedvZad.h"
#include "StationEdits.h"
#include "ZadFrmU.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QStatusBar;
class TPP_PompyZnalezForm;
class TStartsChartView;
class TWetWellPanel;

class TPPS_SedvForm : public TZadForm {
    Q_OBJECT
public:
    explicit TPPS_SedvForm(QWidget* parent = nullptr);
    ~TPPS_SedvForm() override;

    TPPS_SedvZad* Task() const { return qobject_cast<TPPS_SedvZad*>(Zadanie()); }
    void SetZadanie(TZadanie* task) override;
    void RefreshView() override;
    bool CloseQuery() override;
    void FormClose(QObject* sender, TCloseAction& action) override;

    // Status bar panel index clicked (data tab only).
    void StatusPanelClick(int panel);
    void MenuStudniaClick();
    void MenuKolektorClick();
    void SzukajBtnClick();
    void ZapiszClick();
    void ZapiszJakoClick();
    void CreatePompyZnalezPanel();
    // A value was accepted: modified mark and refresh.
    void Committed();

    QTabWidget* PPS_SedvPageControl;
    QStatusBar* SedvStatusBar;
    std::array<QLabel*, 5> StatusPanels{};
    // Data tab.
    QLineEdit *Qs, *HZbior, *Rz_terenu, *Rz_dopl, *Rz_tlocz, *Rz_kol, *Pzt, *HAlarm, *HRet, *Hmin, *H2Edit,
        *EditHnapl, *EditRzAlarm, *Rz_max, *Rz_min, *Rz_dna, *EditQwp, *EditQw, *Hw, *HstEdit, *Hg, *ZamarzEdit,
        *H_TN_Edit, *EditKat1, *EditKat2, *EditRzDop2;
    QLabel* PztLabel;
    QComboBox *ComboDrd, *ComboDrt, *cbDrd2;
    QCheckBox* CheckBoxGora;
    QLabel* NazwaZbiornika;
    QPushButton* WlaczKOP;
    // Pump choice tab.
    QLabel *LabQw, *LabHw;
    QPushButton* SzukajBtn;
    QWidget* SearchDockPanel;
    QPointer<TPP_PompyZnalezForm> PompyZnalez;
    // Tank tab.
    QLabel *TypZbiornika, *LabLiPomp, *LabVRet, *LabZbHdopl, *LabZbHalarm, *LabZbHret, *LabZbHmin, *LabZbHZb,
        *LabMasaZb, *LKomunikatHZB, *LKolizja1, *LKolizja2, *LKolizjaT;
    QWidget* PaintBoxZbiornik;
    // Simulation and starts tabs.
    TWetWellPanel* Symulacja;
    TStartsChartView* LiczbaWlaczen;
    // Results tab.
    QWidget *PanelPompy1, *PanelPompy2, *Panel_brak1, *Panel_brak2;
    QGridLayout* WynikiGrid;
    QLabel* TypPompy;
    // Report tab.
    QWidget* PanelDoWst;
    // Options tab.
    QLineEdit *QMin, *QMax, *HMin1, *HMax1, *H_Zamarzania, *EKosztJednostkowy, *EditQmin, *MaxWysZbParEdit;
    QWidget* TabOpcje;

    // Message boxes go through this, so tests can answer them.
    std::function<int(const QString& text, const QString& caption)> AskYesNoCancel;

private:
    QWidget* BuildDane();
    QWidget* BuildDobor();
    QWidget* BuildZbiornik();
    QWidget* BuildWyniki();
    QWidget* BuildRaport();
    QWidget* BuildOpcje();
    void BuildStatusBar();
    void BindDane();
    void UpdateEditStates();
    void UpdateStudniaKolektor();
    // Well (true) or collector; choosing the current one does nothing.
    void SetStudnia(bool studnia);
    void FillStatusBar();
    void FillZbiornikTab();
    void FillWyniki();
    void FillOpcje();
    bool LeaveOpcje();
    void DialogZbiornik();
    void ComboChanged(QComboBox* combo, qint32 TPPS_SedvZad::*field);
    void AutoOrManual(bool manualRecalc);
    void PageChanging(int index);

    TStationEdits edits_;
    bool modified_ = false;
    int lastTab_ = 0;
};
