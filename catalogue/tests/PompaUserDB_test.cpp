// Copying a pump into the user's own pump database (maker "USER").
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "databases/DBNameDuplError.h"
#include "FlowUnits.h"
#include "IniFile.h"
#include "pump/Pompa.h"
#include "makers/Producenci.h"
#include "PumpModelFixture.h"
#include "Settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A source maker "SRC" (the pump-model maker) and the maker "USER" with
// empty tables A, H and T of the source's structure; the key fields are
// wide enough for "SRC~T1" and a pump's name. Both live for the whole
// program, since the makers' list is global; each test empties the user's
// tables again.
class PompaUserDBTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        saved_ = std::make_unique<TSavedMakers>();
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        FlowUnit = 1;
        dir_ = new QTemporaryDir;
        WritePumpModelMaker(dir_->path(), "SRC");
        const QDir user(dir_->filePath("USER"));
        WriteTextFile(user.filePath("pompy.ini"), {"[MAIN]", "DriverId=PUMPS", "Type=PUMPS", "[FILES]",
                                                   "A=pompy\\a.dbf", "H=pompy\\h.dbf", "T=pompy\\t.dbf"});
        WriteMakerFile(user.filePath("producent.vux"), {"Ident=USER", "ShortName=USER", "FullName=Baza użytkownika"},
                       {"[BASES]", "PUMPS=pompy.ini"});
        WriteUserTables(false);
        ScanMakers(dir_->path(), Producenci);
    }
    static void TearDownTestSuite()
    {
        saved_.reset();
        delete dir_;
        dir_ = nullptr;
    }

    // narrowCurve: the user's field PT4 is one digit wide, too narrow for
    // the source's head values, so copying a curve record fails.
    static void WriteUserTables(bool narrowCurve)
    {
        for (const char* letter : {"a", "h", "t"}) {
            TTable source;
            source.SetTableName(dir_->filePath(QStringLiteral("SRC/pompy/%1.dbf").arg(letter)));
            source.Open();
            std::vector<TFieldDef> defs;
            for (int i = 0; i < source.FieldDefs().Count(); ++i) {
                TFieldDef def = source.FieldDefs().Items(i);
                if (def.Name == "TYP_ID" || def.Name == "H_ID" || def.Name == "NAZWA")
                    def.Size = 20;
                if (narrowCurve && def.Name == "PT4")
                    def.Size = 1, def.Precision = 0;
                defs.push_back(def);
            }
            MakeTable(UserTable(letter), defs, std::vector<QVariantMap>{});
        }
    }
    static QString UserTable(const char* letter)
    {
        return dir_->filePath(QStringLiteral("USER/pompy/%1.dbf").arg(letter));
    }

    void SetUp() override
    {
        JvwIni = &settings_;
        WriteUserTables(false);
        source_ = std::make_unique<TDBPompy>(nullptr, Producenci.FindProducent("SRC"));
    }
    void TearDown() override
    {
        source_.reset();
    }

    // A copy of the pump of that name in db, as the pump card saves it.
    static std::unique_ptr<TPompa> Pump(TDBPompy* db, const QString& name)
    {
        TDataSet* a = db->GetA();
        for (a->First(); !a->Eof() && a->FieldByName("NAZWA")->AsString() != name; a->Next()) {}
        EXPECT_FALSE(a->Eof()) << name.toStdString();
        db->Prepare();
        std::unique_ptr<TPompa> onDb(CreatePumpFromDB(nullptr, db));
        return std::unique_ptr<TPompa>(onDb->Clone());
    }

    // Every row of a user table, one text per row.
    static QStringList Rows(const char* letter)
    {
        TTable table;
        table.SetTableName(UserTable(letter));
        table.Open();
        QStringList rows;
        for (table.First(); !table.Eof(); table.Next()) {
            QStringList values;
            for (int i = 0; i < table.FieldCount(); ++i)
                values << table.Fields(i)->AsString();
            rows << values.join('|');
        }
        return rows;
    }
    static QString Value(const char* letter, int row, const char* field)
    {
        TTable table;
        table.SetTableName(UserTable(letter));
        table.Open();
        table.First();
        table.MoveBy(row);
        return table.FieldByName(field)->AsString();
    }

    static inline std::unique_ptr<TSavedMakers> saved_;
    static QTemporaryDir* dir_;
    TIniFile settings_{QString()};
    std::unique_ptr<TDBPompy> source_;
};

QTemporaryDir* PompaUserDBTest::dir_ = nullptr;

