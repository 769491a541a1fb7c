#include "DxfDimensions.h"

#include "dxf/DXFDraws.h"

#include <cmath>

namespace {

// The extension line from a measured point to a little past the line.
double PastLine(double from, double line, double extend)
{
    return line + (line < from ? -extend : extend);
}

} // namespace

FormatArg DimValue(double value)
{
    // Whole numbers through "%d": the float path of Format is not needed here.
    return qint64(std::llround(value));
}

void AddHorzDimension(TDXFDrawing& d, const TDimStyle& s, double x1, double x2, double y, double fromY1,
                      double fromY2)
{
    d.AddLine(x1, fromY1, x1, PastLine(fromY1, y, s.extend));
    d.AddLine(x2, fromY2, x2, PastLine(fromY2, y, s.extend));
    d.AddLine(x1, y, x2, y);
    d.AddArrowHead(x1, y, x2 >= x1 ? 0 : 180, s.arrow);
    d.AddArrowHead(x2, y, x2 >= x1 ? 180 : 0, s.arrow);
    d.AddTextFmtCentered(QStringLiteral("%d"), {DimValue(std::abs(x2 - x1))}, (x1 + x2) / 2, y + s.gap, s.text, 0);
}

void AddVertDimension(TDXFDrawing& d, const TDimStyle& s, double y1, double y2, double x, double fromX)
{
    d.AddLine(fromX, y1, PastLine(fromX, x, s.extend), y1);
    d.AddLine(fromX, y2, PastLine(fromX, x, s.extend), y2);
    d.AddLine(x, y1, x, y2);
    d.AddArrowHead(x, y1, y2 >= y1 ? 90 : 270, s.arrow);
    d.AddArrowHead(x, y2, y2 >= y1 ? 270 : 90, s.arrow);
    d.AddTextFmtCentered(QStringLiteral("%d"), {DimValue(std::abs(y2 - y1))}, x - s.gap, (y1 + y2) / 2, s.text, 90);
}
