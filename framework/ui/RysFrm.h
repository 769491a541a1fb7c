#pragma once
// The window that shows one DXF drawing with zoom in and out, zoom to a
// dragged window, panning and "Zapisz jako...". The drawing belongs to the
// opener: closing the window hides it, and it never frees the drawing.
#include <QPoint>
#include <QRect>
#include <QWidget>

class QAction;
class QFileDialog;
class QFrame;
class QMenu;
class QPainter;
class QScrollArea;
class QToolButton;
class TDXFDrawing;
class TPaintBox;

class TRysForm : public QWidget {
    Q_OBJECT
public:
    explicit TRysForm(QWidget* owner = nullptr);

    // Keeps name; the caption becomes "Rysunek: name".
    void SetDrawingName(const QString& name);
    const QString& DrawingName() const { return drawingName_; }
    // Maximises the window and gives the drawing panel its whole client
    // area beside the tool bar, also when the window manager maximises it
    // later; a zoom ends the fitting.
    void FitToWindow();

    TDXFDrawing* Drawing = nullptr; // not owned

    QWidget* ToolBar;
    QToolButton* ZoomInBtn;
    QToolButton* ZoomOutBtn;
    QToolButton* ZoomWinBtn;
    QToolButton* MoveWinBtn;
    QScrollArea* ScrollBox;
    QFrame* RysPanel;
    TPaintBox* RysBox;
    QFileDialog* SaveDialog;
    QAction* SaveAsAct;
    QMenu* Popup;

    void ZoomInBtnClick();
    void ZoomOutBtnClick();
    void ZoomWinBtnClick();
    void MoveWinBtnClick();
    void RysBoxPaint(QPainter& canvas);
    void SaveAsActExecute();
    // Zoom-window handlers of RysBox, attached while the mode is on.
    void RysBoxZoomMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);
    void RysBoxZoomMouseMove(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);
    void RysBoxZoomMouseUp(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);
    // Panning handlers of RysBox.
    void RysBoxMoveMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);
    void RysBoxMoveMouseMove(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);
    void RysBoxMoveMouseUp(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);

    // The dragged zoom rectangle (box pixels) and whether it is shown.
    QRect ZoomRect() const { return QRect(QPoint(zoomX1_, zoomY1_), QPoint(zoomX2_, zoomY2_)); }
    bool ZoomRectDrawn() const { return zoomDrawn_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreateToolBar();
    void FitPanel();
    void CreateDrawingArea();
    void SetPanelWidth(int width);
    void ZoomToRect();
    void EndMouseMode();
    void PaintDrawing(QPainter& canvas);

    QString drawingName_;
    bool painting_ = false;
    bool fitting_ = false; // the panel follows the window's size
    bool moving_ = false;
    int zoomX1_ = 0, zoomY1_ = 0, zoomX2_ = 0, zoomY2_ = 0;
    bool zoomDrawn_ = false;
    QPoint moveStart_;
};

// What every opener does: a viewer owned by owner shows drawing under name,
// fitted to the screen.
TRysForm* ShowRysForm(QWidget* owner, TDXFDrawing* drawing, const QString& name);
