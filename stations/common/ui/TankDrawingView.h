#pragma once
// The tank drawing of a station's tank tab and its printing: the drawing
// fitted into the box keeping its aspect and centred, on white; a double
// click shows it in the drawing window, named "Zbiornik".
#include "SectionFit.h"

#include <QWidget>
#include <functional>

class QPrinter;
class QToolButton;
class TDXFDrawing;

// A widget's box on screen: its size, its texts as high as the widget's own
// labels (the drawing's letters stand in a font one and a half text heights
// high, as a label's in its font).
TReadableBox ScreenBox(const QWidget& w);
// A box on paper of that size in dots at dpi: texts about 2 mm high.
TReadableBox PaperBox(const QSize& size, double dpi);

class TTankDrawingView : public QWidget {
public:
    // drawing: the tank's drawing made readable in the view, or nullptr.
    TTankDrawingView(TSectionSource drawing, QWidget* parent);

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
    TSectionSource drawing_;
    const TDXFDrawing* shown_ = nullptr; // what the view painted last
    bool viewing_ = false;               // while the drawing window shows shown_
};

// The drawing on one page of the program's printer, made readable on that
// page; Exception when no printer can be used.
void PrintTankDrawing(const TSectionSource& drawing, const QString& docName);
