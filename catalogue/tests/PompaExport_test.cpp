// A pump's curve written as an EPANET curve file; and the copy to the user
// database refused while no maker "USER" exists (none in this program).
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "Cp1250.h"
#include "FlowUnits.h"
#include "IniFile.h"
#include "pump/Pompa.h"
#include "makers/Producenci.h"
#include "PumpModelFixture.h"
#include "Settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PompaExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        UsePumpSettings(settings_);
        // Producenci is shared by all tests of the program, so each test writes a maker under a
        // new name (EX1, EX2 and so on) and cannot find one left by an earlier test.
        static int serial = 0;
        ident_ = QStringLiteral("EX%1").arg(++serial);
        WritePumpModelMaker(dir_.path(), ident_);
        ScanMakers(dir_.path(), Producenci);
        db_ = std::make_unique<TDBPompy>(nullptr, Producenci.FindProducent(ident_));
        TDataSet* a = db_->GetA();
        // The empty loop leaves the cursor on PA, the row the pump is then made from; Prepare has
        // to follow the move.
        for (a->First(); !a->Eof() && a->FieldByName("NAZWA")->AsString() != "PA"; a->Next()) {}
        db_->Prepare();
        TPompa* onDb = CreatePumpFromDB(nullptr, db_.get());
        // The tests work on a clone, and the pump made directly on the database is deleted at
        // once.
        pump_.reset(onDb->Clone());
        delete onDb;
    }
    void TearDown() override
    {
        // The pump goes before the database, and both before the temporary folder that holds the
        // tables.
        pump_.reset();
        db_.reset();
    }

    QString File(const QString& name) const { return dir_.filePath(name); }

    TSavedMakers saved_;
    QTemporaryDir dir_;
    TIniFile settings_{QString()};
    QString ident_;
    std::unique_ptr<TDBPompy> db_;
    std::unique_ptr<TPompa> pump_;
};

// The bytes are compared, not the text: each line, the last one too, ends in CR LF, and Polish
// letters take one byte each in code page 1250.
QByteArray Expected(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Cp1250::encode(line) + "\r\n";
    return bytes;
}

// Curve "HA" of pump PA: H 30/28/20 m at Q 0/10/20 m3/h, linear between.
TEST_F(PompaExportTest, HeadCurveIsWrittenInTheEpanetFormat)
{
    // Five points over 0 to 20 lie 20 / 4 = 5 apart. At Q 5 the head is halfway between 30 and 28,
    // so 29; at Q 15 halfway between 28 and 20, so 24.
    pump_->ExportEPANETCurve(File("pa.crv"), "H", 5);
    EXPECT_EQ(ReadFile(File("pa.crv")),
              Expected({"EPANET Curve Data", "PUMP", "Charakterystyka przepływu pompy \"PA\"", "0.000  30.000",
                        "5.000  29.000", "10.000  28.000", "15.000  24.000", "20.000  20.000"}));
}

TEST_F(PompaExportTest, EfficiencyCurveIsWrittenAsFractions)
{
    pump_->ExportEPANETCurve(File("pa.crv"), "ETA", 3);
    QStringList lines = {"EPANET Curve Data", "PUMP", "Charakterystyka sprawności pompy \"PA\""};
    for (double q : {0.0, 10.0, 20.0}) {
        // The expected numbers come from the pump itself, so this checks the format and the 0 to 1
        // scale, not how efficiency is computed.
        const double eta = pump_->GetETA(q);
        EXPECT_GE(eta, 0.0);
        EXPECT_LE(eta, 1.0);
        lines << QString::number(q, 'f', 3) + "  " + QString::number(eta, 'f', 3);
    }
    EXPECT_EQ(ReadFile(File("pa.crv")), Expected(lines));
}

TEST_F(PompaExportTest, PointsSpanTheCurveRangeEvenly)
{
    pump_->SetH_QMin(10);
    pump_->SetH_QMax(48);
    // Both ends are written, so 20 points make 19 steps of (48 - 10) / 19 = 2.
    pump_->ExportEPANETCurve(File("r.crv"), "H", 20);
    const QList<QByteArray> lines = ReadFile(File("r.crv")).split('\n');
    ASSERT_EQ(lines.size(), 3 + 20 + 1);   // the last line ends too
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(lines[3 + i].startsWith(QString::number(10 + 2 * i, 'f', 3).toLatin1() + "  ")) << i;

    // A single point leaves no step to divide the range by; it is placed at (10 + 48) / 2 = 29.
    pump_->ExportEPANETCurve(File("r.crv"), "H", 1);   // overwrites
    const QList<QByteArray> one = ReadFile(File("r.crv")).split('\n');
    ASSERT_EQ(one.size(), 5);
    EXPECT_TRUE(one[3].startsWith("29.000  ")) << one[3].toStdString();   // the middle of the range
}

TEST_F(PompaExportTest, FailingExportRaisesAndKeepsTheOldFile)
{
    EXPECT_THROW(pump_->ExportEPANETCurve(File("brak/pa.crv"), "H", 20), EInOutError);
    WriteFile(File("old.crv"), "old");
    // The curve kind has to be refused before the file is opened for writing, since opening would
    // already empty it.
    EXPECT_THROW(pump_->ExportEPANETCurve(File("old.crv"), "P", 20), Exception);
    EXPECT_EQ(ReadFile(File("old.crv")), "old");
}

TEST_F(PompaExportTest, CopyWithoutUserDatabaseIsRefused)
{
    // The refusal below depends on this, so a maker "USER" left behind by another test would show
    // here first.
    ASSERT_EQ(Producenci.FindProducent("USER"), nullptr);
    try {
        pump_->SaveToUserDB();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Brak bazy użytkownika");
    }
}

} // namespace
