/*
 * Feeds small DXF texts to TDXFDrawing and checks the layers, blocks, entities and extents that
 * come out. Dxf builds the text from pairs of code and value, Entities wraps records into a
 * section, and ItemsOf and ItemAs take the loaded items out again. The tests also fix how far a
 * fault reaches: within an entity or layer record it costs that record, while a bad number
 * elsewhere raises an error and keeps what was read before it. No drawing is shared between tests,
 * so their order does not matter.
 */
#include "dxf/DXFDraws.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>

namespace {

constexpr double kTol = 1e-9;

using Group = std::pair<int, const char*>;

// DXF text from groups, code lines right-aligned as writers do.
QByteArray Dxf(std::initializer_list<Group> groups, const char* eol = "\r\n")
{
    // The pair {10, "1.5"} becomes the lines " 10" and "1.5", each closed by eol. Values go in
    // unchanged, so a test can pass broken ones on purpose.
    QByteArray text;
    for (const auto& [code, value] : groups)
        text += QByteArray::number(code).rightJustified(3, ' ') + eol + value + eol;
    return text;
}

// EOF is added at the end, so this has to be the last part when texts are joined.
QByteArray Entities(const QByteArray& records)
{
    return Dxf({{0, "SECTION"}, {2, "ENTITIES"}}) + records + Dxf({{0, "ENDSEC"}, {0, "EOF"}});
}

// kLine and kCircle are whole records without a section around them, so they fit both into
// ENTITIES and between BLOCK and ENDBLK.
const QByteArray kLine = Dxf({{0, "LINE"}, {8, "WALLS"}, {10, "1.5"}, {20, "2"}, {30, "0"},
                              {11, "10"}, {21, "5"}, {31, "0"}});
const QByteArray kCircle = Dxf({{0, "CIRCLE"}, {10, "3"}, {20, "4"}, {40, "2.5"}});

// The pointers still belong to the container's nodes and are good only until it is cleared, loaded
// again or destroyed.
std::vector<TDXFItem*> ItemsOf(const TDXFEntitieContainer& container)
{
    std::vector<TDXFItem*> items;
    for (const TDXFItemNode* n = container.Items.First(); n; n = container.Items.Next(n))
        items.push_back(n->Item.get());
    return items;
}

// Null stands both for an index past the end and for an item of another class, so callers check it
// before use. An item of a class derived from T is accepted too.
template <class T>
T* ItemAs(const TDXFEntitieContainer& container, size_t index)
{
    const auto items = ItemsOf(container);
    return index < items.size() ? dynamic_cast<T*>(items[index]) : nullptr;
}

TEST(DXFReader, EntitiesOnlyFileGivesItsLineAndKeepsDefaultExtents)
{
    TDXFDrawing drawing;
    drawing.LoadFromStringStream(Entities(Dxf({{0, "LINE"}, {10, "0"}, {20, "0"}, {11, "10"}, {21, "5"}})));
    ASSERT_EQ(drawing.Items.Count, 1);
    auto* line = ItemAs<TDXFLine>(drawing, 0);
    ASSERT_NE(line, nullptr);
    // The record has neither code 8 nor code 62, so layer "0" and colour 256, which is BYLAYER in
    // DXF, are the defaults.
    EXPECT_EQ(line->LayerName, "0");
    EXPECT_EQ(line->Color, 256);
    EXPECT_NEAR(line->GetX(2), 10, kTol);
    EXPECT_NEAR(line->GetY(2), 5, kTol);
    const TRealRect ext = drawing.GetExtents();
    EXPECT_EQ(ext.Left, 0);
    EXPECT_EQ(ext.Bottom, 0);
    // Without a header the world rectangle stays 640 by 480; it is not worked out from the line,
    // which ends at 10, 5.
    EXPECT_EQ(ext.Right, 640);
    EXPECT_EQ(ext.Top, 480);
}

TEST(DXFReader, CommentBeforeTheFirstSectionDoesNotLoseTheHeader)
{
    TDXFDrawing drawing;
    // Code 999 is a DXF comment. If it made the reader miss the header, Right would be the default
    // 640 and not 110.
    drawing.LoadFromStringStream(Dxf({{999, "written by another program"}, {0, "SECTION"}, {2, "HEADER"},
                                      {9, "$EXTMIN"}, {10, "10"}, {20, "20"},
                                      {9, "$EXTMAX"}, {10, "110"}, {20, "70"}, {0, "ENDSEC"}})
                                 + Entities(kLine));
    EXPECT_NEAR(drawing.GetExtents().Right, 110, kTol);
    EXPECT_EQ(ItemsOf(drawing).size(), 1u);
}

TEST(DXFReader, LineKeepsItsLayerNamePointsAndZ)
{
    TDXFDrawing drawing;
    drawing.LoadFromStringStream(Entities(kLine));
    auto* line = ItemAs<TDXFLine>(drawing, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->LayerName, "WALLS");
    EXPECT_EQ(line->Layer, nullptr); // no layer table in the file
    EXPECT_NEAR(line->GetX(1), 1.5, kTol);
    EXPECT_NEAR(line->GetY(1), 2, kTol);
    EXPECT_NEAR(line->GetX(2), 10, kTol);
}

TEST(DXFReader, LineEndsCrLfLfAndCrAllRead)
{
    // CR LF must count as one line end. Taken as two, it would put an empty line between code and
    // value and throw all later pairs out of step.
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        TDXFDrawing drawing;
        drawing.LoadFromStringStream(Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "CIRCLE"}, {10, "3"},
                                          {40, "2.5"}, {0, "ENDSEC"}, {0, "EOF"}}, eol));
        auto* circle = ItemAs<TDXFCircle>(drawing, 0);
        ASSERT_NE(circle, nullptr) << "eol " << QByteArray(eol).toHex().constData();
        EXPECT_NEAR(circle->Radius, 2.5, kTol);
    }
}

