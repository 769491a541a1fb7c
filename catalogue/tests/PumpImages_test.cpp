// Pump pictures: fitting a picture into the image lists, photos from table
// B or from files, type photos, maker icons and the pump's own picture.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "databases/DBPompy.h"
#include "IniFile.h"
#include "curvekinds/PompCharData.h"
#include "pump/Pompa.h"
#include "makers/Producenci.h"
#include "PumpDatabaseFixture.h"
#include "pump/PumpImages.h"
#include "Settings.h"
#include "EncodedImage.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A w x h picture in colour, its top-left pixel in corner.
QImage Picture(const QColor& colour, const QColor& corner, int w = 40, int h = 20)
{
    // This format has no alpha channel, so a transparent pixel found later in an image list can
    // only come from masking.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixelColor(0, 0, corner);
    return image;
}

// A 1 x 1 GIF (Qt reads GIF but cannot write it).
const QByteArray kGif = QByteArray::fromHex("4749463839610100010080000" "0ff0000ffffff21f90400000000002c00000000010001000002024401003b");

// Every test gets a maker of its own with an icon, a type table, a photo table and one photo file,
// scanned into the global Producenci before the image lists are set up. Photos are asked for by
// maker ident and photo name; a record in table b answers first, then a file in the maker's
// database folder. The large list, the small list and the key list share one index, which is what
// the lookups return and what a pump stores.
class PumpImagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        BaseKindList = QStringLiteral("/PUMPS/");
        JvwIni = &settings_;
        // The ident changes with each test: PI1, PI2 and so on. Image keys begin with the ident,
        // so a picture stored by an earlier test cannot be mistaken for one of this test.
        static int serial = 0;
        ident_ = QStringLiteral("PI%1").arg(++serial);
        WritePumpMaker(dir_.path(), ident_);
        const QDir maker(dir_.filePath(ident_));
        WriteMakerFile(maker.filePath("producent.vux"),
                       {"Ident=" + ident_, "ShortName=" + ident_, "FullName=" + ident_, "ICON=ikona.bmp"},
                       {"[BASES]", "PUMPS=pompy.ini"});
        WriteBytes(maker.filePath("ikona.bmp"), Encoded(Picture(Qt::green, Qt::green, 16, 16), "BMP"));
        // Types lead to photos through ZDJECIE: T1 to the bitmap F1, T2 to the GIF F3.
        MakeTable(maker.filePath("pompy/t.dbf"), {{"TYP_ID", ftString, 8}, {"ZDJECIE", ftString, 20}},
                  std::vector<QVariantMap>{{{"TYP_ID", "T1"}, {"ZDJECIE", "F1"}},
                                           {{"TYP_ID", "T2"}, {"ZDJECIE", "F3"}}});
        // F1 and F2 are good pictures of two kinds. F3 is a GIF, which the table loader reads but
        // a pump's own picture does not. F4 has a kind the loader does not take, and F5 has an
        // accepted kind but bytes that cannot be decoded.
        MakeTable(maker.filePath("pompy/b.dbf"),
                  {{"ID", ftString, 8}, {"CLASSNAME", ftString, 8}, {"PARAM", ftString, 20}, {"DATA", ftBlob}},
                  std::vector<QVariantMap>{
                      {{"ID", "F1"}, {"CLASSNAME", ".BMP"}, {"DATA", Encoded(Picture(Qt::red, Qt::blue), "BMP")}},
                      {{"ID", "F2"}, {"CLASSNAME", ".JPG"}, {"DATA", Encoded(Picture(Qt::red, Qt::red), "JPG")}},
                      {{"ID", "F3"}, {"CLASSNAME", ".GIF"}, {"DATA", kGif}},
                      {{"ID", "F4"}, {"CLASSNAME", ".WMF"}, {"DATA", QByteArray("x")}},
                      {{"ID", "F5"}, {"CLASSNAME", ".BMP"}, {"DATA", QByteArray("no picture")}}});
        WriteBytes(maker.filePath("foto/plik.bmp"), Encoded(Picture(Qt::red, Qt::red), "BMP"));
        // The scan has to come after all the files above are written, since it builds the makers
        // from what is on disk.
        ScanMakers(dir_.path(), Producenci);
        InitPumpImages();
    }
    // The first member is constructed before SetUp changes the globals and destroyed last, after
    // settings_, to which JvwIni points during the test.
    TSavedMakers saved_;
    QTemporaryDir dir_;
    TIniFile settings_{QString()};
    QString ident_;
};

