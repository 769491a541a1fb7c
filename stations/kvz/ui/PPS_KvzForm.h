#pragma once
// The window of the Kestrol pumping-station task (sewage QZK or rain water
// QZJ) on the eight-tab station frame, the tank tab before the pump choice.
// Every handler writes the task, has it recalculate and refills all
// controls from it. The tabs live in files of their own: PPS_KvzFormDane
// (data with its inflow, discharge and settings panels), PPS_KvzFormZbiornik,
// PPS_KvzFormWyniki and PPS_KvzFormOpcje.
#include "PPS_KvzZad.h"
#include "PullOutPanel.h"
#include "StationEdits.h"
#include "StationTabsForm.h"

#include <QStringList>
#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class TWeightBars;
class TDBArmatura;
class TKvzResultsChart;
class TKvzSketchBox;
class TElemAbstract;
class TDoplywPodKatemKvz;
class TPPS_KvzWlascRysZbForm;
class TPSZbiornik;
class TPsTypPompy;
class TPumpProbeBox;
class TTankDrawingView;

class TPPS_KvzForm : public TStationTabsForm<TPPS_KvzZad> {
    Q_OBJECT
    // The data tab's floating panels, whose places the form saver keeps.
    Q_PROPERTY(TPullOutPanel* PanDoplyw MEMBER PanDoplyw STORED false)
    Q_PROPERTY(TPullOutPanel* PanTlocz MEMBER PanTlocz STORED false)
    Q_PROPERTY(TPullOutPanel* PanUstaw MEMBER PanUstaw STORED false)
public:
    explicit TPPS_KvzForm(QWidget* parent = nullptr);
    ~TPPS_KvzForm() override;

    void SetZadanie(TZadanie* task) override;
    void RefreshView() override;
    void StatusPanelClick(int panel) override;

    // Automatic mode: results dropped and the station designed anew;
    // manual mode: the levels and the tank follow the data.
    void Recalculate();
    // The riser of the combo box's item TypPio - 1 built from the fittings
    // table (nothing without one).
    void Riser();

    // Choices of the status bar's menus; the current one does nothing.
    void SetAutomatic(bool automatic);
    void SetPumpCount(int n);
    void SetSingleDischarge(bool single);
    void SetSiphon(bool siphon);
    void SetStudnia(bool studnia);
    void SetTeren(bool teren);
    void DialogZbiornik();
    // The tank of the tank dialog; one the element data cannot build is
    // refused whole (false), its message shown and the task left as it was.
    bool ChooseTank(const QString& typ, int pumps, bool teren);
    void DialogTypPompy();
    void SbKatClick();
    void ChooseRiser(int index);
    void ChoosePipe(int n, int index);
    void OporyClick();
    // The tank tab's buttons.
    void SaveDxfClick();
    void WlasciwosciClick();
    void SetFlowUnit(int unit);
    void ProbeDropped(const QString& pumpName);

    // Dialogs and messages go through these, so tests can answer them.
    std::function<int(TPSZbiornik&)> ExecTankDialog;
    std::function<int(TDoplywPodKatemKvz&)> ExecAngleDialog;
    std::function<int(TPsTypPompy&)> ExecTypPompy;
    std::function<int(TPPS_KvzWlascRysZbForm&)> ExecDrawingDialog;
    std::function<QString()> AskDxfFileName;
    std::function<void(const QString& text, const QString& caption)> ShowMessage;

    // Fills the riser and pipe combo boxes from the fittings table of that
    // maker; without one they keep their own items and choose nothing.
    void LoadElementLists(const QString& makerKey = QStringLiteral("ELEM_KVZ"));
    // Whether the fittings table of risers and pipes was found, and the
    // records of each.
    bool HasElementTable() const { return armaturaDB_ != nullptr; }
    int RiserRecords() const { return int(pionRecords_.size()); }
    int PipeRecords() const { return int(ruraRecords_.size()); }

    // ---- data tab ----
    QLineEdit *EditQs, *EditQwp, *EditQw, *EditHw, *EditHst, *EditHg, *EditHgeo, *EditHsw, *EditHZbior,
        *EditRz_terenu, *EditH2, *EditHmin, *EditHRet, *EditHAlarm, *EditHnapl, *EditRz_dna, *EditRz_min,
        *EditRz_max, *EditRzAlarm, *EditRz_dopl, *EditRz_tlocz, *EditRz_kol, *EditPzt, *EditGdna, *EditRzMax,
        *EditDoLewara, *EditZaLewarem, *EditLtlocz, *EditRz_posadowienia, *EditHmax, *EditZamarz;
    QLabel *LabQsJedn, *LabQwpJed, *LabQwJed, *LabPzt, *LabGdna, *LabRzPosadowienia, *LabRzMax, *LabHmax,
        *LabDoLewara, *LabZaLewarem, *LabZamarz, *LabDaneOznacz, *NazwaZbiornika, *LabSterReczne, *TankImage,
        *RuraImage, *OutletImage;
    // Shown for a rain-water station only.
    std::array<QLabel*, 2> Chmury{};
    TKvzSketchBox* TloDaneKvz;
    TPullOutPanel *PanDoplyw, *PanTlocz, *PanUstaw;
    QComboBox* ComboDrd;
    // Inflows.
    QCheckBox *CheckDopl2, *CheckDopl3;
    QLineEdit *EditDrd1, *EditRzDop1, *EditKat1, *EditKat2, *EditKat3, *EditRzDop2, *EditRzDop3, *EditKatRozdziel,
        *EditKatWentyl, *EditLrozdziel, *EditLwentyl;
    QComboBox *cbDrd2, *cbDrd3;
    QPushButton* sbKat;
    // Discharge.
    QComboBox* CBoxPion;
    std::array<QComboBox*, 3> CBoxRura{};
    QLineEdit *EditPionIlosc, *EditPionOpor, *EditPionPred;
    std::array<QLineEdit*, 3> EditRuraIlosc{}, EditRuraPred{}, EditRuraOpor{};
    QPushButton *SpeedBut1rura, *SpeedBut2rury, *WlaczKOP;
    // Settings.
    QRadioButton *RBPozaCiagiem, *RBWCiagu;

