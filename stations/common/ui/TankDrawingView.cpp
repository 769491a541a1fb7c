#include "TankDrawingView.h"

#include "dxf/DXFDraws.h"
#include "RysFrm.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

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
    viewer.setWindowModality(Qt::ApplicationModal);
    viewer.Drawing = d;
    viewer.SetDrawingName(QStringLiteral("Zbiornik"));
    viewer.show();
    while (viewer.isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void PaintTankDrawingPage(const TDXFDrawing& drawing, QPrinter& printer)
{
    QPainter painter(&printer);
    painter.setPen(QPen(Qt::black, 1));
    drawing.PaintTo(painter, painter.viewport(), true, true);
}

void PrintTankDrawing(const TDXFDrawing& drawing, QWidget* parent)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        PaintTankDrawingPage(drawing, printer);
}
