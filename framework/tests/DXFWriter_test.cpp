/*
 * Checks the DXF text a drawing writes, and that reading it back gives the same drawing. Written
 * puts a drawing or a single entity into memory, and Groups turns that text into "code value"
 * strings that are compared with expected lists. The hatch and clipping tests do not look at text
 * but at the LINE entities added to the drawing, collected by Lines. The round trip tests save and
 * load, then compare the two drawings through Describe, which puts an entity's fields into one
 * string so that a failure shows what differs.
 */
#include "dxf/DXFDraws.h"
#include "DxfReader.h"
#include "DxfVertices.h"
#include "UserNumber.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr double kTol = 1e-9;

QString Written(const TDXFDrawing& drawing)
{
    TDXFTextOut text;
    drawing.WriteTo(text);
    // Latin-1 maps each byte to one character, so no byte is lost. Letters beyond ASCII appear as
    // other characters, because the file itself is in code page 1250; expected texts compared this
    // way should keep to ASCII.
    return QString::fromLatin1(text.Data());
}

QString Written(const TDXFItem& item)
{
    TDXFTextOut text;
    // Gives the groups of this entity alone, without section or end marks, and works for an entity
    // that was never added to a drawing.
    item.WriteEntity(text);
    return QString::fromLatin1(text.Data());
}

// "code value" per group, the code as written (right-aligned).
QStringList Groups(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The split leaves an empty piece after the last CR LF. It is removed here, so that the lines
    // left over are pairs of code and value.
    EXPECT_EQ(lines.takeLast(), QString()); // every line ends with CR LF
    QStringList groups;
    // "  0\r\nLINE\r\n" becomes "  0 LINE". The padding stays in the string, so expected values
    // have to carry it too. A last line without a partner would be dropped.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        groups << lines[i] + ' ' + lines[i + 1];
    return groups;
}

std::vector<const TDXFItem*> ItemsOf(const TDXFEntitieContainer& container)
{
    std::vector<const TDXFItem*> items;
    // The order is that of the container's list, which tests rely on when they index the result.
    // The pointers are borrowed and end with the container.
    for (const TDXFItemNode* n = container.Items.First(); n; n = container.Items.Next(n))
        items.push_back(n->Item.get());
    return items;
}

