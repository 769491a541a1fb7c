// The station window routines: the key filter of the numeric edits and
// the producer picture loaders.
#include "StationEdits.h"
#include "StationFormParts.h"
#include "StationUiRoutines.h"

#include "ModalAnswers.h"
#include "NonFiniteTexts.h"
#include "NumberEdit.h"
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

// Guards the mend: a separator typed into a read-only edit (a value the
// window works out, reached by a click or an access key) replaced its text.
TEST(NumKeyPress, ReadOnlyEditKeepsItsTextWhateverIsTyped)
{
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = u',';
    QWidget form;
    auto* shown = new QLineEdit(QStringLiteral("0,30"), &form);
    shown->setReadOnly(true);
    (new QVBoxLayout(&form))->addWidget(shown);
    new TNumKeyFilter(&form);
    form.show();
    shown->setFocus();
    for (const char* typed : {",", ".", "a", "7,5"}) {
        shown->selectAll();
        QTest::keyClicks(shown, QString::fromLatin1(typed));
        EXPECT_EQ(shown->text(), "0,30") << typed;
    }
    FormatSettings() = saved;
}

// Every station edit reads through its number field: NaN, infinity, a text
// that is no number and a value beyond the field's range never reach the
// task; the user is told the field and its range, and the edit shows the
// old value again.
TEST(StationEdits, ValuesTheFieldCannotTakeNeverReachTheTask)
{
    QLineEdit edit;
    double value = 5;
    TStationEdits edits;
    const TNumberField field{QStringLiteral("Qs [m3/h]"), 0, 100};
    SetNumberField(&edit, field);
    edits.Bind(&edit, [&] { return value; }, [&](double v) { value = v; }, 2, nullptr, nullptr);
    edits.Fill();
    const QString shown = edit.text();
    const auto type = [&](const QString& text) {
        edit.selectAll();
        edit.insert(text); // as typed: the edit is modified
    };
    QStringList texts = NonFiniteTexts();
    texts << QStringLiteral("abc") << QStringLiteral("-5") << QStringLiteral("100.5");
    TModalAnswers answers(QList<TModalAnswers::TAnswer>(texts.size(), Press(QMessageBox::Ok)));
    for (const QString& text : texts) {
        type(text);
        EXPECT_FALSE(edits.Commit(&edit)) << text.toStdString();
        EXPECT_EQ(value, 5) << text.toStdString();
        EXPECT_EQ(edit.text(), shown) << text.toStdString();
    }
    EXPECT_EQ(answers.Messages, QStringList(QList<QString>(texts.size(), NumberFieldMessage(field))));
    type(QStringLiteral("7.5"));
    EXPECT_TRUE(edits.Commit(&edit));
    EXPECT_EQ(value, 7.5);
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

// Guards the mend: a computed value on a red warning field was dark grey on
// red, hard to read; it is white, and stays dark on aqua.
TEST(StationColours, ComputedValuesReadOnTheirWarningColour)
{
    const struct {
        QColor background;
        bool whiteText;
    } cases[] = {{QColor(Qt::red), true}, {StationForm::Aqua(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background.name().toStdString());
        QLineEdit edit(QStringLiteral("8.35"));
        edit.resize(80, 24);
        edit.setEnabled(false);
        StationForm::Colour(&edit, c.background);
        const QImage shot = edit.grab().toImage();
        int white = 0, dark = 0;
        for (int y = 4; y < shot.height() - 4; ++y)
            for (int x = 4; x < shot.width() - 4; ++x) {
                const QColor p = shot.pixelColor(x, y);
                white += p.red() > 200 && p.green() > 200 && p.blue() > 200;
                dark += p.red() < 110 && p.green() < 110 && p.blue() < 110;
            }
        EXPECT_EQ(white > 0, c.whiteText);
        EXPECT_EQ(dark > 0, !c.whiteText);
    }
}
