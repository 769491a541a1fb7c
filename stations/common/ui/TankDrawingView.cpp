#include "TankDrawingView.h"
#include "QRPrinter.h"

#include "dxf/DXFDraws.h"
#include "RysFrm.h"
#include "StationUiRoutines.h"

#include <QPainter>
#include <QPrinter>
#include <QToolButton>

TTankDrawingView::TTankDrawingView(std::function<TDXFDrawing*()> drawing, QWidget* parent)
    : QWidget(parent), drawing_(std::move(drawing))
{
    setObjectName(QStringLiteral("PaintBoxWynikiZbiornik"));
    setMinimumSize(300, 300);
}

void TTankDrawingView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (const TDXFDrawing* d = drawing_()) {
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
    TDXFDrawing* d = drawing_();
    if (!d)
        return;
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

void PrintTankDrawing(const TDXFDrawing& drawing, const QString& docName)
{
    const TQRPrintJob job(docName);
    PrintDrawing(job.Printer(), drawing);
}
