// The central-heating task: flow, pipe size and boiler loss from the heat
// output, the heat-demand regression, the sections and their losses, the
// ZORV-only search with its NPSH test, and the task file.
#include "CoZorvZadU.h"

#include "SampleMainWindow.h"

#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "makers/Producent.h"
#include "opor.h"
#include "pump/Pompa.h"

#include <QTemporaryDir>
#include <memory>

namespace {

void AddPipe(TKopZad& kop, double length, double d)
{
    auto* elem = new TStdElem;
    elem->SetNazwa(QStringLiteral("Rura"));
    elem->SetLambdaVal(0.5);
    elem->Setl(length);
    elem->Setd(d);
    kop.ElList()->Add(elem);
}

TEST(CoZorvZad, HeatOutputGivesFlowPipeSizeAndHeads)
{
    TCoZorvZad task;
    task.MocCieplna = 10;
    task.SumaL = 100;
    task.H_zlad = 3;
    task.CalcOrientacyjne();
    const double ro = RoWody(65);
    EXPECT_NEAR(task.GetRo_Wody(), ro, 1e-12);
    EXPECT_NEAR(task.QwCO, 36e6 / (ro * 4186 * 20), 1e-12);
    EXPECT_NEAR(task.QwCO, 0.439, 0.001);
    EXPECT_NEAR(task.D_rur, 24.96, 0.01);
    const double v = task.QwCO / 3600 / (3.14 * std::pow(task.D_rur / 1000, 2) / 4);
    EXPECT_NEAR(task.Hkot, 2.5 * v * v / (2 * 9.81), 1e-9);
    EXPECT_NEAR(task.Hst, 2, 1e-12);
    EXPECT_NEAR(task.GetH_gra(), (RoWody(55) - RoWody(75)) / ro * 3, 1e-12);
    EXPECT_NEAR(task.HwCO, task.Hkot + 2 - task.GetH_gra(), 1e-12);
    EXPECT_NEAR(task.NPSHu, (101300 - PvWody(55)) / (RoWody(55) * 9.81), 1e-9);
    EXPECT_FALSE(task.QwCOError());
}

// Supply equal to return (read from a file): no flow rather than a stale one.
TEST(CoZorvZad, EqualTemperaturesGiveNoFlowAndAnError)
{
    TCoZorvZad task;
    task.MocCieplna = 10;
    task.CalcOrientacyjne();
    ASSERT_GT(task.QwCO, 0);
    task.T_za = 55;
    task.CalcOrientacyjne();
    EXPECT_EQ(task.QwCO, 0);
    EXPECT_TRUE(task.QwCOError());
}

TEST(CoZorvZad, HeatDemandNeedsAreaAndTemperatureDifference)
{
    const struct {
        int house, walls;
        double a, dT, demand;
    } cases[] = {
        {0, 0, 49.9, 21, 0}, {1, 2, 49.9, 40, 0},      {2, 3, 200, 20.9, 0},
        {0, 0, 50, 21, 6.4336}, {1, 1, 50, 21, -0.6836}, {2, 3, 120, 36, 9.0203},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TCoZorvZad::HeatDemand(c.house, c.walls, c.a, c.dT), c.demand, 1e-4) << c.house << " " << c.a;
    TCoZorvZad task;
    task.TypDomu = 1;
    task.TypScian = 1;
    task.A = 50;
    task.Twew = 20;
    task.Tzew = -1;
    EXPECT_EQ(task.GetMocPieca(), 0); // a negative estimate shows as 0
    EXPECT_NEAR(task.GetK(), 0.85, 1e-12);
}

TEST(CoZorvZad, SectionsShareTheFlowAndAddTheirLosses)
{
    TCoZorvZad task;
    TListaDzialek& list = task.Dzialki();
    ASSERT_EQ(list.Count(), 2);
    list.Dzialka(1)->ProcentQ = 60;
    TDzialka* added = list.InsertDzialka(2);
    EXPECT_EQ(added->Zad(), &task);
    EXPECT_EQ(added->ProcentQ, 60); // copied from the section before
    added->SetQobl(0.1);            // no base flow: ignored
    EXPECT_EQ(added->ProcentQ, 60);

    task.AktualZakladka = TCoZorvZad::kZakladkaUklad;
    task.QwDok = 1.5;
    added->SetQobl(0.3);
    EXPECT_NEAR(added->ProcentQ, 20, 1e-12);
    EXPECT_NEAR(list.Dzialka(1)->Qobl(), 0.9, 1e-12);
    EXPECT_EQ(list.SumHsObl(), 0); // no pipelines yet

    TKopZad* kop = list.Dzialka(1)->CreateKop();
    EXPECT_EQ(kop->objectName(), "Kop");
    EXPECT_FALSE(kop->IsCieczStored());
    AddPipe(*kop, 30, 0.02);
    const double hs = kop->dHAtQ(0.9);
    ASSERT_GT(hs, 0);
    EXPECT_NEAR(list.SumHsObl(), hs, 1e-12);
    EXPECT_EQ(list.SumHsRz(), 0); // no pump yet
    list.Dzialka(1)->QrDok = 2;
    EXPECT_NEAR(list.Dzialka(1)->Qrz(), 1.2, 1e-12);
    EXPECT_NEAR(list.SumHsRz(), kop->dHAtQ(1.2), 1e-12);

    task.H_zlad = 2;
    ASSERT_TRUE(task.HasDutyPoint());
    task.SetDutyPoint();
    EXPECT_NEAR(task.GetQw(), 1.5, 1e-12);
    EXPECT_NEAR(task.GetHw(), hs - task.GetH_gra(), 1e-12);
    EXPECT_EQ(task.GetHg(), 0);
}

TEST(CoZorvZad, TaskFileReplacesTheNewSections)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("co.tbz"));
    double hs = 0;
    {
        TCoZorvZad task;
        task.AktualZakladka = TCoZorvZad::kZakladkaUklad;
        task.QwDok = 1;
        task.T_po = 0; // a user's zero survives
        task.Dzialki().InsertDzialka(2)->ProcentQ = 40;
        task.Dzialki().Dzialka(1)->ProcentQ = 0;
        AddPipe(*task.Dzialki().Dzialka(2)->CreateKop(), 10, 0.02);
        hs = task.Dzialki().SumHsObl();
        task.SaveToFile(file);
    }
    std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(file));
    auto* task = qobject_cast<TCoZorvZad*>(read.get());
    ASSERT_NE(task, nullptr);
    ASSERT_EQ(task->Dzialki().Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(task->Dzialki().Dzialka(i)->Zad(), task) << i;
    EXPECT_EQ(task->Dzialki().Dzialka(1)->ProcentQ, 0);
    EXPECT_EQ(task->Dzialki().Dzialka(2)->ProcentQ, 40);
    EXPECT_EQ(task->T_po, 0);
    ASSERT_TRUE(task->Dzialki().Dzialka(2)->HasKop());
    EXPECT_NEAR(task->Dzialki().SumHsObl(), hs, 1e-12);
}

