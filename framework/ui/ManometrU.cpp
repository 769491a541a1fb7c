/*
 * Works out the parts of a gauge symbol from the widget's size and settings, then paints
 * background, stem, dial, needle and arrow head in that order. Geometry holds the arithmetic and
 * PaintTo draws from its result; the setters ask for a repaint through Changed.
 */
#include "ManometrU.h"

#include "SymbolRotation.h"

#include <QPainter>

TManometr::TManometr(QWidget* parent) : QWidget(parent), pedzelTla_(Qt::white)
{
    // Takes the parent's colour once, at construction; a later change of the parent's palette is
    // not followed.
    if (parent)
        pedzelTla_ = QBrush(parent->palette().color(parent->backgroundRole()));
}

void TManometr::Changed()
{
    update();
}

void TManometr::SetPen(const QPen& value) { pen_ = value; Changed(); }
void TManometr::SetPedzelTarczy(const QBrush& value) { pedzelTarczy_ = value; Changed(); }
void TManometr::SetPedzelTla(const QBrush& value) { pedzelTla_ = value; Changed(); }
void TManometr::SetWysokoscMoc(int value) { wysokoscMoc_ = value; Changed(); }
void TManometr::SetSzerokoscGrotu(int value) { szerokoscGrotu_ = value; Changed(); }
void TManometr::SetDlugoscGrotu(int value) { dlugoscGrotu_ = value; Changed(); }
void TManometr::SetKatStrzalki(int value) { katStrzalki_ = value; Changed(); }

TManometrGeometry TManometr::Geometry() const
{
    const int w = width();
    const int h = height();
    const int pw = pen_.width();
    const int l = dlugoscGrotu_;
    const int s = szerokoscGrotu_;
    const double t = katStrzalki_;

    TManometrGeometry g;
    g.Cx = w / 2;
    g.B = h - wysokoscMoc_;
    // The height alone sets the radius: 65 high with a stem of 5 and a pen of 1 gives (65 - 5 - 1)
    // / 2 = 29.
    g.R = (h - wysokoscMoc_ - pw) / 2;
    g.C = QPoint(g.Cx - pw / 2, g.R);
    g.Stem = QLine(g.Cx, g.B - pw, g.Cx, h);
    g.Dial = QRect(QPoint(g.Cx - g.R, pw / 2), QPoint(g.Cx + g.R, g.B - pw));
    const QPoint c = g.C;
    // Needle and head are laid out level, the tip to the right of C, and turned about C by the
    // angle afterwards.
    g.Needle = QLine(RotatePoint(QPoint(c.x() + g.R - pw / 2, c.y()), c, t),
                     RotatePoint(QPoint(c.x() - g.R + pw / 2, c.y()), c, t));
    // With R 29, length 12 and width 6 the tip is 29 right of C and the base 17, reaching 6 to
    // either side.
    for (const QPoint& p : {QPoint(c.x() + g.R, c.y()), QPoint(c.x() + g.R - l, c.y() - s),
                            QPoint(c.x() + g.R - l, c.y() + s)})
        g.Head << RotatePoint(p, c, t);
    return g;
}

void TManometr::PaintTo(QPainter& canvas)
{
    const QPen oldPen = canvas.pen();
    const TManometrGeometry g = Geometry();

    canvas.setPen(Qt::NoPen);
    canvas.setBrush(pedzelTla_);
    canvas.drawRect(0, 0, width(), height());

    canvas.setPen(pen_);
    canvas.setBrush(pedzelTarczy_);
    canvas.drawLine(g.Stem);
    // The dial's right and bottom edges are exclusive, as in the symbol's
    // original drawing.
    canvas.drawEllipse(QRect(g.Dial.left(), g.Dial.top(), g.Dial.right() - g.Dial.left() - 1,
                             g.Dial.bottom() - g.Dial.top() - 1));
    canvas.drawLine(g.Needle);
    canvas.setBrush(pen_.color());
    canvas.drawPolygon(g.Head);

    canvas.setBrush(pedzelTla_);
    canvas.setPen(oldPen);
}

void TManometr::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintTo(p);
}
