#pragma once
// Pens of DXF colour numbers 1..255: black lines of graded widths for
// printers, the DXF colour palette in thin lines for screens.
#include "ScalableDrawUnit.h"

#include <QColor>
#include <QString>
#include <array>
#include <memory>

struct TDXFPen {
    QColor Color;
    TScalableDrawUnit Width; // at least one pixel
};

struct TDXFPenTable {
    static constexpr int Rows = 255;

    // Row of a colour number; numbers outside 1..255 take row 7 in 1 pixel.
    const QColor& ColorOf(int colorNumber) const;
    const TScalableDrawUnit& WidthOf(int colorNumber) const;

    std::array<std::unique_ptr<TDXFPen>, Rows> Pens; // colour number n in Pens[n - 1]
    TDXFPen OutOfRange;
};

// Text rows the tables are made of. A width is leading digits and points
// followed by the unit PT, PTS, MM or PX (1 pixel when the number cannot be
// read); a colour is a name (RED, GREEN, BLUE, YELLOW, CYAN, MAGENTA,
// BLACK, WHITE) or RRGGBB hexadecimal digits, padded with "0" on the right.
void ParseDXFPenWidth(const QString& text, double& value, TDrawUnit& unit);
QColor ParseDXFPenColor(const QString& text);

// The screen colour of DXF colour numbers 10..249: hue, value and
// saturation by the number's digits.
QColor DXFPaletteColor(int colorNumber);

const TDXFPenTable& DXFPrintPens();
// Every colour number in black 0.13 mm wide: a drawing whose texts stand a
// little way from their lines (a dimensioned section) printed as a
// draughtsman prints dimensions, the texts clear of the ink.
const TDXFPenTable& DXFFinePrintPens();
const TDXFPenTable& DXFScreenPens(bool lightBackground);
// Every colour number in one colour, 1 pixel wide: a drawing shown as a
// background map in a colour of its own.
std::unique_ptr<TDXFPenTable> DXFOneColourPens(const QColor& color);

// Screens take the table for a light background (colour 7 black).
extern bool DXFLightBackground;
