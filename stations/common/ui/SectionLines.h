#pragma once
// Lines the Halv and Dorv station sections draw alike.
#include <QRect>

class QPainter;

// The tank's bottom: with the slab of a concrete or polymer-concrete tank
// (its thickness marked and the foundation level carried to the right), or
// the plain bottom of a laminate tank.
void PaintSectionBottom(QPainter& p, bool slab);

// The place of the label of a slab's thickness, of that size: right of the
// thickness's dimension line and on the slab, so that none of the slab's
// lines runs through its text.
QRect SlabThicknessPlace(const QSize& size);
