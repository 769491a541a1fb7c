// Access to a maker's motor database: detail tables, variants, calculated
// mass, closing and the streamed copy.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "ComponentStream.h"
#include "motors/DBMotors.h"
#include "motors/DBMotorsCopy.h"
#include "MotorDatabaseFixture.h"
#include "makers/Producenci.h"
#include "Settings.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks a maker's motor database from opening to the streamed copy, on files written into a
// temporary folder. Maker() writes and scans them, a TDBMotors opens them, and GoTo moves table A
// and then links the detail tables to that motor. A detail key can name a record directly or lead
// through the variants table, and the tests compare both ways. The last tests turn current rows
// into a TDBMotorsCopy, stream it and see which tables come back.
class DBMotorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    }

    TProducent* Maker()
    {
        // The files must be written before the scan. Tests that need a table missing call this
        // first and remove the file afterwards.
        WriteMotorMaker(dir_.path(), "MK");
        ScanMakers(dir_.path(), list_);
        return list_.GetProducent(0);
    }

    static QString Text(TDataSet* table, const char* field) { return table->FieldByName(field)->AsString(); }

    // Moves to the motor of that name and links its details.
    static void GoTo(TDBMotors& db, const QString& name)
    {
        TDataSet* a = db.GetA();
        // An empty loop that stops on the motor or at the end. Linking comes after it because the
        // details belong to the record the cursor has reached.
        for (a->First(); !a->Eof() && Text(a, "NAZWA") != name; a->Next()) {}
        ASSERT_FALSE(a->Eof()) << name.toStdString();
        db.LinkVariants();
    }

    // Declared first, so it is built before the folder and the list and destroyed after them.
    TSavedMakers saved_;
    QTemporaryDir dir_;
    TProducenci list_;
};

TEST_F(DBMotorsTest, PlainMotorWithItsDetailsAndMass)
{
    TDBMotors db(nullptr, Maker());
    EXPECT_EQ(db.GetProdId(), "MK");
    EXPECT_TRUE(db.VariantsOn());
    EXPECT_EQ(db.GetA()->RecordCount(), 4);
    GoTo(db, "S1");
    EXPECT_FALSE(db.LinkedThroughVariants("H_ID"));
    EXPECT_EQ(CurveNumbers(db.GetH()), QList<int>({1}));
    ASSERT_NE(db.GetM(), nullptr);
    EXPECT_NEAR(db.GetM()->FieldByName("PRAD")->AsFloat(), 10.5, 1e-9);
    ASSERT_NE(db.GetT(), nullptr);
    EXPECT_EQ(Text(db.GetT(), "OPIS"), "O3");
    ASSERT_NE(db.GetB(), nullptr);
    EXPECT_NEAR(db.GetA()->FieldByName("MASA")->AsFloat(), 52.5, 1e-9);
    EXPECT_EQ(db.GetA()->FieldByName("MASA")->DisplayLabel(), "Masa");
    EXPECT_EQ(db.GetA()->FieldByName("HnJedn")->EditFormat(), "0.000");
    EXPECT_TRUE(db.GetA()->FieldByName("QnJedn")->IsNull());   // not filled for motors
}

// Guards the mend: a grid reads every row while the linked table G stands
// on the current motor, and every row showed the current motor's mass.
TEST_F(DBMotorsTest, EveryRowReadsItsOwnMassWhileAnotherIsCurrent)
{
    TDBMotors db(nullptr, Maker());
    const struct {
        const char* name;
        // S1 and S3 have equal masses, but S2 and S4 differ from them and from each other. A value
        // left over from the current motor therefore shows up: with S1 current, S2 would read 52.5
        // where 30.0 is expected.
        double masa;
    } expected[] = {{"S1", 52.5}, {"S2", 30.0}, {"S3", 52.5}, {"S4", 7.5}};
    for (const char* current : {"S1", "S2", "S4"}) {
        GoTo(db, current);
        TDataSet* a = db.GetA();
        // With controls disabled the walk moves only table A, and the linked tables stay on the
        // motor chosen by GoTo.
        a->DisableControls();   // as a grid walks the rows
        a->First();
        for (const auto& row : expected) {
            ASSERT_FALSE(a->Eof());
            EXPECT_EQ(Text(a, "NAZWA"), row.name);
            EXPECT_NEAR(a->FieldByName("MASA")->AsFloat(), row.masa, 1e-9) << row.name << " while " << current
                                                                           << " is current";
            a->Next();
        }
        a->EnableControls();
    }
}

