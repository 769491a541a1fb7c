/*
 * Loads small DXF drawings whose texts may begin with # and name a data set field, and compares
 * the texts after loading. The fixture writes one drawing and fills one record. The tests load
 * that drawing with the record, without it or with an unreadable field, and one asks for a file
 * that isn't there.
 */
#include "PompDXF.h"

#include "MemDataSetU.h"
#include "UserNumber.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// DXF is pairs of lines, a group code and its value: 0 starts the entity, 8 is the layer, 10 and
// 20 the position, 40 the height and 1 the text itself.
QByteArray TextRecord(const char* text)
{
    return QByteArray("  0\r\nTEXT\r\n  8\r\n0\r\n 10\r\n1\r\n 20\r\n2\r\n 40\r\n2.5\r\n  1\r\n") + text + "\r\n";
}

QString WriteDrawing(const QTemporaryDir& dir, const QByteArray& entities)
{
    const QString path = dir.filePath("pompa.dxf");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" + entities + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    // The local QFile closes on return, which flushes the data before a drawing is loaded from the
    // path.
    return path;
}

QStringList Texts(const TDXFDrawing& drawing)
{
    QStringList texts;
    for (const TDXFItemNode* n = drawing.Items.First(); n; n = drawing.Items.Next(n))
        if (auto* text = dynamic_cast<const TDXFText*>(n->Item.get()))
            texts << text->Text;
    return texts;
}

class PompDXF : public ::testing::Test {
protected:
    void SetUp() override
    {
        pump.FieldDefs().Add("NAZWA", ftString, 20);
        pump.FieldDefs().Add("H_MAX", ftFloat);
        pump.Open();
        pump.Append();
        pump.FieldByName("NAZWA")->SetValue("KP 50");
        pump.FieldByName("H_MAX")->SetValue(12.5);
        pump.Post();
        path = WriteDrawing(dir, TextRecord("#H_MAX") + TextRecord("#nazwa") + TextRecord("#BRAK") +
                                     TextRecord("H max") + TextRecord("#"));
    }

    QTemporaryDir dir;
    TMemDataSet pump;
    QString path;
};

TEST_F(PompDXF, PlaceholdersTakeTheFieldValuesAndUnknownOnesStay)
{
    TPompDXFDrawing drawing;
    drawing.LoadFromFileWithData(path, &pump);
    EXPECT_EQ(Texts(drawing), QStringList({UserNumber("12.5"), "KP 50", "#BRAK", "H max", "#"}));
    // The data set is borrowed for the load only, so the drawing keeps no pointer to one that may
    // be gone later.
    EXPECT_EQ(drawing.DataSet, nullptr);
}

TEST_F(PompDXF, WithoutADataSetEveryTextStaysAsWritten)
{
    TPompDXFDrawing drawing;
    drawing.LoadFromFile(path);
    EXPECT_EQ(Texts(drawing), QStringList({"#H_MAX", "#nazwa", "#BRAK", "H max", "#"}));
}

TEST_F(PompDXF, FieldThatCannotBeReadGivesAnEmptyText)
{
    TMemDataSet broken;
    broken.FieldDefs().Add("ID", ftString, 4);
    broken.AddCalcField("H_MAX", ftFloat);
    // The handler throws when the field is calculated, and the load must turn that into an empty
    // text and not let it escape.
    broken.OnCalcFields = [](TDataSet*) { throw EConvertError("bad value"); };
    broken.Open();
    broken.Append();
    broken.FieldByName("ID")->SetValue("X");
    broken.Post();
    TPompDXFDrawing drawing;
    drawing.LoadFromFileWithData(path, &broken);
    EXPECT_EQ(Texts(drawing).first(), "");
}

TEST_F(PompDXF, MissingFileRaisesAndLeavesNoDataSetBehind)
{
    TPompDXFDrawing drawing;
    EXPECT_THROW(drawing.LoadFromFileWithData(dir.filePath("brak.dxf"), &pump), EInOutError);
    EXPECT_EQ(drawing.DataSet, nullptr);
}

} // namespace