TEST_F(PompaUserDBTest, CopiedPumpReadsBackWithItsRows)
{
    auto pump = Pump(source_.get(), "PA");
    pump->SetQn(12);   // a changed nominal value goes into the copy
    pump->SaveToUserDB();

    ASSERT_EQ(Rows("a").size(), 1);
    EXPECT_EQ(Value("a", 0, "NAZWA"), "PA");
    EXPECT_EQ(Value("a", 0, "TYP_ID"), "SRC~T1");
    EXPECT_EQ(Value("a", 0, "H_ID"), "PA");
    ASSERT_EQ(Rows("h").size(), 1);   // only the pump's current curve record
    EXPECT_EQ(Value("h", 0, "H_ID"), "PA");
    EXPECT_EQ(Value("h", 0, "H_MET"), "LZ");
    ASSERT_EQ(Rows("t").size(), 1);
    EXPECT_EQ(Value("t", 0, "TYP_ID"), "SRC~T1");
    EXPECT_EQ(Value("t", 0, "PRZELICZ"), "/n/d2/NY/");

    TDBPompy user(nullptr, Producenci.FindProducent("USER"));
    auto copy = Pump(&user, "PA");
    EXPECT_EQ(copy->GetQn(), 12);
    EXPECT_NEAR(copy->GetH(5), 29, 1e-9);
    EXPECT_NEAR(copy->GetH_QMax(), 20, 1e-9);
    EXPECT_EQ(copy->GetZastosowania(), "/z1/z2/");
}

TEST_F(PompaUserDBTest, SameNameTwiceFailsTheSecondTimeWithoutWriting)
{
    Pump(source_.get(), "PA")->SaveToUserDB();
    const QStringList a = Rows("a"), h = Rows("h"), t = Rows("t");
    try {
        Pump(source_.get(), "PA")->SaveToUserDB();
        FAIL() << "no exception";
    } catch (const EDBNameDuplError& e) {
        EXPECT_EQ(e.Message(), "W bazie isntieje pompa o nazwie PA");
    }
    EXPECT_EQ(Rows("a"), a);
    EXPECT_EQ(Rows("h"), h);
    EXPECT_EQ(Rows("t"), t);

    auto renamed = Pump(source_.get(), "PA");
    renamed->SetNazwa("PA 2");
    renamed->SaveToUserDB();
    EXPECT_EQ(Rows("a").size(), 2);
    EXPECT_EQ(Rows("h").size(), 2);
    EXPECT_EQ(Rows("t").size(), 1);   // the type is there already
}

TEST_F(PompaUserDBTest, TypeKeyGetsTheMakerOnlyOnce)
{
    auto pump = Pump(source_.get(), "PA");
    pump->SaveToUserDB();   // "SRC~T1"

    {
        TDBPompy user(nullptr, Producenci.FindProducent("USER"));
        auto own = Pump(&user, "PA");   // a tilde already, and the user's own pump
        own->SetNazwa("U1");
        own->SaveToUserDB();
    }
    EXPECT_EQ(Value("a", 1, "TYP_ID"), "SRC~T1");
    {
        TDBPompy user(nullptr, Producenci.FindProducent("USER"));
        auto plain = Pump(&user, "PA");   // the user's own key without a tilde stays as it is
        plain->GetDB()->GetA()->Edit();
        plain->GetDB()->GetA()->FieldByName("TYP_ID")->SetAsString("T9");
        plain->GetDB()->GetA()->Post();
        plain->SetNazwa("U2");
        plain->SaveToUserDB();
    }
    EXPECT_EQ(Value("a", 2, "TYP_ID"), "T9");

    auto tilde = Pump(source_.get(), "PA");   // another maker's key with a tilde
    tilde->GetDB()->GetA()->Edit();
    tilde->GetDB()->GetA()->FieldByName("TYP_ID")->SetAsString("X~T1");
    tilde->GetDB()->GetA()->Post();
    tilde->SetNazwa("U3");
    tilde->SaveToUserDB();
    EXPECT_EQ(Value("a", 3, "TYP_ID"), "X~T1");
}

TEST_F(PompaUserDBTest, FailingCopyLeavesTheUserTablesAsTheyWere)
{
    WriteUserTables(true);
    const auto addRow = [](const char* letter, const QVariantMap& values) {
        TTable table;
        table.SetTableName(UserTable(letter));
        table.Open();
        table.Append();
        for (auto it = values.begin(); it != values.end(); ++it)
            table.FieldByName(it.key())->SetValue(it.value());
        table.Post();
    };
    addRow("a", {{"NAZWA", "OLD"}, {"TYP_ID", "TOLD"}, {"H_ID", "OLD"}, {"Qn", 5.0}});
    addRow("h", {{"H_ID", "OLD"}, {"H_MET", "LZ"}, {"PT4", 5.0}});
    addRow("t", {{"TYP_ID", "TOLD"}});
    const QStringList a = Rows("a"), h = Rows("h"), t = Rows("t");

    // A and T are written before the curve record, whose head of 30 m does
    // not fit the user's one-digit field.
    EXPECT_THROW(Pump(source_.get(), "PA")->SaveToUserDB(), EDatabaseError);
    EXPECT_EQ(Rows("a"), a);
    EXPECT_EQ(Rows("h"), h);
    EXPECT_EQ(Rows("t"), t);
}

} // namespace