TEST_F(DBMotorsTest, FindFieldByTableLetter)
{
    TDBMotors db(nullptr, Maker());
    GoTo(db, "S1");
    // The letter before the dot picks the table and the rest names the field, both without regard
    // to case. A name with no dot, no letter, an unknown letter or an unknown field gives null.
    TField* prad = db.FindField("m.prad");
    ASSERT_NE(prad, nullptr);
    EXPECT_EQ(prad->DataSet(), db.GetM());
    EXPECT_NEAR(prad->AsFloat(), 10.5, 1e-9);
    EXPECT_EQ(db.FindField("A.NAZWA")->AsString(), "S1");
    EXPECT_EQ(db.FindField("PRAD"), nullptr);
    EXPECT_EQ(db.FindField("X.PRAD"), nullptr);
    EXPECT_EQ(db.FindField("G.BRAK"), nullptr);
    EXPECT_EQ(db.FindField(".PRAD"), nullptr);
}

TEST_F(DBMotorsTest, VariantKeysLinkTheDetails)
{
    TDBMotors db(nullptr, Maker());
    GoTo(db, "S2");   // H_ID "@7": curves through the variants table
    EXPECT_TRUE(db.LinkedThroughVariants("H_ID"));
    EXPECT_EQ(CurveNumbers(db.GetH()), QList<int>({2}));
    // Each key is resolved by itself: the curves of S2 go through the variants table while its
    // motor data is linked directly.
    EXPECT_EQ(Text(db.GetM(), "M_ID"), "M2");

    GoTo(db, "S3");   // M_ID "@8", H_ID "$M": curves of the motor data's variant row
    EXPECT_TRUE(db.LinkedThroughVariants("M_ID"));
    EXPECT_FALSE(db.LinkedThroughVariants("H_ID"));
    EXPECT_EQ(Text(db.GetM(), "M_ID"), "M2");
    EXPECT_EQ(CurveNumbers(db.GetH()), QList<int>({3}));

    GoTo(db, "S4");   // "$" alone is an ordinary key
    EXPECT_FALSE(db.LinkedThroughVariants("H_ID"));
    EXPECT_TRUE(CurveNumbers(db.GetH()).isEmpty());
    EXPECT_EQ(Text(db.GetM(), "M_ID"), "M1");
}

TEST_F(DBMotorsTest, ClosedDatabaseComesBackOnTheSameMotor)
{
    TDBMotors db(nullptr, Maker());
    GoTo(db, "S2");
    db.Close();
    // Closed() has to be asked before GetA(), because asking for the table opens the database
    // again.
    EXPECT_TRUE(db.Closed());
    db.Close();
    TDataSet* a = db.GetA();
    EXPECT_FALSE(db.Closed());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Text(a, "NAZWA"), "S2");
    // The variant links are back without a call to LinkVariants, as reopening restores them
    // together with the record.
    EXPECT_TRUE(db.LinkedThroughVariants("H_ID"));
    EXPECT_EQ(CurveNumbers(db.GetH()), QList<int>({2}));
}

TEST_F(DBMotorsTest, MissingDetailTablesAreLeftOut)
{
    TProducent* maker = Maker();
    QFile::remove(dir_.filePath("MK/siln_g.dbf"));
    QFile::remove(dir_.filePath("MK/siln_war.dbf"));
    TDBMotors db(nullptr, maker);
    EXPECT_EQ(db.GetG(), nullptr);
    // the variants table is gone: every table linked through it is left out
    EXPECT_EQ(db.GetH(), nullptr);
    EXPECT_EQ(db.GetM(), nullptr);
    EXPECT_EQ(db.GetT(), nullptr);
    // Table B is not linked through the variants, so it opens even though H, M and T do not.
    ASSERT_NE(db.GetB(), nullptr);
    GoTo(db, "S1");
    // Without table G the calculated mass is 0, while the lookup of G.MASA below gives null.
    EXPECT_DOUBLE_EQ(db.GetA()->FieldByName("MASA")->AsFloat(), 0.0);
    EXPECT_EQ(db.FindField("G.MASA"), nullptr);
}

