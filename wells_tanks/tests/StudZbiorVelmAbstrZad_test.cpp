// What the four Velm sets share: defaults, the duty point and its window,
// the pressure tank, the outflow behind it, and the pump filter (the maker,
// the catalogue flow range before any curve, the NPSH margin).
#include "Stud_ZbCisnVelmZad.h"
#include "Stud_ZbOtwVelmZad.h"
#include "ZbiorVelmCisnZad.h"
#include "ZbiorVelmOtwZad.h"
#include "VelmSample.h"

#include "ElementOfLoss.h"
#include "databases/DBPompy.h"
#include "hydraulics/Ciecze.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"

#include <cmath>

namespace {

// Returns the concrete task through its base type, so that the instances of this template share
// one signature and their addresses fit the table below. The caller owns the task.
template <class T>
std::unique_ptr<TStudZbiorVelmAbstrZad> Make()
{
    return std::make_unique<T>();
}

using Factory = std::unique_ptr<TStudZbiorVelmAbstrZad> (*)();
// A set added to this table is run through the defaults test as well.
const Factory kAll[] = {&Make<TStud_ZbCisnVelmZad>, &Make<TStud_ZbOtwVelmZad>, &Make<TZbiorVelmCisnZad>,
                        &Make<TZbiorVelmOtwZad>};

// A tank task whose available NPSH is the pump's NPSHr plus a margin.
class TMarginTask : public TZbiorVelmOtwZad {
public:
    // Tying the available NPSH to the pump's own NPSHr makes the difference between the two equal
    // Margin, whatever the tank's levels and losses are.
    double GetNPSHu(TPompa* pompa) override { return pompa->NPSHr + Margin; }
    double Margin = 0;
};

} // namespace

TEST(StudZbiorVelmAbstrZad, NewTasksHaveTheirDefaults)
{
    for (Factory make : kAll) {
        const auto task = make();
        SCOPED_TRACE(task->metaObject()->className());
        EXPECT_EQ(task->QTolMin, 0.95);
        EXPECT_EQ(task->HTolMin, 0.95);
        EXPECT_EQ(task->QTolMax, 1.2);
        EXPECT_EQ(task->HTolMax, 1.2);
        EXPECT_EQ(task->WeightDelta, 0.5);
        EXPECT_EQ(task->WeightEta, 0.5);
        EXPECT_EQ(task->WeightNPSH, 0.5);
        EXPECT_EQ(task->GetTemp(), 10);
        EXPECT_EQ(task->GetCieczPlyw()->GetT(), 10);
        EXPECT_EQ(task->Pbar, 101300);
        EXPECT_EQ(task->K_energii, 0.3);
        EXPECT_EQ(task->GetNumerWybranejPompy(), -1);
        EXPECT_EQ(task->Konstrukcje, QStringList{"gle"});
        EXPECT_TRUE(task->CheckTemp);
        EXPECT_EQ(task->GetWybranaPompa(), nullptr);
        // Asserted, not expected, because the next lines dereference the simulation.
        ASSERT_NE(task->GetSymul(), nullptr);
        EXPECT_EQ(task->GetSymul()->GetStepSize(), 2);
        // In seconds, so a new run lasts 30 minutes.
        EXPECT_EQ(task->GetSymul()->GetEndTime(), 1800);
        EXPECT_EQ(task->GetSymul()->GetInterval(), 75);
        EXPECT_FALSE(task->IsKopTStored());
        EXPECT_FALSE(task->IsKop_ZaZbStored());
        // The tank's size and the pipeline behind it belong to the pressure tank sets alone; the
        // open tank sets must give a null pipeline.
        if (task->IsZbCisn()) {
            EXPECT_EQ(task->D_ZbCisn, 0.55);
            EXPECT_EQ(task->H_ZbCisn, 0.942);
            EXPECT_EQ(task->ZbiornikComboPos, 2);
            EXPECT_NE(task->GetKop_ZaZb(), nullptr);
        } else {
            EXPECT_EQ(task->GetKop_ZaZb(), nullptr);
        }
    }
}