TEST(DXFReader, HeaderExtentsGiveTheWorldRectangle)
{
    TDXFDrawing drawing;
    // $LIMMAX uses the same codes 10 and 20 as the extents, so the reader must go by the variable
    // name in group 9; otherwise 999 would replace 110 and 70.
    drawing.LoadFromStringStream(Dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"},
                                      {9, "$EXTMIN"}, {10, "10"}, {20, "20"}, {30, "0"},
                                      {9, "$EXTMAX"}, {10, "110"}, {20, "70"}, {30, "0"},
                                      {9, "$LIMMAX"}, {10, "999"}, {20, "999"},
                                      {0, "ENDSEC"}, {0, "EOF"}}));
    const TRealRect ext = drawing.GetExtents();
    EXPECT_NEAR(ext.Left, 10, kTol);
    // Y grows upwards, so Top takes the larger value 70 and Bottom the smaller 20.
    EXPECT_NEAR(ext.Top, 70, kTol);
    EXPECT_NEAR(ext.Right, 110, kTol);
    EXPECT_NEAR(ext.Bottom, 20, kTol);
}

TEST(DXFReader, LayerTableIsSortedAndEntitiesFindTheirLayerWhateverTheCase)
{
    TDXFDrawing drawing;
    drawing.LoadFromStringStream(
        Dxf({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LTYPE"}, {0, "LTYPE"}, {2, "X"},
             {0, "ENDTAB"}, {0, "TABLE"}, {2, "LAYER"}, {70, "3"},
             {0, "LAYER"}, {2, "WALLS"}, {70, "0"}, {62, "1"}, {6, "CONTINUOUS"},
             {0, "LAYER"}, {2, "0"}, {62, "7"},
             {0, "LAYER"}, {2, "Axes"}, {62, "-3"},
             {0, "ENDTAB"}, {0, "ENDSEC"}}) +
        Entities(Dxf({{0, "LINE"}, {8, "walls"}, {0, "LINE"}, {8, "NONE"}})));
    // The LTYPE table ahead of the layers adds nothing here: three layers, not four.
    ASSERT_EQ(drawing.Layers.size(), 3u);
    // The file has the order WALLS, 0, Axes, so this order can only come from sorting by name.
    EXPECT_EQ(drawing.Layers[0]->Name, "0");
    EXPECT_EQ(drawing.Layers[1]->Name, "Axes");
    // In DXF a negative colour marks a layer that is switched off; the sign is kept in Color.
    EXPECT_EQ(drawing.Layers[1]->Color, -3);
    EXPECT_EQ(drawing.Layers[2]->Name, "WALLS");
    auto* first = ItemAs<TDXFLine>(drawing, 0);
    auto* second = ItemAs<TDXFLine>(drawing, 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Layer, drawing.Layers[2].get());
    // An unknown layer name costs only the link: the line itself stays in the drawing.
    EXPECT_EQ(second->Layer, nullptr);
}

