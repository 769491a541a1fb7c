#include "TwinSection.h"

#include "DxfDimensions.h"
#include "TankDrawing.h"
#include "dxf/DXFDraws.h"
#include "dxf/DXFPens.h"

#include <algorithm>
#include <cmath>

namespace {

// Where the section's level dimensions and names go.
struct TSectionLayout {
    double r, th, pitch, marginLeft, marginRight;

    double Left(int k) const { return -r - marginLeft - k * pitch; }
    double Right(int k) const { return r + marginRight + k * pitch; }
};

// Three slabs out from the inner wall, and past a tank drawn wider; on the
// right past the column of names too, when there is one.
TSectionLayout Layout(const TSectionLevels& s, const TRealRect& tank, double columnRoom)
{
    const double r = s.D / 2, th = SectionTextHeight(s.D, s.leastText);
    const double pitch = 2 * th;
    return {r, th, pitch, std::max(3 * s.G, -tank.Left - r + pitch),
            std::max(3 * s.G, tank.Right - r + pitch + columnRoom)};
}

// Draws the level lines and their dimensions; the names of the levels, each
// with the extent of its line.
std::vector<TFreeText> DrawLevelDimensions(TDXFDrawing& d, const TSectionLevels& s, const TSectionLayout& l)
{
    const double r = l.r, th = l.th;
    // Arrow heads two text heights long, extension lines 0.4 of a height
    // past the dimension line, the value 0.2 of a height beside it.
    const TDimStyle style{2 * th, th, 0.4 * th, 0.2 * th};
    TVertDimensions dims(style);
    std::vector<TFreeText> names;
    const auto name = [&names, th](const char* text, double x, double y, double lineLeft, double lineRight,
                                   bool outward = false) {
        TFreeText n{QString::fromUtf8(text), x, y + 0.5 * th, th};
        n.level = y;
        n.lineLeft = lineLeft;
        n.lineRight = lineRight;
        n.outward = outward;
        names.push_back(n);
    };
    for (const TSectionLevel& level : s.levels) {
        dims.Add(s.G, -r - l.pitch, level.y, r, l.Left(level.column));
        name(level.name, 0, level.y, l.Left(level.column) - style.extend, r);
    }
    // The first inflow's name stands on its extension line, left of the
    // tank; the second's, which has no line, over its pipe across the tank
    // where it can, else out past the left wall by its pipe, on a line
    // drawn from the wall.
    dims.Add(0, -r - l.pitch, s.yIn1, -r, l.Left(7));
    name("Poz. dopływu 1", -r / 2, s.yIn1, l.Left(7) - style.extend, -r, true);
    if (s.in2)
        name("Poz. dopływu 2", -r / 2, s.yIn2, -r, r, true);
    name("Poz. tłoczenia", 0, s.yTl, r, l.Right(5) + style.extend);
    dims.Add(0, s.yTl, l.Right(5), r);
    dims.Add(0, s.yZb, l.Right(6), r);
    dims.WriteTo(d);
    return names;
}

// The column just right of the tank: the leaders bend a height past its
// outermost line.
TNameColumn NameColumn(const TRealRect& tank, double th)
{
    const double bendX = tank.Right + th;
    return {bendX, bendX + 3 * th};
}

// The length of the longest level's name.
double LongestLevelName(const std::vector<TFreeText>& names)
{
    double longest = 0;
    for (const TFreeText& n : names)
        if (n.level)
            longest = std::max(longest, DimTextLength(n.height, n.text));
    return longest;
}

void RemoveItemsAfter(TDXFDrawing& d, TDXFItemNode* mark)
{
    for (TDXFItemNode* n = mark ? d.Items.Next(mark) : d.Items.First(); n;) {
        TDXFItemNode* next = d.Items.Next(n);
        d.Items.Remove(n);
        delete n;
        n = next;
    }
}

// The compact layout: the tank's height dimensioned left of the tank, each
// level's line across the tank, its name and value for the column; the
// values as the full layout's dimensions give them (the levels from the
// inner bottom, the pipes from the outer one).
std::vector<TFreeText> DrawCompactLevels(TDXFDrawing& d, const TSectionLevels& s, const TRealRect& tank, double th)
{
    const double r = s.D / 2;
    TVertDimensions dims({2 * th, th, 0.4 * th, 0.2 * th});
    dims.Add(0, s.yZb, tank.Left - 2 * th, -r);
    dims.WriteTo(d);
    std::vector<TFreeText> names;
    const auto name = [&](const char* text, double y, std::optional<double> value) {
        d.AddLine(-r, y, r, y);
        TFreeText n{QString::fromUtf8(text), 0, y + 0.5 * th, th};
        n.level = y;
        n.lineLeft = -r;
        n.lineRight = r;
        if (value)
            n.value = FormatV(QStringLiteral("%d"), {DimValue(*value)});
        names.push_back(n);
    };
    for (const TSectionLevel& level : s.levels)
        name(level.name, level.y, level.y - s.G);
    name("Poz. dopływu 1", s.yIn1, s.yIn1);
    if (s.in2)
        name("Poz. dopływu 2", s.yIn2, std::nullopt);
    name("Poz. tłoczenia", s.yTl, s.yTl);
    return names;
}

// The names no lower than the section's texts.
std::vector<TFreeText> AtLeast(std::vector<TFreeText> names, double textHeight)
{
    for (TFreeText& n : names)
        n.height = std::max(n.height, textHeight);
    return names;
}

// The extents made the box of all the drawing draws, dimensions and texts
// with a margin of two text heights; the fine pens for print, so that the
// values stand clear of their dimension lines on paper as on screen.
void FinishSection(TDXFDrawing& d, double textHeight, double margins = 2)
{
    d.PrintPens = &DXFFinePrintPens();
    const TRealRect held = DrawingBounds(d);
    const double margin = margins * textHeight;
    d.ExtMinX = held.Left - margin;
    d.ExtMaxX = held.Right + margin;
    d.ExtMinY = held.Bottom - margin;
    d.ExtMaxY = held.Top + margin;
}

// Whether the full layout suits the box: its dimensions, names and margins
// (all that grows with the texts), at the box's least text height, take at
// most two thirds of the box's width and height, leaving the tank at least
// the rest. Without a box it is the layout.
bool SuitsBox(const TDXFDrawing& d, const TRealRect& tank, double th, const TReadableBox& box)
{
    if (box.size.isEmpty() || box.leastText <= 0)
        return true;
    const double across = (d.ExtMaxX - d.ExtMinX - (tank.Right - tank.Left)) / th;
    const double up = (d.ExtMaxY - d.ExtMinY - (tank.Top - tank.Bottom)) / th;
    constexpr double kTextShare = 2.0 / 3;
    return across * box.leastText <= kTextShare * box.size.width()
           && up * box.leastText <= kTextShare * box.size.height();
}

// The full layout: dimension columns left and right of the tank, each
// level's name on its line or in a column of names.
void DrawFullLevels(TDXFDrawing& d, const TSectionLevels& s, const TRealRect& tank,
                    const std::vector<TFreeText>& ownNames, TDXFItemNode* mark)
{
    const auto draw = [&](double columnRoom) {
        std::vector<TFreeText> names = DrawLevelDimensions(d, s, Layout(s, tank, columnRoom));
        names.insert(names.end(), ownNames.begin(), ownNames.end());
        return names;
    };
    // Where some name cannot stand on its line, the dimensions are drawn
    // again with the right ones moved out past a column of names.
    const TSectionLayout plain = Layout(s, tank, 0);
    const std::vector<TFreeText> names = draw(0);
    if (!AddTextsClearOfLines(d, names)) {
        RemoveItemsAfter(d, mark);
        const TNameColumn column = NameColumn(tank, plain.th);
        AddTextsClearOfLines(d, draw(column.x - tank.Right + LongestLevelName(names) + plain.pitch), &column);
    }
    FinishSection(d, plain.th);
}

void DrawCompactSection(TDXFDrawing& d, const TSectionLevels& s, const TRealRect& tank,
                        const std::vector<TFreeText>& ownNames, double th)
{
    std::vector<TFreeText> names = DrawCompactLevels(d, s, tank, th);
    names.insert(names.end(), ownNames.begin(), ownNames.end());
    const double bendX = tank.Right + th;
    const TNameColumn column{bendX, bendX + 2 * th, true};
    AddTextsClearOfLines(d, names, &column);
    FinishSection(d, th, 1);
}

} // namespace

double SectionTextHeight(double D, double leastText)
{
    return std::max(std::nearbyint(0.02 * D), leastText); // ties to even
}

void DrawSectionLevels(TDXFDrawing& d, const TSectionLevels& s, const std::vector<TFreeText>& elementNames)
{
    const TRealRect tank = DrawnLinesBounds(d);
    const double th = SectionTextHeight(s.D, s.leastText);
    const std::vector<TFreeText> ownNames = AtLeast(elementNames, th);
    TDXFItemNode* const mark = d.Items.LastNode();
    DrawFullLevels(d, s, tank, ownNames, mark);
    if (SuitsBox(d, tank, th, s.box))
        return;
    RemoveItemsAfter(d, mark);
    DrawCompactSection(d, s, tank, ownNames, th);
}

void PlaceSectionTexts(TDXFDrawing& d, const std::vector<TFreeText>& names, double textHeight)
{
    AddTextsClearOfLines(d, AtLeast(names, textHeight));
    FinishSection(d, textHeight);
}