TEST(StudZbiorVelmAbstrZad, ToleranceWindowAroundTheDutyPoint)
{
    TZbiorVelmOtwZad task;
    // With no losses added, the required head is 20 - 5 = 15 m. The factors 0.95 and 1.2 then give
    // a flow window of 9.5 to 12 and a head window of 14.25 to 18.
    task.SetRz_kolT(20);
    task.SetRz_cieczy(5);
    task.SetQw(10);
    auto* sel = dynamic_cast<TStudZbiorVelmCharSel*>(task.GetCharSel());
    ASSERT_NE(sel, nullptr);
    EXPECT_NEAR(sel->GetQMin(), 9.5, 1e-12);
    EXPECT_NEAR(sel->GetQMax(), 12, 1e-12);
    EXPECT_NEAR(sel->GetHw(), 15, 1e-12);
    EXPECT_NEAR(sel->GetHMin(), 14.25, 1e-12);
    EXPECT_NEAR(sel->GetHMax(), 18, 1e-12);
    // Both corners of the window count as inside. The pump may be null here, as the flow and head
    // passed in decide.
    EXPECT_TRUE(sel->CheckWorkPoint(nullptr, 9.5, 14.25));
    EXPECT_TRUE(sel->CheckWorkPoint(nullptr, 12, 18));
    EXPECT_FALSE(sel->CheckWorkPoint(nullptr, 12.01, 15));
    EXPECT_FALSE(sel->CheckWorkPoint(nullptr, 10, 14.2));
    // The catalogue range must meet 9.5..12.
    EXPECT_FALSE(sel->QRangeOK(1, 9.4));
    EXPECT_FALSE(sel->QRangeOK(12.1, 20));
    // Touching the window at one end is enough: 12..20 meets 9.5..12 at 12.
    EXPECT_TRUE(sel->QRangeOK(12, 20));
    // This selector has no key test of its own, and calling it raises the abstract error.
    EXPECT_THROW(sel->KluczOK(QString(), {}), EAbstractError);
}

TEST(StudZbiorVelmAbstrZad, SystemCurveAddsBothPipelines)
{
    TZbiorVelmCisnZad task;
    task.SetRz_kolT(20);
    task.SetRz_cieczy(5);
    task.SetP_kolT_MPa(0.1);
    // The pair is a head loss and the flow at which it arises: 2 m and 1 m, both at 10 m3/h, add 3
    // m to the static head at that flow and nothing at zero flow.
    task.GetKopT()->ElList()->Add(ElementOfLoss(2.0, 10));
    task.GetKop_ZaZb()->ElList()->Add(ElementOfLoss(1.0, 10));
    // Pressure in the collector counts as metres of the pumped water: 0.1 MPa is about 10.2 m, on
    // top of the 15 m between the levels.
    const double pressure = 0.1e6 / (task.GetRo() * 9.81);
    EXPECT_NEAR(task.GetHstat(), 15 + pressure, 1e-12);
    EXPECT_NEAR(task.GetCharSel()->GetSystemH(10), 15 + pressure + 3, 1e-6);
    EXPECT_NEAR(task.GetCharSel()->GetSystemH(0), 15 + pressure, 1e-9);
}

TEST(StudZbiorVelmAbstrZad, PressureTankIsAnIsothermalAirCushion)
{
    TStud_ZbCisnVelmZad task;
    task.SetP0_ZbCisn_MPa(0.2);
    const double v = task.GetVZbCisn();
    // The air volume of the empty tank is that of a cylinder with half of the default 0.55 m
    // diameter as radius and 0.942 m of height.
    EXPECT_NEAR(v, 0.275 * 0.275 * M_PI * 0.942, 1e-12);
    // Pressures are over atmospheric, while the gas law needs absolute ones. The full volume holds
    // 200000 + 101300 = 301300 Pa absolute, so half of it holds 602600 Pa, which is shown as
    // 501300 Pa.
    EXPECT_NEAR(task.GetPZbCisn(v), 200000, 1e-6);
    EXPECT_NEAR(task.GetHWodyZbCisn(v), 0, 1e-12);
    // Half the air: twice the absolute pressure, half the tank full.
    EXPECT_NEAR(task.GetPZbCisn(v / 2) + 101300, 2 * 301300, 1e-6);
    EXPECT_NEAR(task.GetHWodyZbCisn(v / 2), 0.471, 1e-12);
}

