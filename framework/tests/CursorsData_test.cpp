/*
 * Follows cursors from their bytes to the screen. MakeCursorFile turns rows of text into a cursor
 * file, a TCursorObj takes such bytes through ReadData, and ScreenCursor gives the registered
 * cursor back by its index. The module must be alive before its cursors are looked up, and an
 * object read from a stream must get an index on its own.
 */
#include "CursorsData.h"

#include "ClassRegistry.h"
#include "ComponentStream.h"

#include <QBuffer>
#include <QPixmap>
#include <gtest/gtest.h>

TEST(CursorsData, SixCursorsAreRegisteredAsScreenCursors100To105)
{
    TCursorsData module;
    EXPECT_EQ(CursorsData, &module);
    const TCursorObj* cursors[] = {module.HandCur, module.ZoomCur, module.ZoomOutCur,
                                   module.NowyWezCur, module.ArrowUpCur, module.ArrowDownCur};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(cursors[i]->CursorIndex, 100 + i);
        // A one-bit cursor of 32 by 32 takes 6 + 16 header bytes, 40 for the bitmap header, 8 for
        // two colours and 128 for each of the two bit planes: 326.
        EXPECT_EQ(cursors[i]->CursorData()->Size(), 326);
        const QCursor c = ScreenCursor(100 + i);
        EXPECT_EQ(c.shape(), Qt::BitmapCursor);
        EXPECT_EQ(c.pixmap().size(), QSize(32, 32));
    }
    EXPECT_EQ(ScreenCursor(100).hotSpot(), QPoint(8, 8));
    EXPECT_EQ(ScreenCursor(105).hotSpot(), QPoint(7, 14));
}

TEST(CursorsData, CursorFileKeepsPixelsMaskAndHotSpot)
{
    const QByteArray file = MakeCursorFile({"X. ", ".X"}, 1, 2);
    ASSERT_EQ(file.size(), 326);
    const QImage image = QImage::fromData(file, "CUR").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    // X gives black and a point white; a blank, or a place beyond the given rows such as (31, 31),
    // is transparent.
    EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 255));
    EXPECT_EQ(image.pixel(1, 0), qRgba(255, 255, 255, 255));
    EXPECT_EQ(qAlpha(image.pixel(2, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
    EXPECT_EQ(image.pixel(1, 1), qRgba(0, 0, 0, 255));
    // In a cursor file's first directory entry, bytes 10 and 12 are the low bytes of the hot
    // spot's x and y.
    EXPECT_EQ(quint8(file[10]), 1);
    EXPECT_EQ(quint8(file[12]), 2);
}

TEST(CursorsData, CursorObjectStreamsItsDataAndRegistersWhenRead)
{
    // Registration must come before ReadComponent, which has to create the object from the class
    // named in the stream.
    RegisterClass<TCursorObj>();
    TCursorObj source;
    source.SetName("HandCur");
    QBuffer file;
    file.setData(MakeCursorFile({"XX", "XX"}, 0, 0));
    file.open(QIODevice::ReadOnly);
    source.CursorData()->ReadData(file);

    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    WriteComponent(stream, &source);
    EXPECT_TRUE(stream.data().contains("CursorData.Data"));
    EXPECT_TRUE(stream.data().contains("Ext"));
    // Writing left the position at the end, so reading has to go back to the start first.
    stream.seek(0);
    std::unique_ptr<TComponent> read(ReadComponent(stream));
    auto* cursor = qobject_cast<TCursorObj*>(read.get());
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->CursorData()->Bytes(), source.CursorData()->Bytes());
    EXPECT_GE(cursor->CursorIndex, 100);
    EXPECT_EQ(ScreenCursor(cursor->CursorIndex).pixmap().size(), QSize(32, 32));
}

TEST(CursorsData, DamagedCursorDataRegistersNothing)
{
    TCursorObj cursor;
    QBuffer junk;
    junk.setData("not a cursor file at all");
    junk.open(QIODevice::ReadOnly);
    cursor.CursorData()->ReadData(junk);
    EXPECT_NO_THROW(cursor.Loaded());
    // Index 0 means not registered.
    EXPECT_EQ(cursor.CursorIndex, 0);
}
