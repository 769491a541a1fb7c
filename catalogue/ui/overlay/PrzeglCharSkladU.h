#pragma once
// "Nakładanie charakterystyk": the curves of any number of pumps laid over
// one another in the four diagrams of the curve viewer, each pump numbered
// at its curves, each curve switched on or off; on the second page,
// pipelines whose system curves (static head plus head loss) go on the head
// diagram. Pumps come by dragging them from any pump list.
#include "CustomPmpCharViewer.h"
#include "pump/PumpList.h"

#include <QList>
#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QMenu;
class QTabWidget;
class QTreeWidget;
class TCieczPlyw;
class TKopZad;
class TPrzeglCharSklad;
class TPumpListWidget;
class TPompaDragObject;

// The four curve functions of one listed pump (H, P, NPSH, ETA); empty for
// a pump without curve data.
struct TChSklCharInfo {
    std::array<TDiagFunction*, 4> Functions{};
    bool HasCurves() const { return Functions[0] != nullptr; }
};

// One pipeline: its name, static head and task; its function on the head
// diagram draws dH(Q) + Hg.
class TChSKopInfo : public TComponent {
    Q_OBJECT
public:
    explicit TChSKopInfo(TComponent* owner = nullptr);

    QString Nazwa;
    double Hg = 0;
    TKopZad* Kop;
    TDiagFunction* Function = nullptr;

    double HeadAt(double qm3h);
};

// The window's pump list: adding a pump adds its curves to the window.
class TChrViewPmpLst : public TPumpList {
public:
    explicit TChrViewPmpLst(TPrzeglCharSklad* window) : window_(window) {}
    void Add(TPompa* pump) override;

private:
    TPrzeglCharSklad* window_;
};

class TPrzeglCharSklad : public TCustomPmpCharViewer {
    Q_OBJECT
public:
    explicit TPrzeglCharSklad(QWidget* parent = nullptr);
    ~TPrzeglCharSklad() override;

    TChrViewPmpLst& Pumps() { return pumps_; }
    const QList<TChSklCharInfo>& CharInfos() const { return infos_; }
    const QList<TChSKopInfo*>& Pipelines() const { return pipelines_; }

    // Appends the curves of pump (from the pump list's Add).
    void AddPumpCurves(TPompa* pump);
    void UpdateItemMarks(int index);
    // Numbers the curves 1, 2, ... at 1/(n+1), 2/(n+1), ... of their Q range.
    void UpdateLabels();
    void UpdateRanges() override;
    QRect GetPrintRect(QPrinter& printer, bool full) override;
    void Print(QPainter& painter, QPrinter& printer, bool full) override;

    // Pipelines: a new one (and its dialog), editing, removal.
    void AddPipeline();
    void EditPipeline(int index);
    void DeletePipeline(int index);
    // The selected pump's curves: switched (curve 0 to 3) or all on/off.
    void SwitchCurve(int curve, bool on);
    void DeleteSelected();
    void ListViewPopupPopup();
    // Shows the pipeline dialog; replaced by tests.
    std::function<bool(TChSKopInfo* pipeline)> ExecutePipelineDialog;

    QTabWidget* Zakladki;
    TPumpListWidget* ListView;
    QCheckBox* NumCharCheck;
    QTreeWidget* lstvOpory;
    QMenu* ListViewPopup;
    std::array<QAction*, 4> CheckActions{};   // H, P, NPSH, Eta
    QAction* CheckAllAction;
    QAction* UncheckAllAction;
    QAction* DeleteAction;
    QAction* NewKopAction;
    QAction* DelKopAction;

protected:
    void FormClose(QObject* sender, TCloseAction& action) override;

private:
    void CreatePumpPage();
    void CreatePipelinePage();
    void ListViewDragDrop(TPompaDragObject* drag);
    void RefreshPipelineItem(int index);
    bool RunPipelineDialog(TChSKopInfo* pipeline);
    int SelectedIndex() const;

    TChrViewPmpLst pumps_;
    QList<TChSklCharInfo> infos_;
    QList<TChSKopInfo*> pipelines_;
    std::unique_ptr<TComponent> owned_;   // curve functions and pipelines
    TCieczPlyw* flow_;   // water at 10 °C, 10 m3/h, for every pipeline
};
