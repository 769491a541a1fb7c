// The network task: a new plan, naming and renaming, deleting subtrees,
// invalidation, the task file written and read back, and damaged files.
#include "CurvePump.h"
#include "SewerBuild.h"
#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"
#include "StreamedCopy.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Names come in the order of the task's element list, so comparing two lists checks creation order
// as well as content.
QStringList Names(const TSiecZbZad& task)
{
    QStringList names;
    for (int i = 0; i < task.GetElementCount(); ++i)
        names << task.GetElement(i)->Nazwa();
    return names;
}

// Gives nullptr both for a name nobody has and for one held by an element of another class,
// because qobject_cast passes a null pointer through.
TSiecZbWezel* Node(const TSiecZbZad& task, const QString& name)
{
    return qobject_cast<TSiecZbWezel*>(task.FindByName(name));
}

// Kolektor <- R1 <- W1 <- R2 <- W2 <- P_1 (two pumps), and W1 <- R3 <- W3.
std::unique_ptr<TSiecZbZad> SmallNetwork()
{
    // The order of these calls fixes the names the tests look up: the first AddBranch makes W1 and
    // R1, the second W2 and R2, the third W3 and R3. With the collector and P_1 that is eight
    // elements.
    auto task = std::make_unique<TSiecZbZad>();
    TSiecZbRura* r1 = task->AddBranch(task->Root(), 50, 60);
    TSiecZbRura* r2 = task->AddBranch(r1->Inlet(), 30, 40);
    task->AddBranch(r1->Inlet(), 70, 40);
    AddTestPumps(*task->AddStation(r2->Inlet()), 2);
    // R3 is left out and has no pipe elements, so only the branch with the pumps has a pipe
    // length.
    for (TSiecZbRura* r : {r1, r2})
        AddStraightPipe(*r, 100, 0.15);
    return task;
}

// Passes the task through a real file and hands the caller a second, independent task to own. The
// result is null when the file's task is of another class, so callers assert it first.
std::unique_ptr<TSiecZbZad> SavedAndRead(TSiecZbZad& task, const QTemporaryDir& dir)
{
    // The name is fixed, so another call with the same directory overwrites the file. That does no
    // harm, since each call has read its own file back before it returns.
    const QString file = dir.filePath(QStringLiteral("siec.tbz"));
    task.SaveToFile(file);
    return std::unique_ptr<TSiecZbZad>(qobject_cast<TSiecZbZad*>(TZadanie::LoadFromFile(file)));
}

} // namespace

TEST(SiecZbModel, NewTaskHoldsTheCollectorOnADefaultPlan)
{
    TSiecZbZad task;
    ASSERT_EQ(task.GetElementCount(), 1);
    EXPECT_EQ(task.Root()->Nazwa(), QStringLiteral("Kolektor"));
    EXPECT_DOUBLE_EQ(task.Root()->X, 50);
    EXPECT_DOUBLE_EQ(task.Root()->Y, 90);
    EXPECT_DOUBLE_EQ(task.PlanSzer(), 100);
    EXPECT_DOUBLE_EQ(task.PlanWys(), 100);
    // Building the default plan must not count as a change by the user.
    EXPECT_FALSE(task.Modified());
}

TEST(SiecZbModel, NamesAreTheLowestFreeOnesOfTheirTemplate)
{
    TSiecZbZad task;
    for (int i = 0; i < 3; ++i)
        task.AddBranch(task.Root(), 10.0 * i, 10);
    // Each branch enters its node before its pipe, hence W1 ahead of R1.
    EXPECT_EQ(Names(task), QStringList({"Kolektor", "W1", "R1", "W2", "R2", "W3", "R3"}));

    // Deleting W2 takes its pipe R2 along; both names come free again.
    ASSERT_TRUE(task.DeleteElement(task.FindByName("W2")));
    // The elements that remain keep their names and their order; nothing is renumbered to close
    // the gap.
    EXPECT_EQ(Names(task), QStringList({"Kolektor", "W1", "R1", "W3", "R3"}));
    EXPECT_EQ(task.Root()->InflowCount(), 2);
    // The lowest free number is taken, not the next after the highest: with 1 and 3 in use the new
    // pair gets 2, not 4.
    TSiecZbRura* again = task.AddBranch(task.Root(), 0, 0);
    EXPECT_EQ(again->Nazwa(), QStringLiteral("R2"));
    EXPECT_EQ(again->Inlet()->Nazwa(), QStringLiteral("W2"));

    // A typed name that is taken, its own current name included, is replaced.
    TSiecZbElemAbstr* w3 = task.FindByName("W3");
    TSiecZbElemAbstr* w1 = task.FindByName("W1");
    // At this moment W1, W2 and W3 are all in use, the last by the element being renamed, so the
    // lowest free name is W4. Only then does W3 come free.
    w3->SetNazwa(QStringLiteral("W1"));
    EXPECT_EQ(w3->Nazwa(), QStringLiteral("W4"));
    EXPECT_EQ(task.FindByName("W1"), w1);
    EXPECT_EQ(task.FindByName("W3"), nullptr);
    EXPECT_FALSE(task.DeleteElement(task.Root()));
}

