#pragma once
// The window of one Halv station task: the station-kind page, then the
// design tabs (data, pump choice, tank, results, simulation, starts,
// report, messages, settings), the status bar of the design mode, saving
// and the close question.
#include "PPS_ZadFormU.h"
#include "PullOutPanel.h"

#include <functional>

class QAction;
class QLabel;
class QPrinter;
class QMenu;
class QStackedWidget;
class QTabWidget;
class QWidget;
class TPPS_HalvZad;

class TPP_PompyZnalezForm;
class THalvDataTab;
class THalvPumpTab;
class THalvTankTab;
class THalvResultsTab;
class THalvMessagesTab;
class THalvSimulationTab;
class THalvStartsTab;
class THalvReportTab;
class THalvSettingsTab;

class TPPS_HalvForm : public TPPS_ZadForm {
    Q_OBJECT
    // The pull-out panels of the data tab, whose places the form saver keeps.
    Q_PROPERTY(TPullOutPanel* panPionyDost READ PanPionyDost STORED false)
    Q_PROPERTY(TPullOutPanel* PanDoplyw READ PanDoplyw STORED false)
    Q_PROPERTY(TPullOutPanel* PanNastawy READ PanNastawy STORED false)
public:
    explicit TPPS_HalvForm(QWidget* parent = nullptr);
    ~TPPS_HalvForm() override;

    TPPS_HalvZad* GetHalvZad() const;
    TPullOutPanel* PanPionyDost() const;
    TPullOutPanel* PanDoplyw() const;
    TPullOutPanel* PanNastawy() const;
    bool HasLiveTask() const;
    void SetZadanie(TZadanie* task) override;
    void RefreshView() override;
    // Back in the window: the flow from the discharge pipeline, then a refresh.
    void FormActivate() override;
    bool CanPrint() override;
    // The tank drawing on one page of the program's printer, the results
    // box or the report.
    void PrintView() override;
    bool HasTankDrawing() const;
    bool CloseQuery() override;
    TSaveQuestion SaveQuestion() const override { return ZapiszQuestion(*Zadanie()); }
    void SaveChanges() override { Zapisz(); }
    void ClearRaport() override;

    void ChooseMontaz(int montaz);
    void RefreshCaptionAndStatus();
    void ShowStatusText(int panel, const QString& text);
    void UpdateTabVisibility();
    void EnsureFoundPumpsPanel();
    // The tank and pump-count dialog; true when it changed the tank.
    virtual void DialogZbiornik();
    void PageControl1Change();
    void StatusPanelClicked(int panel);
    void SetAlgorytm(bool value);
    // "Poziom standardowy" (true) or "Poziom podwyższony" of the level menu.
    void AlgorytmChosen(bool standard);
    void Zapisz();
    void ZapiszJako();

    QStackedWidget* PageControlMontaz;
    QWidget* TabSheetMontStart;
    QWidget* TabSheetMontPompownia;
    QTabWidget* PageControl1;
    QWidget *TabDane, *TabDoborPompy, *TabZbiornik, *TabWyniki, *TabSymulacjaPracy, *TabLiczbawlaczen,
        *TabRaport, *TabKomunikaty, *TabOpcje;
    QLabel* StatusPanels[6];
    QMenu* PopupMenuAlgorytm;
    QAction *Standardowy1, *Bezpieczny1;
    THalvDataTab* Dane;
    THalvPumpTab* DoborPompy;
    THalvTankTab* Zbiornik;
    THalvResultsTab* Wyniki;
    THalvMessagesTab* Komunikaty;
    THalvSimulationTab* Symulacja;
    THalvStartsTab* LiczbaWlaczen;
    THalvReportTab* Raport;
    THalvSettingsTab* Opcje;
    TPP_PompyZnalezForm* FoundPumps = nullptr;
    bool Refreshing = false;

protected:
    // After the saver has put the panels back: one further out than its
    // hidden place goes there.
    void showEvent(QShowEvent* e) override;

private:
    void CreateStatusBar(QWidget* host);
    void CreateAlgorytmMenu();
    bool pageChosen_ = false;
    QWidget* lastPage_ = nullptr;
};