// ---- on the sample data ----

class CoZorvSample : public SampleMainWindowTest {
protected:
    // A duty point the sample circulation pumps meet, with wide tolerances.
    static void SetDuty(TCoZorvZad& task)
    {
        task.SetQw(1.2);
        task.SetHw(3);
        task.SetQMinTol(0.5);
        task.SetHMinTol(0.5);
        task.SetQMaxTol(1.5);
        task.SetHMaxTol(1.5);
    }
};

TEST_F(CoZorvSample, OnlyZorvPumpsForHeatingAreSearched)
{
    TCoZorvZad task;
    task.Prepare();
    ASSERT_EQ(task.GetSearchProducentCount(), 1);
    EXPECT_EQ(task.GetSearchProducent(0)->GetIdent(), "ZORV");
}

// With the NPSH weight 0 the NPSH test rejects pumps and never moves a score.
TEST_F(CoZorvSample, NpshTestWithWeightZeroKeepsTheScores)
{
    TCoZorvZad plain;
    plain.SprawdzajNPSH = false;
    SetDuty(plain);
    plain.Search();
    ASSERT_GT(plain.GetPompaCount(), 1);
    double lo = 1e9, hi = 0;
    for (int i = 0; i < plain.GetPompaCount(); ++i) {
        TPompa* p = plain.GetPompa(i);
        EXPECT_TRUE(p->GetNazwa().startsWith(QStringLiteral("ZC"))) << p->GetNazwa().toStdString();
        lo = std::min(lo, p->NPSHr);
        hi = std::max(hi, p->NPSHr);
    }
    ASSERT_LT(lo, hi);
    TCoZorvZad checked;
    SetDuty(checked);
    checked.NPSHu = TCoZorvZad::kZapasNPSH + (lo + hi) / 2;
    checked.Search();
    for (int i = 0; i < plain.GetPompaCount(); ++i) {
        TPompa* p = plain.GetPompa(i);
        TPompa* found = nullptr;
        for (int j = 0; j < checked.GetPompaCount(); ++j)
            if (checked.GetPompa(j)->GetNazwa() == p->GetNazwa())
                found = checked.GetPompa(j);
        EXPECT_EQ(found != nullptr, checked.NPSHu - 0.5 > p->NPSHr);
        if (found)
            EXPECT_EQ(found->WDobroci, p->WDobroci);
    }
    EXPECT_GT(checked.GetPompaCount(), 0);
    EXPECT_LT(checked.GetPompaCount(), plain.GetPompaCount());
}

// Ordinary duties worked out by the task's approximate calculation from a
// boiler's output, the temperatures, the circuit's length and the height of
// the radiators: houses of 8 to 20 kW with radiators or floor heating and
// small buildings of 40 and 80 kW. The search, with the task's own
// tolerances and NPSH test, finds circulation pumps for each.
TEST_F(CoZorvSample, SearchFindsCirculationPumpsForHousesAndSmallBuildings)
{
    const struct {
        const char* what;
        double kW, supply, ret, length, height;
    } duties[] = {
        {"small house, radiators 70/55", 8, 70, 55, 80, 2.5},
        {"house, radiators 75/55", 12, 75, 55, 120, 3},
        {"house of 150 m2 by the heat-demand estimate, 75/55", TCoZorvZad::HeatDemand(0, 1, 150, 40), 75, 55, 150, 3},
        {"house, floor heating 45/35", 15, 45, 35, 200, 0.5},
        {"terraced row, radiators 70/50", 40, 70, 50, 250, 6},
        {"small block of flats, radiators 80/60", 80, 80, 60, 350, 9},
    };
    for (const auto& d : duties) {
        SCOPED_TRACE(d.what);
        TCoZorvZad task;
        task.MocCieplna = d.kW;
        task.T_za = d.supply;
        task.SetT_po(d.ret);
        task.SumaL = d.length;
        task.H_zlad = d.height;
        task.CalcOrientacyjne();
        ASSERT_TRUE(task.HasDutyPoint());
        task.SetDutyPoint();
        task.Search();
        EXPECT_GT(task.GetPompaCount(), 0) << task.QwCO << " m3/h, " << task.HwCO << " m";
        for (int i = 0; i < task.GetPompaCount(); ++i)
            EXPECT_TRUE(task.GetPompa(i)->GetNazwa().startsWith(QStringLiteral("ZC")));
    }
}

} // namespace
