/*
 * Tests database and drawing helpers on data built in memory. IdSet makes small data sets with
 * numbered ID fields and a NAME, on which LocateByIDs moves the destination to the row that fits
 * the source's ids best. ReadObjectRecord reads a record of a pictures table and is also given
 * tables with a missing field or a wrong field type. The arrow tests paint on a QImage and read
 * single pixels back.
 */
#include "XanTools.h"

#include "MemDataSetU.h"
#include "PicturesTable.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

namespace {

// Builds a data set with the fields ID1 to IDn and NAME. Each row lists its ids first and the name
// last; a longer row would ask for a field that does not exist.
std::unique_ptr<TMemDataSet> IdSet(int idCount, const QList<QStringList>& rows)
{
    auto ds = std::make_unique<TMemDataSet>();
    for (int i = 1; i <= idCount; ++i)
        ds->FieldDefs().Add(QStringLiteral("ID%1").arg(i), ftString, 10);
    ds->FieldDefs().Add("NAME", ftString, 20);
    ds->Open();
    for (const QStringList& row : rows) {
        ds->Append();
        for (int i = 0; i < row.size(); ++i)
            ds->Fields(i)->SetValue(row[i]);
        ds->Post();
    }
    // Appending leaves the cursor on the last row, so it is set back to the first.
    ds->First();
    return ds;
}

TEST(XanTools, LocateByIDsFindsTheMostSpecificLevelOfTheHierarchy)
{
    const auto pump = IdSet(3, {{"A", "B", "C", "pump"}});
    // An empty id ends a row's path, so A, B and an empty id mean the series level. For the pump
    // A, B, C the search falls back level by level: without an A, B, C row it takes A, B, and
    // where the second id is X only the row of A alone remains.
    const struct {
        QList<QStringList> dest;
        bool found;
        const char* name;
    } cases[] = {
        {{{"A", "", "", "maker"}, {"A", "B", "C", "type"}, {"A", "B", "", "series"}}, true, "type"},
        {{{"A", "", "", "maker"}, {"A", "B", "", "series"}}, true, "series"},
        {{{"A", "", "", "maker"}, {"A", "X", "", "other"}}, true, "maker"},
        {{{"Z", "", "", "none"}}, false, ""},
    };
    for (const auto& c : cases) {
        const auto dest = IdSet(3, c.dest);
        EXPECT_EQ(LocateByIDs(pump.get(), dest.get(), 3), c.found) << c.name;
        // The result is read from the destination's current row, which the search has to leave on
        // the match.
        if (c.found)
            EXPECT_EQ(dest->FieldByName("NAME")->AsString(), c.name);
    }
}

TEST(XanTools, LocateByIDsRaisesWhenAnIdFieldIsMissing)
{
    const auto pump = IdSet(2, {{"A", "B", "pump"}});
    const auto dest = IdSet(3, {{"A", "B", "", "series"}});
    // First the source lacks ID3, then the destination does; either way the call raises.
    EXPECT_THROW(LocateByIDs(pump.get(), dest.get(), 3), EDatabaseError);
    EXPECT_THROW(LocateByIDs(dest.get(), pump.get(), 3), EDatabaseError);
}

TEST(XanTools, ReadObjectRecordGivesBytesSwitchesAndExtension)
{
    TMemDataSet table;
    OpenPicturesTable(table);
    table.Append();
    // The length is given because the first byte is zero, where a plain C string would end.
    table.FieldByName("DATA")->SetValue(QByteArray("\x00\x01zx", 4));
    table.FieldByName("Param")->SetValue("/STRETCH");
    table.FieldByName("ClassName")->SetValue(".JPG");
    table.Post();
    const TObjectRecord record = ReadObjectRecord(&table);
    EXPECT_EQ(record.Data, QByteArray("\x00\x01zx", 4));
    EXPECT_EQ(record.Params, "/STRETCH");
    EXPECT_EQ(record.Ext, ".JPG");
}

TEST(XanTools, ReadObjectRecordRaisesForMissingFieldsAndANonBlobData)
{
    TMemDataSet noParam;
    noParam.FieldDefs().Add("DATA", ftBlob);
    noParam.FieldDefs().Add("ClassName", ftString, 8);
    noParam.Open();
    EXPECT_THROW(ReadObjectRecord(&noParam), EDatabaseError);

    // All three fields are there this time, but DATA is a string field and not a blob.
    TMemDataSet textData;
    textData.FieldDefs().Add("DATA", ftString, 8);
    textData.FieldDefs().Add("Param", ftString, 8);
    textData.FieldDefs().Add("ClassName", ftString, 8);
    textData.Open();
    EXPECT_THROW(ReadObjectRecord(&textData), EDatabaseError);
}

bool IsBlack(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

TEST(XanTools, ArrowHeadsAreBlackTrianglesAndRestoreThePainter)
{
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Neither colour is black, so the heads must bring their own pen and brush and put these two
    // back.
    painter.setPen(Qt::red);
    painter.setBrush(Qt::green);
    DrawArrowHeadUp(painter, 10, 10);     // base at y = 16
    DrawArrowHeadDown(painter, 30, 20);   // base at y = 14
    DrawArrowHeadLeft(painter, 40, 40);   // base at x = 46
    DrawArrowHeadRight(painter, 20, 40);  // base at x = 14
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    EXPECT_EQ(painter.brush().color(), QColor(Qt::green));
    painter.end();
    // Each pair takes one point four pixels inside the head from its tip and one two pixels beyond
    // it. For the head up at (10, 10) these are y = 14 and y = 8.
    EXPECT_TRUE(IsBlack(image, 10, 14));
    EXPECT_FALSE(IsBlack(image, 10, 8));
    EXPECT_TRUE(IsBlack(image, 30, 16));
    EXPECT_FALSE(IsBlack(image, 30, 22));
    EXPECT_TRUE(IsBlack(image, 44, 40));
    EXPECT_FALSE(IsBlack(image, 38, 40));
    EXPECT_TRUE(IsBlack(image, 16, 40));
    EXPECT_FALSE(IsBlack(image, 22, 40));
}

TEST(XanTools, ArrowsAreDrawnWithThePainterPen)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::blue, 1));
    DrawArrowLeft(painter, 20, 20);   // shaft from x 41 to 13 at y 13
    painter.end();
    EXPECT_EQ(image.pixel(41, 13), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(13, 13), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(20, 6), qRgb(0, 0, 255)); // the head's top (X, Y - 14)
    // Four pixels past the shaft's right end at x = 41, so still background.
    EXPECT_EQ(image.pixel(45, 13), qRgb(255, 255, 255));
}

} // namespace
