#pragma once
// The chart control on which every curve diagram of the program is drawn.
// Its state and drawing are TCustomDiagram's; this widget publishes them,
// paints itself (directly, through a bitmap, or only the grid) and copies
// the picture to the clipboard.
#include "CustomDiagram.h"
#include "ScalableDrawUnit.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

class TDiagram : public QWidget, public TCustomDiagram {
    Q_OBJECT
    Q_PROPERTY(bool AutoDecXScale READ GetAutoDecXScale WRITE SetAutoDecXScale)
    Q_PROPERTY(bool DoubleBuffered READ GetDoubleBuffered WRITE SetDoubleBuffered)
    Q_PROPERTY(double MinXR READ GetMinXR WRITE SetMinXR)
    Q_PROPERTY(double MaxXR READ GetMaxXR WRITE SetMaxXR)
    Q_PROPERTY(double MinYR READ GetMinYR WRITE SetMinYR)
    Q_PROPERTY(double MaxYR READ GetMaxYR WRITE SetMaxYR)
    Q_PROPERTY(double GridTop READ GetGridTop WRITE SetGridTop)
    Q_PROPERTY(double GridLeft READ GetGridLeft WRITE SetGridLeft)
    Q_PROPERTY(double GridBottom READ GetGridBottom WRITE SetGridBottom)
    Q_PROPERTY(double GridRight READ GetGridRight WRITE SetGridRight)
    Q_PROPERTY(int YCells READ GetYCells WRITE SetYCells)
    Q_PROPERTY(int XCells READ GetXCells WRITE SetXCells)
    Q_PROPERTY(double XJednostki READ GetXJednostki WRITE SetXJednostki)
    Q_PROPERTY(int DecXScale READ GetDecXScale WRITE SetDecXScale)
    Q_PROPERTY(bool DrawBack READ GetDrawBack WRITE SetDrawBack)
    Q_PROPERTY(bool DrawGridBk READ GetDrawGridBk WRITE SetDrawGridBk)
    Q_PROPERTY(TGridType GridType READ GridTypeProp WRITE SetGridTypeProp)
    Q_PROPERTY(QColor BackColor READ GetBackColor WRITE SetBackColor)
    Q_PROPERTY(QColor GridColor READ GetGridColor WRITE SetGridColor)
    Q_PROPERTY(QColor GridBkColor READ GetGridBkColor WRITE SetGridBkColor)
    Q_PROPERTY(bool FirstDescr READ GetFirstDescr WRITE SetFirstDescr)
    Q_PROPERTY(bool LastDescr READ GetLastDescr WRITE SetLastDescr)
    Q_PROPERTY(QFont Font READ GetFont WRITE SetFont)
    Q_PROPERTY(TScalableDrawUnit* FontHeight READ GetFontHeight WRITE SetFontHeight)
    Q_PROPERTY(QMenu* PopupMenu READ PopupMenu WRITE SetPopupMenu)
    Q_CLASSINFO("default:YCells", "10")
    Q_CLASSINFO("default:XCells", "10")
    Q_CLASSINFO("default:DecXScale", "2")

public:
    // The grid types as the published enumeration.
    enum TGridType { dgtNone = ::dgtNone, dgtDotGrSolidFr = ::dgtDotGrSolidFr };
    Q_ENUM(TGridType)

    explicit TDiagram(QWidget* parent = nullptr);
    ~TDiagram() override;

    QSize DiagramSize() const override { return size(); }
    void Repaint() override;

    // Bitmap and SVG picture of the diagram on the clipboard.
    void CopyToClipboard();

    // Repaints only the grid rectangle (curves moving over a still frame).
    void RepaintGrid();
    void BeginGridRepaint() { ++gridRepaint_; }
    void EndGridRepaint() { --gridRepaint_; }
    bool GridRepaintPending() const { return gridRepaint_ > 0; }

    // Shown on a right click; not owned.
    QMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }

    TGridType GridTypeProp() const { return TGridType(GetGridType()); }
    void SetGridTypeProp(TGridType value) { SetGridType(TDiagGridType(value)); }

Q_SIGNALS:
    // The control's mouse events, in client pixels.
    void OnClick();
    void OnDblClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void UpdateOpaque() override;

private:
    int gridRepaint_ = 0;
    QPointer<QMenu> popupMenu_;
};
