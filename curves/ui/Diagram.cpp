/*
 * Puts the diagram drawing on a Qt widget: painting, buffering, clipboard copies and mouse
 * signals. Screen, bitmap and vector output all go through PaintTo, with only the target and
 * rectangle changing. A grid-only repaint raises a counter that paintEvent reads to clip its
 * drawing.
 */
#include "Diagram.h"

#include "DiagItem.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <cmath>

namespace {

// Longer side of the clipboard's vector picture.
constexpr int kSvgLongSide = 500;

// Keeps the control's proportions and gives 500 to the shorter side: 300 x 200 becomes 750 x 500,
// and 200 x 400 becomes 500 x 1000. The qMax calls prevent division by zero for an empty control.
QSize SvgSize(QSize control)
{
    const double r = double(control.height()) / qMax(1, control.width());
    if (r > 1)
        return QSize(kSvgLongSide, int(std::nearbyint(kSvgLongSide * r)));
    return QSize(int(std::nearbyint(kSvgLongSide / qMax(r, 1e-6))), kSvgLongSide);
}

} // namespace

TDiagram::TDiagram(QWidget* parent) : QWidget(parent)
{
    resize(50, 50);
    setMouseTracking(true); // moves without a button are reported too
    UpdateOpaque();
}

TDiagram::~TDiagram()
{
    DetachItems();
}

void TDiagram::Repaint()
{
    update();
}

void TDiagram::UpdateOpaque()
{
    setAttribute(Qt::WA_OpaquePaintEvent, IsOpaque());
}

void TDiagram::resizeEvent(QResizeEvent* event)
{
    // Drawing data made for the old size must not be used for the next paint.
    DropDrawData();
    QWidget::resizeEvent(event);
}

void TDiagram::paintEvent(QPaintEvent*)
{
    const QRect whole = DeviceRect(width() + 1, height() + 1);
    QPainter painter(this);
    const bool mono = painter.device()->depth() == 1;
    if (GridRepaintPending()) {
        painter.setClipRect(GridClientRect(size()));
        PaintTo(painter, whole, mono);
    } else if (GetDoubleBuffered()) {
        QPixmap buffer(size());
        // A new pixmap has undefined content, so it is filled before anything is drawn.
        buffer.fill(palette().color(backgroundRole()));
        {
            // This painter must end before the pixmap is copied to the widget.
            QPainter bp(&buffer);
            PaintTo(bp, whole, mono);
        }
        painter.drawPixmap(0, 0, buffer);
    } else {
        PaintTo(painter, whole, mono);
    }
}

void TDiagram::RepaintGrid()
{
    // Painted at once, while the counter still says that only the grid is due.
    BeginGridRepaint();
    try {
        // repaint() calls paintEvent before returning; update() would paint only after the counter
        // was lowered.
        repaint(GridClientRect(size()));
    } catch (...) {
        EndGridRepaint();
        throw;
    }
    EndGridRepaint();
}

void TDiagram::CopyToClipboard()
{
    auto* mime = new QMimeData;

    QImage bitmap(size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter p(&bitmap);
        PaintTo(p, DeviceRect(width() - 1, height() - 1), false);
    }
    mime->setImageData(bitmap);

    const QSize svgSize = SvgSize(size());
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(svgSize);
    generator.setViewBox(QRect(QPoint(0, 0), svgSize));
    {
        // The generator completes its document when the painter ends, so the block closes before
        // the buffer is read.
        QPainter p(&generator);
        PaintTo(p, DeviceRect(svgSize.width() - 1, svgSize.height() - 1), false);
    }
    mime->setData(QStringLiteral("image/svg+xml"), svg.data());

    // The clipboard takes ownership of mime.
    QGuiApplication::clipboard()->setMimeData(mime);
}

void TDiagram::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    Q_EMIT OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TDiagram::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    Q_EMIT OnMouseMove(event->modifiers(), p.x(), p.y());
}

void TDiagram::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Releasing outside the widget cancels the click. OnClick comes before OnMouseUp.
    if (event->button() == Qt::LeftButton && rect().contains(p))
        Q_EMIT OnClick();
    Q_EMIT OnMouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void TDiagram::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so OnMouseDown is emitted here too.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT OnDblClick();
}

void TDiagram::contextMenuEvent(QContextMenuEvent* event)
{
    if (popupMenu_)
        popupMenu_->popup(event->globalPos());
    else
        QWidget::contextMenuEvent(event);
}
