#pragma once
// Lines the Halv and Dorv station sections draw alike.
class QPainter;

// The tank's bottom: with the slab of a concrete or polymer-concrete tank
// (its thickness marked and the foundation level carried to the right), or
// the plain bottom of a laminate tank.
void PaintSectionBottom(QPainter& p, bool slab);