TEST(DXFWriter, NumbersUseAPointAndOneOrSixDecimalsWhateverTheLocale)
{
    const QLocale saved;
    // Polish writes a decimal comma, so a formatter that followed the locale would fail on every
    // case.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    struct Case { double value; const char* text; };
    // In these cases whole numbers and halves get one decimal and the others six: 0.1 is written
    // as 0.100000, although one decimal would show it.
    const Case cases[] = {
        {1.0 / 3, "0.333333"}, {2.5, "2.5"}, {-1, "-1.0"}, {640, "640.0"}, {12.5, "12.5"},
        {-3, "-3.0"}, {12.25, "12.250000"}, {0.1, "0.100000"}, {0, "0.0"}, {1e7, "10000000.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDXFFloat(c.value), c.text) << c.value;
    // The default locale belongs to the whole process, so it has to be put back for later tests.
    // The checks above are EXPECT and not ASSERT, so a failure does not return before this line.
    QLocale::setDefault(saved);
}

TEST(DXFWriter, NewDrawingGivesHeaderEmptyTablesNoBlocksEmptyEntitiesAndEof)
{
    TDXFDrawing drawing;
    // An empty drawing still has its TABLES and ENTITIES sections, while BLOCKS is left out
    // altogether. The extents 0, 0 to 640, 480 are the defaults of a new drawing.
    EXPECT_EQ(Groups(Written(drawing)),
              QStringList({"  0 SECTION", "  2 HEADER", "  9 $DWGCODEPAGE", "  3 ANSI_1250",
                           "  9 $EXTMIN", " 10 0.0", " 20 0.0", " 30 0.0",
                           "  9 $EXTMAX", " 10 640.0", " 20 480.0", " 30 0.0", "  0 ENDSEC",
                           "  0 SECTION", "  2 TABLES", "  0 ENDSEC",
                           "  0 SECTION", "  2 ENTITIES", "  0 ENDSEC", "  0 EOF"}));
}

TEST(DXFWriter, LineIsWrittenWithRightAlignedCodes)
{
    TDXFDrawing drawing;
    const TDXFLine* line = drawing.AddLine(0, 0, 10, 5);
    // Codes are padded to three characters and values are not. Z is written even when it is zero,
    // and the layer is "0" when none was chosen.
    EXPECT_EQ(Written(*line), "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
                              " 11\r\n10.0\r\n 21\r\n5.0\r\n 31\r\n0.0\r\n");
}

TEST(DXFWriter, ThicknessAndColourAreWrittenOnlyWhenSet)
{
    TDXFDrawing drawing;
    TDXFCircle* circle = drawing.AddCircle(1, 2, 3);
    EXPECT_EQ(Groups(Written(*circle)),
              QStringList({"  0 CIRCLE", "  8 0", " 10 1.0", " 20 2.0", " 30 0.0", " 40 3.0"}));
    circle->Thickness = 0.5;
    circle->Color = 3;
    // Both optional groups come after the layer and before the coordinates, so the first four
    // groups are enough to check their place.
    EXPECT_EQ(Groups(Written(*circle)).mid(0, 4), QStringList({"  0 CIRCLE", "  8 0", " 39 0.5", " 62 3"}));
}

TEST(DXFWriter, TextWritesJustificationAndAlignmentPointOnlyWhenJustified)
{
    TDXFDrawing drawing;
    const TDXFText* plain = drawing.AddText("A", 1, 2, 2.5, 90);
    EXPECT_EQ(Groups(Written(*plain)),
              QStringList({"  0 TEXT", "  8 0", " 10 1.0", " 20 2.0", " 30 0.0", " 40 2.5", " 50 90.0", "  1 A"}));
    const TDXFText* centred = drawing.AddTextFmtCentered("Q=%.1f", {12.345}, 4, 5, 2, 0);
    // The text as the user reads numbers; the file's own numbers with a point.
    EXPECT_EQ(centred->Text, "Q=" + UserNumber("12.3"));
    // The alignment point, groups 11 to 31, repeats the insertion point (4, 5) for centred text.
    // The plain text above has neither these groups nor 72.
    EXPECT_EQ(Groups(Written(*centred)),
              QStringList({"  0 TEXT", "  8 0", " 10 4.0", " 20 5.0", " 30 0.0", " 40 2.0", " 50 0.0",
                           "  1 Q=" + UserNumber("12.3"), " 72 1", " 11 4.0", " 21 5.0", " 31 0.0"}));
}

TEST(DXFWriter, InsertAndBlockAreWrittenWithAllTheirGroups)
{
    TDXFDrawing drawing;
    auto block = std::make_unique<TDXFBlock>(&drawing);
    block->Name = "ELEM";
    block->BaseX = 1;
    block->BaseY = 2;
    block->BaseZ = 3;
    block->AddItem(std::make_unique<TDXFLine>(block.get()));
    drawing.Blocks.push_back(std::move(block));
    // The block has to be in the drawing before this call, which looks it up. "elem" finds "ELEM",
    // so case does not matter, but the insert keeps its own spelling and writes it.
    TDXFInsert* insert = drawing.AddInsert("elem", 5, 6, 2, 3, 45);
    EXPECT_EQ(insert->Block, drawing.Blocks[0].get());
    EXPECT_EQ(Groups(Written(*insert)),
              QStringList({"  0 INSERT", "  8 0", "  2 elem", " 10 5.0", " 20 6.0", " 30 0.0",
                           " 41 2.0", " 42 3.0", " 43 1.0", " 50 45.0", " 70 1", " 71 1",
                           " 44 0.0", " 45 0.0"}));
    const QStringList groups = Groups(Written(drawing));
    const qsizetype start = groups.indexOf("  2 BLOCKS");
    ASSERT_GT(start, 0);
    EXPECT_EQ(groups.mid(start + 1, 9),
              QStringList({"  0 BLOCK", "  2 ELEM", " 70 2", " 10 1.0", " 20 2.0", " 30 3.0",
                           "  3 ELEM", "  1 ", "  0 LINE"}));
    // The LINE takes 8 groups, its name, layer and six coordinates, at start + 9 to start + 16, so
    // the end of the block is expected at start + 17.
    EXPECT_EQ(groups.mid(start + 17, 2), QStringList({"  0 ENDBLK", "  0 ENDSEC"}));
}

TEST(DXFWriter, LayersReadFromAFileAreWrittenOnceEach)
{
    TDXFDrawing drawing;
    drawing.LoadFromStringStream("  0\r\nSECTION\r\n  2\r\nTABLES\r\n  0\r\nTABLE\r\n  2\r\nLAYER\r\n"
                                 "  0\r\nLAYER\r\n  2\r\nB\r\n 62\r\n1\r\n"
                                 "  0\r\nLAYER\r\n  2\r\nA\r\n 62\r\n-2\r\n"
                                 "  0\r\nLAYER\r\n  2\r\nC\r\n 62\r\n3\r\n"
                                 "  0\r\nENDTAB\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    const QStringList groups = Groups(Written(drawing));
    const qsizetype start = groups.indexOf("  2 TABLES");
    // Read in the order B, A, C and written as A, B, C: the layers come out by name, with their
    // count in group 70 of the table. The -2 of A keeps its sign, which marks a layer turned off.
    EXPECT_EQ(groups.mid(start + 1, 17),
              QStringList({"  0 TABLE", "  2 LAYER", " 70 3",
                           "  0 LAYER", "  2 A", " 70 0", " 62 -2",
                           "  0 LAYER", "  2 B", " 70 0", " 62 1",
                           "  0 LAYER", "  2 C", " 70 0", " 62 3",
                           "  0 ENDTAB", "  0 ENDSEC"}));
}

TEST(DXFWriter, ArrowHeadOpensBackwardsFromItsTip)
{
    TDXFDrawing drawing;
    drawing.AddArrowHead(0, 0, 0, 10);
    const auto items = ItemsOf(drawing);
    ASSERT_EQ(items.size(), 2u);
    for (const TDXFItem* item : items) {
        EXPECT_EQ(item->GetX(1), 0);
        EXPECT_NEAR(item->GetX(2), 10, kTol);
    }
    // The two arms leave the tip at x = 0 and end 10 further on, 2 above and 2 below the axis, so
    // the half width is a fifth of the length.
    EXPECT_NEAR(items[0]->GetY(2), 2, kTol);
    EXPECT_NEAR(items[1]->GetY(2), -2, kTol);
}

// Start and end X (or Y) of every LINE the drawing holds.
std::vector<std::array<double, 4>> Lines(const TDXFDrawing& drawing)
{
    std::vector<std::array<double, 4>> lines;
    // The type of the entity is not checked, so this is meant for drawings that hold nothing but
    // lines. Each row is X1, Y1, X2, Y2, the indices 0 to 3 used in the tests.
    for (const TDXFItem* item : ItemsOf(drawing))
        lines.push_back({item->GetX(1), item->GetY(1), item->GetX(2), item->GetY(2)});
    return lines;
}

// The first point is not repeated at the end; the edge from the last point back to the first is
// implied.
const std::vector<TRealPointRec> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(DXFWriter, HorizontalHatchOfASquareLiesOneStepInside)
{
    TDXFDrawing drawing;
    drawing.AddLineHatch('-', kSquare, 2);
    const auto lines = Lines(drawing);
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The lines lie at y = 2, 4, 6 and 8. The edges y = 0 and y = 10 get none, as the first
        // line is one step in and the top is not reached.
        const double y = 2.0 * double(i + 1);
        EXPECT_NEAR(lines[i][0], 0, kTol);
        EXPECT_NEAR(lines[i][1], y, kTol);
        EXPECT_NEAR(lines[i][2], 10, kTol);
        EXPECT_NEAR(lines[i][3], y, kTol);
    }
}

TEST(DXFWriter, DiagonalHatchStepsBySpacingTimesRootTwo)
{
    TDXFDrawing drawing;
    drawing.AddLineHatch('/', kSquare, 2);
    const auto lines = Lines(drawing);
    ASSERT_EQ(lines.size(), 7u); // keys X - Y from -10 to 10, first at -10 + 2.828427
    // Along a rising line X - Y is constant, and it changes by root two for each unit of distance
    // between lines. With spacing 2 the seventh key is -10 + 7 * 2.828 = 9.8; an eighth would pass
    // 10.
    const double step = 2 * std::sqrt(2.0);
    for (size_t i = 0; i < lines.size(); ++i) {
        const double key = -10 + step * double(i + 1);
        EXPECT_NEAR(lines[i][0] - lines[i][1], key, 1e-9);
        EXPECT_NEAR(lines[i][2] - lines[i][3], key, 1e-9);
        EXPECT_LT(lines[i][1], lines[i][3]); // sorted by Y along the rising line
        // Both ends must also lie within the square, since a right key alone would allow a line
        // that runs out of it.
        for (double v : lines[i]) {
            EXPECT_GE(v, -kTol);
            EXPECT_LE(v, 10 + kTol);
        }
    }
}

TEST(DXFWriter, HatchLineThroughCornersCountsEachCornerOnce)
{
    TDXFDrawing drawing;
    drawing.AddLineHatch('-', {{5, 0}, {10, 5}, {5, 10}, {0, 5}}, 5);
    const auto lines = Lines(drawing);
    // From y = 0 a step of 5 gives one line inside, through the corners (0, 5) and (10, 5). Each
    // corner belongs to two edges; counted twice, the crossings 0, 0, 10, 10 would pair into two
    // lines of no length.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0][0], 0, kTol);
    EXPECT_NEAR(lines[0][2], 10, kTol);
    EXPECT_NEAR(lines[0][1], 5, kTol);
}

TEST(DXFWriter, HatchWithUnknownStyleOrWithoutAStepAddsNothingAndEnds)
{
    TDXFDrawing drawing;
    drawing.AddLineHatch('x', kSquare, 2);
    // With a step of 0 or less the position would never pass the far side, so the loop must not
    // start at all.
    drawing.AddLineHatch('-', kSquare, 0);
    drawing.AddLineHatch('-', kSquare, -1);
    drawing.AddLineHatch('|', {}, 1);
    EXPECT_EQ(drawing.Items.Count, 0);
}

TEST(DXFWriter, ClippedLineOfAConcavePolygonGivesItsInsideParts)
{
    TDXFDrawing drawing; // a U: the line y = 8 crosses both arms
    // The line is given from x = 100, outside the polygon, back to x = 0, yet its parts are
    // expected from left to right. The four crossings at x = 0, 10, 20 and 30 pair up, and the gap
    // between the arms stays free.
    drawing.AddClippedLines({{0, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 5}, {10, 5}, {10, 10}, {0, 10}},
                            100, 8, 0, 8);
    const auto lines = Lines(drawing);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0][0], 0, kTol);
    EXPECT_NEAR(lines[0][2], 10, kTol);
    EXPECT_NEAR(lines[1][0], 20, kTol);
    EXPECT_NEAR(lines[1][2], 30, kTol);
}

