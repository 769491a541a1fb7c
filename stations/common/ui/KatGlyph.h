#pragma once
// The glyph of the inflow-angle button: the tank plan as a white disc, the
// red outflow arrow pointing out at the right and one inward arrow per
// inflow at its plan angle (counter-clockwise from the right).
#include <QColor>
#include <QImage>
#include <vector>

struct TKatArrow {
    QColor color;
    double planAngle = 0; // degrees
};

// A square picture of the given side.
QImage KatGlyph(int side, const std::vector<TKatArrow>& inflows);
