/*
 * Draws the station's section in fixed pixel coordinates, with y growing downwards. SetKind stores
 * what varies and asks for a repaint; paintEvent then hands it to the static Paint, which sets
 * pen, brush and clipping once and calls the part painters in turn. Those rely on that black pen
 * and brush, so a part that changes them has to restore them.
 */
#include "DorvSchematic.h"

#include "SectionLines.h"
#include "XanTools.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>

namespace {

// A level mark: the open arrow pointing at the level line.
void Level(QPainter& p, int x, int y)
{
    DrawArrowLeft(p, x, y);
}

void Lines(QPainter& p, std::initializer_list<QLine> lines)
{
    for (const QLine& l : lines)
        p.drawLine(l);
}

void PaintConstruction(QPainter& p, const TDorvSchematicKind& k)
{
    // The cover line lies 20 pixels higher in the non-traffic construction.
    const int cover = k.teren ? 150 : 170;
    p.drawLine(10, cover, 120, cover);
    if (k.teren)
        p.drawLine(15, 150, 15, 166);
    DrawArrowHeadUp(p, 15, cover);
    Level(p, 23, cover);
}

void PaintInflow(QPainter& p)
{
    Level(p, 284, 158);
    // The inflow's diameter, its dimension line near the tank's wall, clear of the flow's unit.
    constexpr int x = 116;
    Lines(p, {{240, 158, 320, 158}, {15, 209, 20, 209}, {100, 290, 120, 290}, {100, 275, 120, 275},
              {x, 265, x, 320}, {x, 320, 95, 320}});
    // The gap between 275 and 290 is too small for arrows inside, so the heads sit on its outer
    // sides and the line runs past both.
    DrawArrowHeadUp(p, x, 290);
    DrawArrowHeadDown(p, x, 275);
    // Keeps the blue pen and brush of the flow arrow from reaching the levels and the discharge
    // drawn later.
    p.save();
    p.setPen(QPen(Qt::blue, 2));
    p.setBrush(Qt::blue);
    p.drawLine(50, 282, 80, 282);
    p.drawPolygon(QPolygon({QPoint(80, 282), QPoint(70, 285), QPoint(70, 279)}));
    p.restore();
}

void PaintLevels(QPainter& p)
{
    // Discharge axis, inflow bottom, alarm, upper, lower level, bottom.
    Lines(p, {{320, 252, 390, 252}, {240, 289, 390, 289}, {240, 314, 390, 314}, {240, 339, 390, 339},
              {240, 364, 720, 364}, {240, 389, 390, 389}, {360, 289, 360, 385}});
    for (int y : {252, 289, 314, 339, 364, 389})
        Level(p, 380, y);
    for (int y : {289, 314, 339, 364}) {
        DrawArrowHeadUp(p, 360, y);
        // The 25 is the spacing of the level lines: the arrow from 289 ends at 314, the last one
        // from 364 at 389. Moving a level means changing this step too.
        DrawArrowHeadDown(p, 360, y + 25);
    }
}

void PaintDischarge(QPainter& p, const TDorvSchematicKind& k)
{
    Lines(p, {{650, 151, 720, 151}, {715, 151, 715, 364}, {710, 234, 715, 234}});
    Level(p, 659, 151);
    DrawArrowHeadUp(p, 715, 151);
    DrawArrowHeadDown(p, 715, 364);
    if (k.lewar) {
        Lines(p, {{500, 110, 720, 110}, {715, 99, 715, 151}, {715, 99, 700, 99}});
        Level(p, 616, 110);
        DrawArrowHeadDown(p, 715, 110);
    }
    if (!k.studnia)
        Lines(p, {{580, 100, 600, 130}, {600, 130, 610, 130}});
}

} // namespace

TDorvSchematic::TDorvSchematic(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TloTabDane"));
    // Mouse events pass through the drawing to what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(753, 421);
}

void TDorvSchematic::SetKind(const TDorvSchematicKind& kind)
{
    kind_ = kind;
    shown_ = true;
    update();
}

void TDorvSchematic::Paint(QPainter& p, const TDorvSchematicKind& kind)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    // Clipping is set before the first line so that it holds for every part; an empty panel leaves
    // the painter's clipping as it was.
    if (!kind.panel.isEmpty())
        p.setClipRegion(QRegion(p.viewport()).subtracted(kind.panel));
    PaintConstruction(p, kind);
    PaintSectionBottom(p, kind.ringsOrPol);
    PaintInflow(p);
    PaintLevels(p);
    PaintDischarge(p, kind);
}

void TDorvSchematic::paintEvent(QPaintEvent*)
{
    // Nothing before a task's values came.
    if (!shown_)
        return;
    QPainter p(this);
    Paint(p, kind_);
}