TEST(SiecZbModel, RenamesReachEveryLinkAndSurviveSaving)
{
    QTemporaryDir dir;
    auto task = SmallNetwork();
    TSiecZbWezel* w1 = Node(*task, "W1");
    w1->SetNazwa(QStringLiteral("Zbieg"));
    task->FindByName("R1")->SetNazwa(QStringLiteral("Magistrala"));
    EXPECT_EQ(static_cast<TSiecZbRura*>(task->FindByName("Magistrala"))->WeNazwa(), QStringLiteral("Zbieg"));
    EXPECT_EQ(w1->WyNazwa(), QStringLiteral("Magistrala"));
    EXPECT_EQ(task->Root()->InflowName(0), QStringLiteral("Magistrala"));
    // W1 is the outlet of both R2 and R3, so the new node name has to reach two pipes as well as
    // the one leading out.
    for (int i = 0; i < w1->InflowCount(); ++i)
        EXPECT_EQ(w1->GetInflow(i)->WyNazwa(), QStringLiteral("Zbieg"));

    const auto back = SavedAndRead(*task, dir);
    ASSERT_TRUE(back);
    EXPECT_EQ(Names(*back), Names(*task));
    TSiecZbWezel* zbieg = Node(*back, "Zbieg");
    auto* magistrala = qobject_cast<TSiecZbRura*>(back->FindByName("Magistrala"));
    ASSERT_TRUE(zbieg && magistrala);
    // Comparing pointers rather than names shows that the stored link names were resolved to the
    // loaded task's own objects, in both directions.
    EXPECT_EQ(magistrala->Inlet(), zbieg);
    EXPECT_EQ(magistrala->Outlet(), back->Root());
    EXPECT_EQ(zbieg->OutflowPipe(), magistrala);
    EXPECT_EQ(zbieg->InflowCount(), 2);
    auto* station = qobject_cast<TSiecZbPompow*>(back->FindByName("P_1"));
    ASSERT_TRUE(station);
    EXPECT_EQ(station->PumpCount(), 2);
    EXPECT_TRUE(station->IsPumpOn(1));
    EXPECT_DOUBLE_EQ(static_cast<TSiecZbRura*>(back->FindByName("R2"))->PipeLength(), 100);
    EXPECT_FALSE(back->Modified());
}

TEST(SiecZbModel, DeletingAfterALoadUnlinksAsInADrawnNetwork)
{
    QTemporaryDir dir;
    // One case removes a station, the other a pipe: P_1 leaves W2 with no inflow instead of one,
    // R3 leaves W1 with one instead of two.
    for (const QString name : {QStringLiteral("P_1"), QStringLiteral("R3")}) {
        auto drawn = SmallNetwork();
        const auto loaded = SavedAndRead(*drawn, dir);
        for (TSiecZbZad* task : {drawn.get(), loaded.get()}) {
            TSiecZbElem* elem = qobject_cast<TSiecZbElem*>(task->FindByName(name));
            // The outlet and its count are taken before the deletion, because the element may not
            // be used afterwards.
            TSiecZbWezel* outlet = elem->Outlet();
            const int before = outlet->InflowCount();
            task->DeleteElement(elem);
            EXPECT_EQ(outlet->InflowCount(), before - 1) << name.toStdString();
            EXPECT_TRUE(outlet->NeedsRecalc());
            EXPECT_EQ(task->FindByName(name), nullptr);
        }
        EXPECT_EQ(Names(*drawn), Names(*loaded));
    }
}

TEST(SiecZbModel, DeletingANodeTakesEverythingUpstreamButNeverTheCollector)
{
    auto task = SmallNetwork();
    // W1 carries both branches, so its deletion removes R1, W2, R2, P_1, W3 and R3 with it.
    task->DeleteElement(task->FindByName("W1"));
    EXPECT_EQ(Names(*task), QStringList({"Kolektor"}));
    EXPECT_EQ(task->Root()->InflowCount(), 0);
}

