#pragma once
// A pump's H, P, NPSH and efficiency curves in four diagrams; any one can be
// zoomed to the whole window, copied, saved as a picture and all four
// printed on one page. A pump that carries a selection criterion shows its
// system curve, window and duty point on the H diagram. The curve overlay
// tool derives from it.
#include "curvekinds/PompCharData.h"
#include "Diagram.h"
#include "VuxFormU.h"

#include <QPointer>
#include <memory>

class QMenu;
class QPrinter;
class QPushButton;
class QToolButton;
class TComponent;
class TDiagFunction;
class TPompa;

class TCustomPmpCharViewer : public TVuxForm {
    Q_OBJECT
public:
    explicit TCustomPmpCharViewer(QWidget* parent = nullptr);
    ~TCustomPmpCharViewer() override;

    // The diagrams are laid out by hand: the layout alone would ask for a
    // window too small to read them.
    QSize sizeHint() const override;
    void PrintView() override;
    bool CanPrint() override { return true; }
    void RefreshView() override;

    // Lets go of the pump held and its curves.
    virtual void ReleasePompa();
    virtual void LoadCurves();
    // Holds pump (a reference) and shows its curves.
    virtual void SetPompa(TPompa* pump);
    virtual void UpdateRanges();
    // The page rectangle for the diagrams.
    virtual QRect GetPrintRect(QPrinter& printer, bool full);
    virtual void Print(QPainter& painter, QPrinter& printer, bool full);
    virtual void PrintDiagrams(QPrinter& printer);
    virtual void BeforePrint() {}
    virtual void SetupPrinter(QPrinter&) {}

    TPompa* Pompa() const { return pump_; }
    TDiagram* Zoomed() const { return zoomed_; }
    // Zooms diag to the whole panel, or (nullptr) shows all four again.
    void Zoom(TDiagram* diag);
    // Lays the four diagrams out in quarters of the panel.
    void MainPanResize();
    // The diagram as a picture file (".svg" or ".png" by the extension).
    void SaveDiagram(TDiagram* diag, const QString& fileName);

    QWidget* MainPan;
    TDiagram* HDiag;
    TDiagram* PDiag;
    TDiagram* NPSHDiag;
    TDiagram* EtaDiag;
    QToolButton* CloseZoomBtn;
    QPushButton* PrintBtn;
    QMenu* PopupMenu;
    TDiagFunction* HDiagFun;
    TDiagFunction* PDiagFun;
    TDiagFunction* NPSHDiagFun;
    TDiagFunction* EtaDiagFun;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    TPompCharData* CharData() const { return charData_; }
    int BaseXCells() const { return baseXCells_; }
    // Adds a reference to the pump held and names the window after it;
    // false without a pump.
    bool TakePompa();
    // data draws its four curves into the four diagrams.
    void BindCurves(TPompCharData* data);

private:
    TDiagram* AddDiagram(const char* name, const char* yLabel);
    TDiagFunction* AddFunction(TDiagram* diag, const QColor& color);
    void CreatePopupMenu();
    void PaintQuarter(QPainter& painter, TDiagram* diag, const QRect& rect);

    std::unique_ptr<TComponent> items_;  // the diagram items
    TPompa* pump_ = nullptr;
    QPointer<TPompCharData> charData_;
    QPointer<TDiagram> zoomed_;
    TDiagram* popupDiagram_ = nullptr;
    int baseXCells_ = 5;
};