TEST(DXFReader, BrokenLayerIsDroppedAndTheTableGoesOn)
{
    TDXFDrawing drawing;
    drawing.LoadFromStringStream(Dxf({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"},
                                      {0, "LAYER"}, {2, "BAD"}, {62, "red"},
                                      {0, "LAYER"}, {2, "GOOD"}, {62, "3"},
                                      {0, "ENDTAB"}, {0, "ENDSEC"}}) +
                                 Entities(kCircle));
    // The colour "red" is no integer, which drops BAD as a whole; no layer with a default colour
    // is left in its place.
    ASSERT_EQ(drawing.Layers.size(), 1u);
    EXPECT_EQ(drawing.Layers[0]->Name, "GOOD");
    EXPECT_EQ(drawing.Items.Count, 1);
}

TEST(DXFReader, BlocksKeepTheFirstOfNamesEqualButForCaseAndDropAnonymousOnes)
{
    TDXFDrawing drawing;
    drawing.LoadFromStringStream(
        Dxf({{0, "SECTION"}, {2, "BLOCKS"},
             {0, "BLOCK"}, {8, "0"}, {2, "*Model_Space"}, {70, "0"}, {10, "0"}, {20, "0"},
             {0, "ENDBLK"}, {8, "0"},
             {0, "BLOCK"}, {5, "1F"}, {2, "Pump"}, {70, "0"}, {10, "1"}, {20, "2"}, {30, "3"}}) +
        kLine + kCircle +
        Dxf({{0, "ENDBLK"}, {5, "20"}, {8, "0"},
             {0, "BLOCK"}, {2, "PUMP"}, {10, "0"}, {20, "0"}, {0, "LINE"}, {0, "ENDBLK"},
             {0, "ENDSEC"}, {0, "EOF"}}));
    // Of three BLOCK records one remains: the name *Model_Space starts with the asterisk of
    // anonymous blocks, and PUMP differs from Pump only in case.
    ASSERT_EQ(drawing.Blocks.size(), 1u);
    const TDXFBlock& block = *drawing.Blocks[0];
    EXPECT_EQ(block.Name, "Pump");
    // ENDBLK has a code 5 of its own, here 20, which must not overwrite the handle of the block.
    EXPECT_EQ(block.Handle, "1F");
    EXPECT_EQ(block.Flags, 0);
    EXPECT_NEAR(block.BaseX, 1, kTol);
    EXPECT_NEAR(block.BaseY, 2, kTol);
    EXPECT_NEAR(block.BaseZ, 3, kTol);
    ASSERT_EQ(block.Items.Count, 2);
    auto* line = ItemAs<TDXFLine>(block, 0);
    ASSERT_NE(line, nullptr);
    // Entities point back at the block that holds them, so a block must keep its address while it
    // lives.
    EXPECT_EQ(line->Container, &block);
    EXPECT_EQ(line->LayerName, "WALLS");
    EXPECT_EQ(drawing.FindBlock("pump"), &block);
    // Entities between BLOCK and ENDBLK belong to the block alone and do not count as items of the
    // drawing.
    EXPECT_EQ(drawing.Items.Count, 0);
}

