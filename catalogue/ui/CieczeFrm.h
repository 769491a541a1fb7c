#pragma once
// The liquids window: the liquids of "ciecze.dbf" in a list and, for the
// selected one, its density, kinematic viscosity and vapour pressure drawn
// over its temperature range. Callers pick a liquid with Execute and build
// it from the current record with CreateCiecz.
#include "Component.h"

#include <QDialog>
#include <memory>

class QPushButton;
class QSplitter;
class TCieczRodzaj;
class TDBGridEx;
class TDataSource;
class TDiagDescr;
class TDiagFunction;
class TDiagram;
class TTable;

class TCieczeForm : public QDialog {
    Q_OBJECT
public:
    // Opens the table: from the data folder when it holds "ciecze.dbf",
    // else from the program folder. Table errors propagate.
    explicit TCieczeForm(QWidget* parent = nullptr);
    ~TCieczeForm() override;

    // A new kind for the current record, owned by AOwner; errors propagate.
    TCieczRodzaj* CreateCiecz(TComponent* AOwner);
    // Shows the window modally; true when closed with OK.
    bool Execute();
    // Rebuilds Ciecz from the current record and fits the diagram to it.
    void ShowCurrentLiquid();

    // The kind of the current record, owned by the window; nullptr before
    // the first record and when the record gives no usable liquid.
    TCieczRodzaj* Ciecz() const { return ciecz_.get(); }

    double NiFactor = 1e6;   // m2/s to mm2/s (cSt)
    double PvFactor = 0.001; // Pa to kPa

    TDBGridEx* DBGridEx1;
    QSplitter* Splitter1;
    TDiagram* Diagram;
    QWidget* Panel1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    TTable* CieczeTab;
    TDataSource* CieczeDataSrc;
    TDiagFunction* RoFun;
    TDiagFunction* NiFun;
    TDiagFunction* PvFun;
    TDiagDescr* RoDiagDescr;
    TDiagDescr* NiDiagDescr;
    TDiagDescr* DiagDescr1;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void CreateControls();
    void CreateDiagramItems();
    TDiagFunction* AddCurve(const QColor& color, double yScaleCol, double maxYR);
    TDiagDescr* AddLabel(const QString& text, double x, const QColor& color);
    void FitRightMargin();
    void OpenTable();
    void FitListPane();
    // Ciecz when its three start values can be computed, else nothing.
    void TakeLiquid(std::unique_ptr<TCieczRodzaj> kind);
    void FitXRange(double tMin, double tMax);

    void RoFunValue(double x, double& y) const;
    void NiFunValue(double x, double& y) const;
    void PvFunValue(double x, double& y) const;

    TComponent components_; // the table, its source and the diagram items
    std::unique_ptr<TCieczRodzaj> ciecz_;
};
