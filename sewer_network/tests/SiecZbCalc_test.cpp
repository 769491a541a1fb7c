// The network calculation: flows and heads of every element and the duty
// points of the pumps for a collector pressure.
#include "CurvePump.h"
#include "SewerBuild.h"
#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"
#include "hydraulics/KopZadU.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Kolektor (elevation 10) <- R1 (100 m DN 150) <- W1 (elevation 12) <- P_1.
struct OneStation {
    // Builds from the collector upstream, because AddBranch and AddStation each need the node they
    // attach to. With pumps 0 the station stays empty, so a test can add its own pump.
    OneStation(int pumps)
    {
        task.Root()->SetRzedna(10);
        pipe = task.AddBranch(task.Root(), 50, 50);
        AddStraightPipe(*pipe, 100, 0.15);
        // Inlet() is the new node at the pipe's upper end, so this sets W1's elevation and leaves
        // the collector at 10.
        pipe->Inlet()->SetRzedna(12);
        station = task.AddStation(pipe->Inlet());
        AddTestPumps(*station, pumps);
    }
    // The task holds the elements; the two pointers below only refer to them and are valid while
    // the task lives and the elements are not deleted.
    TSiecZbZad task;
    TSiecZbRura* pipe = nullptr;
    TSiecZbPompow* station = nullptr;
};

} // namespace

TEST(SiecZbCalc, WithAllPumpsOffNothingFlowsAndResultsStayOff)
{
    OneStation n(2);
    n.station->SetPumpOn(0, false);
    n.station->SetPumpOn(1, false);
    n.task.Calculate();
    EXPECT_EQ(n.task.CollectorFlow(), 0);
    EXPECT_FALSE(n.task.HasResults());
    // The casts give the braced list one element type; without them the two pointer classes would
    // not deduce.
    for (TSiecZbElemAbstr* e : {static_cast<TSiecZbElemAbstr*>(n.station), static_cast<TSiecZbElemAbstr*>(n.pipe)}) {
        // szeOblChar is where pass 1 ends. Without flow pass 2 stops at the collector, so the
        // elements upstream never get an operating point.
        EXPECT_EQ(e->Stan, szeOblChar);
        EXPECT_FALSE(e->Active);
    }
    // The collector reaches the final state even without flow, which is why HasResults also asks
    // for a flow above 0.
    EXPECT_EQ(n.task.Root()->Stan, szeOblPPr);
    EXPECT_TRUE(n.task.CalcMessages().isEmpty());

    TSiecZbZad alone; // the collector alone
    alone.Calculate();
    EXPECT_EQ(alone.CollectorFlow(), 0);
    EXPECT_FALSE(alone.HasResults());
}

TEST(SiecZbCalc, TwoEqualPumpsGiveTwiceOnePumpsFlowAndThePipeTakesTheHeadDifference)
{
    OneStation n(2);
    n.task.SetCisnKol_m(2);
    n.task.Calculate();
    ASSERT_TRUE(n.task.HasResults());
    const TPompa& pump = *n.station->GetPump(0);
    const TSiecZbPumpState& duty = n.station->PumpState(0);
    bool found = false;
    const double onePump = n.station->GetPump(0)->GetQAtH(duty.H, found);
    ASSERT_TRUE(found);
    // Pumps side by side work at the same head, so their flows add. The tolerance is 1 % of the
    // pair's flow.
    EXPECT_NEAR(n.station->Q, 2 * onePump, 0.02 * onePump);
    EXPECT_NEAR(n.task.CollectorFlow(), n.station->Q, 0.01);
    EXPECT_NEAR(pump.Qr, onePump, 1e-9);
    // Station heads count from the reference elevation, 0 here, while Hr counts from the node's
    // elevation: a station head of 20 m would mean Hr = 8 m.
    EXPECT_NEAR(pump.Hr, n.station->H - 12, 1e-9);
    // The pipe loses what lies between the station's outlet and the collector.
    EXPECT_NEAR(n.pipe->Kop()->dHAtQ(n.pipe->Q), n.station->H - n.task.Root()->H, 0.05);
    EXPECT_NEAR(n.task.Root()->H, 12, 1e-12); // elevation 10 + 2 m
    EXPECT_GE(n.task.MaxPressureHead(), n.task.CisnKol_m());
    EXPECT_NE(pump.GetCharSel(), nullptr);
    EXPECT_GT(n.task.TotalHydraulicPower(), 0);
    // The pumps' losses make the power input exceed the power given to the water.
    EXPECT_LT(n.task.TotalHydraulicPower(), n.task.TotalPowerInput());
}

TEST(SiecZbCalc, ACollectorHeadAboveTheNetworkStopsTheFlow)
{
    OneStation n(2);
    n.task.SetCisnKol_m(50);
    n.task.Calculate();
    EXPECT_EQ(n.task.Root()->Q, 0);
    EXPECT_EQ(n.task.Root()->Stan, szeOblPPr);
    // Only the collector counts here: its head is 10 + 50 = 60 m, and 60 less its elevation 10
    // gives 50.
    EXPECT_DOUBLE_EQ(n.task.MaxPressureHead(), 50);
    EXPECT_FALSE(n.task.HasResults());
    EXPECT_EQ(n.station->Stan, szeOblChar); // not reached by the pass
}