TEST(DXFReader, InsertFindsItsBlockAndKeepsScalesArrayAndRotation)
{
    TDXFDrawing drawing;
    drawing.LoadFromStringStream(
        Dxf({{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "B"}, {10, "0"}, {20, "0"}}) + kLine +
        Dxf({{0, "ENDBLK"}, {0, "ENDSEC"}}) +
        Entities(Dxf({{0, "INSERT"}, {2, "b"}, {10, "5"}, {20, "6"}, {41, "2"}, {42, "3"}, {50, "90"},
                      {70, "2"}, {71, "3"}, {44, "100"}, {45, "50"}})));
    auto* insert = ItemAs<TDXFInsert>(drawing, 0);
    ASSERT_NE(insert, nullptr);
    // The insert says "b" and the block is called "B": the link is found without regard to case.
    EXPECT_EQ(insert->Block, drawing.Blocks[0].get());
    EXPECT_NEAR(insert->GetX(1), 5, kTol);
    EXPECT_NEAR(insert->ScaleX, 2, kTol);
    EXPECT_NEAR(insert->ScaleY, 3, kTol);
    // Code 43 is absent from the record, so the Z scale is its default 1 and not 0, nor a copy of
    // another scale.
    EXPECT_NEAR(insert->ScaleZ, 1, kTol);
    EXPECT_NEAR(insert->Rotation, 90, kTol);
    // Code 70 counts columns and 71 rows, with 44 and 45 as their spacings; mixing up a pair would
    // swap 2 with 3 or 100 with 50.
    EXPECT_EQ(insert->ColumnCount, 2);
    EXPECT_EQ(insert->RowCount, 3);
    EXPECT_NEAR(insert->ColumnSpacing, 100, kTol);
    EXPECT_NEAR(insert->RowSpacing, 50, kTol);
}

TEST(DXFReader, TextKeepsHeightRotationJustificationAndAlignmentPoint)
{
    TDXFDrawing drawing;
    drawing.LoadFromStringStream(Entities(Dxf({{0, "TEXT"}, {10, "1"}, {20, "2"}, {40, "3.5"},
                                               {50, "30"}, {1, "Pompa \xa3\xb9"}, {72, "1"},
                                               {73, "2"}, {11, "7"}, {21, "8"}})));
    auto* text = ItemAs<TDXFText>(drawing, 0);
    ASSERT_NE(text, nullptr);
    // The bytes A3 and B9 stand for these two letters only in that code page; Latin-1 would give a
    // pound sign and a superscript one.
    EXPECT_EQ(text->Text, QString::fromUtf8("Pompa Łą")); // code page 1250
    EXPECT_NEAR(text->Height, 3.5, kTol);
    EXPECT_NEAR(text->Rotation, 30, kTol);
    EXPECT_EQ(text->HorzJust, 1);
    EXPECT_EQ(text->VertJust, 2);
    EXPECT_NEAR(text->GetX(2), 7, kTol);
    EXPECT_NEAR(text->GetY(2), 8, kTol);
}

TEST(DXFReader, MTextKeepsOnlyGroupOneAndNoRotationOrHorizontalJustification)
{
    TDXFDrawing drawing;
    drawing.LoadFromStringStream(Entities(Dxf({{0, "MTEXT"}, {10, "1"}, {40, "2"}, {3, "first part "},
                                               {1, "last part"}, {50, "45"}, {72, "1"}, {73, "2"}})));
    auto* text = ItemAs<TDXFMText>(drawing, 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetEntityName(), "MTEXT");
    // Group 3 holds the earlier pieces of a long MTEXT. They are not joined to the text, so only
    // the value of group 1 remains.
    EXPECT_EQ(text->Text, "last part");
    EXPECT_EQ(text->Rotation, 0);
    EXPECT_EQ(text->HorzJust, 0);
    // Of the three layout codes in the record only 73 has an effect; 50 and 72 leave their fields
    // at 0.
    EXPECT_EQ(text->VertJust, 2);
}

