// Building drawings in code and writing them as ASCII DXF: header extents,
// the layer table, the blocks and the entities, in that order.
#include "DXFDraws.h"
#include "SaveFile.h"

#include "PlaneGeometry.h"

#include <QtMath>
#include <cmath>

// --- entity records -----------------------------------------------------------

void TDXFItem::WriteCommonGroups(TDXFTextOut& text) const
{
    // Group 0 has to come first because it starts a new record. Thickness and colour are written
    // only when they differ from 0 and ByLayer.
    text.WriteStrValue(0, GetEntityName());
    text.WriteStrValue(8, LayerName);
    if (Thickness != 0)
        text.WriteFloatValue(39, Thickness);
    if (Color != ByLayer)
        text.WriteIntValue(62, Color);
}

// The three coordinates lie ten codes apart: baseCode 10 gives 10, 20 and 30, baseCode 11 gives
// 11, 21 and 31. Point indexes count from 1.
void TDXFItem::WritePoint(TDXFTextOut& text, int index, int baseCode) const
{
    text.WriteFloatValue(baseCode, GetX(index));
    text.WriteFloatValue(baseCode + 10, GetY(index));
    text.WriteFloatValue(baseCode + 20, GetZ(index));
}

void TDXFLine::WriteEntity(TDXFTextOut& text) const
{
    WriteCommonGroups(text);
    WritePoint(text, 1, 10);
    WritePoint(text, 2, 11);
}

void TDXFCircle::WriteEntity(TDXFTextOut& text) const
{
    WriteCommonGroups(text);
    WritePoint(text, 1, 10);
    text.WriteFloatValue(40, Radius);
}

void TDXFArc::WriteEntity(TDXFTextOut& text) const
{
    // An arc record is a circle record followed by its two angles. The shared groups come from the
    // base class, and GetEntityName supplies the record name.
    TDXFCircle::WriteEntity(text);
    text.WriteFloatValue(50, StartAngle);
    text.WriteFloatValue(51, EndAngle);
}

void TDXFText::WriteEntity(TDXFTextOut& text) const
{
    WriteCommonGroups(text);
    WritePoint(text, 1, 10);
    text.WriteFloatValue(40, Height);
    text.WriteFloatValue(50, Rotation);
    text.WriteStrValue(1, Text);
    // Text with both justifications 0 is placed by its first point alone. With any other
    // justification the second point is written too, so whoever sets HorzJust or VertJust must
    // also set point 2, as AddTextFmtCentered does.
    if (HorzJust == 0 && VertJust == 0)
        return;
    if (HorzJust != 0)
        text.WriteIntValue(72, HorzJust);
    if (VertJust != 0)
        text.WriteIntValue(73, VertJust);
    WritePoint(text, 2, 11);
}

// Other readers reject an MTEXT without its subclass markers (placed as for
// HATCH). Group 71 is where the text hangs from its point: rows top, middle,
// bottom by the vertical justification, columns by the horizontal one.
void TDXFMText::WriteEntity(TDXFTextOut& text) const
{
    WriteCommonGroups(text);
    text.WriteStrValue(100, QStringLiteral("AcDbEntity"));
    text.WriteStrValue(100, QStringLiteral("AcDbMText"));
    WritePoint(text, 1, 10);
    text.WriteFloatValue(40, Height);
    text.WriteIntValue(71, AttachmentPoint());
    text.WriteStrValue(1, Text);
    if (Rotation != 0)
        text.WriteFloatValue(50, Rotation);
}

int TDXFMText::AttachmentPoint() const
{
    // Gives 1 to 9, counted row by row from the top left. VertJust 3 and HorzJust 0 give 0 * 3 + 0
    // + 1 = 1; VertJust 0 and HorzJust 1 give 2 * 3 + 1 + 1 = 8, the middle of the bottom row.
    // HorzJust values above 2 count as 2, which keeps the result inside its row.
    const int row = VertJust == 3 ? 0 : VertJust == 2 ? 1 : 2;
    return row * 3 + qBound(0, HorzJust, 2) + 1;
}

void TDXFInsert::WriteEntity(TDXFTextOut& text) const
{
    WriteCommonGroups(text);
    // The name goes through the same DxfNameToFile as in TDXFBlock::WriteTo. The two must stay
    // alike, or the insert would no longer name its block.
    text.WriteStrValue(2, DxfNameToFile(BlockName));
    WritePoint(text, 1, 10);
    text.WriteFloatValue(41, ScaleX);
    text.WriteFloatValue(42, ScaleY);
    text.WriteFloatValue(43, ScaleZ);
    text.WriteFloatValue(50, Rotation);
    text.WriteIntValue(70, ColumnCount);
    text.WriteIntValue(71, RowCount);
    text.WriteFloatValue(44, ColumnSpacing);
    text.WriteFloatValue(45, RowSpacing);
}