// --- round trip ---------------------------------------------------------------

QString N(double v) { return QString::number(v, 'f', 6); }

QString Points(const TDXFItem& item)
{
    QString s;
    // Points are numbered from 1, and the count itself is a valid index.
    for (int i = 1; i <= item.GetPointCount(); ++i)
        s += QStringLiteral("(%1 %2 %3)").arg(N(item.GetX(i)), N(item.GetY(i)), N(item.GetZ(i)));
    return s;
}

// Everything an entity keeps, as text, to compare entity by entity.
QString Describe(const TDXFItem& item)
{
    QString s = QStringLiteral("%1 layer=%2 colour=%3 thick=%4 %5")
                    .arg(item.GetEntityName(), item.LayerName)
                    .arg(item.Color)
                    .arg(N(item.Thickness), Points(item));
    // These are separate ifs and not a chain, so an entity that matches more than one of the
    // classes adds the fields of each.
    if (auto* arc = dynamic_cast<const TDXFArc*>(&item))
        s += QStringLiteral(" angles=%1..%2").arg(N(arc->StartAngle), N(arc->EndAngle));
    if (auto* circle = dynamic_cast<const TDXFCircle*>(&item))
        s += " r=" + N(circle->Radius);
    if (auto* text = dynamic_cast<const TDXFText*>(&item))
        s += QStringLiteral(" h=%1 rot=%2 text=%3 just=%4/%5")
                 .arg(N(text->Height), N(text->Rotation), text->Text)
                 .arg(text->HorzJust)
                 .arg(text->VertJust);
    if (auto* polyline = dynamic_cast<const TDXFPolyline*>(&item)) {
        s += QStringLiteral(" flags=%1").arg(polyline->Flags);
        // Vertices are entities in a list of their own, so each is described by a call to this
        // same function, with its flags and bulge added.
        for (auto* n = polyline->Vertices.First(); n; n = polyline->Vertices.Next(n))
            s += " [" + Describe(*n->Item) + QStringLiteral(" vflags=%1 bulge=%2]").arg(n->Item->Flags).arg(N(n->Item->Bulge));
    }
    if (auto* insert = dynamic_cast<const TDXFInsert*>(&item))
        s += QStringLiteral(" block=%1 found=%2 scale=%3,%4,%5 rot=%6 grid=%7x%8 spacing=%9,%10")
                 .arg(insert->BlockName)
                 .arg(insert->Block != nullptr)
                 .arg(N(insert->ScaleX), N(insert->ScaleY), N(insert->ScaleZ), N(insert->Rotation))
                 .arg(insert->ColumnCount)
                 .arg(insert->RowCount)
                 .arg(N(insert->ColumnSpacing), N(insert->RowSpacing));
    if (auto* hatch = dynamic_cast<const TDXFHatch*>(&item)) {
        // PathCount is a field apart from the list of paths, so both the number and the paths
        // themselves go into the text.
        s += QStringLiteral(" pattern=%1 solid=%2 paths=%3").arg(hatch->PatternName).arg(hatch->SolidFill).arg(hatch->PathCount);
        for (const auto& path : hatch->Paths) {
            s += QStringLiteral(" {poly=%1").arg(path->IsPolyline);
            for (const TRealPointRec& p : path->Points)
                s += QStringLiteral(" %1,%2").arg(N(p.X), N(p.Y));
            s += "}";
        }
    }
    return s;
}

