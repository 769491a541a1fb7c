/*
 * Draws dimension lines at fixed pixel coordinates, with the flags of a TKvzSketch choosing
 * between variants. PaintKvzSketch sets a thin black pen once and runs the part painters, which
 * rely on that pen and must leave it as they found it. The widget keeps its own copy of the sketch
 * and paints it on every paint event.
 */
#include "KvzDataSketch.h"

#include "XanTools.h"

#include <QPainter>

namespace {

// Dimensions between two filled heads.
void Vertical(QPainter& p, int x, int top, int bottom)
{
    p.drawLine(x, top, x, bottom);
    DrawArrowHeadUp(p, x, top);
    DrawArrowHeadDown(p, x, bottom);
}

void Horizontal(QPainter& p, int y, int left, int right)
{
    p.drawLine(left, y, right, y);
    DrawArrowHeadLeft(p, left, y);
    DrawArrowHeadRight(p, right, y);
}

void PaintDischarge(QPainter& p, const TKvzSketch& s)
{
    // The right end moves with the outlet: 335 pixels from 260 for a well, 348 for a collector.
    const int outlet = s.studnia ? 595 : 608;
    p.drawLine(260, 10, 260, 165);
    p.drawLine(outlet, 10, outlet, 165);
    Horizontal(p, 15, 260, outlet);
    if (!s.lewar)
        return;
    // A siphon splits the length above at 450; for a well the parts are 190 and 145, together the
    // same 335.
    Horizontal(p, 35, 260, 450);
    Horizontal(p, 35, 450, outlet);
    p.drawLine(450, 30, 450, 125);
    p.drawLine(460, 124, 740, 124);
    DrawArrowLeft(p, 635, 124);
    p.drawLine(735, 110, 735, 161);
}

void PaintTerrain(QPainter& p, const TKvzSketch& s)
{
    // The dimension keeps one end at 170, so it lies above that level with teren set and below it
    // without.
    const int y = s.teren ? 162 : 190;
    p.drawLine(5, y, 100, y);
    if (s.teren)
        Vertical(p, 95, 163, 170);
    else
        Vertical(p, 95, 170, 191);
}

void PaintLevels(QPainter& p)
{
    p.drawLine(360, 232, 410, 232);
    for (int y : {266, 287, 308, 340, 368})
        p.drawLine(220, y, 410, y);
    p.drawLine(410, 340, 740, 340);
    for (int y : {232, 266, 287, 308, 340, 368})
        DrawArrowLeft(p, 405, y);
    // Hdop, Halarm, HRet and Hmin one under another.
    const int chain[] = {266, 287, 308, 340, 368};
    // Each level ends one dimension and starts the next, so five levels give four; i + 1 keeps the
    // last pair inside the array.
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        Vertical(p, 375, chain[i], chain[i + 1]);
}

void PaintOutlet(QPainter& p)
{
    p.drawLine(670, 161, 740, 161);
    DrawArrowLeft(p, 676, 161);
    Vertical(p, 735, 161, 340);
}

void PaintFoundation(QPainter& p, const TKvzSketch& s)
{
    // Both variants measure down from 368, the lowest level line: 16 pixels for steel, 9
    // otherwise.
    if (s.stal) {
        p.drawLine(2, 368, 100, 368);
        Vertical(p, 90, 368, 384);
        return;
    }
    p.drawLine(2, 377, 100, 377);
    Vertical(p, 90, 368, 377);
    p.drawLine(220, 377, 515, 377);
    DrawArrowLeft(p, 477, 377);
}

void PaintInflowArrow(QPainter& p)
{
    const QColor blue(0, 0, 255);
    // Without the save and restore the blue pen and brush would carry over to the shallow
    // dimension drawn afterwards.
    p.save();
    p.setPen(QPen(blue, 2));
    p.drawLine(50, 259, 80, 259);
    p.setBrush(blue);
    const QPoint tip[] = {{80, 259}, {72, 255}, {72, 263}};
    p.drawPolygon(tip, 3);
    p.restore();
}

} // namespace

void PaintKvzSketch(QPainter& p, const TKvzSketch& s)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    PaintDischarge(p, s);
    PaintTerrain(p, s);
    PaintLevels(p);
    PaintOutlet(p);
    PaintFoundation(p, s);
    PaintInflowArrow(p);
    if (s.shallow)
        Vertical(p, 295, 170, 227);
}

TKvzSketchBox::TKvzSketchBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TloDaneKvz"));
    // The coordinates do not scale, so the box must not be resized.
    setFixedSize(kKvzSketchSize);
}

void TKvzSketchBox::SetSketch(const TKvzSketch& sketch)
{
    sketch_ = sketch;
    update();
}

void TKvzSketchBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintKvzSketch(p, sketch_);
}
