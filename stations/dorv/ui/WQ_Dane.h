#pragma once
// The window of the Dorv pumping-station task: ten tabs (data, tank, pump
// choice, simulation, switch-ons, results, two reports, messages, options)
// over the task, a status bar with the hydraulics, pump, algorithm, mode
// and tank choice, the refresh cycle and the rules for committing edits.
#include "PPS_ZadFormU.h"

#include <array>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDorvDataTab;
class TDorvReportTabs;
class TDorvResultsTab;
class TDorvStartsTab;
class TDorvTankTab;
class TTankDrawingView;
class TTwinOptionsTab;
class TDXFDrawing;
class TWetWellPanel;
class TPP_PompyZnalezForm;
class TPPS_DorvZad;

class TDaneDorvent : public TPPS_ZadForm {
    Q_OBJECT
    // Where the data tab's panels were when they were last hidden; kept
    // with the window's settings.
    Q_PROPERTY(int PanNastawy_Top MEMBER PanNastawy_Top)
    Q_PROPERTY(int PanNastawy_Left MEMBER PanNastawy_Left)
    Q_PROPERTY(int PanelRura_Top MEMBER PanelRura_Top)
    Q_PROPERTY(int PanelRura_Left MEMBER PanelRura_Left)
    Q_PROPERTY(int panPionyDost_Top MEMBER panPionyDost_Top)
    Q_PROPERTY(int panPionyDost_Left MEMBER panPionyDost_Left)
    Q_PROPERTY(int PanDoplyw_Top MEMBER PanDoplyw_Top)
    Q_PROPERTY(int PanDoplyw_Left MEMBER PanDoplyw_Left)
public:
    enum TTab { TabDane, TabZbiornik, TabDoborPompy, TabSymulacjaPracy, TabLiczbawlaczen, TabWyniki, TabRaport,
                TabRap2, TabKomunikaty, TabOpcje };

    explicit TDaneDorvent(QWidget* parent = nullptr);
    ~TDaneDorvent() override;

    void SetZadanie(TZadanie* task) override;
    void RefreshView() override;
    // Back in the window: the flow from the discharge pipeline, then a refresh.
    void FormActivate() override;
    bool CloseQuery() override;
    TSaveQuestion SaveQuestion() const override { return ZapiszQuestion(*Zadanie()); }
    void SaveChanges() override { Zapisz(); }
    void ClearRaport() override;
    // The tank drawing prints from the tank tab, once it is drawn.
    bool CanPrint() override;
    void PrintView() override;
    void FormClose(QObject* sender, TCloseAction& action) override;

    TPPS_DorvZad* Task() const;
    bool HasLiveTask() const { return Task() != nullptr; }
    // "Pompa : name" for one pump, "Dwie pompy : name" for more; empty without a pump.
    QString PumpStatusText() const;
    // After a committed edit: the data-changed mark and a refresh.
    void EditCommitted();
    // The tab's page.
    QWidget* Page(TTab tab) const;
    void ShowTab(TTab tab);

    // Runs the pump search and shows the found pumps.
    void Szukaj();
    void EnsureFoundPumpsPanel();
    // The tank and pump-count dialog (manual mode).
    void DialogZbiornik();
    // Status panel click: 0 the hydraulics dialog, 2 the algorithm popup
    // (automatic design), 3 toggles the mode, 4 the tank dialog (manual).
    void StatusPanelClicked(int panel);
    // The pump-hydraulics dialog over NrCieczy; a change in automatic
    // design drops the found pumps.
    void DialogRodzajCieczy();
    // "Standardowy" (true) or "Bezpieczny" from the popup: a different
    // algorithm redesigns the station.
    void ChooseAlgorytm(bool standardowy);
    void UpdateTabVisibility();
    // "Plik": save to the task's file ("Zapisz jako" when it has none), or
    // to a file the user chooses, starting in the folder last saved to.
    void Zapisz();
    void ZapiszJako();

    QTabWidget* PageControl1;
    QMenu* PopupMenuAlgorytm;
    QAction *Standardowy1, *Bezpieczny1;
    TDorvDataTab* DataTab;
    TDorvResultsTab* ResultsTab;
    TWetWellPanel* Symulacja;
    // The simulation tab's status line: the chosen pump.
    QLabel* StatusBar2;
    TDorvStartsTab* StartsTab;
    TDorvReportTabs* ReportTabs;
    // The status bar of the data tab (hidden on the other tabs) and its panels.
    QWidget* StatusBar1;
    std::array<QLabel*, 6> StatusPanels{};
    QPushButton* BSzukaj;
    // "Wymagane parametry pompy:" Qw and Hw of the pump-choice tab.
    QLabel *LabQw, *LabHw;
    QLabel* LPanelSzukaj;
    QWidget* PanelDokowania;
    TPP_PompyZnalezForm* FoundPumps = nullptr;
    TDorvTankTab* TankTab;
    // The tank tab's drawing.
    TTankDrawingView* PaintBoxWynikiZbiornik;
    QPlainTextEdit* Komunikaty;
    TTwinOptionsTab* Opcje;
    int PanNastawy_Top = 0, PanNastawy_Left = 0, PanelRura_Top = 0, PanelRura_Left = 0;
    int panPionyDost_Top = 0, panPionyDost_Left = 0, PanDoplyw_Top = 0, PanDoplyw_Left = 0;

protected:
    // The first show places the window at the top left corner, 1014 x 675,
    // before the saved place (if any) is loaded.
    void showEvent(QShowEvent* e) override;

private:
    QWidget* BuildTankTab();
    QWidget* BuildPumpTab();
    QWidget* BuildOptionsTab();
    QWidget* BuildStatusBar();
    QWidget* BuildSimulationTab();
    void RefreshStatusBar();
    void ShowStatusText(int panel, const QString& text);
    // TabDoborPompyShow: the duty point and whether "Szukaj" can run.
    void RefreshPumpTab();
    TDXFDrawing* TankDrawing() const;
    // Leaving a tab: the data check after data changes, the options written
    // back; false refuses the change.
    bool LeaveTab(int index);
    void PageChanged(int index);

    bool dataChanged_ = false;
    int currentTab_ = 0;
    bool switchingTab_ = false;
    bool placed_ = false;
};