TEST_F(PumpImagesTest, PictureIsFittedCentredOnItsCornerColour)
{
    TPicture picture;
    picture.SetImage(Picture(Qt::red, Qt::blue));   // 40 x 20 into 32 x 32: scaled by 0.8 to 32 x 16
    QImage bitmap;
    EXPECT_EQ(FitPicture(picture, 32, 32, bitmap), QColor(Qt::blue));
    // The fitted picture is 16 rows high in a square of 32, which leaves 8 rows above and 8 below.
    // It covers rows 8 to 23, and the checks stand on both sides of each edge.
    ASSERT_EQ(bitmap.size(), QSize(32, 32));
    EXPECT_EQ(bitmap.pixelColor(16, 7), QColor(Qt::blue));    // above the picture
    EXPECT_EQ(bitmap.pixelColor(16, 8), QColor(Qt::red));     // its first row at y = 8
    EXPECT_EQ(bitmap.pixelColor(16, 23), QColor(Qt::red));
    EXPECT_EQ(bitmap.pixelColor(16, 24), QColor(Qt::blue));
    picture.SetImage(Picture(Qt::red, Qt::blue, 10, 20));    // scaled by 0.8 to 8 x 16 at x = 4
    FitPicture(picture, 16, 16, bitmap);
    // Eight columns centred in 16 begin at (16 - 8) / 2 = 4 and end at 11, so columns 3 and 12
    // already show the corner colour.
    EXPECT_EQ(bitmap.pixelColor(3, 8), QColor(Qt::blue));
    EXPECT_EQ(bitmap.pixelColor(4, 8), QColor(Qt::red));
    EXPECT_EQ(bitmap.pixelColor(12, 8), QColor(Qt::blue));
}

TEST_F(PumpImagesTest, PhotoIsAddedOnceUnderItsKey)
{
    // Counted beforehand because the lists need not be empty after InitPumpImages: index 0 serves
    // as the default picture.
    const int before = PumpImageList->Count();
    const int index = GetPhotoIndex(ident_, "F1");
    ASSERT_GE(index, 0);
    EXPECT_EQ(GetPhotoIndex(ident_, "F1"), index);
    EXPECT_EQ(PumpImageKeys->at(index), ident_ + "$F1");
    EXPECT_EQ(PumpImageList->Count(), before + 1);
    // Both lists must grow together, or one index would mean different pumps in large and small
    // view.
    EXPECT_EQ(PumpSmallImageList->Count(), PumpImageList->Count());
    EXPECT_EQ(PumpImageList->Image(index).size(), QSize(32, 32));
    EXPECT_EQ(PumpSmallImageList->Image(index).size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(PumpImageList->Image(index).pixel(0, 0)), 0);   // the corner colour is the mask
    EXPECT_EQ(PumpImageList->Image(index).pixelColor(16, 16), QColor(Qt::red));
}

TEST_F(PumpImagesTest, PhotosFromRecordsFilesOrNowhere)
{
    EXPECT_GE(GetPhotoIndex(ident_, "F2"), 0);                 // JPEG record
    // The name has a leading backslash and other letter case than foto/plik.bmp, and must still
    // find that file.
    EXPECT_GE(GetPhotoIndex(ident_, "\\FOTO\\Plik.BMP"), 0);   // no record: a file of the folder
    EXPECT_EQ(GetPhotoIndex(ident_, "brak"), -1);
    EXPECT_EQ(GetPhotoIndex(ident_, "F4"), -1);                // not a picture kind of the table
    EXPECT_EQ(GetPhotoIndex("NIEMA", "F1"), -1);
    // An unknown name or kind gives -1, but a record of an accepted kind with unreadable data
    // throws, so callers have two failures to handle.
    EXPECT_THROW(GetPhotoIndex(ident_, "F5"), EInvalidGraphic);
    EXPECT_GE(GetTypePhotoIndex(ident_, "T1"), 0);
    EXPECT_EQ(GetTypePhotoIndex(ident_, "T9"), -1);
}

