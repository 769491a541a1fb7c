/*
 * Checks the liquid kinds, which give viscosity, density and vapour pressure for a temperature,
 * and the flow, which joins a kind to a temperature and a discharge. Some tests build water or a
 * constant liquid in memory and bind it with SetCiecz, after which the kind takes its temperature
 * from the flow. Others write a small table, go to a record by name and let CreateCieczFromTable
 * choose the class. The streaming tests turn components into bytes and back, and check that the
 * kind, its owner and its binding return. Who owns a kind decides who frees it, so many tests look
 * at that as well.
 */
#include "hydraulics/Ciecze.h"

#include "StreamedCopy.h"
#include "CatalogueFixture.h"
#include "ComponentStream.h"
#include "Filer.h"
#include "curvekinds/SplineFunctObj.h"
#include "Table.h"
#include "ZxMath.h"
#include "ZadU.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

QVariantMap Liquid(const char* name, const char* objId, const char* method, double n, const QList<double>& pts)
{
    // The point count is passed apart from the values, so a record can claim more points than it
    // stores.
    QVariantMap row{{"NAZWA", name}, {"Symbol", "SYM"}, {"OBJ_ID", objId}, {"H_MET", method}, {"N_PT", n}};
    for (int i = 0; i < pts.size(); ++i)
        row.insert(QStringLiteral("PT%1").arg(i + 1), pts[i]);
    return row;
}

// T 0/20/40, Ro 1010/1000/990, Ni 2.0/1.0/0.5 mm2/s, Pv 0.6/2.3/7.4 kPa.
const QList<double> kOilPoints{0, 20, 40, 1010, 1000, 990, 2.0, 1.0, 0.5, 0.6, 2.3, 7.4};
// The same with 20 °C entered twice.
const QList<double> kRepeatedPoints{0, 20, 20, 1010, 1000, 990, 2.0, 1.0, 0.5, 0.6, 2.3, 7.4};

class CieczeTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Each record leads CreateCieczFromTable to a different result: a point liquid, water by
        // its OBJ_ID, a method that gives no functions, a count of 7 where the twelve values are
        // enough for 3, and a temperature entered twice.
        MakeTable(dir.filePath("ciecze.dbf"), LiquidDefs(),
                  {Liquid("Olej", "", "SZ", 3, kOilPoints), Liquid("Woda", "H2O", "", 0, {}),
                   Liquid("Bez danych", "", "LZ", 3, kOilPoints), Liquid("Zepsuta", "", "SZ", 7, kOilPoints),
                   Liquid("Dwa razy 20", "", "SZ", 3, kRepeatedPoints)});
        table.SetDatabaseName(dir.path());
        table.SetTableName("ciecze.dbf");
        table.Open();
    }
    // CreateCieczFromTable reads the record the table stands on, so each test calls this first
    // with a name from SetUp.
    void GoTo(const char* name) { ASSERT_TRUE(table.Locate("NAZWA", {name})); }

    // Members are destroyed in reverse order: the owner frees its liquids, then the table goes,
    // and only then is the folder removed.
    QTemporaryDir dir;
    TTable table;
    TComponent owner;
};

} // namespace

TEST(CieczH2O, WaterAt20Degrees)
{
    // The last argument is in m3/h: 36 / 3600 gives the 0.01 m3/s expected from GetQ.
    std::unique_ptr<TCieczPlyw> flow(CreateCieczPlywH2O(nullptr, 20, 36));
    EXPECT_NEAR(flow->GetNi(), 1.011e-6, 0.001e-6);
    EXPECT_NEAR(flow->GetRo(), 998.08, 0.01);
    EXPECT_NEAR(flow->GetPv(), 2338, 1);
    EXPECT_NEAR(flow->GetQ(), 0.01, 1e-12);
    EXPECT_NEAR(flow->GetQm3h(), 36, 1e-9);
    EXPECT_EQ(flow->Ciecz()->GetSymbol(), "H2O");
    EXPECT_EQ(flow->GetTMax(), 100);
    EXPECT_NEAR(flow->GetNiMm2(), 1.011, 0.001);
}