TEST(DXFReader, PolylineTakesItsVerticesUpToSeqendAndTheNextEntityReadsNormally)
{
    TDXFDrawing drawing;
    drawing.LoadFromStringStream(Entities(
        Dxf({{0, "POLYLINE"}, {8, "P"}, {66, "1"}, {70, "1"},
             {0, "VERTEX"}, {8, "P"}, {10, "0"}, {20, "0"},
             {0, "VERTEX"}, {10, "10"}, {20, "0"}, {70, "32"},
             {0, "VERTEX"}, {10, "10"}, {20, "10"},
             {0, "SEQEND"}, {8, "P"}}) + kCircle));
    // The vertices are held by the polyline, so the drawing counts two items: the polyline and the
    // circle.
    ASSERT_EQ(drawing.Items.Count, 2);
    auto* polyline = ItemAs<TDXFPolyline>(drawing, 0);
    ASSERT_NE(polyline, nullptr);
    // The second vertex has a code 70 too, with 32; it must land in that vertex and leave the
    // polyline's own flags at 1.
    EXPECT_EQ(polyline->Flags, 1);
    ASSERT_EQ(polyline->Vertices.Count, 3);
    const TDXFVertex* second = polyline->Vertices.Next(polyline->Vertices.First())->Item.get();
    EXPECT_NEAR(second->GetX(1), 10, kTol);
    EXPECT_EQ(second->Flags, 32);
    // A vertex names the drawing as its container, not the polyline that holds it.
    EXPECT_EQ(second->Container, &drawing);
    EXPECT_NE(ItemAs<TDXFCircle>(drawing, 1), nullptr);
}

// Before, a POLYLINE without SEQEND took every following record for a
// stray record of its own and dropped the rest of the drawing.
TEST(DXFReader, PolylineWithoutSeqendEndsAtTheNextRecordAndTheRestLoads)
{
    TDXFDrawing drawing;
    drawing.LoadFromStringStream(Entities(
        Dxf({{0, "POLYLINE"}, {0, "VERTEX"}, {10, "1"}, {0, "VERTEX"}, {10, "2"}}) + kCircle + kLine));
    QStringList names;
    for (TDXFItem* item : ItemsOf(drawing))
        names << item->GetEntityName();
    // The circle's record ends the polyline and must then be read as an entity itself; using it up
    // as a mere end mark would lose it.
    EXPECT_EQ(names, QStringList({"POLYLINE", "CIRCLE", "LINE"}));
    EXPECT_EQ(ItemAs<TDXFPolyline>(drawing, 0)->Vertices.Count, 2);
}

TEST(DXFReader, HatchPathsKeepTheirPointsAndIgnoreTheCountedRoom)
{
    TDXFDrawing drawing;
    drawing.LoadFromStringStream(Entities(
        Dxf({{0, "HATCH"}, {8, "H"}, {10, "0"}, {20, "0"}, {2, "SOLID"}, {70, "1"}, {71, "0"}, {91, "2"},
             {92, "2"}, {72, "0"}, {73, "1"}, {93, "4"},
             {10, "0"}, {20, "0"}, {10, "10"}, {20, "0"}, {10, "10"}, {20, "10"}, {10, "0"}, {20, "10"},
             {97, "0"},
             {92, "1"}, {93, "2000000000"}, {72, "1"}, {10, "1"}, {20, "1"}, {11, "2"}, {21, "1"},
             {97, "0"}, {75, "0"}, {76, "1"}, {98, "1"}, {10, "5"}, {20, "5"}}) +
        kCircle));
    ASSERT_EQ(drawing.Items.Count, 2);
    auto* hatch = ItemAs<TDXFHatch>(drawing, 0);
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(hatch->PatternName, "SOLID");
    EXPECT_EQ(hatch->SolidFill, 1);
    // The count comes from code 91, and the number of paths really read has to agree with it.
    EXPECT_EQ(hatch->PathCount, 2);
    // The second path announces 2000000000 edges in code 93 but has only one. Points are added as
    // they come, since making room for the announced number could use up all memory.
    ASSERT_EQ(hatch->Paths.size(), 2u);
    const TDxfHatchPath& square = *hatch->Paths[0];
    // Bit 2 in code 92 marks a polyline path: the first path has the value 2, the second has 1 and
    // is made of edges.
    EXPECT_TRUE(square.IsPolyline);
    ASSERT_EQ(square.PointCount(), 4);
    EXPECT_NEAR(square.Points[2].X, 10, kTol);
    EXPECT_NEAR(square.Points[2].Y, 10, kTol);
    const TDxfHatchPath& edges = *hatch->Paths[1];
    EXPECT_FALSE(edges.IsPolyline);
    // The edge runs from 1, 1 to 2, 1 and its end in codes 11 and 21 is passed over. The later
    // point 5, 5 lies behind the path and must not be added to it either.
    ASSERT_EQ(edges.PointCount(), 1); // only the 10/20 points of edges
    EXPECT_EQ(hatch->GetX(1), 0); // seed point after the paths is not kept
}