TEST(SiecZbModel, APumpSwitchedOffClearsItsBranchAndEveryOperatingPoint)
{
    auto task = SmallNetwork();
    task->Calculate();
    ASSERT_TRUE(task->HasResults());
    auto* station = qobject_cast<TSiecZbPompow*>(task->FindByName("P_1"));
    station->SetPumpOn(0, false);
    // These are the station and everything its flow passes on the way down to the collector.
    for (const char* name : {"P_1", "W2", "R2", "W1", "R1", "Kolektor"})
        EXPECT_EQ(task->FindByName(name)->Stan, szeNieObliczone) << name;
    // R3 lies on the other branch, so its characteristic does not depend on the pump and stays
    // calculated.
    EXPECT_EQ(task->FindByName("R3")->Stan, szeOblChar);
    // The flows and heads are a matter of the whole network, so they go to zero in every element,
    // R3 included.
    for (int i = 0; i < task->GetElementCount(); ++i) {
        EXPECT_EQ(task->GetElement(i)->Q, 0);
        EXPECT_EQ(task->GetElement(i)->H, 0);
    }
    // The second pump is still on, yet its duty point belonged to the old balance and is cleared
    // too.
    EXPECT_EQ(station->GetPump(1)->Qr, 0);
    EXPECT_EQ(station->GetPump(1)->GetCharSel(), nullptr);
}

TEST(SiecZbModel, AStationWithoutPumpsStoresNoPumpProperties)
{
    TSiecZbZad task;
    TSiecZbPompow* station = task.AddStation(task.AddBranch(task.Root(), 50, 50)->Inlet());
    // The stream holds property names as plain text, so a search of the bytes tells whether a
    // property was written at all.
    QByteArray bytes = StreamedBytes(&task);
    EXPECT_FALSE(bytes.contains("PompyBin"));
    EXPECT_FALSE(bytes.contains("Wlaczone"));
    AddTestPumps(*station, 1);
    bytes = StreamedBytes(&task);
    EXPECT_TRUE(bytes.contains("PompyBin"));
    EXPECT_TRUE(bytes.contains("Wlaczone"));
}

TEST(SiecZbModel, CollectorPressureReadsBackInPascal)
{
    TSiecZbZad task;
    task.SetTemp(20);
    for (const double p : {0.0, 12345.6, 250000.0, -1000.0}) {
        task.SetCollectorPressurePa(p);
        // The tolerance is relative with a floor of 1e-9, which keeps the case of 0 Pa meaningful;
        // for 250000 Pa it is 0.00025 Pa.
        EXPECT_NEAR(task.CollectorPressurePa(), p, 1e-9 * std::max(1.0, std::abs(p)));
    }
}

TEST(SiecZbModel, PlanAndMapSettingsAreSavedUserZerosIncluded)
{
    QTemporaryDir dir;
    auto task = SmallNetwork();
    task->SetPlanLewa(-20);
    task->SetPlanGora(300);
    task->SetCisnKol_m(4.5);
    task->SetRzOdn(80);
    task->SetRysSiat(false);
    task->SetObszarWydr(szmoEkran);
    task->UcsInsertPoint()->SetX(1000);
    task->SetSiatOdlX(0); // a zero where the default is not
    task->SetMaxGrLiniiWyn(0);
    const auto back = SavedAndRead(*task, dir);
    EXPECT_DOUBLE_EQ(back->PlanLewa(), -20);
    EXPECT_DOUBLE_EQ(back->PlanGora(), 300);
    EXPECT_DOUBLE_EQ(back->CisnKol_m(), 4.5);
    EXPECT_DOUBLE_EQ(back->RzOdn(), 80);
    EXPECT_FALSE(back->RysSiat());
    EXPECT_EQ(back->ObszarWydr(), szmoEkran);
    EXPECT_DOUBLE_EQ(back->UcsInsertPoint()->GetX(), 1000);
    EXPECT_EQ(back->SiatOdlX(), 0);
    EXPECT_EQ(back->MaxGrLiniiWyn(), 0);
    // The Y spacing was never set, so it must keep its default while the X spacing next to it
    // reads back as zero.
    EXPECT_DOUBLE_EQ(back->SiatOdlY(), 10);
}

// ---- damaged task files ----

namespace {

// The first occurrence of from (same length) replaced by to.
QByteArray Patched(QByteArray bytes, const QByteArray& from, const QByteArray& to)
{
    const qsizetype at = bytes.indexOf(from);
    EXPECT_GE(at, 0) << from.constData();
    // EXPECT_GE reports a missing pattern but does not stop the function, so the index -1 has to
    // be kept away from replace.
    if (at >= 0)
        bytes.replace(at, from.size(), to);
    return bytes;
}

} // namespace

