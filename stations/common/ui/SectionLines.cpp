/*
 * Draws a tank section's bottom at fixed sketch coordinates and places the slab's label beside
 * those lines.
 */
#include "SectionLines.h"

#include "XanTools.h"

#include <QPainter>

void PaintSectionBottom(QPainter& p, bool slab)
{
    if (!slab) {
        p.drawLine(10, 389, 120, 389);
        p.drawLine(15, 166, 15, 389);
        DrawArrowHeadDown(p, 15, 390);
        return;
    }
    for (const QLine& l : {QLine(10, 398, 120, 398), QLine(40, 389, 120, 389), QLine(15, 166, 15, 398),
                           QLine(55, 380, 55, 408), QLine(240, 398, 525, 398)})
        p.drawLine(l);
    DrawArrowHeadUp(p, 55, 398);
    DrawArrowHeadDown(p, 55, 390);
    DrawArrowHeadDown(p, 15, 398);
    DrawArrowLeft(p, 515, 398);
}

QRect SlabThicknessPlace(const QSize& size)
{
    constexpr int kDimensionX = 55, kSlabTop = 389;
    // A label 20 high starts at y 369 and ends at 388, just above the line at 389.
    return {QPoint(kDimensionX + 5, kSlabTop - size.height()), size};
}
