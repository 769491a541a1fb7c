#pragma once
// The tank drawing of a station's tank tab and its printing: the drawing
// fitted into the box keeping its aspect and centred, on white; a double
// click shows it in the drawing window, named "Zbiornik".
#include <QWidget>
#include <functional>

class QToolButton;
class TDXFDrawing;

class TTankDrawingView : public QWidget {
public:
    // drawing: the tank's drawing as it is now, or nullptr.
    TTankDrawingView(std::function<TDXFDrawing*()> drawing, QWidget* parent);

    // PaintBoxWynikiZbiornikDblClick: the drawing window, modal.
    void ShowInViewer();
    // SpeedButton1: the small button in the top left corner that opens the
    // drawing window too.
    void AddViewerButton();
    QToolButton* ViewerButton = nullptr;
    // What the drawing window gets before it shows (tests close it here).
    std::function<void(QWidget& viewer)> BeforeViewer;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    std::function<TDXFDrawing*()> drawing_;
};

// The drawing on one page of the program's printer; Exception when no
// printer can be used.
void PrintTankDrawing(const TDXFDrawing& drawing, const QString& docName);