void TDXFVertex::WriteEntity(TDXFTextOut& text) const
{
    WriteCommonGroups(text);
    WritePoint(text, 1, 10);
    if (Bulge != 0)
        text.WriteFloatValue(42, Bulge);
    text.WriteIntValue(70, Flags);
}

// POLYLINE with the "vertices follow" flag, its VERTEX records and SEQEND.
void TDXFPolyline::WriteEntity(TDXFTextOut& text) const
{
    WriteCommonGroups(text);
    text.WriteIntValue(66, 1);
    // The polyline's own point is a placeholder of zeros; the real coordinates are in the vertex
    // records that follow.
    for (int code : {10, 20, 30})
        text.WriteFloatValue(code, 0.0);
    text.WriteIntValue(70, Flags);
    for (const TDXFVertexNode* node = Vertices.First(); node; node = Vertices.Next(node))
        node->Item->WriteEntity(text);
    // The vertices are separate records, so a reader needs SEQEND to know where the list stops. It
    // carries the polyline's own layer.
    text.WriteStrValue(0, QStringLiteral("SEQEND"));
    text.WriteStrValue(8, LayerName);
}

// A hatch as readers of the format expect it: the subclass markers of the
// later format versions (after the common groups, where readers of this
// older version look for them), elevation point, extrusion, pattern, fill
// flag, the boundary paths, style, pattern type and no seed points.
void TDXFHatch::WriteEntity(TDXFTextOut& text) const
{
    WriteCommonGroups(text);
    text.WriteStrValue(100, QStringLiteral("AcDbEntity"));
    text.WriteStrValue(100, QStringLiteral("AcDbHatch"));
    WritePoint(text, 1, 10);
    text.WriteFloatValue(210, 0.0);
    text.WriteFloatValue(220, 0.0);
    text.WriteFloatValue(230, 1.0);
    text.WriteStrValue(2, PatternName);
    text.WriteIntValue(70, SolidFill);
    text.WriteIntValue(71, 0);
    // The count must equal the number of paths written next, since a reader relies on it to find
    // where the boundary data ends.
    text.WriteIntValue(91, int(Paths.size()));
    for (const auto& path : Paths)
        path->WriteTo(text);
    text.WriteIntValue(75, 0);
    text.WriteIntValue(76, 1);
    // Pattern angle, scale and line data belong only to a hatch that is not solid, so a solid fill
    // leaves these groups out.
    if (SolidFill == 0) {
        text.WriteFloatValue(52, 0.0);
        text.WriteFloatValue(41, 1.0);
        text.WriteIntValue(77, 0);
        text.WriteIntValue(78, 0);
    }
    text.WriteIntValue(98, 0);
}

void TDxfHatchPath::WriteTo(TDXFTextOut& text) const
{
    if (IsPolyline)
        WritePolylinePath(text);
    else
        WriteEdgePath(text);
    // Closes both kinds of path with a count of zero source objects, so no object references
    // follow.
    text.WriteIntValue(97, 0);
}

// A closed polyline path without bulges.
void TDxfHatchPath::WritePolylinePath(TDXFTextOut& text) const
{
    // Group 73 marks the path as closed, so the side from the last point back to the first is
    // implied and the first point need not be repeated.
    text.WriteIntValue(92, PolylineBit);
    text.WriteIntValue(72, 0);
    text.WriteIntValue(73, 1);
    text.WriteIntValue(93, PointCount());
    for (const TRealPointRec& p : Points) {
        text.WriteFloatValue(10, p.X);
        text.WriteFloatValue(20, p.Y);
    }
}

// Edge paths keep only their points: they go out as line edges from each
// point to the next, round to the first.
void TDxfHatchPath::WriteEdgePath(TDXFTextOut& text) const
{
    const int externalBit = 1;
    text.WriteIntValue(92, externalBit);
    text.WriteIntValue(93, PointCount());
    for (int i = 0; i < PointCount(); ++i) {
        const TRealPointRec& from = Points[size_t(i)];
        // The remainder leads the last edge back to the start: with 4 points, i = 3 gives (3 + 1)
        // % 4 = 0. With no points the loop does not run, so there is no division by zero.
        const TRealPointRec& to = Points[size_t((i + 1) % PointCount())];
        text.WriteIntValue(72, 1);
        text.WriteFloatValue(10, from.X);
        text.WriteFloatValue(20, from.Y);
        text.WriteFloatValue(11, to.X);
        text.WriteFloatValue(21, to.Y);
    }
}

