// Access to a maker's fittings database and the clones that pipeline
// elements keep.
#include "CatalogueFixture.h"
#include "databases/DBArm.h"
#include "FittingsFixture.h"
#include "makers/Producenci.h"
#include "Settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks opening a fittings database, filtering its table A and cloning the accessor, against a
// maker written afresh into a temporary folder for each test. SetUp writes and scans that maker,
// and the tests open a TDBArmatura on it. Some tests rewrite or remove a table file first, which
// works because files are opened by the accessor and not held by the fixture. The detail tables
// follow the cursor of table A, so tests move it with GoTo before they read curves.
class DBArmaturaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        ScanFittingsMaker(dir_.path(), list_);
        maker_ = list_.GetProducent(0);
    }

    static QString Text(TDataSet* table, const char* field) { return table->FieldByName(field)->AsString(); }

    static void GoTo(TDataSet* a, const QString& element)
    {
        // The loop has no body: it stops on the matching record or at the end. A failed assertion
        // returns from GoTo only, not from the calling test.
        for (a->First(); !a->Eof() && Text(a, "ELEMENT") != element; a->Next()) {}
        ASSERT_FALSE(a->Eof()) << element.toStdString();
    }

    // Declared before the list and so destroyed after it.
    QTemporaryDir dir_;
    TProducenci list_;
    TProducent* maker_ = nullptr;
};

TEST_F(DBArmaturaTest, OpensTheTablesAndLeavesMissingOnesOut)
{
    TDBArmatura db(nullptr, maker_);
    EXPECT_EQ(db.GetProdId(), "MK");
    ASSERT_NE(db.GetA(), nullptr);
    EXPECT_EQ(db.GetA()->RecordCount(), 7);
    EXPECT_EQ(db.GetASource()->DataSet(), db.GetA());
    // A detail table the maker does not have gives null and the constructor still succeeds; only a
    // missing table A raises.
    EXPECT_EQ(db.GetG(), nullptr);
    EXPECT_EQ(db.GetB(), nullptr);
    ASSERT_NE(db.GetH(), nullptr);
    ASSERT_NE(db.GetT(), nullptr);
    GoTo(db.GetA(), "Rura DN80");
    EXPECT_EQ(CurveNumbers(db.GetH()), QList<int>({2, 3}));
    EXPECT_EQ(Text(db.GetT(), "NAZWA"), "Armatura");
    EXPECT_EQ(db.GetA()->FindField("QnJedn"), nullptr);   // only copies get the calculated fields
}

TEST_F(DBArmaturaTest, ElementFilterShowsTheElementsOfOneGroup)
{
    TDBArmatura db(nullptr, maker_);
    TDataSet* a = db.GetA();
    a->SetFilterPredicate(PipeElementFilter("2"));
    a->SetFiltered(true);
    QStringList names;
    for (a->First(); !a->Eof(); a->Next())
        names << Text(a, "ELEMENT");
    EXPECT_EQ(names, QStringList({"Rura DN50", "Rura DN80"}));   // group 4 ("Cienkie") under 2 is no element
    // The filter is already on, so a new predicate takes effect without switching it off; First
    // then moves to a record that passes it.
    a->SetFilterPredicate(PipeElementFilter("3"));
    a->First();
    EXPECT_EQ(Text(a, "ELEMENT"), "Zasuwa DN100");
}

TEST_F(DBArmaturaTest, ElementFilterPassesDatasetsWithoutGroupFields)
{
    MakeTable(dir_.filePath("inna.dbf"), {{"NAZWA", ftString, 10}}, std::vector<QVariantList>{{"x"}, {"y"}});
    TTable other;
    other.SetTableName(dir_.filePath("inna.dbf"));
    // The predicate is set before the table is open. The table has no group columns to test, so
    // both rows pass.
    other.SetFilterPredicate(PipeElementFilter("2"));
    other.SetFiltered(true);
    other.Open();
    EXPECT_EQ(other.RecordCount(), 2);
}

TEST_F(DBArmaturaTest, CloneOfAFilteredAccessorStartsUnfilteredOnTheSameRecord)
{
    TDBArmatura db(nullptr, maker_);
    db.GetA()->SetFilterPredicate(FieldEquals("AT2", "2"));
    // The filter hides part of table A in the source only. The clone must show all 7 records and
    // still stand on the source's record.
    db.GetA()->SetFiltered(true);
    GoTo(db.GetA(), "Rura DN80");
    std::unique_ptr<TDBArmatura> clone(db.Clone(nullptr));
    EXPECT_EQ(clone->GetProdId(), "MK");
    EXPECT_EQ(clone->Producent(), maker_);
    EXPECT_NE(clone->GetA(), db.GetA());
    EXPECT_FALSE(clone->GetA()->Filtered());
    EXPECT_EQ(clone->GetA()->RecordCount(), 7);
    EXPECT_EQ(Text(clone->GetA(), "ELEMENT"), "Rura DN80");
    for (const char* name : {"MASA", "QnJedn", "HnJedn"})
        ASSERT_NE(clone->GetA()->FindField(name), nullptr) << name;
    EXPECT_EQ(clone->GetA()->FindField("MASA")->DisplayLabel(), "Masa");
    EXPECT_EQ(clone->GetA()->FindField("QnJedn")->EditFormat(), "0.000");
    EXPECT_EQ(clone->GetA()->FindField("MASA")->EditFormat(), "0.0");
    // its own details follow its own table A
    ASSERT_NE(clone->GetH(), nullptr);
    EXPECT_NE(clone->GetH(), db.GetH());
    EXPECT_EQ(clone->GetG(), nullptr);
    EXPECT_EQ(CurveNumbers(clone->GetH()), QList<int>({2, 3}));
    // Moving the clone changes its own curves from 2 and 3 to 1, while the source stays on its
    // record.
    GoTo(clone->GetA(), "Rura DN50");
    EXPECT_EQ(CurveNumbers(clone->GetH()), QList<int>({1}));
    EXPECT_EQ(Text(db.GetA(), "ELEMENT"), "Rura DN80");
}

TEST_F(DBArmaturaTest, CopyKeepsAFieldOfTheTableThatNamesACalculatedColumn)
{
    // Table A is written again before the accessor opens it, now with a stored MASA column. The
    // clone must read the stored 2.5 there and still add the calculated columns that the table
    // lacks.
    MakeTable(dir_.filePath("MK/arm/arm_a.dbf"), {{"AT1", ftString, 4}, {"AT2", ftString, 4},
                                                 {"ELEMENT", ftString, 20}, {"MASA", ftFloat, 8, 2}},
              std::vector<QVariantList>{{"E", "0", "Kolano", 2.5}});
    TDBArmatura db(nullptr, maker_);
    std::unique_ptr<TDBArmatura> clone(db.Clone(nullptr));
    EXPECT_DOUBLE_EQ(clone->GetA()->FieldByName("MASA")->AsFloat(), 2.5);
    EXPECT_NE(clone->GetA()->FindField("HnJedn"), nullptr);
}

TEST_F(DBArmaturaTest, MakerWithoutFittingsOrTableARaises)
{
    TProducent bare("X", dir_.path());
    EXPECT_THROW(TDBArmatura(nullptr, &bare), EDatabaseError);
    EXPECT_THROW(TDBArmatura(nullptr, nullptr), EDatabaseError);
    // The file goes after the maker was scanned, so the maker still has fittings and the failure
    // comes from opening table A.
    QFile::remove(dir_.filePath("MK/arm/arm_a.dbf"));
    EXPECT_THROW(TDBArmatura(nullptr, maker_), EDatabaseError);
}

} // namespace