// Why the collector has no flow; a pressure inside the range the reason
// gives does deliver.
TEST(SiecZbCalc, NoFlowReasonNamesIdleStationsOrTheCollectorPressureRange)
{
    OneStation n(2);
    n.task.SetCisnKol_m(50);
    n.task.Calculate();
    const QString why = n.task.NoFlowReason();
    const QRegularExpressionMatch range =
        QRegularExpression(QStringLiteral("od (-?[0-9]+[.,][0-9]{2}) do (-?[0-9]+[.,][0-9]{2}) m, a ustawiono 50[.,]00 m\\.$"))
            .match(why);
    ASSERT_TRUE(range.hasMatch()) << why.toStdString();
    const double from = range.captured(1).replace(u',', u'.').toDouble();
    const double to = range.captured(2).replace(u',', u'.').toDouble();
    EXPECT_LT(from, to);
    EXPECT_LT(to, 50);
    // The limits are printed to two decimals, so the middle is tested: a rounded end could lie
    // just outside the range.
    n.task.SetCisnKol_m((from + to) / 2);
    n.task.Calculate();
    EXPECT_TRUE(n.task.HasResults());
    EXPECT_TRUE(n.task.NoFlowReason().isEmpty());

    // The pressure stays inside the range, so the idle station is the only reason left to report.
    n.station->SetPumpOn(0, false);
    n.station->SetPumpOn(1, false);
    n.task.Calculate();
    EXPECT_EQ(n.task.NoFlowReason(), QStringLiteral("Brak przepływu: pompownie bez włączonych pomp: P_1."));
}

// A new network holds only its collector: "Oblicz" says why nothing flows
// instead of nothing at all.
TEST(SiecZbCalc, NoFlowReasonOfANetworkWithoutStationsSaysSo)
{
    TSiecZbZad task;
    task.Calculate();
    EXPECT_FALSE(task.HasResults());
    EXPECT_EQ(task.NoFlowReason(), QStringLiteral("Brak przepływu: w sieci nie ma pompowni."));
}

TEST(SiecZbCalc, APumpWithoutACurveIsReportedAndItsStationIsInError)
{
    OneStation n(0);
    const std::unique_ptr<TPompa> bare(MakeCurvePump(QStringLiteral("BEZ"), 20, 40, true));
    n.station->AddPump(bare.get());
    QStringList shown;
    n.task.OnMessage = [&](const QString& text) { shown << text; };
    n.task.Calculate();
    // Comparing the whole list also proves that the message is shown just once.
    EXPECT_EQ(shown, QStringList{QStringLiteral("Brak charakterystyki 0 w pompowni P_1")});
    EXPECT_EQ(n.station->Stan, szeError);
    EXPECT_EQ(n.pipe->Inlet()->Stan, szeError); // and so on down its branch
    EXPECT_FALSE(n.task.HasResults());
}

TEST(SiecZbCalc, AfterAPumpChangeOnlyItsBranchIsCalculatedAgain)
{
    OneStation n(2);
    TSiecZbRura* other = n.task.AddBranch(n.task.Root(), 80, 50);
    AddStraightPipe(*other, 50, 0.15);
    other->Inlet()->SetRzedna(11);
    AddTestPumps(*n.task.AddStation(other->Inlet()), 2);
    n.task.SetCisnKol_m(2);
    // The first calculation must be complete, or the second branch would have no finished
    // characteristics to keep.
    n.task.Calculate();
    ASSERT_TRUE(n.task.HasResults());

    QSet<QString> pass1, pass2;
    // The hook sees each element's state at the moment of its redraw, which tells the passes
    // apart; sets absorb repeated redraws.
    n.task.OnRedraw = [&](TSiecZbElemAbstr* e) {
        if (e->Stan == szeRozpCh)
            pass1 << e->Nazwa();
        if (e->Stan == szeRozpPPr)
            pass2 << e->Nazwa();
    };
    n.station->SetPumpOn(1, false);
    n.task.Calculate();
    // The change invalidates the path from the station down to the collector; the other branch
    // keeps its pass 1 result.
    EXPECT_EQ(pass1, QSet<QString>({"P_1", "W1", "R1", "Kolektor"}));
    // Pass 2 still visits the whole network, since a changed collector characteristic shifts the
    // operating point of both branches.
    EXPECT_EQ(pass2.size(), n.task.GetElementCount());
    EXPECT_TRUE(n.task.HasResults());
}

TEST(SiecZbCalc, PassesSurviveALongChain)
{
    // A station at the top of 2,500 short pipes: 5,002 elements.
    TSiecZbZad task;
    task.BeginUpdate();
    TSiecZbWezel* node = task.Root();
    for (int i = 0; i < 2500; ++i) {
        TSiecZbRura* pipe = task.AddBranch(node, 0, i);
        // All pipes together are only 2500 x 0.01 = 25 m long and wide, so friction does not stop
        // the flow.
        AddStraightPipe(*pipe, 0.01, 0.3);
        node = pipe->Inlet();
    }
    AddTestPumps(*task.AddStation(node), 2);
    task.EndUpdate();
    // The collector, 2500 pipes with 2500 nodes, and one station: 1 + 5000 + 1. Code that recursed
    // once per element would go this deep on the stack.
    ASSERT_EQ(task.GetElementCount(), 5002);
    task.Calculate();
    EXPECT_TRUE(task.HasResults());
    EXPECT_EQ(node->Stan, szeOblPPr);
    // Deleting the collector's only inflow frees the whole chain upstream, so node must not be
    // used after this.
    task.DeleteElement(task.Root()->GetInflow(0));
    EXPECT_EQ(task.GetElementCount(), 1);
}

TEST(SiecZbCalc, AGeneratedNetworkCalculates)
{
    const SewerPlan plan = GenerateSewerPlan(500, 7);
    TSiecZbZad task;
    BuildSewerNetwork(task, plan);
    EXPECT_EQ(task.GetElementCount(), SewerPlanElementCount(plan));
    EXPECT_GE(task.GetElementCount(), 498);
    task.Calculate();
    EXPECT_DOUBLE_EQ(task.CisnKol_m(), 15);
    EXPECT_TRUE(task.HasResults());
    EXPECT_GE(task.MaxPressureHead(), task.CisnKol_m());
}
