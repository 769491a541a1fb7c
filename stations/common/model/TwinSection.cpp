#include "TwinSection.h"

#include "TankDrawing.h"
#include "dxf/DXFDraws.h"

#include <algorithm>
#include <cmath>

std::vector<TFreeText> DrawSectionLevels(TDXFDrawing& d, const TSectionLevels& s)
{
    const double r = s.D / 2, th = std::nearbyint(0.02 * s.D); // ties to even
    const double pitch = 2 * th;
    // Three slabs out from the inner wall, and past a tank drawn wider.
    const TRealRect tank = DrawnLinesBounds(d);
    const double marginLeft = std::max(3 * s.G, -tank.Left - r + pitch);
    const double marginRight = std::max(3 * s.G, tank.Right - r + pitch);
    const auto left = [&](int k) { return -r - marginLeft - k * pitch; };
    const auto right = [&](int k) { return r + marginRight + k * pitch; };
    // Arrow heads two text heights long, extension lines 0.4 of a height
    // past the dimension line, the value 0.2 of a height beside it.
    TVertDimensions dims({2 * th, th, 0.4 * th, 0.2 * th});
    std::vector<TFreeText> names;
    const auto name = [&names, th](const char* text, double x, double y) {
        TFreeText n{QString::fromUtf8(text), x, y + 0.5 * th, th};
        n.level = y;
        names.push_back(n);
    };
    for (const TSectionLevel& l : s.levels) {
        dims.Add(s.G, -r - pitch, l.y, r, left(l.column));
        name(l.name, 0, l.y);
    }
    dims.Add(0, -r - pitch, s.yIn1, -r, left(7));
    name("Poz. dopływu 1", -r / 2, s.yIn1);
    if (s.in2)
        name("Poz. dopływu 2", -r / 2, s.yIn2);
    name("Poz. tłoczenia", 0, s.yTl);
    dims.Add(0, s.yTl, right(5), r);
    dims.Add(0, s.yZb, right(6), r);
    dims.WriteTo(d);
    return names;
}

void PlaceSectionTexts(TDXFDrawing& d, const std::vector<TFreeText>& names, double textHeight)
{
    AddTextsClearOfLines(d, names);
    const TRealRect held = DrawingBounds(d);
    const double margin = 2 * textHeight;
    d.ExtMinX = std::min(d.ExtMinX, held.Left - margin);
    d.ExtMaxX = std::max(d.ExtMaxX, held.Right + margin);
    d.ExtMinY = std::min(d.ExtMinY, held.Bottom - margin);
    d.ExtMaxY = std::max(d.ExtMaxY, held.Top + margin);
}