void TDXFLayer::WriteTo(TDXFTextOut& text) const
{
    text.WriteStrValue(0, QStringLiteral("LAYER"));
    text.WriteStrValue(2, Name);
    text.WriteIntValue(70, 0);
    text.WriteIntValue(62, Color);
}

// --- containers and the file ----------------------------------------------------

void TDXFEntitieContainer::WriteEntities(TDXFTextOut& text) const
{
    // Entities go out in list order, which is the order a reader will meet them in.
    for (const TDXFItemNode* node = Items.First(); node; node = Items.Next(node))
        node->Item->WriteEntity(text);
}

void TDXFBlock::WriteTo(TDXFTextOut& text) const
{
    text.WriteStrValue(0, QStringLiteral("BLOCK"));
    // The handle group is left out when the block has none. The converted name is written twice
    // below, in groups 2 and 3, and both must agree.
    if (!Handle.isEmpty())
        text.WriteStrValue(5, Handle);
    text.WriteStrValue(2, DxfNameToFile(Name));
    text.WriteIntValue(70, Flags);
    text.WriteFloatValue(10, BaseX);
    text.WriteFloatValue(20, BaseY);
    text.WriteFloatValue(30, BaseZ);
    text.WriteStrValue(3, DxfNameToFile(Name));
    text.WriteStrValue(1, QString());
    WriteEntities(text);
    text.WriteStrValue(0, QStringLiteral("ENDBLK"));
}

namespace {

// Each BeginSection needs its EndSection before the next section starts, as sections do not nest.
void BeginSection(TDXFTextOut& text, const QString& name)
{
    text.WriteStrValue(0, QStringLiteral("SECTION"));
    text.WriteStrValue(2, name);
}

void EndSection(TDXFTextOut& text)
{
    text.WriteStrValue(0, QStringLiteral("ENDSEC"));
}

// A header variable is its name in group 9 followed by its value groups. The extents are flat, so
// Z is written as 0.
void WriteHeaderPoint(TDXFTextOut& text, const QString& name, double x, double y)
{
    text.WriteStrValue(9, name);
    text.WriteFloatValue(10, x);
    text.WriteFloatValue(20, y);
    text.WriteFloatValue(30, 0.0);
}

} // namespace

void TDXFDrawing::WriteEntities(TDXFTextOut& text) const
{
    BeginSection(text, QStringLiteral("ENTITIES"));
    // The class name in front selects the plain entity loop of the container. Without it the call
    // would come back to this method and never end. Blocks use that same loop without the section
    // lines around it.
    TDXFEntitieContainer::WriteEntities(text);
    EndSection(text);
}

// Writes the sections in a fixed order, so that layers and blocks are defined before the entities
// that refer to them. The extents are written as they stand in the fields and are not worked out
// here, so they must be set before saving.
void TDXFDrawing::WriteTo(TDXFTextOut& text) const
{
    BeginSection(text, QStringLiteral("HEADER"));
    // Texts are code page 1250; other readers would take them for 1252.
    text.WriteStrValue(9, QStringLiteral("$DWGCODEPAGE"));
    text.WriteStrValue(3, QStringLiteral("ANSI_1250"));
    WriteHeaderPoint(text, QStringLiteral("$EXTMIN"), ExtMinX, ExtMinY);
    WriteHeaderPoint(text, QStringLiteral("$EXTMAX"), ExtMaxX, ExtMaxY);
    EndSection(text);

    BeginSection(text, QStringLiteral("TABLES"));
    // Without layers the TABLES section is still written, only empty, whereas the BLOCKS section
    // further down is left out altogether when there are no blocks.
    if (!Layers.empty()) {
        text.WriteStrValue(0, QStringLiteral("TABLE"));
        text.WriteStrValue(2, QStringLiteral("LAYER"));
        text.WriteIntValue(70, int(Layers.size()));
        for (const auto& layer : Layers)
            layer->WriteTo(text);
        text.WriteStrValue(0, QStringLiteral("ENDTAB"));
    }
    EndSection(text);

    if (!Blocks.empty()) {
        BeginSection(text, QStringLiteral("BLOCKS"));
        for (const auto& block : Blocks)
            block->WriteTo(text);
        EndSection(text);
    }

    WriteEntities(text);
    text.WriteStrValue(0, QStringLiteral("EOF"));
}