    // ---- tank tab ----
    QLabel *LabZbTypZbiornika, *LabZbHZb, *LabZbVRet, *LabZbHMin, *LabZbHRet, *LabZbHAlarm, *LabZbPDopl,
        *LabZbPtlocz, *LabZbLi_Pomp, *LabZbDrd, *LPrzekroczona, *LabFunda_a, *LabFunda_H, *LabFunda_M;
    QLineEdit *EditRz_wg, *EditMzb;
    TTankDrawingView* PaintBoxWynikiZbiornik;
    QPushButton *BtnPowieksz, *BtnZapiszDxf, *BtnWlasciwosci;

    // ---- results tab ----
    QLabel* TypPompy;
    std::array<QWidget*, 3> PanelPompy{}, Panel_brak{};
    QGroupBox* GroupBoxPrzepompownia;
    TKvzResultsChart* Wykresy;

    // ---- options tab ----
    QLineEdit *QMin, *QMax, *HMin1, *HMax1, *H_Zamarzania, *ro, *EKosztJednostkowy, *EditRoBet;
    QCheckBox* CheckSterAutomat;
    TWeightBars* Wagi;
    QButtonGroup* RadioJedQ;
    TPumpProbeBox* Probe;
    QPushButton* ButDomyslne;
    void DomyslneClick();
    void FillOpcje() override;
    void FillWyniki() override;
    // The window holds a change the task file does not have.

protected:
    QString StationCaption() const override;
    std::unique_ptr<TStationSim> NewSimulation() override;
    TStartsChartSpec StartsSpec() override;
    QWidget* BuildWyniki() override;
    TRaportPusty* NewReport() override;
    QWidget* BuildDane() override;
    QWidget* BuildZbiornik() override;
    QWidget* BuildOpcje() override;
    QStringList StatusTexts() const override;
    void ShowZbiornikTab() override;
    bool LeaveOpcje() override;
    bool TankBeforePumps() const override { return true; }
    void PageShown(QWidget* page) override;
    void FoundPumpsCreated() override;
    void PageFailed(const Exception& e) override;
    QString QwText() const override;
    QString QwUnit() const override;
    // After the saver has put the panels back, none hides further out than
    // its hidden place.
    void showEvent(QShowEvent* e) override;

private:
    // Data tab (PPS_KvzFormDane.cpp).
    void BuildSketchFields();
    void BuildSideColumn(QWidget* page);
    void BuildPanels(QWidget* page);
    void ShowSketch();
    QWidget* BuildInflows();
    QWidget* BuildDischarge();
    QWidget* BuildSettings();
    void BindDane();
    void BindFlow(QLineEdit* e, const char* name, double TPPS_KvzZad::*field,
                  std::function<void()> followUp);
    void Bind(QLineEdit* e, const TNumberField& number, double TPPS_KvzZad::*field, int decimals,
              std::function<void()> followUp);
    void Show(QLineEdit* e, int decimals, std::function<double()> get);
    // Angles in whole degrees, distances to 0.01 m; the text is parsed strictly.
    void BindStrict(QLineEdit* e, const TNumberField& number, double TPPS_KvzZad::*field, int decimals);
    void ComboChanged(QComboBox* combo, qint32 TPPS_KvzZad::*field);
    void ShowInflows();
    void ShowOutletKind();
    void ShowDischargeKind();
    void ShowTankPicture();
    void ShowPipes();
    void MarkFields();
    void FillUnitLabels();
    // The unit radios of "Opcje zadania" show the program's flow unit.
    void ShowFlowUnitChoice();
    void DrawAngleGlyph();
    // The element of the table's record (risers "20", pipes "21"); nullptr
    // without one.
    TElemAbstract* ElementOf(const QString& group, const QByteArray& bookmark);
    // The element of the choice at index of a combo box, or nullptr (no
    // task, a refresh, no choice); a choice beyond the fittings table says so.
    TElemAbstract* ChosenElement(const QString& group, const std::vector<QByteArray>& records, int index);

    // Simulation tab: the series switches' captions and colours, every
    // one ticked; the speed bar at 900.
    void SetUpSimulationTab();

    // Tank tab (PPS_KvzFormZbiornik.cpp).
    void ShowTankData();

    // Status bar.
    void ShowStatusBar();
    void AddSpareStatusPanel();
    void PopupAt(int panel, const std::vector<std::pair<QString, std::function<void()>>>& items,
                 const std::vector<bool>& checked);

    TStationEdits edits_;
    std::unique_ptr<TDBArmatura> armaturaDB_;
    std::vector<QByteArray> pionRecords_, ruraRecords_;
    QString dxfFolder_;
};
