// The station window routines: the key filter of the numeric edits and
// the producer picture loaders.
#include "StationUiRoutines.h"

#include "Settings.h"
#include "SysUtils.h"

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
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(first->text(), "7,5");
    EXPECT_EQ(NumKeyPress(QChar(0x105)).action, TNumKey::Pass); // beyond 127 passes
    FormatSettings() = saved;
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