TEST(CieczPlyw, WaterKindIsFreedWithItsFlow)
{
    auto* flow = CreateCieczPlywH2O(nullptr, 10, 1);
    // A QPointer turns null when its object is destroyed, so the test can ask after the delete
    // without touching freed memory.
    QPointer<TCieczRodzaj> kind = flow->Ciecz();
    EXPECT_EQ(kind->Owner(), flow);
    delete flow;
    EXPECT_TRUE(kind.isNull());
}

TEST(CieczPlyw, OwnerlessBoundKindIsFreedWithItsFlow)
{
    auto* flow = new TCieczPlyw;
    // This kind has no owner, so only the binding links it to the flow, and the flow has to free
    // it.
    QPointer<TCieczRodzaj> kind = new TCieczH2O;
    flow->SetCiecz(kind);
    delete flow;
    EXPECT_TRUE(kind.isNull());
}

TEST(CieczH2O, ZeroDenominatorRaisesZeroDivide)
{
    TCieczH2O water;
    // The divisors become zero at -118.6 for viscosity and at -236 for vapour pressure. The
    // temperature is passed in, so no flow is needed here.
    EXPECT_THROW(water.NiAtT(-118.6), EZeroDivide);
    EXPECT_THROW(water.PvAtT(-236), EZeroDivide);
}

// Just beside the poles the exponentials leave the range of double.
TEST(CieczH2O, NearItsPolesRaisesOverflowInsteadOfInfinity)
{
    TCieczH2O water;
    EXPECT_THROW(water.NiAtT(-118.59), EOverflow);
    // Vapour pressure overflows just below its pole, whereas viscosity does so just above its own.
    EXPECT_THROW(water.PvAtT(-236.001), EOverflow);
    EXPECT_EQ(water.NiAtT(-118.61), 0); // the other side only underflows
}

TEST(CieczConst, SameValuesAtAnyTemperature)
{
    TCieczConst kind;
    kind.SetNiMm2(30);
    kind.SetRo(900);
    kind.SetPv(100);
    // Two temperatures far apart must give the same values. The 30 set in mm2/s is read back in
    // m2/s as 30e-6.
    for (double t : {-50.0, 500.0}) {
        EXPECT_DOUBLE_EQ(kind.NiAtT(t), 30e-6);
        EXPECT_EQ(kind.RoAtT(t), 900);
        EXPECT_EQ(kind.PvAtT(t), 100);
    }
}

TEST(CieczRodzaj, UnboundKindRaisesOnTemperature)
{
    TCieczH2O water;
    // GetNi takes no temperature and needs a bound flow to supply one. A flow without a kind has
    // nothing to ask either, and binding null is refused.
    EXPECT_THROW(water.GetNi(), Exception);
    TCieczPlyw flow;
    EXPECT_THROW(flow.GetRo(), Exception);
    EXPECT_THROW(flow.SetCiecz(nullptr), Exception);
}

TEST(CieczPlyw, NotifiesOwningTaskOfChanges)
{
    TCieczPlyw flow;
    // The flow owns the kind and frees it at the end of the test, so the raw pointer needs no
    // delete.
    auto* kind = new TCieczConst(&flow);
    int flowChanges = 0, kindChanges = 0;
    flow.OnChange = [&](QObject* sender) { EXPECT_EQ(sender, &flow); ++flowChanges; };
    kind->OnChange = [&](QObject*) { ++kindChanges; };

    flow.SetCiecz(kind);
    EXPECT_EQ(flowChanges, 1);
    flow.SetQ(0.5);
    flow.SetQ(0.5); // same Q: no notification
    EXPECT_EQ(flowChanges, 2);
    flow.SetT(10);
    flow.SetT(10); // T always notifies
    EXPECT_EQ(flowChanges, 4);
    kind->SetT(30); // through the bound flow
    EXPECT_EQ(flow.GetT(), 30);
    EXPECT_EQ(flowChanges, 5);
    kind->SetRo(1000);
    // Exactly one call also shows that binding the kind and setting its temperature did not reach
    // its own handler. Those changes were reported by the flow.
    EXPECT_EQ(kindChanges, 1);
}