TEST(DXFReader, LoadBlocksFromFileAddsBlocksOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("element.dxf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$EXTMIN"}, {10, "-5"}, {20, "-5"}, {0, "ENDSEC"},
                    {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "ELEM"}, {10, "0"}, {20, "0"}}) +
               kCircle + Dxf({{0, "ENDBLK"}, {0, "ENDSEC"}}) + Entities(kLine));
    // Closing writes out buffered data, without which the drawing could load a shortened file.
    file.close();

    TDXFDrawing drawing;
    drawing.AddLine(0, 0, 1, 1);
    drawing.LoadBlocksFromFile(path);
    EXPECT_EQ(drawing.Items.Count, 1); // not cleared, nothing added
    ASSERT_EQ(drawing.Blocks.size(), 1u);
    EXPECT_EQ(drawing.Blocks[0]->Items.Count, 1);
    // The file's header gives -5, but loading blocks leaves the extents alone.
    EXPECT_EQ(drawing.ExtMinX, 0);

    drawing.LoadFromFile(path);
    // A full load replaces the contents: had the line added by hand stayed, there would be 2
    // items.
    EXPECT_EQ(drawing.Items.Count, 1);
    EXPECT_NE(ItemAs<TDXFLine>(drawing, 0), nullptr);
    EXPECT_EQ(drawing.ExtMinX, -5);
}

TEST(DXFReader, MissingFileRaisesAndKeepsTheDrawing)
{
    TDXFDrawing drawing;
    drawing.AddLine(0, 0, 1, 1);
    // The macro is a string literal set by the build and joins with the rest of the path at
    // compile time.
    EXPECT_THROW(drawing.LoadFromFile(QStringLiteral(TARSIL_BINARY_DIR "/no/such.dxf")), EInOutError);
    // The missing file must be noticed before the drawing is cleared, or this line would be gone.
    EXPECT_EQ(drawing.Items.Count, 1);
}