void TDXFDrawing::SaveToFile(const QString& fileName) const
{
    // The whole drawing is put together in memory first, so an exception while the records are
    // being built comes before SaveFileBytes is called.
    TDXFTextOut text;
    WriteTo(text);
    SaveFileBytes(fileName, text.Data());
}

// --- building ---------------------------------------------------------------------

template <class Item>
Item* TDXFDrawing::AddNew()
{
    // Ownership goes into AddItem with the unique_ptr. The Add methods below then fill in the item
    // through the plain pointer that comes back.
    return static_cast<Item*>(AddItem(std::make_unique<Item>(this)));
}

TDXFLine* TDXFDrawing::AddLine(double x1, double y1, double x2, double y2)
{
    TDXFLine* line = AddNew<TDXFLine>();
    line->SetX(1, x1);
    line->SetY(1, y1);
    line->SetX(2, x2);
    line->SetY(2, y2);
    return line;
}

TDXFCircle* TDXFDrawing::AddCircle(double x, double y, double radius)
{
    TDXFCircle* circle = AddNew<TDXFCircle>();
    circle->SetX(1, x);
    circle->SetY(1, y);
    circle->Radius = radius;
    return circle;
}

TDXFArc* TDXFDrawing::AddArc(double x, double y, double radius, double startAngle, double endAngle)
{
    TDXFArc* arc = AddNew<TDXFArc>();
    arc->SetX(1, x);
    arc->SetY(1, y);
    arc->Radius = radius;
    arc->StartAngle = startAngle;
    arc->EndAngle = endAngle;
    return arc;
}

TDXFText* TDXFDrawing::AddText(const QString& text, double x, double y, double height, double angle)
{
    TDXFText* item = AddNew<TDXFText>();
    item->Text = text;
    item->SetX(1, x);
    item->SetY(1, y);
    item->Height = height;
    item->Rotation = angle;
    return item;
}

TDXFText* TDXFDrawing::AddTextFmt(const QString& fmt, const std::vector<FormatArg>& args, double x,
                                  double y, double height, double angle)
{
    return AddText(FormatV(fmt, args), x, y, height, angle);
}

TDXFText* TDXFDrawing::AddTextFmtCentered(const QString& fmt, const std::vector<FormatArg>& args,
                                          double x, double y, double height, double angle)
{
    TDXFText* item = AddTextFmt(fmt, args, x, y, height, angle);
    // Both points are set to the same place. The second one counts here, because HorzJust = 1
    // makes WriteEntity put out the justification and point 2.
    item->SetX(2, x);
    item->SetY(2, y);
    item->HorzJust = 1;
    return item;
}

// Draws two strokes from the tip at (x, y). Each runs the given length along the angle, in
// degrees, and a fifth of it to one side. With the tip at (0, 0), angle 0 and length 10 they end
// at (10, 2) and (10, -2), so the head opens towards the angle and points the opposite way.
void TDXFDrawing::AddArrowHead(double x, double y, double angle, double length)
{
    const double a = qDegreesToRadians(angle);
    const double c = std::cos(a), s = std::sin(a);
    const double l = length;
    AddLine(x, y, x + l * c - 0.2 * l * s, y + l * s + 0.2 * l * c);
    AddLine(x, y, x + l * c + 0.2 * l * s, y + l * s - 0.2 * l * c);
}

TDXFInsert* TDXFDrawing::AddInsert(const QString& blockName, double x, double y, double scaleX,
                                   double scaleY, double angle)
{
    TDXFInsert* insert = AddNew<TDXFInsert>();
    insert->SetBlockName(blockName);
    insert->SetX(1, x);
    insert->SetY(1, y);
    insert->ScaleX = scaleX;
    insert->ScaleY = scaleY;
    insert->Rotation = angle;
    return insert;
}

