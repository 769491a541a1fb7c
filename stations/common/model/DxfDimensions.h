#pragma once
// Dimension lines of the station tank drawings: a line with two open
// arrow heads, extension lines from the measured points reaching a little
// past it, and the value in whole millimetres (horizontal: centred above
// the line; vertical: turned 90 degrees, left of the line).
#include "SysUtils.h"

class TDXFDrawing;

struct TDimStyle {
    double arrow = 0;   // arrow head length
    double text = 0;    // text height
    double extend = 0;  // how far extension lines pass the dimension line
    double gap = 0;     // between the line and its text

    // The layout of a tank drawing from its unit u.
    static TDimStyle FromUnit(double u) { return {u, 1.1 * u, 0.2 * u, 0.22 * u}; }
};

// A value as the drawings write it: rounded half away from zero, as "%.0f".
FormatArg DimValue(double value);

// From x1 to x2 on the line y; extension lines start at y1 and y2.
void AddHorzDimension(TDXFDrawing& d, const TDimStyle& s, double x1, double x2, double y, double fromY1,
                      double fromY2);
// From y1 to y2 on the line x; extension lines start at fromX.
void AddVertDimension(TDXFDrawing& d, const TDimStyle& s, double y1, double y2, double x, double fromX);
