/*
 * Keeps the chart in an off-screen pixmap: the two drawing methods paint into it and ask for an
 * update, and the paint event copies it to the widget. A picture whose size no longer matches the
 * widget leads to a full redraw, never to drawing on top of it.
 */
#include "SymulPaintBox.h"

#include "SymulDrawer.h"

#include <QPainter>

TSymulPaintBox::TSymulPaintBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SymulPaint"));
    setMinimumSize(200, 150);
}

void TSymulPaintBox::Redraw()
{
    picture_ = QPixmap(size());
    // Black: the channels are drawn in light colours (white, aqua, lime, yellow).
    picture_.fill(Qt::black);
    QPainter painter(&picture_);
    DrawSymulGrid(painter, rect());
    if (Drawer) {
        Drawer->SetCanvas(&painter);
        Drawer->SetRect(rect());
        Drawer->DrawAll();
        // The painter is local, so the drawer must not hold its address after this.
        Drawer->SetCanvas(nullptr);
    }
    update();
}

void TSymulPaintBox::DrawNew()
{
    if (picture_.size() != size())
        return Redraw();
    if (!Drawer)
        return;
    QPainter painter(&picture_);
    Drawer->SetCanvas(&painter);
    Drawer->SetRect(rect());
    Drawer->DrawFrom();
    Drawer->SetCanvas(nullptr);
    update();
}

void TSymulPaintBox::paintEvent(QPaintEvent*)
{
    if (picture_.size() != size())
        Redraw();
    QPainter(this).drawPixmap(0, 0, picture_);
}

void TSymulPaintBox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Redraw();
}