namespace {

// The key is the quantity that stays constant along one hatch line, so a whole line is described
// by a single number. An unknown style gives 0 for each point, which leaves AddLineHatch no range
// to step through and so draws nothing.
double HatchKey(QChar style, const TRealPointRec& p)
{
    switch (style.unicode()) {
    case '-': return p.Y;
    case '|': return p.X;
    case '/': return p.X - p.Y;
    case '\\': return p.X + p.Y;
    default: return 0;
    }
}

// Two points of the hatch line with key k.
std::pair<TRealPointRec, TRealPointRec> HatchLine(QChar style, double k)
{
    // Must agree with HatchKey, as both returned points have to give k again. For '/' and k = 5
    // they are (5, 0) and (6, 1), and X - Y is 5 for both.
    switch (style.unicode()) {
    case '-': return {{0, k}, {1, k}};
    case '|': return {{k, 0}, {k, 1}};
    case '/': return {{k, 0}, {k + 1, 1}};
    default: return {{k, 0}, {k + 1, -1}};
    }
}

// Start corner included, end corner excluded, along the edge's longer extent.
bool OnEdge(const TRealPointRec& p, const TRealPointRec& a, const TRealPointRec& b)
{
    // The longer extent is used because the shorter one may be zero: on an edge from (0, 0) to (0,
    // 5) X tells nothing, while Y runs from 0 to 5. Leaving out the end corner means a corner
    // shared by two edges is counted for one of them only.
    const bool alongX = std::abs(b.X - a.X) > std::abs(b.Y - a.Y);
    const double v = alongX ? p.X : p.Y;
    const double from = alongX ? a.X : a.Y;
    const double to = alongX ? b.X : b.Y;
    return from < to ? (from <= v && v < to) : (to < v && v <= from);
}

} // namespace

void TDXFDrawing::AddLineHatch(QChar style, const std::vector<TRealPointRec>& points, double spacing)
{
    // Written as a negation so that a NaN spacing is turned away as well.
    if (points.empty() || !(spacing > 0))
        return; // no step: no lines (and no endless loop)
    double kmin = HatchKey(style, points.front());
    double kmax = kmin;
    for (const TRealPointRec& p : points) {
        kmin = std::min(kmin, HatchKey(style, p));
        kmax = std::max(kmax, HatchKey(style, p));
    }
    const bool diagonal = style == u'/' || style == u'\\';
    // For the diagonal styles the key grows by the square root of 2 for each unit measured across
    // the lines. A spacing of 10 therefore needs a key step of about 14.14 to leave 10 between
    // neighbouring lines.
    const double step = diagonal ? spacing * std::sqrt(2.0) : spacing;
    // Starts one step inside the outline: keys from 0 to 10 with step 4 give lines at 4 and 8. The
    // second condition ends the loop when the step is too small to change k at its size, where
    // adding it would go on for ever.
    for (double k = kmin + step; k < kmax && k + step > k; k += step) {
        const auto [a, b] = HatchLine(style, k);
        AddClippedLines(points, a.X, a.Y, b.X, b.Y);
    }
}

// Cuts the endless line through the two given points by the outline and draws the parts between
// successive pairs of crossings. The given points set only the line's position and direction, not
// its ends.
void TDXFDrawing::AddClippedLines(const std::vector<TRealPointRec>& points, double x1, double y1,
                                  double x2, double y2)
{
    const size_t n = points.size();
    if (n < 2)
        return;
    const TRealPointRec la{x1, y1}, lb{x2, y2};
    TRealPointRecArrDyn hits;
    // An outline may repeat its first point at the end or leave it out. A square given as 5 points
    // has n - 1 = 4 edges; given as 4 points it also has 4, the last one closed by the remainder
    // below.
    const size_t edges = PointsEqual(points.front(), points.back()) ? n - 1 : n;
    for (size_t i = 0; i < edges; ++i) {
        const TRealPointRec& a = points[i];
        const TRealPointRec& b = points[(i + 1) % n];
        TRealPointRec p;
        // The order of the tests matters: edges without length are dropped first, and p is looked
        // at only after a single crossing has been found.
        if (!PointsEqual(a, b) && LineIntersection(p, la, lb, a, b) == liPoint && OnEdge(p, a, b))
            hits.push_back(p);
    }
    // Crossings arrive in edge order and must be put in order along the line before pairing. The
    // axis is the one the line covers more of, since on a vertical line all X values are alike.
    SortRealPoints(hits, int(hits.size()), std::abs(x2 - x1) > std::abs(y2 - y1) ? 'X' : 'Y');
    // Crossings 0 and 1 bound the first drawn part, 2 and 3 the next, so a notch between 1 and 2
    // stays empty. A crossing left without a partner draws nothing.
    for (size_t i = 0; i + 1 < hits.size(); i += 2)
        AddLine(hits[i].X, hits[i].Y, hits[i + 1].X, hits[i + 1].Y);
}
