#pragma once
// The window of the Pelv station task: the shared station window with the
// Pelv constants and tanks, the riser and a third inflow on the data tab,
// the eight operating variants of the starts chart and the results of one
// to three pumps with their riser.
#include "PPS_PelvZad.h"
#include "DoplywPodKatem.h"
#include "SedvFamilyForm.h"

class TPPS_PelvForm : public TSedvFamilyForm<TPPS_PelvZad> {
    Q_OBJECT
public:
    explicit TPPS_PelvForm(QWidget* parent = nullptr);

    // The dialog SBKat shows; tests answer it.
    std::function<int(TDoplywPodKatem&)> ExecAngleDialog = [](TDoplywPodKatem& d) { return d.exec(); };

    QComboBox* CBoxPion;
    QLineEdit *EditPionIlosc, *EditPionPred, *EditPionOpor, *EditKat3, *EditRzDop3, *EditDanG;
    QCheckBox* CheckBoxGor3;
    QComboBox* cbDrd3;
    QLineEdit* EditZbHdop3;
    QComboBox* ComboZbDrd3;
    QLabel *labZaMalaSrednicaZb, *LabOstrzSrednic;
    std::array<QCheckBox*, 8> CheckBoxWar{};
    std::array<QWidget*, 3> PanelPompy{}, Panel_brak{};
    QLabel* TypPompy;
    // The status bar's menus of the design mode and the algorithm.
    QMenu *PopupMenuDobor, *PopupMenuAlgorytm;
    QAction *PopItemAutomat, *PopItemReczny, *PopItemBezpieczny, *PopItemOptymalny;

    void PopItemAutomatClick() { SetDesign(true, GetTask()->CzyBezpieczny); }
    void PopItemRecznyClick() { SetDesign(false, GetTask()->CzyBezpieczny); }
    void PopItemBezpiecznyClick() { SetDesign(true, true); }
    void PopItemOptymalnyClick() { SetDesign(true, false); }

    // Error messages go through this, so tests can read them.
    std::function<void(const QString&)> ShowError;

protected:
    QString StationCaption() const override { return QStringLiteral("Przepompownia ścieków typ PELVON"); }
    QString VersionText() const override { return QStringLiteral("v. 4.3.2"); }
    std::unique_ptr<TStationSim> NewSimulation() override;
    TStartsChartSpec StartsSpec() override;
    const std::vector<TTankChoiceGroup>& TankGroups() const override;
    int MaxPumps() const override { return 3; }
    bool EditableStack() const override { return false; }
    bool OwnSaveDialogFilter() const override { return false; }
    double HAlarmAuto() const override { return PelvRules::HAlarmAuto; }
    double HRetMin() const override { return PelvRules::HRetMin; }
    double& HZamarzania() override { return GetTask()->PelvHZamarzania; }
    double& MinQPompy() override { return GetTask()->PelvMinQPompy; }
    TRaportPusty* NewReport() override;
    void SBKatClick() override;
    TPipelineWindowSetup PipelineWindowSetup() const override { return {QString(), nullptr, true}; }
    void PipelineLossChanged() override;
    void DescribeSketch(TDataSketch& sketch, TDataSketchFiles& files) const override;
    std::vector<TKatArrow> KatArrows() const override;
    QWidget* BuildWyniki() override;
    void FillWyniki() override;
    void FillExtra() override;
    QWidget* StartsControls() override;
    bool StatusPopup(int panel) override;

private:
    QWidget* BuildExtra();
    void BuildPopups();
    // Automatic or manual design and the algorithm; a choice that changes
    // nothing does nothing.
    void SetDesign(bool automatic, bool safe);
    void FillPopups();
    void TickDefaultVariant();
};