QStringList Describe(const TDXFEntitieContainer& container)
{
    QStringList list;
    // Covers the entities of one container only. The extents, layers and blocks of a drawing have
    // to be compared separately.
    for (const TDXFItem* item : ItemsOf(container))
        list << Describe(*item);
    return list;
}

std::unique_ptr<TDxfHatchPath> Path(bool polyline, std::vector<TRealPointRec> points)
{
    auto path = std::make_unique<TDxfHatchPath>();
    path->IsPolyline = polyline;
    path->Points = std::move(points);
    return path;
}

// A drawing with every kind of entity the writer knows.
void BuildSample(TDXFDrawing& drawing)
{
    // Negative and fractional extents differ from the defaults of a new drawing, so extents lost
    // on the way would show.
    drawing.ExtMinX = -10;
    drawing.ExtMinY = -20.5;
    drawing.ExtMaxX = 1000;
    drawing.ExtMaxY = 750.25;
    auto layer = std::make_unique<TDXFLayer>();
    layer->Name = "TANK";
    layer->Color = 5;
    drawing.Layers.push_back(std::move(layer));

    auto block = std::make_unique<TDXFBlock>(&drawing);
    block->Name = "PUMP";
    block->Handle = "2A";
    block->BaseX = 10;
    // In DXF colour 0 means by block, so it has to be written although it is zero; treating zero
    // as "not set" would lose it.
    block->AddItem(std::make_unique<TDXFCircle>(block.get()))->Color = 0;
    auto* edge = static_cast<TDXFLine*>(block->AddItem(std::make_unique<TDXFLine>(block.get())));
    edge->SetX(2, 11);
    edge->SetZ(2, 1.5);
    drawing.Blocks.push_back(std::move(block));

    drawing.CurrentLayer = "TANK";
    drawing.AddLine(0, 0, 100, 50.5)->Thickness = 0.25;
    drawing.AddCircle(50, 50, 12.125)->Color = 1;
    // The start angle is greater than the end angle because the arc passes through 0. Swapping or
    // sorting the two would turn it into the opposite arc.
    drawing.AddArc(20, 30, 5, 270, 45);
    drawing.AddText(QString::fromUtf8("Zbiornik żelbetowy"), 1, 2, 3.5, 90);
    drawing.AddTextFmtCentered("%d m", {7}, 40, 41, 2, 0);
    TDXFText* justified = drawing.AddText("R", 1, 1, 1, 0);
    // Only the vertical justification is set, and the second point is moved away from the first,
    // so the alignment point has to be kept in this case as well.
    justified->VertJust = 2;
    justified->SetX(2, 3);

    auto polyline = std::make_unique<TDXFPolyline>(&drawing);
    polyline->Flags = TDXFPolyline::Closed;
    AddVertex(*polyline, 0, 0);
    AddVertex(*polyline, 10, 0)->Flags = 32;
    // In DXF a bulge bends the edge that starts at its vertex, here the closing edge back to (0,
    // 0). The negative sign must be kept too.
    AddVertex(*polyline, 10, 10)->Bulge = -0.5;
    drawing.AddItem(std::move(polyline));

    auto note = std::make_unique<TDXFMText>(&drawing);
    note->LayerName = "TANK";
    note->SetX(1, 5);
    note->SetY(1, 60);
    note->Height = 2.5;
    note->Text = QString::fromUtf8("Pompownia ścieków");
    drawing.AddItem(std::move(note));

    auto hatch = std::make_unique<TDXFHatch>(&drawing);
    hatch->PatternName = "SOLID";
    hatch->SolidFill = 1;
    hatch->Color = 8;
    hatch->Paths.push_back(Path(true, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
    // PathCount is set by hand and has to agree with the number of paths pushed above.
    hatch->PathCount = 1;
    drawing.AddItem(std::move(hatch));
    auto pattern = std::make_unique<TDXFHatch>(&drawing);
    pattern->PatternName = "ANSI31";
    // The two paths are of different kinds, one with IsPolyline false and one with it true, so the
    // reader has to switch between them within a single hatch.
    pattern->Paths.push_back(Path(false, {{1, 1}, {2, 1}, {2, 2}}));
    pattern->Paths.push_back(Path(true, {{5, 5}, {6, 5}, {6, 6}}));
    pattern->PathCount = 2;
    drawing.AddItem(std::move(pattern));

    // Comes after PUMP was added to the blocks, so that the name can be resolved to it.
    TDXFInsert* insert = drawing.AddInsert("PUMP", 200, 100, 2, 2, 90);
    insert->ColumnCount = 2;
    insert->ColumnSpacing = 100;
}

TEST(DXFWriter, BlockNamesEscapeWhatDxfForbidsAndReadBack)
{
    // A forbidden character becomes "$" and its two hexadecimal digits: "/" is 2F, so it is
    // written as "$2F". In "$24 ceny" the "$" itself is escaped, giving "$2424", because "$24"
    // left as it stands would read back as "$". Letters beyond ASCII pass unchanged.
    const struct {
        const char* name;
        const char* inFile;
    } cases[] = {
        {"ELEM", "ELEM"},
        {"Dno 1000/1128", "Dno 1000$2F1128"},
        {"Krag 1000/", "Krag 1000$2F"},
        {"a<b>c\\d\"e:f;g?h*i|j=k`l", "a$3Cb$3Ec$5Cd$22e$3Af$3Bg$3Fh$2Ai$7Cj$3Dk$60l"},
        {"$24 ceny", "$2424 ceny"},
        {"Żelbet ø", "Żelbet ø"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(DxfNameToFile(name), QString::fromUtf8(c.inFile)) << c.name;
        EXPECT_EQ(DxfNameFromFile(DxfNameToFile(name)), name) << c.name;
    }
    // A name another program wrote keeps a "$" that escapes nothing.
    EXPECT_EQ(DxfNameFromFile("A$41$1"), "A$41$1");
}

// Guards the mend: "Dno 1000/1128" went out as it stands, a name other
// readers refuse.
TEST(DXFWriter, BlockWithAForbiddenNameIsWrittenLegallyAndReadBackToItsName)
{
    const QString name = QStringLiteral("Dno 1000/1128");
    TDXFDrawing drawing;
    auto block = std::make_unique<TDXFBlock>(&drawing);
    block->Name = name;
    block->AddItem(std::make_unique<TDXFLine>(block.get()));
    drawing.Blocks.push_back(std::move(block));
    drawing.AddInsert(name, 5, 6, 1, 1, 0);
    const QStringList groups = Groups(Written(drawing));
    // The BLOCK also repeats its name in group 3, which is counted on the next line and has to be
    // escaped in the same way.
    EXPECT_EQ(groups.count("  2 Dno 1000$2F1128"), 2); // the BLOCK and the INSERT
    EXPECT_EQ(groups.count("  3 Dno 1000$2F1128"), 1);

    QTemporaryDir dir;
    const QString path = dir.filePath("elementy.dxf");
    drawing.SaveToFile(path);
    TDXFDrawing copy;
    copy.LoadFromFile(path);
    ASSERT_EQ(copy.Blocks.size(), 1u);
    EXPECT_EQ(copy.Blocks[0]->Name, name);
    const auto items = ItemsOf(copy);
    ASSERT_EQ(items.size(), 1u);
    const auto* insert = dynamic_cast<const TDXFInsert*>(items[0]);
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->BlockName, name);
    // The insert must point to the block of the copy, which shows that the names matched after
    // both had been turned back.
    EXPECT_EQ(insert->Block, copy.Blocks[0].get());

    const TEzdxfResult read = ReadWithEzdxf(path);
    // All checks of the program's own reader have run by now, so without the Python library only
    // the outside opinion is skipped.
    if (!read.available)
        GTEST_SKIP() << "python3-ezdxf missing";
    EXPECT_TRUE(read.ok) << read.problems.join(u'\n').toStdString();
    // The names appear here in their escaped form, as they stand in the file.
    EXPECT_EQ(read.blocks, QStringList{"Dno 1000$2F1128"});
    EXPECT_EQ(read.inserts, QStringList{"Dno 1000$2F1128"});
}

TEST(DXFWriter, WrittenDrawingReadsBackIntoTheSameEntities)
{
    TDXFDrawing original;
    BuildSample(original);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("tank.dxf");
    original.SaveToFile(path);

    TDXFDrawing copy;
    copy.LoadFromFile(path);
    // Numbers are compared as text with six decimals, the precision the writer itself uses for
    // fractions.
    EXPECT_EQ(Describe(copy), Describe(original));
    ASSERT_EQ(copy.Blocks.size(), 1u);
    EXPECT_EQ(copy.Blocks[0]->Name, "PUMP");
    EXPECT_EQ(copy.Blocks[0]->Handle, "2A");
    EXPECT_EQ(copy.Blocks[0]->BaseX, 10);
    EXPECT_EQ(Describe(*copy.Blocks[0]), Describe(*original.Blocks[0]));
    ASSERT_EQ(copy.Layers.size(), 1u);
    EXPECT_EQ(copy.Layers[0]->Name, "TANK");
    EXPECT_EQ(copy.Layers[0]->Color, 5);
    const TRealRect ext = copy.GetExtents();
    EXPECT_EQ(ext.Left, -10);
    // Y points upwards, so Bottom holds the smaller value.
    EXPECT_EQ(ext.Bottom, -20.5);
    EXPECT_EQ(ext.Right, 1000);
    EXPECT_EQ(ext.Top, 750.25);

    QFile file(path); // the Polish text is stored in code page 1250
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Byte BF is the letter ż in code page 1250. The literal is split in two because the "e" and
    // "b" that follow are hexadecimal digits too and would be taken into the escape.
    EXPECT_TRUE(file.readAll().contains("Zbiornik \xbf" "elbetowy"));
}

// Before, POLYLINE (with its vertices) and HATCH were not written, so a
// drawing read and saved again lost them.
TEST(DXFWriter, ReadAndSavedDrawingKeepsItsPolylinesAndHatches)
{
    // The vertices follow their POLYLINE as records of their own until SEQEND. In the HATCH, group
    // 93 announces three points, and three pairs of 10 and 20 follow it.
    const QByteArray file =
        "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
        "  0\r\nPOLYLINE\r\n  8\r\nP\r\n 66\r\n1\r\n 70\r\n1\r\n"
        "  0\r\nVERTEX\r\n  8\r\nP\r\n 10\r\n1.0\r\n 20\r\n2.0\r\n"
        "  0\r\nVERTEX\r\n  8\r\nP\r\n 10\r\n3.0\r\n 20\r\n4.0\r\n"
        "  0\r\nSEQEND\r\n"
        "  0\r\nHATCH\r\n  8\r\nH\r\n  2\r\nSOLID\r\n 70\r\n1\r\n 91\r\n1\r\n"
        " 92\r\n2\r\n 72\r\n0\r\n 73\r\n1\r\n 93\r\n3\r\n 10\r\n0\r\n 20\r\n0\r\n 10\r\n1\r\n 20\r\n0\r\n"
        " 10\r\n1\r\n 20\r\n1\r\n 75\r\n0\r\n"
        "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    TDXFDrawing first;
    first.LoadFromStringStream(file);
    // The polyline and the hatch only: vertices and SEQEND belong to the polyline and do not count
    // as entities of the drawing.
    ASSERT_EQ(first.Items.Count, 2);
    TDXFTextOut saved;
    first.WriteTo(saved);
    TDXFDrawing second;
    second.LoadFromStringStream(saved.Data());
    // The two drawings are compared and not the two texts, since the writer formats numbers its
    // own way: the "0" read here goes out as "0.0".
    EXPECT_EQ(Describe(second), Describe(first));
}

// Group pairs, sections and their ends as DXF readers expect them.
TEST(DXFWriter, WrittenTextFollowsTheGroupAndSectionLayout)
{
    TDXFDrawing drawing;
    BuildSample(drawing);
    const QStringList lines = Written(drawing).split(QStringLiteral("\r\n"));
    // Complete pairs give an even number of lines, and the empty piece after the last CR LF makes
    // it odd.
    ASSERT_EQ(lines.size() % 2, 1);
    QStringList sections;
    bool inSection = false;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const QString& codeLine = lines[i];
        int code = -1;
        ASSERT_TRUE(TryParseDXFCode(codeLine, code)) << codeLine.toStdString();
        // Codes of one to three digits fill exactly three characters, so "0" is written with two
        // blanks in front.
        EXPECT_EQ(codeLine.size(), std::max<qsizetype>(3, QString::number(code).size()));
        if (code == 10 || code == 40) {
            double v = 0;
            EXPECT_TRUE(TryParseDXFFloat(lines[i + 1], v)) << lines[i + 1].toStdString();
        }
        if (code != 0)
            continue;
        const QString& name = lines[i + 1];
        if (name == "SECTION") {
            EXPECT_FALSE(inSection);
            inSection = true;
            // From the code line at i the name is three lines on: "SECTION", then code 2, then the
            // name itself.
            sections << lines[i + 3];
        } else if (name == "ENDSEC") {
            EXPECT_TRUE(inSection);
            inSection = false;
        } else if (name == "EOF") {
            EXPECT_FALSE(inSection);
            // Only the empty piece after the last CR LF may follow the value "EOF".
            EXPECT_EQ(i + 2, lines.size() - 1) << "EOF is the last group";
        }
    }
    EXPECT_EQ(sections, QStringList({"HEADER", "TABLES", "BLOCKS", "ENTITIES"}));
    const QStringList groups = Groups(Written(drawing));
    const qsizetype polyline = groups.indexOf("  0 POLYLINE");
    ASSERT_GT(polyline, 0);
    // The layer stands between the entity's name and this group, hence + 2.
    EXPECT_EQ(groups[polyline + 2], " 66 1"); // vertices follow
    EXPECT_GT(groups.indexOf("  0 SEQEND"), polyline);
    const qsizetype hatch = groups.indexOf("  0 HATCH");
    ASSERT_GT(hatch, 0);
    // The first HATCH is the solid one, which has a colour of its own, so its class marks come
    // after the layer and the colour.
    EXPECT_EQ(groups.mid(hatch + 3, 2), QStringList({"100 AcDbEntity", "100 AcDbHatch"}));
    EXPECT_EQ(groups.mid(hatch + 11, 6),
              QStringList({"  2 SOLID", " 70 1", " 71 0", " 91 1", " 92 2", " 72 0"}));
    const qsizetype mtext = groups.indexOf("  0 MTEXT");
    ASSERT_GT(mtext, 0);
    // This note has no colour of its own, so the class marks come right after the layer, one place
    // earlier than in the hatch.
    EXPECT_EQ(groups.mid(mtext + 1, 3), QStringList({"  8 TANK", "100 AcDbEntity", "100 AcDbMText"}));
    EXPECT_EQ(groups.mid(mtext + 7, 2), QStringList({" 40 2.5", " 71 7"}));   // bottom left
    EXPECT_TRUE(groups.contains(" 42 -0.5"));
}

// Where an MTEXT hangs from its point follows the text's justification.
TEST(DXFWriter, MTextAttachmentPointFollowsJustification)
{
    struct Case { int horz, vert, attachment; };
    // The points are numbered in rows from the top: 1 to 3, 4 to 6, 7 to 9, each from left to
    // right. Vertical values 0 and 1 both use the bottom row, 2 the middle and 3 the top, and the
    // horizontal value is added: (2, 2) gives 4 + 2 = 6.
    for (const Case c : {Case{0, 0, 7}, Case{1, 1, 8}, Case{2, 2, 6}, Case{1, 3, 2}, Case{0, 3, 1}}) {
        TDXFDrawing drawing;
        TDXFMText note(&drawing);
        note.HorzJust = c.horz;
        note.VertJust = c.vert;
        EXPECT_TRUE(Groups(Written(note)).contains(QStringLiteral(" 71 %1").arg(c.attachment))) << c.horz << c.vert;
    }
}

TEST(DXFWriter, SaveIntoAMissingFolderRaisesAndLeavesNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TDXFDrawing drawing;
    EXPECT_THROW(drawing.SaveToFile(dir.filePath("no/such/folder/x.dxf")), EInOutError);

    const QString path = dir.filePath("x.dxf");
    drawing.AddLine(0, 0, 1, 1);
    drawing.SaveToFile(path);
    // The second save is of an emptied drawing over a file that held a line, so anything kept from
    // the first would show up in the count below.
    drawing.Clear();
    drawing.SaveToFile(path); // overwrites
    TDXFDrawing copy;
    copy.LoadFromFile(path);
    EXPECT_EQ(copy.Items.Count, 0);
}

} // namespace