TEST(StudZbiorVelmAbstrZad, FlowForHeadThroughThePipelineBehindTheTank)
{
    TStud_ZbCisnVelmZad task;
    TStudZbVelmSymul& sym = *task.GetSymul();
    // In m3/s, that is 7.2 m3/h, which differs from the 10 and 20 m3/h expected below, so the
    // pump's flow cannot pass for a computed one.
    sym.QPompy = 0.002;
    // A head of zero or less drives no water out, even while the pump delivers.
    EXPECT_EQ(sym.FlowForHead(0), 0);
    EXPECT_EQ(sym.FlowForHead(-1), 0);
    // Without a pipeline behind the tank, or one without resistance, the
    // outflow is what the pump gives.
    EXPECT_EQ(sym.FlowForHead(5), 0.002);
    task.GetKop_ZaZb();
    EXPECT_EQ(sym.FlowForHead(5), 0.002);
    task.GetKop_ZaZb()->ElList()->Add(ElementOfLoss(3.0, 10));
    // The loss grows with the square of the flow: 3 m at 10 m3/h means 12 m at 20 m3/h. The factor
    // 3600 turns m3/s into m3/h.
    EXPECT_NEAR(sym.FlowForHead(3) * 3600, 10, 0.002);
    EXPECT_NEAR(sym.FlowForHead(12) * 3600, 20, 0.002);
    // The call also leaves its result in QOdplywu, here that of the last head asked for.
    EXPECT_NEAR(sym.QOdplywu * 3600, 20, 0.002);
}

TEST(StudZbiorVelmAbstrZad, FlowForHeadNeverReachingTheHeadGivesThePumpFlow)
{
    TStud_ZbCisnVelmZad task;
    TStudZbVelmSymul& sym = *task.GetSymul();
    task.GetKop_ZaZb()->ElList()->Add(ElementOfLoss(3.0, 10));
    sym.QPompy = 0.003;
    // No flow gives such a head, so the search has to end by itself and fall back to the pump's
    // flow exactly.
    EXPECT_EQ(sym.FlowForHead(1e300), 0.003);
}