// Faults inside one entity record: that entity is lost and reading goes
// on at the next record, so the rest of the drawing loads.
TEST(DXFReader, BrokenEntityIsDroppedAndTheRestLoads)
{
    struct Case { const char* what; QByteArray record; };
    // Some records are written as raw bytes because Dxf can only produce well-formed code lines.
    // Several end in a value 0 directly before the next record's code 0, so skipping must not take
    // that value for the start of a record.
    const Case cases[] = {
        {"code line 1O", QByteArray("  0\r\nLINE\r\n 10\r\n0\r\n 1O\r\n5.0\r\n 21\r\n0\r\n")},
        {"code with text after it", QByteArray("  0\r\nLINE\r\n 10 x\r\n0\r\n 20\r\n0\r\n")},
        {"float that is no number", Dxf({{0, "LINE"}, {10, "abc"}, {20, "1"}, {30, "0"}})},
        {"float with decimal comma", Dxf({{0, "ARC"}, {10, "1,5"}, {40, "1"}})},
        {"float nan", Dxf({{0, "ARC"}, {40, "nan"}})},
        {"float inf", Dxf({{0, "ARC"}, {40, "-inf"}})},
        {"integer that is no number", Dxf({{0, "LINE"}, {62, "1.5"}})},
        {"integer out of range", Dxf({{0, "LINE"}, {62, "99999999999"}})},
        {"vertex with a bad number",
         Dxf({{0, "POLYLINE"}, {0, "VERTEX"}, {10, "?"}, {20, "0"}, {0, "VERTEX"}, {0, "SEQEND"}})},
        {"hatch path with a bad number", Dxf({{0, "HATCH"}, {91, "1"}, {92, "x"}, {10, "0"}, {75, "0"}})},
        {"unknown entity", Dxf({{0, "SOLID"}, {10, "1"}, {20, "1"}})},
        {"unknown entity with a bad code", QByteArray("  0\r\n3DFACE\r\n??\r\n0\r\n")},
    };
    for (const Case& c : cases) {
        TDXFDrawing drawing;
        // The broken record stands between two circles, which shows that neither the entity before
        // it nor the one right after it is lost.
        drawing.LoadFromStringStream(Entities(kCircle + c.record + kCircle + kLine));
        QStringList names;
        for (TDXFItem* item : ItemsOf(drawing))
            names << item->GetEntityName();
        EXPECT_EQ(names, QStringList({"CIRCLE", "CIRCLE", "LINE"})) << c.what;
    }
}

TEST(DXFReader, UnknownSectionsAndStrayLinesArePassedOver)
{
    TDXFDrawing drawing;
    // Three stray lines, an odd number, shift codes against values, so the first section cannot be
    // found by simply reading on in pairs.
    drawing.LoadFromStringStream("rubbish\r\nmore\r\n123\r\n" +
                                 Dxf({{0, "SECTION"}, {2, "CLASSES"}, {0, "CLASS"}, {1, "X"}, {0, "ENDSEC"},
                                      {0, "SECTION"}, {2, "OBJECTS"}, {0, "DICTIONARY"}, {0, "ENDSEC"}}) +
                                 Entities(kCircle));
    EXPECT_EQ(drawing.Items.Count, 1);
}

TEST(DXFReader, TruncatedFileEndsWithoutErrorAndKeepsWhatWasRead)
{
    const QByteArray full = Entities(kLine + kCircle);
    // Each possible cut is tried, from the empty text to one byte short of the whole, so the text
    // also ends inside codes, values, names and line ends.
    for (qsizetype cut = 0; cut < full.size(); ++cut) {
        TDXFDrawing drawing;
        EXPECT_NO_THROW(drawing.LoadFromStringStream(full.left(cut))) << cut;
        // A cut may leave none, one or both entities, but it must not produce extra ones.
        EXPECT_LE(drawing.Items.Count, 2);
    }
    TDXFDrawing drawing;
    drawing.LoadFromStringStream(Dxf({{0, "SECTION"}, {2, "ENTITIES"}}) + kLine + "  0\r\nCIRC");
    // The cut name CIRC is no known entity, so only the line before it remains.
    EXPECT_EQ(drawing.Items.Count, 1);
}

TEST(DXFReader, BadNumberOutsideRecordsRaisesAndKeepsWhatWasRead)
{
    TDXFDrawing drawing;
    // The header is put after the entities on purpose, so that something has already been read
    // when the bad number raises.
    const QByteArray badHeader = Dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$EXTMIN"}, {10, "12"},
                                      {20, "zero"}, {0, "ENDSEC"}});
    EXPECT_THROW(drawing.LoadFromStringStream(Dxf({{0, "SECTION"}, {2, "ENTITIES"}}) + kLine +
                                              Dxf({{0, "ENDSEC"}}) + badHeader),
                 EInOutError);
    EXPECT_EQ(drawing.Items.Count, 1);
    // The value 12 was stored before "zero" failed, and it is not taken back.
    EXPECT_EQ(drawing.ExtMinX, 12);

    // Here the fault sits in the BLOCK record's own groups, not in an entity inside it, so it
    // raises instead of being skipped.
    const QByteArray badBlockCode = "  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nBLOCK\r\nxx\r\nB\r\n";
    EXPECT_THROW(drawing.LoadFromStringStream(badBlockCode), EInOutError);
}

