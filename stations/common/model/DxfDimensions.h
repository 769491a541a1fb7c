#pragma once
// Dimension lines of the station tank drawings: a line with two open
// arrow heads, extension lines from the measured points reaching a little
// past it, and the value in whole millimetres (horizontal: centred above
// the line; vertical: turned 90 degrees, left of the line).
#include "SysUtils.h"

#include <vector>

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
// How long a written number runs along its baseline, a little more than its ink.
double DimTextLength(double height, const QString& text);

// From x1 to x2 on the line y; extension lines start at y1 and y2.
void AddHorzDimension(TDXFDrawing& d, const TDimStyle& s, double x1, double x2, double y, double fromY1,
                      double fromY2);

// The vertical dimensions of one drawing, written together so that each
// value is placed knowing the others: between its arrow heads when it fits
// there, else outside them where it stands nearest (the lowest step's
// below or above it, the others' above theirs, in the order of the steps),
// beside its dimension line drawn on past the head; never onto another
// value of its line nor across an extension line that passes its text.
class TVertDimensions {
public:
    explicit TVertDimensions(const TDimStyle& s) : s_(s) {}
    // From y1 to y2 on the line x; extension lines start at fromX.
    void Add(double y1, double y2, double x, double fromX) { Add(y1, fromX, y2, fromX, x); }
    // The same with the extension line at y1 from fromX1, at y2 from fromX2.
    void Add(double y1, double fromX1, double y2, double fromX2, double x);
    void WriteTo(TDXFDrawing& d) const;

private:
    struct TDim {
        double y1, y2, x, fromX1, fromX2;
    };
    // How far along the line each arrow head keeps the value off: its
    // length where its barbs reach past the gap into the text, else nothing.
    double ArrowReach() const;
    // The middle of each value along its line, the values of one line
    // placed from the lowest step up.
    std::vector<double> PlaceValues() const;
    void PlaceLine(double x, std::vector<double>& centres) const;
    // Heights of the extension lines that cross the text beside the line x.
    std::vector<double> LinesAcrossText(double x) const;

    TDimStyle s_;
    std::vector<TDim> dims_;
};