TEST(StudZbiorVelmAbstrZad, PressureSwitchRules)
{
    // A running pump stops only above the cut-out, and at exactly 4 it keeps running. A stopped
    // pump starts below the cut-in, while at exactly 2 the atCutIn flag decides. At 3, between the
    // limits, a stopped pump stays stopped even with the flag set.
    struct Case {
        bool running;
        double p;
        bool atCutIn;
        bool result;
    };
    // Cut-out 4, cut-in 2.
    const Case cases[] = {
        {true, 4, false, true},  {true, 4.01, false, false}, {false, 2, false, false},
        {false, 2, true, true},  {false, 1.99, false, true}, {false, 3, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PressureSwitch(c.running, c.p, 4, 2, c.atCutIn), c.result) << c.running << ' ' << c.p;
}

using VelmFilter = VelmSampleTest;

TEST_F(VelmFilter, OnlyTheVelmMakerIsSearched)
{
    TZbiorVelmOtwZad task;
    SetTank(task);
    task.Prepare();
    ASSERT_EQ(task.GetSearchProducentCount(), 1);
    EXPECT_EQ(task.GetSearchProducent(0)->GetIdent(), "VELMR");
    task.Search();
    // An empty result would let the loop below pass without checking a pump.
    ASSERT_GT(task.GetPompaCount(), 0);
    for (int i = 0; i < task.GetPompaCount(); ++i)
        EXPECT_EQ(task.GetPompa(i)->Producent()->GetIdent(), "VELMR");
}

TEST_F(VelmFilter, CatalogueFlowRangeIsTestedOnTheRow)
{
    TStud_ZbOtwVelmZad task;
    SetWell(task);
    const auto db = VelmRow("VGL 4-8"); // QMin 1.4, QMax 5.2
    struct Case {
        double qw;
        bool passes;
    };
    // The window Qw*0.95..Qw*1.2 must meet 1.4..5.2.
    const Case cases[] = {{4, true}, {5.6, false}, {5.4, true}, {1.1, false}, {1.2, true}};
    // For 5.6 the window starts at 5.32, above 5.2, and for 1.1 it ends at 1.32, below 1.4; both
    // fail. For 5.4 it starts at 5.13 and for 1.2 it ends at 1.44, so each still overlaps the
    // range.
    for (const Case& c : cases) {
        task.SetQw(c.qw);
        EXPECT_EQ(task.TestRow(db.get()), c.passes) << c.qw;
    }
}

TEST_F(VelmFilter, WarmWaterTypeAndTypesWithoutGleAreNotOffered)
{
    TStud_ZbOtwVelmZad task;
    SetWell(task);
    for (const char* name : {"VGC 4-8", "VGS 32-90/2"}) {
        const auto db = VelmRow(name);
        EXPECT_FALSE(task.TestRow(db.get())) << name;
    }
    // The same well accepts this type, so the refusals above come from the types and not from the
    // task.
    EXPECT_TRUE(task.TestRow(VelmRow("VGL 4-8").get()));
    // At 25 degrees the VGC type refused at the default 10 is accepted.
    task.SetTempProp(25);
    EXPECT_TRUE(task.TestRow(VelmRow("VGC 4-8").get()));
}

TEST_F(VelmFilter, NpshMarginDecidesAndAddsToTheScore)
{
    TMarginTask task;
    SetTank(task);
    const auto db = VelmRow("VZH 6-4");
    // A margin of exactly zero is refused too: the available NPSH must exceed the required one.
    for (double margin : {0.0, -1.0}) {
        task.Margin = margin;
        std::unique_ptr<TPompa> pump(CreatePumpFromDB(nullptr, db.get()));
        EXPECT_FALSE(task.AcceptPompa(pump.get())) << margin;
    }
    task.Margin = 2;
    std::unique_ptr<TPompa> pump(CreatePumpFromDB(nullptr, db.get()));
    ASSERT_TRUE(task.AcceptPompa(pump.get()));
    const double hw = task.GetHw();
    // Half the score is the closeness of the pump's head to the required head, half its
    // efficiency. The NPSH margin of 2 m adds 0.1 to that.
    const double base = (1 - std::abs((pump->Hr - hw) / hw)) * 0.5 + 0.5 * pump->GetETAr();
    EXPECT_NEAR(pump->WDobroci, base + 0.1, 1e-12);
}

TEST_F(VelmFilter, IndexPastTheListChoosesNoPump)
{
    TZbiorVelmOtwZad task;
    SetTank(task);
    ASSERT_TRUE(ChoosePump(task, "VZH 6-4"));
    EXPECT_NE(task.GetWybranaPompa(), nullptr);
    EXPECT_EQ(task.WybranySilnik, "V6-2.2");
    EXPECT_NEAR(task.DSilnika, 0.14, 1e-12);
    // The count is the first index past the list; it must give a null pump and zero flow instead
    // of reading beyond the end.
    task.SetNumerWybranejPompy(task.GetPompaCount());
    EXPECT_EQ(task.GetWybranaPompa(), nullptr);
    EXPECT_EQ(task.GetQrWybranej(), 0);
    // Preparing the task again must not bring a choice back.
    task.Prepare();
    EXPECT_EQ(task.GetWybranaPompa(), nullptr);
}