TEST(SiecZbModel, DamagedTaskFilesAreReadErrors)
{
    QTemporaryDir dir;
    const auto network = SmallNetwork();
    const QByteArray good = StreamedBytes(network.get());
    const auto withOrphan = SmallNetwork();
    // A node added on its own has no pipe leading out of it.
    withOrphan->AddNode(5, 5);
    const auto wrongClass = SmallNetwork();
    // R3's inlet now names a station where a node is needed.
    static_cast<TSiecZbRura*>(wrongClass->FindByName("R3"))->SetWeNazwa(QStringLiteral("P_1"));
    const auto wrongInflow = SmallNetwork();
    // W3 now names R1 as its outflow, but R1 starts at W1.
    Node(*wrongInflow, "W3")->SetWyNazwa(QStringLiteral("R1"));

    // Replacements keep the length, so the rest of the stream stays in place and only the patched
    // item is wrong: TSiecZbRura and TCurvePompa both have 11 letters. The explicit length 10
    // covers the 8 letters of Wlaczone and two bytes after them.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut in the middle", good.left(good.size() / 2)},
        {"cut in the element list", good.left(good.indexOf("Elementy") + 40)},
        {"an element of a foreign class", Patched(good, ShortStr("TSiecZbRura"), ShortStr("TCurvePompa"))},
        {"more switches than pumps", Patched(good, QByteArray("Wlaczone\x02\x02", 10), QByteArray("Wlaczone\x02\x03", 10))},
        {"an element not linked to the collector", StreamedBytes(withOrphan.get())},
        {"a link naming an element of the wrong class", StreamedBytes(wrongClass.get())},
        {"a node whose pipe does not lead from it", StreamedBytes(wrongInflow.get())},
    };
    for (const auto& c : cases) {
        const QString file = dir.filePath(QStringLiteral("zla.tbz"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        // Closing flushes the bytes, so the loader sees the whole file.
        f.close();
        // The delete runs only if the load returns a task after all; the test then fails without
        // leaking it.
        EXPECT_THROW(delete TZadanie::LoadFromFile(file), Exception) << c.what;
    }
}

TEST(SiecZbModel, ADamagedMapIsDroppedWithAMessage)
{
    TSiecZbZad task;
    // A header whose number is no number.
    task.SetMapaDxfString(QStringLiteral("0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n12\n20\nzero\n0\nENDSEC\n0\nEOF\n"));
    EXPECT_EQ(task.MapaDxf(), nullptr);
    EXPECT_TRUE(task.MapaDxfString().isEmpty());
    EXPECT_FALSE(task.MapaError().isEmpty());
    // The same task is used again, to show that a readable map also clears the message left by the
    // damaged one.
    task.SetMapaDxfString(QStringLiteral("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n5\n0\nENDSEC\n0\nEOF\n"));
    EXPECT_NE(task.MapaDxf(), nullptr);
    EXPECT_TRUE(task.MapaError().isEmpty());
}

TEST(SiecZbModel, TheMapOriginMovesWithOrWithoutTheElements)
{
    const QString map = QStringLiteral("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n500\n21\n500\n0\nENDSEC\n0\nEOF\n");
    for (const bool keepLocal : {true, false}) {
        auto task = SmallNetwork();
        task->SetMapaDxfString(map);
        TSiecZbWezel* w1 = Node(*task, "W1");
        double x0 = 0, y0 = 0;
        w1->GetPlanPosition(x0, y0);
        const double worldX = w1->X;
        // With keepLocal the elements move along with the origin and their plan positions stay.
        // Without it W1 stays at world X 50, so its plan X falls by 100, from 50 to -50.
        task->SetUcsOrigin(100, 200, keepLocal);
        double x = 0, y = 0;
        w1->GetPlanPosition(x, y);
        if (keepLocal) {
            EXPECT_DOUBLE_EQ(x, x0);
            EXPECT_DOUBLE_EQ(y, y0);
        } else {
            EXPECT_DOUBLE_EQ(w1->X, worldX);
            EXPECT_DOUBLE_EQ(x, x0 - 100);
        }
    }
    // A change in the 9th significant digit is no change; one in the 8th is.
    TSiecZbZad task;
    task.UcsInsertPoint()->SetX(1234.5678);
    // Y was never set and matches the 0 passed here, so the answer depends on X alone.
    EXPECT_FALSE(task.UcsOriginDiffers(1234.56781, 0));
    EXPECT_TRUE(task.UcsOriginDiffers(1234.5679, 0));
}