TEST(CieczPlyw, SharedFlowLeavesKindBoundToFirstFlow)
{
    std::unique_ptr<TCieczPlyw> first(CreateCieczPlywH2O(nullptr, 20, 0));
    TCieczPlyw temp;
    // Set before SetCiecz, so that binding here does not take the kind away from its first flow.
    temp.SetSharedCiecz(true);
    temp.SetT(80);
    temp.SetCiecz(first->Ciecz());
    EXPECT_EQ(first->Ciecz()->BoundFlow(), first.get());
    EXPECT_NEAR(temp.GetRo(), first->GetRo(), 1e-12); // the kind keeps 20 °C
}

TEST(CieczPlyw, CopyToClonesKindNamedCiecz)
{
    TComponent owner;
    std::unique_ptr<TCieczPlyw> src(CreateCieczPlywH2O(nullptr, 40, 18));
    auto* dest = new TCieczPlyw(&owner);
    src->CopyTo(dest);
    src->CopyTo(dest); // a second copy replaces the first clone
    // The copy needs a kind of its own: src is destroyed before owner, and dest with it, so a kind
    // taken over by pointer would be gone while dest still referred to it.
    ASSERT_NE(dest->Ciecz(), src->Ciecz());
    EXPECT_EQ(dest->Ciecz()->Name(), "Ciecz");
    EXPECT_EQ(dest->Ciecz()->Owner(), dest);
    EXPECT_NEAR(dest->GetQm3h(), 18, 1e-9);
    EXPECT_NEAR(dest->GetNi(), src->GetNi(), 1e-15);
}

TEST(CieczPlyw, StreamedFlowReadsBackWithItsKind)
{
    TCieczPlyw flow;
    auto* kind = new TCieczConst(&flow);
    // The name matches the one CopyTo gives its clone. With the flow as owner, the kind is written
    // as part of the flow.
    kind->SetName("Ciecz");
    kind->SetNi(5e-5);
    kind->SetRo(870);
    flow.SetCiecz(kind);
    flow.SetQ(0.02);
    flow.SetT(25);

    auto read = ReadStreamed(StreamedBytes(&flow));
    auto* back = qobject_cast<TCieczPlyw*>(read.get());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(qobject_cast<TCieczConst*>(back->Ciecz()), nullptr);
    // Without this binding the reads of viscosity and density below would raise, since the kind
    // would have no temperature.
    EXPECT_EQ(back->Ciecz()->BoundFlow(), back);
    EXPECT_DOUBLE_EQ(back->GetQ(), 0.02);
    EXPECT_DOUBLE_EQ(back->GetT(), 25);
    EXPECT_DOUBLE_EQ(back->GetNi(), 5e-5);
    EXPECT_DOUBLE_EQ(back->GetRo(), 870);
}

TEST_F(CieczeTable, TableLiquidReadsPointsInSiUnits)
{
    GoTo("Olej");
    auto* kind = CreateCieczFromTable(&table, &owner);
    auto* liquid = qobject_cast<TStdDBCiecz*>(kind);
    ASSERT_NE(liquid, nullptr);
    EXPECT_EQ(kind->Owner(), &owner);
    EXPECT_EQ(liquid->GetNazwa(), "Olej");
    EXPECT_EQ(liquid->GetSymbol(), "SYM");
    EXPECT_EQ(liquid->GetTMin(), 0);
    EXPECT_EQ(liquid->GetTMax(), 40);
    // The table holds 1.0 mm2/s and 2.3 kPa at 20 °C, which become 1.0e-6 m2/s and 2300 Pa.
    // Density is kept in kg/m3.
    EXPECT_NEAR(liquid->NiAtT(20), 1.0e-6, 1e-12);
    EXPECT_NEAR(liquid->PvAtT(20), 2300, 1e-6);
    EXPECT_NEAR(liquid->RoAtT(40), 990, 1e-9);
}

TEST_F(CieczeTable, RegisteredKeyCreatesWater)
{
    GoTo("Woda");
    // The blank method and the zero point count do not matter here, because OBJ_ID "H2O" picks the
    // class.
    auto* kind = qobject_cast<TCieczH2O*>(CreateCieczFromTable(&table, &owner));
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->GetNazwa(), "Woda");
}