TEST_F(DBMotorsTest, MakerWithoutMotorsOrTableARaises)
{
    TProducent bare("X", dir_.path());
    EXPECT_THROW(TDBMotors(nullptr, &bare), EDatabaseError);
    EXPECT_THROW(TDBMotors(nullptr, nullptr), EDatabaseError);
    TProducent* maker = Maker();
    QFile::remove(dir_.filePath("MK/A_MK.DBF"));
    EXPECT_THROW(TDBMotors(nullptr, maker), EDatabaseError);
}

// Writes the copy as a component stream and reads it back.
std::unique_ptr<TDBMotorsCopy> StreamedBack(TDBMotorsCopy& copy)
{
    copy.SetName("DB");
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    WriteComponent(buffer, &copy);
    // Writing leaves the position at the end of the buffer, so reading must start from the
    // beginning again.
    buffer.seek(0);
    std::unique_ptr<TComponent> read(ReadComponent(buffer));
    auto* back = qobject_cast<TDBMotorsCopy*>(read.get());
    if (back)
        read.release();
    return std::unique_ptr<TDBMotorsCopy>(back);
}

// An in-memory table named name, owned by owner, with source's current record.
TMemDataSet* RowOf(TDataSet* source, const QString& name, TComponent* owner)
{
    auto* table = new TMemDataSet(owner);
    table->SetName(name);
    table->SetSaveFieldDefs(true);
    table->SetSaveData(true);
    table->CopyFieldDefs(source);
    table->Open();
    TMemDataSet::AppendRecordFrom(table, source);
    return table;
}

TEST_F(DBMotorsTest, CopyStreamsItsRowsAndOpensItsMakersTablesAgain)
{
    WriteMotorMaker(dir_.filePath("global"), "MKSTREAM");
    // The maker goes into the global list because the stream carries only its id, and the copy
    // that is read back finds the maker there.
    ScanMakers(dir_.filePath("global"), Producenci);
    TDBMotors db(nullptr, Producenci.FindProducent("MKSTREAM"));
    GoTo(db, "S3");
    TDBMotorsCopy copy;
    copy.SetMA(RowOf(db.GetA(), "A", &copy));
    copy.SetMH(RowOf(db.GetH(), "H", &copy));
    copy.SetProdId("MKSTREAM");
    // The copied row of S3 holds the key "@8", and the copy follows it through the maker's
    // variants table to M2.
    EXPECT_EQ(copy.GetM()->FieldByName("M_ID")->AsString(), "M2");

    const auto back = StreamedBack(copy);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetProdId(), "MKSTREAM");
    ASSERT_NE(back->GetMA(), nullptr);
    EXPECT_EQ(Text(back->GetMA(), "NAZWA"), "S3");
    EXPECT_EQ(CurveNumbers(back->GetMH()), QList<int>({3}));
    ASSERT_NE(back->GetM(), nullptr);
    EXPECT_TRUE(back->LinkedThroughVariants("M_ID"));   // linked through the variants again
    EXPECT_EQ(Text(back->GetM(), "M_ID"), "M2");
    ASSERT_NE(back->GetG(), nullptr);
    EXPECT_EQ(Text(back->GetG(), "G_ID"), "G1");
}

TEST_F(DBMotorsTest, CopyOfAMakerNotInTheListKeepsItsOwnRows)
{
    TDBMotors db(nullptr, Maker());
    GoTo(db, "S1");
    TDBMotorsCopy copy;
    copy.SetMA(RowOf(db.GetA(), "A", &copy));
    // No maker has this id, so the copy has no maker and no linked tables, but its in-memory row
    // survives the stream.
    copy.SetProdId("NIEZNANY");
    const auto back = StreamedBack(copy);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetProdId(), "NIEZNANY");
    EXPECT_EQ(back->Producent(), nullptr);
    EXPECT_EQ(back->GetM(), nullptr);
    EXPECT_EQ(Text(back->GetMA(), "NAZWA"), "S1");
}

} // namespace
