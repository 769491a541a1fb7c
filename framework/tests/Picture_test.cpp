/*
 * Checks JPEG encoding and decoding and the picture holder that takes such data, using gradient
 * images made in memory so that no sample files are needed. The codec tests go from a round trip
 * to damaged, cut and falsified bytes, where decoding either raises EInvalidGraphic or still gives
 * a picture of full size. The TPicture tests then choose the format by extension, from bytes or
 * from a file.
 */
#include "JpegImage.h"
#include "Picture.h"
#include "EncodedImage.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Red rises with x and green with y while blue stays 128, so a shifted or swapped picture shows in
// the sampled pixels. Integer division keeps the values below 255: in a 64-pixel row the last red
// is 63 * 255 / 64 = 251.
QImage Gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 128));
    return image;
}

// Offset of the SOF0 marker's height field in a baseline JPEG.
qsizetype SofDimensions(const QByteArray& jpeg)
{
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    // The marker takes 2 bytes, the segment length 2 and the sample precision 1, so the height
    // starts 5 bytes on and the width 2 after that.
    return sof < 0 ? -1 : sof + 5;
}

TEST(JpegImage, EncodeThenDecodeKeepsSizeAndColoursWithinLossyTolerance)
{
    const QImage source = Gradient(64, 48);
    const QByteArray jpeg = EncodeJpeg(source, 95);
    ASSERT_TRUE(jpeg.startsWith(QByteArray("\xFF\xD8", 2)));
    const QImage decoded = DecodeJpeg(jpeg);
    ASSERT_EQ(decoded.size(), source.size());
    for (const QPoint p : {QPoint(0, 0), QPoint(32, 24), QPoint(63, 47)}) {
        const QRgb a = source.pixel(p), b = decoded.pixel(p);
        EXPECT_NEAR(qRed(a), qRed(b), 8) << p.x() << "," << p.y();
        EXPECT_NEAR(qGreen(a), qGreen(b), 8);
        EXPECT_NEAR(qBlue(a), qBlue(b), 8);
    }
}

TEST(JpegImage, GrayscalePictureDecodesToGreyRgb)
{
    const QImage grey = Gradient(16, 16).convertToFormat(QImage::Format_Grayscale8);
    const QByteArray jpeg = Encoded(grey, "JPG"); // a one-component picture
    ASSERT_FALSE(jpeg.isEmpty());
    const QImage decoded = DecodeJpeg(jpeg);
    ASSERT_EQ(decoded.size(), QSize(16, 16));
    const QRgb p = decoded.pixel(8, 8);
    EXPECT_EQ(qRed(p), qGreen(p));
    EXPECT_EQ(qRed(p), qBlue(p));
    EXPECT_NEAR(qRed(p), qGray(grey.pixel(8, 8)), 8);
}

TEST(JpegImage, DamagedBytesRaiseInvalidGraphic)
{
    const QByteArray good = EncodeJpeg(Gradient(32, 32));
    const QByteArray cases[] = {QByteArray(), QByteArray("not a picture"), good.left(20),
                                QByteArray("\xFF\xD8\xFF\xD9", 4)};
    for (const QByteArray& bytes : cases)
        EXPECT_THROW(DecodeJpeg(bytes), EInvalidGraphic) << bytes.size();
}

TEST(JpegImage, TruncatedPictureStillGivesItsWholeSizeWithoutCrash)
{
    const QByteArray good = EncodeJpeg(Gradient(256, 256));
    // The cut falls in the compressed data, after the header that holds the dimensions, so the
    // size is checked but no pixel values.
    const QImage decoded = DecodeJpeg(good.left(good.size() * 3 / 4));
    EXPECT_EQ(decoded.size(), QSize(256, 256));
}

TEST(JpegImage, HugeDimensionsInTheHeaderAreRefusedBeforeAllocating)
{
    QByteArray jpeg = EncodeJpeg(Gradient(8, 8));
    const qsizetype at = SofDimensions(jpeg);
    // Without the marker the offset is -1, and the writes below would fall outside the array.
    ASSERT_GT(at, 0);
    // 0xFFF0 in both fields asks for about 4.29 billion pixels, some 17 GB at 4 bytes each, from a
    // file of unchanged length.
    jpeg[at] = char(0xFF), jpeg[at + 1] = char(0xF0);      // height 65520
    jpeg[at + 2] = char(0xFF), jpeg[at + 3] = char(0xF0);  // width 65520
    EXPECT_THROW(DecodeJpeg(jpeg), EInvalidGraphic);
}

TEST(Picture, LoadsEachKindByExtensionInAnyCase)
{
    const QImage source = Gradient(10, 6);
    const struct {
        const char* ext;
        QByteArray bytes;
        TPicture::TKind kind;
    } cases[] = {{".BMP", Encoded(source, "BMP"), TPicture::pkBitmap},
                 {".jpg", EncodeJpeg(source), TPicture::pkJpeg},
                 {".Jpeg", EncodeJpeg(source), TPicture::pkJpeg},
                 {".png", Encoded(source, "PNG"), TPicture::pkPng}};
    for (const auto& c : cases) {
        TPicture picture;
        picture.LoadFromBytes(c.ext, c.bytes);
        EXPECT_EQ(picture.Kind(), c.kind) << c.ext;
        EXPECT_EQ(picture.Width(), 10) << c.ext;
        EXPECT_EQ(picture.Height(), 6) << c.ext;
    }
}

TEST(Picture, MetafilesUnknownKindsAndDamagedBytesLeaveItEmpty)
{
    const QImage source = Gradient(10, 6);
    // The .TIF entry holds whole PNG data, so it is the extension that gets it refused.
    const struct {
        const char* ext;
        QByteArray bytes;
    } cases[] = {{".WMF", QByteArray("\xD7\xCD\xC6\x9A", 4)},
                 {".emf", QByteArray(40, '\1')},
                 {".TIF", Encoded(source, "PNG")},
                 {".BMP", QByteArray("BM broken")},
                 {".PNG", Encoded(source, "PNG").left(30)}};
    for (const auto& c : cases) {
        TPicture picture;
        // A picture is put in first, so Empty() afterwards proves that the failed load dropped the
        // old content and did not just leave a fresh object untouched.
        picture.SetImage(source);
        EXPECT_THROW(picture.LoadFromBytes(c.ext, c.bytes), EInvalidGraphic) << c.ext;
        EXPECT_TRUE(picture.Empty()) << c.ext;
        EXPECT_EQ(picture.Kind(), TPicture::pkNone);
    }
}

TEST(Picture, SavedJpegReadsBackAsJpeg)
{
    TPicture picture;
    picture.LoadFromBytes(".JPG", EncodeJpeg(Gradient(20, 10)));
    const QByteArray saved = picture.SaveToBytes();
    TPicture back;
    back.LoadFromBytes(".JPG", saved);
    EXPECT_EQ(back.Width(), 20);
    EXPECT_EQ(back.Height(), 10);
}

TEST(Picture, LoadFromFileTakesTheKindFromTheNameAndRaisesForAMissingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("foto.JPG");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(EncodeJpeg(Gradient(12, 12)));
    // Closing flushes the buffered bytes, so LoadFromFile reads the whole picture.
    file.close();
    TPicture picture;
    picture.LoadFromFile(path);
    EXPECT_EQ(picture.Kind(), TPicture::pkJpeg);
    EXPECT_THROW(picture.LoadFromFile(dir.filePath("brak.jpg")), EInOutError);
}

} // namespace
