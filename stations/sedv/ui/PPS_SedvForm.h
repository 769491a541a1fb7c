#pragma once
// The window of the Sedv station task: the shared station window with the
// Sedv constants, tanks, simulation, starts chart and the results of one
// and two pumps.
#include "PPS_SedvZad.h"
#include "DoplywPodKatem.h"
#include "SedvFamilyForm.h"

class TPPS_SedvForm : public TSedvFamilyForm<TPPS_SedvZad> {
    Q_OBJECT
public:
    explicit TPPS_SedvForm(QWidget* parent = nullptr);

    // The dialog SBKat shows; tests answer it.
    std::function<int(TDoplywPodKatem&)> ExecAngleDialog = [](TDoplywPodKatem& d) { return d.exec(); };

    QWidget *PanelPompy1, *PanelPompy2, *Panel_brak1, *Panel_brak2;
    QLabel* TypPompy;

protected:
    QString StationCaption() const override { return QStringLiteral("Przepompownia ścieków typ SEDRIN"); }
    QString VersionText() const override { return QStringLiteral("v. 4.2.1"); }
    std::unique_ptr<TStationSim> NewSimulation() override;
    TStartsChartSpec StartsSpec() override;
    const std::vector<TTankChoiceGroup>& TankGroups() const override;
    int MaxPumps() const override { return 2; }
    double HAlarmAuto() const override { return SedvRules::HAlarmAuto; }
    double HRetMin() const override { return SedvRules::HRetMin; }
    double& HZamarzania() override { return GetTask()->SedvHZamarzania; }
    double& MinQPompy() override { return GetTask()->SedvMinQPompy; }
    TRaportPusty* NewReport() override;
    void SBKatClick() override;
    TPipelineWindowSetup PipelineWindowSetup() const override
    {
        return {QStringLiteral("PPS_Sedv_KopTloczForm"), nullptr, false};
    }
    void DescribeSketch(TDataSketch& sketch, TDataSketchFiles& files) const override;
    std::vector<TKatArrow> KatArrows() const override;
    QWidget* BuildWyniki() override;
    void FillWyniki() override;
};
