/*
 * Draws a dimension symbol that fills the widget. Shapes works out the lines and arrow heads from
 * the current size and settings, PaintTo draws them on a given painter, and paintEvent calls it
 * for the widget. Nothing is cached, so a setter only stores its value and asks for a repaint.
 */
#include "WymiarLiniowy.h"

#include "SymbolRotation.h"

#include <QPainter>

TWymiarLiniowy::TWymiarLiniowy(QWidget* parent) : QWidget(parent)
{
    if (parent)
        color_ = parent->palette().color(parent->backgroundRole());
}

void TWymiarLiniowy::SetColor(const QColor& value) { color_ = value; update(); }
void TWymiarLiniowy::SetPen(const QPen& value) { pen_ = value; update(); }
void TWymiarLiniowy::SetSzerokoscGrotu(int value) { szerokoscGrotu_ = value; update(); }
void TWymiarLiniowy::SetDlugoscGrotu(int value) { dlugoscGrotu_ = value; update(); }
void TWymiarLiniowy::SetOrientacja(TWymiarOrientacja value) { orientacja_ = value; update(); }
void TWymiarLiniowy::SetWymiarStrona(TWymiarStrona value) { strona_ = value; update(); }
void TWymiarLiniowy::SetOdlegloscLiniiWymiarowej(int value) { odleglosc_ = value; update(); }

TWymiarShapes TWymiarLiniowy::Shapes() const
{
    const int w = width();
    const int h = height();
    const int d = odleglosc_;
    TWymiarShapes s;
    // Adds a dimension line with its two heads; the first angle belongs to the line's p1, the
    // second to p2.
    auto dimension = [&](QLine line, double startAngle, double endAngle) {
        s.Lines << line;
        s.Heads << ArrowHead(line.p1(), dlugoscGrotu_, szerokoscGrotu_, startAngle)
                << ArrowHead(line.p2(), dlugoscGrotu_, szerokoscGrotu_, endAngle);
    };
    if (orientacja_ == wymPoziomy) {
        s.Lines << QLine(0, 0, w, 0) << QLine(0, h - 1, w, h - 1);
        // The extension lines run across here, so the dimension line is upright and only a left or
        // right side fits; with wymGora or wymDol the extension lines stand alone.
        if (strona_ == wymLewo || strona_ == wymPrawo) {
            // With w = 100 and d = 6 the line lies at x = 6 on the left or x = 93 on the right,
            // each 6 pixels from its outermost column (0 or 99).
            const int x = strona_ == wymLewo ? d : w - d - 1;
            dimension(QLine(x, 0, x, h), 90, 270);
        }
    } else {
        s.Lines << QLine(0, 0, 0, h) << QLine(w - 1, 0, w - 1, h);
        if (strona_ == wymGora || strona_ == wymDol) {
            const int y = strona_ == wymGora ? d : h - d - 1;
            dimension(QLine(0, y, w, y), 180, 0);
        }
    }
    return s;
}

void TWymiarLiniowy::PaintTo(QPainter& canvas)
{
    const QPen oldPen = canvas.pen();
    canvas.setPen(pen_);
    // The heads are filled in the pen's colour, so they match the lines.
    canvas.setBrush(pen_.color());
    const TWymiarShapes s = Shapes();
    for (const QLine& line : s.Lines)
        canvas.drawLine(line);
    for (const QPolygon& head : s.Heads)
        canvas.drawPolygon(head);
    canvas.setPen(oldPen);
}

void TWymiarLiniowy::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintTo(p);
}