TEST(DXFReader, ErrorMessageNamesTheLine)
{
    // This is the digit 1 followed by a capital letter O, easily mistaken for 10.
    TDXFTextIn text("1O\r\n");
    try {
        ReadDXFCode(text);
        // Reached only if nothing was thrown; FAIL then ends the test, so a missing exception
        // cannot pass unnoticed.
        FAIL();
    } catch (const EDXFError& e) {
        // The message quotes the offending text itself, not its position in the file.
        EXPECT_EQ(e.Message(), QString::fromUtf8("Błąd DXF Liczba 1O"));
    }
}

TEST(DXFReader, CodeLinesAllowLeadingBlanksOnly)
{
    int code = 0;
    // Writers right-align codes to three places, so leading blanks are normal and must be
    // accepted.
    EXPECT_TRUE(TryParseDXFCode("  10", code));
    EXPECT_EQ(code, 10);
    EXPECT_TRUE(TryParseDXFCode("999", code));
    EXPECT_TRUE(TryParseDXFCode("-1", code));
    EXPECT_EQ(code, -1);
    // After a refusal only the answer is checked, so callers should not count on what is then in
    // code.
    EXPECT_FALSE(TryParseDXFCode("10 ", code));
    EXPECT_FALSE(TryParseDXFCode("", code));
    EXPECT_FALSE(TryParseDXFCode("1O", code));
}

// A drawing that fills texts its own way reads them through its own class.
class TUpperText : public TDXFText {
public:
    using TDXFText::TDXFText;
    void SetStrGroup(int code, const QString& value) override
    {
        // Only group 1, the text, is changed. The other codes must reach the base unchanged, or
        // the item would lose the values the base stores from them.
        TDXFText::SetStrGroup(code, code == 1 ? value.toUpper() : value);
    }
};

class TUpperTextDrawing : public TDXFDrawing {
public:
    std::unique_ptr<TDXFItem> CreateEntity(TDXFTextIn& text, const QString& name) override
    {
        // Only the object differs for TEXT: ReadEntityRecord fills it by the usual rules, so a
        // broken record is dropped here as well. Other names go to the base, without which the
        // circle would be missing.
        if (name == "TEXT")
            return ReadEntityRecord(text, std::make_unique<TUpperText>(this));
        return TDXFDrawing::CreateEntity(text, name);
    }
};

TEST(DXFReader, DerivedDrawingReadsItsOwnEntityClass)
{
    TUpperTextDrawing drawing;
    drawing.LoadFromStringStream(Entities(Dxf({{0, "TEXT"}, {1, "abc"}, {0, "TEXT"}, {40, "bad"}}) + kCircle));
    ASSERT_EQ(drawing.Items.Count, 2); // the broken text is dropped as in the base
    auto* text = ItemAs<TUpperText>(drawing, 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, "ABC");
    EXPECT_NE(ItemAs<TDXFCircle>(drawing, 1), nullptr);
}

TEST(DXFReader, ClearKeepsExtentsAndCurrentLayer)
{
    TDXFDrawing drawing;
    drawing.ExtMaxX = 100;
    drawing.CurrentLayer = "TANK";
    drawing.AddLine(0, 0, 1, 1);
    // Clear empties the contents but not the settings, so a line drawn afterwards still goes to
    // layer TANK and not to "0".
    drawing.Clear();
    EXPECT_EQ(drawing.Items.Count, 0);
    EXPECT_EQ(drawing.ExtMaxX, 100);
    EXPECT_EQ(drawing.CurrentLayer, "TANK");
    EXPECT_EQ(drawing.AddLine(0, 0, 1, 1)->LayerName, "TANK");
}

} // namespace