TEST_F(CieczeTable, RecordWithoutSzHasNoFunctions)
{
    GoTo("Bez danych");
    auto* kind = CreateCieczFromTable(&table, &owner);
    EXPECT_EQ(kind->GetNazwa(), "Bez danych");
    // The record has all its points, but its method is "LZ", so the liquid is created with its
    // name and raises only when a value is asked for.
    EXPECT_THROW(kind->NiAtT(20), Exception);
}

TEST_F(CieczeTable, DamagedRecordRaisesAndCreatesNothing)
{
    GoTo("Zepsuta");
    EXPECT_THROW(CreateCieczFromTable(&table, &owner), EDatabaseError);
    // A liquid that fails while being built must not stay behind in its owner.
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST_F(CieczeTable, RepeatedTemperatureRaisesZeroDivideAndCreatesNothing)
{
    GoTo("Dwa razy 20");
    // Two points at 20 °C leave an interval of 20 - 20 = 0 to divide by. The point count is
    // correct, so the error is not a database one.
    EXPECT_THROW(CreateCieczFromTable(&table, &owner), EZeroDivide);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST_F(CieczeTable, StreamedTableLiquidKeepsFunctionsAndRange)
{
    GoTo("Olej");
    auto* liquid = qobject_cast<TStdDBCiecz*>(CreateCieczFromTable(&table, &owner));
    auto read = ReadStreamed(StreamedBytes(liquid));
    auto* back = qobject_cast<TStdDBCiecz*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetNazwa(), "Olej");
    EXPECT_EQ(back->GetTMin(), 0); // from the density points, not streamed
    EXPECT_EQ(back->GetTMax(), 40);
    EXPECT_EQ(back->RoFunct()->Owner(), back);
    // 20 is a stored point, while 5 and 33 lie between points and show that the curve itself came
    // back. Viscosity is near 1e-6, hence its much smaller tolerance.
    for (double t : {5.0, 20.0, 33.0}) {
        EXPECT_NEAR(back->NiAtT(t), liquid->NiAtT(t), 1e-15);
        EXPECT_NEAR(back->RoAtT(t), liquid->RoAtT(t), 1e-9);
        EXPECT_NEAR(back->PvAtT(t), liquid->PvAtT(t), 1e-9);
    }
}

TEST(StdDBCiecz, FunctionStreamOfWrongClassRaisesReadError)
{
    TStdDBCiecz liquid;
    QByteArray bytes = StreamedBytes(&liquid);
    // Splice a stream of a plain component in place of the empty "RoFunct".
    TComponent plain;
    const QByteArray inner = StreamedBytes(&plain);
    // "RoFunct" has 7 letters, so adding 7 steps past the name to the type byte of its value. The
    // check below makes sure the splice starts there.
    const qsizetype at = bytes.indexOf("RoFunct") + 7;
    ASSERT_EQ(quint8(bytes[at]), vaBinary);
    QByteArray block(1, char(vaBinary));
    // A binary value is a type byte, a four-byte length and the data. The empty one takes 1 + 4 =
    // 5 bytes, which is the length replaced below.
    const qint32 size = qint32(inner.size());
    block.append(reinterpret_cast<const char*>(&size), 4).append(inner);
    bytes.replace(at, 5, block);
    EXPECT_THROW(ReadStreamed(bytes), EFilerError);
}

TEST(CieczeFile, MissingOrDamagedTableRaisesClearError)
{
    QTemporaryDir dir;
    TTable table;
    table.SetDatabaseName(dir.path());
    table.SetTableName("ciecze.dbf");
    EXPECT_THROW(table.Open(), EDatabaseError);
    // Eight bytes are fewer than the 32 of a dbf header, so the file exists but cannot be opened
    // as a table.
    WriteBytes(dir.filePath("ciecze.dbf"), QByteArray("\x03garbage", 8));
    EXPECT_THROW(table.Open(), EDatabaseError);
    EXPECT_THROW(CreateCieczFromTable(&table, nullptr), Exception);
}

// Every liquid of the generated sample table (skipped without the build's
// sample data).
TEST(CieczeFile, EveryLiquidOfTheSampleTable)
{
    const QString folder = QStringLiteral(TARSIL_BINARY_DIR "/app");
    if (!QFileInfo::exists(folder + "/ciecze.dbf"))
        GTEST_SKIP() << "no sample liquids table";
    TTable table;
    table.SetDatabaseName(folder);
    table.SetTableName("ciecze.dbf");
    table.Open();
    // Declared before the flow, so it is destroyed after it: the kind bound last is still alive
    // when the flow goes.
    TComponent owner;
    TCieczPlyw flow;
    int count = 0;
    for (table.First(); !table.Eof(); table.Next(), ++count) {
        TCieczRodzaj* kind = CreateCieczFromTable(&table, &owner);
        flow.SetCiecz(kind);
        // The middle of the liquid's own range keeps the reads within its data: 0 to 40 gives 20.
        flow.SetT((kind->GetTMin() + kind->GetTMax()) / 2);
        if (table.FieldByName("OBJ_ID")->AsString() == "H2O")
            EXPECT_NE(qobject_cast<TCieczH2O*>(kind), nullptr);
        EXPECT_FALSE(kind->GetNazwa().isEmpty());
        EXPECT_GT(flow.GetRo(), 700) << kind->GetNazwa().toStdString();
        // The limits are 0.1 to 1000 mm2/s in SI units, so a viscosity left unconverted, such as
        // 1.0, would fail.
        EXPECT_GT(flow.GetNi(), 1e-7);
        EXPECT_LT(flow.GetNi(), 1e-3);
        EXPECT_GE(flow.GetPv(), 0);
    }
    // Without this an empty table would pass, as the loop would check nothing.
    EXPECT_GE(count, 2);
}

TEST(CieczPlyw, MendedFaultOwnWaterKindReadsBackInsideTaskFile)
{
    TZadanie task;
    task.SetName("Zad");
    // The ownership has three levels: the task owns the flow and the flow owns the water kind. All
    // of it must survive one write and read of the task.
    TCieczPlyw* flow = CreateCieczPlywH2O(&task, 30, 36);
    flow->SetName("Plyw");

    auto read = ReadStreamedAs<TZadanie>(StreamedBytes(&task));
    ASSERT_NE(read, nullptr);
    auto* back = qobject_cast<TCieczPlyw*>(read->FindComponent("Plyw"));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(qobject_cast<TCieczH2O*>(back->Ciecz()), nullptr);
    EXPECT_EQ(back->Ciecz()->Owner(), back);
    EXPECT_EQ(back->Ciecz()->BoundFlow(), back);
    EXPECT_NEAR(back->GetNi(), flow->GetNi(), 1e-15);
    EXPECT_NEAR(back->GetQm3h(), 36, 1e-9);
}

// Task files written before the water kind was streamed with its flow.
TEST(CieczPlyw, MendedFaultTaskFilesSavedEarlierStillRead)
{
    struct Case {
        const char* what;
        const char* hex;
        double T;
        bool hasKind;
    };
    // The bytes are stored as text and not written by the test, so reading is checked apart from
    // what the writer now produces.
    const Case cases[] = {
        {"flow with its own constant kind",
         "5450463008545a6164616e6965035a6164000a54436965637a506c797704506c797701540500000000000000c8034005436965637a07"
         "0a506c79772e436965637a000b54436965637a436f6e737405436965637a024e6905006819e25817b7d1f03f00000000",
         25, true},
        {"water flow whose kind was not written",
         "5450463008545a6164616e6965035a6164000a54436965637a506c797704506c797701510500d8a3703d0ad7a3f83f01540500000000"
         "000000f00340000000",
         30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TZadanie> read;
        // The variable is declared outside the macro so that the result can still be used after
        // the check.
        ASSERT_NO_THROW(read = ReadStreamedAs<TZadanie>(QByteArray::fromHex(c.hex)));
        ASSERT_NE(read, nullptr);
        auto* back = qobject_cast<TCieczPlyw*>(read->FindComponent("Plyw"));
        ASSERT_NE(back, nullptr);
        EXPECT_DOUBLE_EQ(back->GetT(), c.T);
        // Has to stop the case on a mismatch, because the next block uses the kind. A flow saved
        // without one must still read back with its temperature.
        ASSERT_EQ(back->Ciecz() != nullptr, c.hasKind);
        if (c.hasKind) {
            EXPECT_EQ(back->Ciecz()->BoundFlow(), back);
            EXPECT_DOUBLE_EQ(back->GetNi(), 5e-5);
        }
    }
}
