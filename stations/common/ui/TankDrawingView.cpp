/*
 * Gets a tank drawing from a source that is told the box it must be readable in, and paints it,
 * opens it in a modal window or prints it. Painting asks the source again each time, except while
 * the modal window is open: then viewing_ holds the view to shown_, the same drawing the window
 * uses.
 */
#include "TankDrawingView.h"
#include "QRPrinter.h"

#include "dxf/DXFDraws.h"
#include "RysFrm.h"
#include "StationUiRoutines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QScopeGuard>
#include <QPrinter>
#include <QToolButton>

namespace {

// The drawing's letters stand in a font this many text heights high.
constexpr double kFontPerTextHeight = 1.5;
// A text's height on paper [mm].
constexpr double kPaperTextMm = 2;

} // namespace

TReadableBox ScreenBox(const QWidget& w)
{
    // Turns font height back into text height: a font 18 pixels high gives texts of 12.
    return {QSizeF(w.size()), QFontMetricsF(w.font()).height() / kFontPerTextHeight};
}

TReadableBox PaperBox(const QSize& size, double dpi)
{
    // Millimetres to dots through the inch: 2 mm at 600 dpi is about 47 dots.
    return {QSizeF(size), kPaperTextMm / 25.4 * dpi};
}

TTankDrawingView::TTankDrawingView(TSectionSource drawing, QWidget* parent)
    : QWidget(parent), drawing_(std::move(drawing))
{
    setObjectName(QStringLiteral("PaintBoxWynikiZbiornik"));
    setMinimumSize(300, 300);
}

void TTankDrawingView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The drawing window shows this drawing: it is not built again under it.
    shown_ = viewing_ ? shown_ : drawing_(ScreenBox(*this));
    // Without a drawing the view stays a white box.
    if (const TDXFDrawing* d = shown_) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        d->PaintTo(p, rect(), true, true);
    }
}

void TTankDrawingView::mouseDoubleClickEvent(QMouseEvent*)
{
    ShowInViewer();
}

void TTankDrawingView::ShowInViewer()
{
    TDXFDrawing* d = drawing_(ScreenBox(*this));
    if (!d)
        return;
    // Set before the flag, as a repaint under the open window paints shown_ without asking the
    // source.
    shown_ = d;
    viewing_ = true;
    // Declared before the window, so it runs after the window is destroyed, and also when an
    // exception leaves this method.
    const auto viewed = qScopeGuard([this] { viewing_ = false; });
    TRysForm viewer(this);
    viewer.setWindowFlag(Qt::Window);
    viewer.Drawing = d;
    viewer.SetDrawingName(QStringLiteral("Zbiornik"));
    if (BeforeViewer)
        BeforeViewer(viewer);
    ShowWindowModal(&viewer);
}

void TTankDrawingView::AddViewerButton()
{
    ViewerButton = new QToolButton(this);
    ViewerButton->setObjectName(QStringLiteral("SpeedButton1"));
    ViewerButton->setText(QStringLiteral("+"));
    ViewerButton->setToolTip(QStringLiteral("Rysunek"));
    ViewerButton->move(2, 2);
    connect(ViewerButton, &QToolButton::clicked, this, &TTankDrawingView::ShowInViewer);
}

void PrintTankDrawing(const TSectionSource& drawing, const QString& docName)
{
    const TQRPrintJob job(docName);
    PrintDrawing(job.Printer(), drawing);
}
