// The station window routines: the key filter of the numeric edits and
// the producer picture loaders.
#include "StationEdits.h"
#include "StationUiRoutines.h"

#include "NonFiniteTexts.h"
#include "Picture.h"
#include "Settings.h"
#include "SysUtils.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(NumKeyPress, KeysOfANumericEdit)
{
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = u',';
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    new TNumKeyFilter(&form);
    form.show();
    first->setFocus();
    QTest::keyClicks(first, "a7.5-");
    EXPECT_EQ(first->text(), "7,5-");
    QTest::keyClick(first, Qt::Key_Backspace);
    EXPECT_EQ(first->text(), "7,5");
    QApplication::setActiveWindow(&form);
    QTest::keyClick(first, Qt::Key_Return);
    QCoreApplication::processEvents(); // the edit finishes first, then the focus moves
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(first->text(), "7,5");
    EXPECT_EQ(NumKeyPress(QChar(0x105)).action, TNumKey::Pass); // beyond 127 passes
    FormatSettings() = saved;
}

// A lenient edit takes any text that is no number, NaN and infinity
// included, as 0; a strict one refuses it and stores nothing.
TEST(StationEdits, NanAndInfinityNeverReachTheTask)
{
    QLineEdit lenientEdit, strictEdit;
    double lenient = 5, strict = 5;
    QStringList refused;
    TStationEdits edits;
    edits.Bind(&lenientEdit, [&] { return lenient; }, [&](double v) { lenient = v; }, 2, nullptr, nullptr);
    edits.Bind(&strictEdit, [&] { return strict; }, [&](double v) { strict = v; }, 2, nullptr, nullptr);
    edits.SetStrict(&strictEdit, [&](const QString& text) { refused << text; });
    QStringList texts = NonFiniteTexts();
    texts << QStringLiteral("abc");
    for (const QString& text : texts) {
        lenient = 5;
        edits.Fill();
        lenientEdit.setText(text);
        strictEdit.setText(text);
        EXPECT_TRUE(edits.Commit(&lenientEdit)) << text.toStdString();
        EXPECT_EQ(lenient, 0) << text.toStdString();
        EXPECT_FALSE(edits.Commit(&strictEdit)) << text.toStdString();
        EXPECT_EQ(strict, 5) << text.toStdString();
    }
    EXPECT_EQ(refused, texts);
    strictEdit.setText(QStringLiteral("7.5"));
    EXPECT_TRUE(edits.Commit(&strictEdit));
    EXPECT_EQ(strict, 7.5);
}

TEST(ProducerPictures, MissingFilesLeaveTheTargetAsItWas)
{
    QTemporaryDir dir;
    const QString saved = PicturesDir;
    PicturesDir = dir.path() + '/';
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath("zb.bmp")));
    QLabel label;
    LoadProducerImage(&label, "zb.bmp", "NIEMA");
    EXPECT_EQ(label.pixmap().size(), QSize(4, 3));
    LoadProducerImage(&label, "brak.bmp", "");
    EXPECT_EQ(label.pixmap().size(), QSize(4, 3));
    QImage bitmap;
    LoadProducerBitmap(bitmap, "brak.bmp", "");
    EXPECT_TRUE(bitmap.isNull());
    PicturesDir = saved;
}

namespace {

// A 40 x 20 SVG picture: red on the left half, blue on the right.
const QByteArray kSvg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" "
                        "viewBox=\"0 0 40 20\"><rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#ff0000\"/>"
                        "<rect x=\"20\" y=\"0\" width=\"20\" height=\"20\" fill=\"#0000ff\"/></svg>\n";

struct TPictureFolder {
    QTemporaryDir dir;
    QString saved = PicturesDir;
    TPictureFolder() { PicturesDir = dir.path() + '/'; }
    ~TPictureFolder() { PicturesDir = saved; }
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace

TEST(ProducerPictures, MetafileNamesLoadTheirSvgAndAnyPictureByContent)
{
    TPictureFolder folder;
    folder.Write("Zb.svg", kSvg);
    QImage green(6, 5, QImage::Format_RGB32);
    green.fill(Qt::green);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        green.save(&buffer, "PNG");
    }
    folder.Write("pompa.bmp", png); // a PNG under a bitmap's name
    folder.Write("rysunek.bmp", kSvg);
    const struct {
        const char* name;
        QSize size;
        QColor left;
    } cases[] = {{"Zb.wmf", {40, 20}, Qt::red}, {"Zb.EMF", {40, 20}, Qt::red}, {"Zb.svg", {40, 20}, Qt::red},
                 {"pompa.bmp", {6, 5}, Qt::green}, {"rysunek.bmp", {40, 20}, Qt::red}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPicture picture;
        LoadProducerPicture(picture, QString::fromLatin1(c.name), QString());
        ASSERT_EQ(picture.Image().size(), c.size);
        EXPECT_EQ(picture.Image().pixelColor(1, 1).rgb(), c.left.rgb());
    }
    // A metafile without its SVG leaves the picture as it was.
    TPicture kept;
    kept.SetImage(green);
    LoadProducerPicture(kept, "Brak.wmf", QString());
    EXPECT_EQ(kept.Image().size(), QSize(6, 5));
}

TEST(ProducerPictures, StretchedSvgIsDrawnAtTheBoxSize)
{
    TPictureFolder folder;
    folder.Write("Zb.svg", kSvg);
    const QImage image = LoadProducerPictureStretched("Zb.wmf", QString(), QSize(100, 300));
    ASSERT_EQ(image.size(), QSize(100, 300));
    EXPECT_EQ(image.pixelColor(48, 150).rgb(), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixelColor(52, 150).rgb(), QColor(Qt::blue).rgb());
    EXPECT_TRUE(LoadProducerPictureStretched("Brak.wmf", QString(), QSize(100, 300)).isNull());
}

TEST(ProducerPictures, DamagedSvgRaisesThePictureError)
{
    TPictureFolder folder;
    folder.Write("Zly.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
    TPicture picture;
    EXPECT_THROW(LoadProducerPicture(picture, "Zly.wmf", QString()), EInvalidGraphic);
}
