/*
 * Runs SQL text through TQuery against two small dBase files that SetUp writes afresh for each
 * test in a temporary folder. Run gives the query its folder and its SQL; the test then binds the
 * parameters by name and opens the query. The checks cover the joined rows, the types of stored
 * and computed columns, and what is left after a failed Open.
 */
#include "DbTestTables.h"
#include "Query.h"

namespace {

class DbQuery : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The two files differ in letter case, while the queries write M_VX.DBF or plain M_VX, so
        // a name must be found whatever its case or missing extension. BEZ points at M7, which the
        // second table lacks, so a join drops it.
        MakeTable(dir.filePath("A_VX.DBF"),
                  {{"NAZWA", ftString, 20}, {"ID1", ftString, 4}, {"ID2", ftString, 4}, {"M_ID", ftString, 6}},
                  {{"SG 1.1", "S", "1", "M1"}, {"SG 2.2", "S", "2", "M2"}, {"Q'x\" 1", "Q", "1", "M1"},
                   {"BEZ", "S", "1", "M7"}});
        MakeTable(dir.filePath("m_vx.dbf"),
                  {{"M_ID", ftString, 6}, {"M_PZN", ftFloat, 8, 2}, {"NAP", ftInteger}, {"DATA", ftDate}, {"TR", ftBoolean}},
                  {{"M1", 1.5, 400, QDate(2001, 2, 3), true}, {"M2", 2.2, 230, QVariant(), false}});
    }
    void Run(TQuery& q, const QString& sql)
    {
        q.SetDatabaseName(dir.path());
        q.SetSQL(sql);
    }
    QTemporaryDir dir;
};

TEST_F(DbQuery, MotorJoinWithNameBoundAsParameter)
{
    TQuery q;
    Run(q, "SELECT *\nFROM \"A_VX.DBF\" A, \"M_VX.DBF\" M\nWHERE  A.M_ID = M.M_ID\nAND A.NAZWA = :NAZWA");
    q.ParamByName("NAZWA")->SetAsString("SG 2.2");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("NAZWA")->AsString(), "SG 2.2");
    EXPECT_DOUBLE_EQ(q.FieldByName("M_PZN")->AsFloat(), 2.2);
    EXPECT_EQ(q.FieldByName("NAP")->AsInteger(), 230);
    EXPECT_EQ(q.FieldByName("M_ID_1")->AsString(), "M2");   // the second M_ID of "*"
    EXPECT_FALSE(q.FieldByName("TR")->AsBoolean());
    EXPECT_TRUE(q.FieldByName("DATA")->IsNull());
    EXPECT_EQ(q.FieldByName("NAZWA")->DataType(), ftString);
    EXPECT_EQ(q.FieldByName("NAZWA")->Size(), 20);
    // A joined result is read-only, so Edit throws instead of entering the edit state.
    EXPECT_FALSE(q.CanModify());
    EXPECT_THROW(q.Edit(), EDatabaseError);
}

TEST_F(DbQuery, QuotesInValuesStayValues)
{
    TQuery q;
    Run(q, "SELECT NAZWA FROM \"A_VX.DBF\" A WHERE A.NAZWA = :NAZWA");
    q.ParamByName("nazwa")->SetAsString("Q'x\" 1");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    q.Close();
    // Pasted into the SQL text, this value would make the condition true for all rows. Bound as a
    // value it equals no NAZWA, so the result is empty.
    q.ParamByName("NAZWA")->SetAsString("x' OR '1'='1");
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
}

TEST_F(DbQuery, TreeConditionsOnSeveralLevels)
{
    TQuery q;
    Run(q, "SELECT * FROM A_VX.DBF A, M_VX M WHERE A.M_ID = M.M_ID AND A.ID1 = :P1\nand A.ID2 = :P2 ORDER BY NAZWA");
    q.ParamByName("P1")->SetAsString("S");
    q.ParamByName("P2")->SetAsString("1");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);   // BEZ has no motor row
    EXPECT_EQ(q.FieldByName("NAZWA")->AsString(), "SG 1.1");
    EXPECT_EQ(q.FieldByName("DATA")->AsDateTime().date(), QDate(2001, 2, 3));
    EXPECT_EQ(q.RecNo(), 1);
}

TEST_F(DbQuery, JoinSyntaxNamesItsTablesToo)
{
    TQuery q;
    Run(q, "SELECT A.NAZWA, M.NAP FROM \"A_VX.DBF\" A JOIN \"M_VX.DBF\" M ON A.M_ID = M.M_ID WHERE M.NAP > :U");
    q.ParamByName("U")->SetAsInteger(300);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);   // SG 1.1 and Q'x" 1 have motor M1
    EXPECT_EQ(q.FieldCount(), 2);
}

TEST_F(DbQuery, ComputedColumnsTakeTheirValuesType)
{
    TQuery q;
    Run(q, "SELECT COUNT(*) AS N, MAX(M_PZN) AS P FROM \"M_VX.DBF\"");
    q.Open();
    // The rows hold M_PZN 1.5 and 2.2, so COUNT gives 2 and MAX gives 2.2, although neither column
    // is described by a table field.
    EXPECT_EQ(q.FieldByName("N")->AsInteger(), 2);
    EXPECT_DOUBLE_EQ(q.FieldByName("P")->AsFloat(), 2.2);
}

TEST_F(DbQuery, ErrorsNameTheCause)
{
    TQuery q;
    Run(q, "SELECT * FROM \"NONE.DBF\"");
    try {
        q.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains("NONE.DBF")) << e.what();
    }
    q.SetSQL("SELECT NOCOLUMN FROM \"M_VX.DBF\"");
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_FALSE(q.Active());
    // The SQL set last has no parameter, so asking for one throws.
    EXPECT_THROW(q.ParamByName("X"), EDatabaseError);
}

} // namespace