TEST_F(PumpImagesTest, MakerIconIsAddedOnce)
{
    const int index = GetMakerIconIndex(ident_);
    ASSERT_GE(index, 0);
    const int count = PumpImageList->Count();
    EXPECT_EQ(GetMakerIconIndex(ident_), index);
    EXPECT_EQ(PumpImageList->Count(), count);
    // Maker icons live in the same lists as photos; the fixed ending after the ident keeps the key
    // apart from those of the maker's photos.
    EXPECT_EQ(PumpImageKeys->at(index), ident_ + "$_PROD_ICON_");
    EXPECT_EQ(GetMakerIconIndex("NIEMA"), -1);
}

TEST_F(PumpImagesTest, PumpShowsItsTypePhotoOrTheDefault)
{
    TDBPompy db(nullptr, Producenci.FindProducent(ident_));
    TDataSet* a = db.GetA();
    const auto pumpOf = [&](const QString& name) {
        // The empty body is intended: the loop only moves the cursor to the row with this name.
        // The pump is then created from the row under the cursor, so Prepare and CreateOnCursor
        // must follow the search.
        for (a->First(); !a->Eof() && a->FieldByName("NAZWA")->AsString() != name; a->Next()) {}
        db.Prepare();
        return TPompa::CreateOnCursor(&db);
    };
    TPompa* p1 = pumpOf("P1");   // type T1: the bitmap record F1
    std::unique_ptr<TPicture> picture = p1->GetPicture();
    ASSERT_NE(picture, nullptr);
    // The pump's own picture keeps its original width of 40; only the copies in the image lists
    // are fitted to 32 and 16.
    EXPECT_EQ(picture->Width(), 40);
    UpdatePompaImageIndex(p1);
    EXPECT_EQ(p1->ImageIndex, PumpImageKeys->indexOf(ident_ + "$F1"));

    TPompa* p2 = pumpOf("P2");   // type T2: a GIF record, read only by the table loader
    EXPECT_EQ(p2->GetPicture(), nullptr);
    UpdatePompaImageIndex(p2);
    // Without a readable picture the pump falls back to index 0, not to -1, so there is always an
    // image to draw.
    EXPECT_EQ(p2->ImageIndex, 0);
    EXPECT_NE(LoadPictureFromTable(db.GetB(), "F3"), nullptr);

    // A pump that belongs to no database gets the default in the same way.
    TPompa none;
    UpdatePompaImageIndex(&none);
    EXPECT_EQ(none.ImageIndex, 0);
}

TEST_F(PumpImagesTest, PictureFilesByExtension)
{
    const QDir maker(dir_.filePath(ident_));
    EXPECT_NE(LoadPictureFile(maker.filePath("foto/plik.bmp")), nullptr);
    EXPECT_EQ(LoadPictureFile(maker.filePath("foto/brak.bmp")), nullptr);
    WriteBytes(maker.filePath("foto/plik.png"), Encoded(Picture(Qt::red, Qt::red), "PNG"));
    // The PNG is a valid picture and is still refused, because the extension decides what is
    // tried. An accepted extension with bad content throws instead, as the JPG below shows.
    EXPECT_EQ(LoadPictureFile(maker.filePath("foto/plik.png")), nullptr);
    WriteBytes(maker.filePath("foto/zly.jpg"), "no picture");
    EXPECT_THROW(LoadPictureFile(maker.filePath("foto/zly.jpg")), EInvalidGraphic);
    // A null picture is allowed and answered with -1, so the result of a failed load can be passed
    // straight on.
    EXPECT_EQ(AddPumpImage("x", nullptr), -1);
}

} // namespace
