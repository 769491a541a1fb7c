/*
 * Tests the widget that shows a text, a rich text or a picture, chosen by a file extension and set
 * up by a string of switches. Nearly all content goes in through one loading helper, after which
 * the tests ask for the kind of content, the viewer in use and the rectangle of the picture. Two
 * tests grab the widget and look at its pixels. The last one loads from the records of a pictures
 * table.
 */
#include "ObjView.h"

#include "Cp1250.h"
#include "JpegImage.h"
#include "MemDataSetU.h"
#include "PicturesTable.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>

namespace {

QImage Filled(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// BMP keeps colours exactly, which the pixel checks need; JPEG would blur them slightly.
QByteArray Bmp(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The bytes are taken by value because QBuffer wants an array it may modify, and this copy lives
// until the loading is done.
void Load(TObjectView& view, const QString& ext, const QString& params, QByteArray bytes)
{
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    view.LoadFromStream(ext, params, stream);
}

// Each test gets a fresh view of 405 by 405 pixels. It is shown because a child widget reports
// itself visible only when its parents are. The expected rectangles below are worked out from this
// size.
class ObjView : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(405, 405);
        view.show();
    }
    TObjectView view;
};

TEST_F(ObjView, UnknownExtensionLeavesTheViewAsItWas)
{
    Load(view, ".gif", "/STRETCH", Bmp(Filled(10, 10, Qt::red)));
    EXPECT_EQ(view.ContentKind(), TObjectView::ckNone);
    // The switches are ignored together with the unknown extension, so /STRETCH leaves no mark.
    EXPECT_FALSE(view.Stretch());
    Load(view, ".txt", "", "abc");
    Load(view, ".PNG", "/STRETCH", Bmp(Filled(10, 10, Qt::red)));
    EXPECT_EQ(view.ContentKind(), TObjectView::ckText);
    EXPECT_EQ(view.Ext(), ".TXT");
}

TEST_F(ObjView, TextIsReadOnlyUnlessTheWriteSwitchIsGiven)
{
    Load(view, ".TXT", "", Cp1250::encode(QStringLiteral("Pompa Łódź")));
    ASSERT_EQ(view.ContentKind(), TObjectView::ckText);
    EXPECT_EQ(view.Memo()->toPlainText(), QStringLiteral("Pompa Łódź"));
    EXPECT_TRUE(view.Memo()->isReadOnly());
    EXPECT_TRUE(view.Memo()->isVisible());
    Load(view, ".txt", "/write", "abc");
    EXPECT_FALSE(view.Memo()->isReadOnly());
    // Rich text loaded with /WRITE is still writable with CheckStrPar off, unlike the picture
    // switches, which that setting disables.
    view.SetCheckStrPar(false);
    Load(view, ".RTF", "/WRITE", "{\\rtf1 Opis\\par}");
    ASSERT_EQ(view.ContentKind(), TObjectView::ckRichText);
    EXPECT_EQ(view.Memo(), nullptr);
    EXPECT_EQ(view.RichEdit()->toPlainText(), "Opis\n");
    EXPECT_FALSE(view.RichEdit()->isReadOnly());
}

TEST_F(ObjView, SwitchesSetThePictureLayoutOnlyWhenCheckStrParIsOn)
{
    Load(view, ".BMP", "/stretch /propor /center /transp", Bmp(Filled(20, 10, Qt::red)));
    EXPECT_TRUE(view.Stretch());
    EXPECT_TRUE(view.Propor());
    EXPECT_TRUE(view.Center());
    EXPECT_TRUE(view.Transparent());
    // Each load starts its switches afresh while CheckStrPar is on, so an empty string turns off
    // what the load before turned on.
    Load(view, ".BMP", "", Bmp(Filled(20, 10, Qt::red)));
    EXPECT_FALSE(view.Stretch());
    view.SetCheckStrPar(false);
    Load(view, ".BMP", "/STRETCH /PROPOR", Bmp(Filled(20, 10, Qt::red)));
    EXPECT_FALSE(view.Stretch());
    EXPECT_FALSE(view.Propor());
}

TEST_F(ObjView, ProportionalLayoutFitsThePictureAndCentresTheSpareSpace)
{
    // A picture of 200 by 100 doubles to 400 by 200. Centring moves it only along the side with
    // the large spare space: the other side stays at 0, not at (405 - 400) div 2 = 2.
    const struct {
        QSize picture;
        bool center;
        QRect expected;
    } cases[] = {
        {{200, 100}, false, {0, 0, 400, 200}},
        {{200, 100}, true, {0, 102, 400, 200}},   // (405 - 200) div 2
        {{100, 200}, false, {0, 0, 200, 400}},
        {{100, 200}, true, {102, 0, 200, 400}},
    };
    for (const auto& c : cases) {
        // Switches are found even when no space stands between them.
        Load(view, ".JPG", c.center ? "/STRETCH/PROPOR/CENTER" : "/STRETCH/PROPOR",
             EncodeJpeg(Filled(c.picture.width(), c.picture.height(), Qt::blue)));
        EXPECT_EQ(view.ImageRect(), c.expected) << c.picture.width() << " center " << c.center;
    }
}

TEST_F(ObjView, ProportionalLayoutFollowsResizes)
{
    Load(view, ".BMP", "/STRETCH /PROPOR", Bmp(Filled(200, 100, Qt::red)));
    // The width now allows only the natural 200 by 100 instead of 400 by 200, and the rectangle
    // follows without a new load.
    view.resize(205, 405);
    EXPECT_EQ(view.ImageRect(), QRect(0, 0, 200, 100));
}

TEST_F(ObjView, NaturalSizeScrollsOnlyWithAutoScroll)
{
    Load(view, ".BMP", "", Bmp(Filled(800, 600, Qt::red)));
    EXPECT_EQ(view.ImageRect(), QRect(0, 0, 800, 600));
    EXPECT_EQ(view.ScrollBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    view.SetAutoScroll(true);
    EXPECT_EQ(view.ScrollBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // A stretched picture needs no scrolling, so the bars go off although AutoScroll is still on.
    view.SetStretch(true);
    EXPECT_EQ(view.ScrollBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(ObjView, ShownPictureIsPaintedWhereItIsLaidOut)
{
    Load(view, ".BMP", "/STRETCH /PROPOR /CENTER", Bmp(Filled(200, 100, Qt::red)));
    const QImage shot = view.grab().toImage();
    // The picture fills rows 102 to 301, so row 202 lies inside it while rows 50 and 350 lie above
    // and below.
    EXPECT_EQ(shot.pixelColor(200, 202), QColor(Qt::red));
    EXPECT_NE(shot.pixelColor(200, 50), QColor(Qt::red));
    EXPECT_NE(shot.pixelColor(200, 350), QColor(Qt::red));
}

TEST_F(ObjView, TransparentPictureLetsTheBackgroundThroughItsCornerColour)
{
    QImage image = Filled(20, 20, Qt::white);
    // The corners stay white, so white becomes the transparent colour; the red pixel must remain
    // and (5, 5) must show the window colour.
    image.setPixelColor(10, 10, Qt::red);
    Load(view, ".BMP", "/TRANSP", Bmp(image));
    const QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(5, 5), view.palette().color(QPalette::Window));
}

TEST_F(ObjView, DamagedPictureOrMetafileRaisesAndLeavesAnEmptyPictureViewer)
{
    for (const char* ext : {".JPG", ".BMP", ".WMF", ".EMF"}) {
        Load(view, ".TXT", "", "abc");
        // The space after \x02 ends the escape; without it the b of "broken" would be read as
        // another hex digit. The old text viewer is gone by the time the error arrives, and Ext
        // already names the new kind.
        EXPECT_THROW(Load(view, ext, "", "\x01\x02 broken"), EInvalidGraphic) << ext;
        EXPECT_EQ(view.ContentKind(), TObjectView::ckPicture);
        ASSERT_NE(view.Picture(), nullptr);
        EXPECT_TRUE(view.Picture()->Empty());
        EXPECT_EQ(view.Memo(), nullptr);
        EXPECT_EQ(view.Ext(), ext);
    }
}

TEST_F(ObjView, SetPictureShowsACopyAndNilClearsOnlyAPictureView)
{
    Load(view, ".TXT", "", "abc");
    // Null removes a picture only; the text shown now stays.
    view.SetPicture(nullptr);
    EXPECT_EQ(view.ContentKind(), TObjectView::ckText);
    TPicture picture;
    picture.SetImage(Filled(30, 20, Qt::green));
    view.SetPicture(&picture);
    EXPECT_EQ(view.ContentKind(), TObjectView::ckPicture);
    ASSERT_NE(view.Picture(), nullptr);
    EXPECT_EQ(view.Picture()->Width(), 30);
    EXPECT_EQ(view.ImageRect(), QRect(0, 0, 30, 20));
    view.SetPicture(nullptr);
    EXPECT_EQ(view.ContentKind(), TObjectView::ckNone);
    EXPECT_EQ(view.Picture(), nullptr);
}

TEST_F(ObjView, RecordOfAPicturesTableIsShownWithItsSwitches)
{
    TMemDataSet table;
    OpenPicturesTable(table);
    // Each row holds a name, the content, the switches and the extension, filled in by position.
    const QList<QVariantList> rows = {{"FOTO", EncodeJpeg(Filled(200, 100, Qt::blue)), "/STRETCH /PROPOR", ".jpg"},
                                      {"OPIS", QByteArray("{\\rtf1 Pompa\\par}"), "", ".RTF"}};
    for (const QVariantList& row : rows) {
        table.Append();
        for (int i = 0; i < row.size(); ++i)
            table.Fields(i)->SetValue(row[i]);
        table.Post();
    }
    table.First();
    LoadObjectViewFromTable(&view, &table);
    EXPECT_EQ(view.ContentKind(), TObjectView::ckPicture);
    EXPECT_EQ(view.ImageRect(), QRect(0, 0, 400, 200));
    table.Next();
    LoadObjectViewFromTable(&view, &table);
    ASSERT_EQ(view.ContentKind(), TObjectView::ckRichText);
    EXPECT_EQ(view.RichEdit()->toPlainText(), "Pompa\n");
    // The second record has no switches, so its text is read-only.
    EXPECT_TRUE(view.RichEdit()->isReadOnly());
}

} // namespace
