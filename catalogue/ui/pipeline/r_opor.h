#pragma once
// The pipeline window: the liquid and its flow, the elements with their
// losses and the total, the fittings of the makers' databases and the
// pipes by formula to add, the loss curve, the report and the ".kop" file.
#include "hydraulics/Ciecze.h"
#include "hydraulics/KopZadU.h"
#include "makers/Outline.h"
#include "pipeline/SizePanel.h"
#include "ZadFrmU.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TCieczPlyw;
class TDBArmatura;
class TDBGridEx;
class TDiagDescr;
class TDiagFunction;
class TDiagram;
class TEditN;
class TElemAbstPrzeplFrm;
class TKopReportForm;
class TPntDiagFun;
class TProducent;

class TRura : public TZadForm, public IKopFormView {
    Q_OBJECT
    // The panels whose sizes the form saver keeps ("LeftPanel.Width" ...).
    Q_PROPERTY(TSizePanel* LeftPanel MEMBER LeftPanel STORED false)
    Q_PROPERTY(TSizePanel* ElemPanel MEMBER ElemPanel STORED false)
    Q_PROPERTY(TSizePanel* CharPanel MEMBER CharPanel STORED false)
public:
    explicit TRura(QWidget* parent = nullptr);
    ~TRura() override;
    // The caption the window was made with, also its report's title.
    const QString& OwnTitle() const { return title_; }

    // Grid columns.
    enum { colLp, colNazwa, colL, colD, colDH, colDP, colV, colRe, colUsun, colCount };

    TKopZad* Kop() const;
    TCieczPlyw* CieczPlyw() const { return flow_; }
    double SumDH() const { return sumDH_; }
    // Indices of the elements whose loss failed in the last total.
    const QList<int>& Failed() const { return failed_; }
    // "Suma niepełna: ..." naming the elements whose loss failed; empty
    // when the total is whole.
    QString IncompleteSumText() const;

    void SetZadanie(TZadanie* task) override;
    // Refills the window and tells a host that the pipeline may have
    // changed; the task counts as changed only through ElementsChanged and
    // the liquid's edits.
    void RefreshView() override;
    // A pipeline of its own goes with its window, as every task window's;
    // one a host holds is only hidden, to be shown again by its host.
    void FormClose(QObject* sender, TCloseAction& action) override;
    bool CanPrint() override { return true; }
    void PrintView() override { WydrukClick(); }
    // A pipeline is saved as the window's own "Zapisz" saves it: a ".kop"
    // file its "Otwórz" lists, also when the close question saves it.
    void SaveChanges() override;
    virtual void SetCieczPlyw(TCieczPlyw* Flow);
    virtual bool ShowsLiquidName() { return true; }
    // Fills the fittings tree and the flow field.
    virtual void Prepare();
    void SwitchEdycjaCieczy(bool Flag) override;

    // The total loss at the flow, shown under the grid.
    void ObliczeniaBtnClick();
    void QEditExit();
    void TempEditExit();
    // Loss [m] of the pipeline at X [m3/h]; 0 when it cannot be computed.
    double LossAt(double X);

    // Elements. The user's change of the list marks the task changed.
    void ElementsChanged();
    void EditElem(int index);
    void DeleteElem(int index);
    void AddFormula(int row);
    void AddFromDB();
    void ViewDBRow();
    void TreeClick(QTreeWidgetItem* item);
    // What a drop on the element grid carries ("db": the fittings grid's
    // current row, "formula:<row>"); false for anything else.
    bool DropElement(const QByteArray& source);
    void DiagDblClick();

    // Files and printing.
    void OtworzClick();
    void ZapiszClick();
    void ZapiszJakoClick();
    void WydrukClick();
    void PodgladClick();
    // Reads a ".kop" file into the task; false (and a message) on failure.
    bool OpenKop(const QString& fileName);
    void SaveKop(const QString& fileName);
    // The report's title and its elements from the start.
    void PrepareReport();

    QMenuBar* MainMenu;
    QMenu* PlikMenu;
    QScrollArea* DaneCieczyScrBox;
    QGroupBox* CieczGBox;
    QComboBox* CieczCombo;
    TEditN* QEdit; // [m3/h]
    TEditN* TempEdit;
    QLineEdit* GestEd;
    QLineEdit* LepEd;
    QLineEdit* PvEdit;
    QTableWidget* SiatkaO;
    QWidget* SumPanel;
    QLabel* SumLab;
    QLineEdit* SumDHEdit;
    QLineEdit* SumDHkPaEdit;
    QLabel* NiepelnyLab; // the total leaves out failed elements
    QPushButton* OKBtn;
    TSizePanel* ElemPanel;
    QTreeWidget* TreeOutLn;
    TDBGridEx* Siatka;
    QTableWidget* SiatkaFormul;
    TSizePanel* LeftPanel;
    TSizePanel* CharPanel; // the small chart
    TDiagram* Diag;
    TDiagFunction* DiagFunctionH;
    TDiagFunction* DiagFunPPracy;
    TPntDiagFun* Marker;
    QWidget* ProdLogoPanel;
    TKopReportForm* Raport;
    QFileDialog* OpenDialog;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Drags from the two source grids and drops on the element grid.
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // First shown as a task window with no place of its own kept, it grows
    // to show every column of its element grid, as far as the area has
    // room (over another window it keeps the size it is given beside it).
    void showEvent(QShowEvent* e) override;

private:
    // Building (r_opor.cpp and the files of its parts).
    void BuildMenu();
    QWidget* BuildLiquid();
    QWidget* BuildElements();
    QWidget* BuildFittings();
    QWidget* BuildLeft();
    void BuildPopups();
    void BuildSaver();
    void BuildDragDrop();
    void StartDrag(const QByteArray& source);
    // Refreshing.
    void FillLiquid();
    void FillGrid();
    void FillRow(int row, TElemAbstract* elem);
    void PlaceSumEdits();
    // The width every column of the element grid, and the side scroll bar
    // of a long list, need more than the grid has at the window's size.
    int MissingGridWidth() const;
    void GrowToGrid();
    void UpdateChart();
    // Flows up to 1.5 Q (20 m3/h without a flow) and heads up to the loss
    // there (15 m without a loss), with round steps inside those ranges.
    void FitChart(TDiagram& diagram, TDiagFunction& curve);
    // The editor of elem for "+ED", bound to the flow, shown modally; true
    // on OK.
    bool RunEditor(TElemAbstract* elem, bool newElement);
    int SelectedElem() const;
    bool AskDelete();
    bool CheckElements();
    // Fittings.
    void FillTree();
    TProducent* NodeMaker(const QTreeWidgetItem* item, QString& group) const;
    void ShowFormulas(bool formulas);
    bool TableHasRows() const;

    QPointer<TCieczPlyw> flow_;
    double sumDH_ = 0;
    QList<int> failed_;
    QWidget* typedEdit_ = nullptr; // excluded from refreshing
    bool prepared_ = false;
    bool grownToGrid_ = false;
    bool placeLoaded_ = false; // the window opens where the user left it
    QString title_;
    std::optional<QPoint> dragStart_;
    std::unique_ptr<TDBArmatura> db_;
    TProducent* dbMaker_ = nullptr;
    struct TMakerTree {
        TProducent* maker;
        std::unique_ptr<TOutline> outline;
    };
    std::vector<TMakerTree> trees_;
    TComponent items_;
};
