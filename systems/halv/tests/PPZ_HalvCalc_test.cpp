// The Halv universal system's hydraulics: the required duty point of one
// pump, the split of section 4-5, the actual duty point with pumps from the
// sample data, the warnings and the search's NPSH condition.
#include "HalvUniSample.h"
#include "PPZ_HalvZad.h"

#include "ElementOfLoss.h"
#include "curvekinds/LaczSzCharData.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"

#include <memory>

namespace {

constexpr double kTol = 1e-9;

void AddLoss(TPPZRura* rura, double dh, double q)
{
    rura->GetKop()->ElList()->Add(ElementOfLoss(dh, q));
}

} // namespace

TEST(PPZ_HalvCalc, OneUnitWithEmptyPipesNeedsTheStaticLiftAtTheStationFlow)
{
    TPPZ_HalvZad task;
    ASSERT_TRUE(task.RecalcRequired());
    EXPECT_DOUBLE_EQ(task.GetQw(), task.Qw_pompow);
    EXPECT_DOUBLE_EQ(task.GetHg(), 9);
    EXPECT_DOUBLE_EQ(task.GetHw(), 9);
    EXPECT_DOUBLE_EQ(task.Zd, 1);
    const double pv = TCieczH2O().PvAtT(20);
    EXPECT_NEAR(task.NPSHu, (1013 * 100 - pv) / 9810 - 0.5, kTol);
    // The line above takes the vapour pressure from the same PvAtT, so a wrong pressure could pass
    // it. This fixed number pins it: 101300 / 9810 - 0.5 is about 9.826, and vapour pressure takes
    // off some 0.238.
    EXPECT_NEAR(task.NPSHu, 9.588, 0.002);
}

// Two units halve the station's 20 m3/h, so the unit's own pipes are read at 10 and the common
// line at 20. With unit 2 selected the head is 9 + 0.5 + 1.5 + 2.0 + 1.0 = 14; unit 1 has empty
// pipes, which leaves 12.
TEST(PPZ_HalvCalc, RequiredHeadAddsTheSelectedUnitsPipesAndTheCommonLine)
{
    TPPZ_HalvZad task;
    task.AddUnit();
    task.Qw_pompow = 20;
    AddLoss(task.Unit(1)->GetRurS(), 0.5, 10);
    AddLoss(task.Unit(1)->GetRurT(), 1.5, 10);
    AddLoss(task.GetRurT34(), 2.0, 20);
    AddLoss(task.GetRurT56(), 1.0, 20);
    // SelectedUnitNo counts from 1 while Unit() counts from 0, so this selects Unit(1), the one
    // given losses.
    task.SelectedUnitNo = 2;
    ASSERT_TRUE(task.RecalcRequired());
    EXPECT_DOUBLE_EQ(task.GetQw(), 10);
    EXPECT_NEAR(task.GetHw(), 9 + 0.5 + 1.5 + 2.0 + 1.0, kTol);
    task.SelectedUnitNo = 1;
    task.RecalcRequired();
    EXPECT_NEAR(task.GetHw(), 9 + 3.0, kTol);
}

// With its only pump off there is no unit to divide the station flow by. RecalcRequired still
// updates Zd from the new suction level, but flow and lift keep their earlier 10 and 9 although
// the inputs have changed.
TEST(PPZ_HalvCalc, NoPumpOnKeepsTheRequiredValuesAndCannotCalculate)
{
    TPPZ_HalvZad task;
    task.Unit(0)->GetPompU()->Open = false;
    task.GetZbiornikS()->RzLu = 2;
    task.Qw_pompow = 30;
    EXPECT_FALSE(task.RecalcRequired());
    EXPECT_FALSE(task.RequiredError.isEmpty());
    EXPECT_DOUBLE_EQ(task.Zd, 2);
    EXPECT_DOUBLE_EQ(task.GetQw(), 10);
    EXPECT_DOUBLE_EQ(task.GetHg(), 9);
    EXPECT_FALSE(task.CanCalculate());
    EXPECT_FALSE(task.Calculate());
    EXPECT_TRUE(task.ResultsStale);
}

TEST(PPZ_HalvCalc, SectionFourFiveSharesTheFlowBetweenTwoPipes)
{
    TPPZ_HalvZad task;
    double qA = 0, qB = 0;
    AddLoss(task.GetRurT45A(), 1.0, 5);
    EXPECT_NEAR(task.SplitR5(10, &qA, &qB), task.GetRurT45A()->LossAt(10), kTol) << "one pipe takes it all";
    EXPECT_DOUBLE_EQ(qA, 10);
    EXPECT_DOUBLE_EQ(qB, 0);

    // From here B takes part in the split. It has no elements yet, so the section loses nothing
    // and the flow is simply halved.
    task.LiRurTlocz = TPPZ_HalvZad::tDwieR;
    EXPECT_NEAR(task.SplitR5(10, &qA, &qB), 0, kTol) << "a pipe without loss: no loss";
    EXPECT_DOUBLE_EQ(qA, 5);

    AddLoss(task.GetRurT45B(), 1.0, 5);
    EXPECT_NEAR(task.SplitR5(10, &qA, &qB), 1.0, 1e-6);
    EXPECT_NEAR(qA, 5, 1e-6);
    EXPECT_NEAR(qB, 5, 1e-6);

    // B now loses 4.0 at flow 5 against A's 1.0. Parallel pipes share one loss, so 9 divides into
    // 6 and 3: 1.0 * (6/5)^2 = 4.0 * (3/5)^2 = 1.44.
    AddLoss(task.GetRurT45B(), 3.0, 5);  // B four times as steep: half A's flow
    const double loss = task.SplitR5(9, &qA, &qB);
    EXPECT_NEAR(qA, 6, 1e-6);
    EXPECT_NEAR(qB, 3, 1e-6);
    EXPECT_NEAR(loss, task.GetRurT45A()->LossAt(6), 1e-6);
    // A flow this small counts as none: the loss and both branch flows come back as exactly 0.
    EXPECT_DOUBLE_EQ(task.SplitR5(0.0000001, &qA, &qB), 0);
    EXPECT_DOUBLE_EQ(qA + qB, 0);
}

// Lifting 1 m3 of water by 1 m takes 9810 J, or 2.725 Wh. For 10 m at efficiency 0.5 that makes
// 27.25 / 0.5 = 54.5. Efficiency 0 returns 0 instead of dividing by it.
TEST(PPZ_HalvCalc, SpecificEnergyIsInWattHoursPerCubicMetreTimesAThousand)
{
    EXPECT_NEAR(SpecificEnergy(10, 0.5), 54.5, kTol);
    EXPECT_DOUBLE_EQ(SpecificEnergy(10, 0), 0);
}

// The rows bracket both limits. A loss of 0.0009 m still warns and 0.0011 m does not; with the
// pump at elevation 0, a level of 0.19 warns and exactly 0.2 passes. The last row adds no element
// at all, so only the loss warning remains.
TEST(PPZ_HalvCalc, MessagesNameMissingLossesAndLowSuction)
{
    const struct {
        double lossR4;  // at the station flow 10 m3/h
        double suctionLevel;
        bool lossWarning, suctionWarning;
    } cases[] = {{0.0009, 0.19, true, true}, {0.0011, 0.2, false, false}, {0, 5, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suctionLevel);
        TPPZ_HalvZad task;
        task.Unit(0)->RzPompy = 0;
        task.GetZbiornikS()->RzLu = c.suctionLevel;
        if (c.lossR4 > 0)
            AddLoss(task.GetRurT34(), c.lossR4, 10);
        task.BuildMessages();
        EXPECT_EQ(task.Komunikat.contains(QStringLiteral("Nie określono oporów na odcinku 3-6\r\n\r\n")),
                  c.lossWarning);
        EXPECT_EQ(task.Komunikat.contains(QStringLiteral("Za mała wysokość ssania pompy 1\r\n\r\n")),
                  c.suctionWarning);
    }
}

TEST(PPZ_HalvCalc, FailedBranchKeepsTheEquivalentCurveAndLeavesResultsStale)
{
    TPPZ_HalvZad task;
    task.Unit(0)->GetPompU()->SetPompa(new TPompa);  // no curve at all
    EXPECT_FALSE(task.Calculate());
    // The number in this message is the unit's index from 0, unlike the suction warning, which
    // calls the same unit pump 1.
    EXPECT_EQ(task.CalcErrors, QStringList{QStringLiteral("Błąd charakterystyki 0 w pompowni Nazwa")});
    EXPECT_TRUE(task.ResultsStale);
    EXPECT_FALSE(task.CharZastepcza->IsSumValid());
}

// Supplies a sample pump and its nominal point. Tests that equip a station get clones, so pump_
// stays with the fixture and each unit has its own copy. Without a sample pump the tests are
// skipped.
class PPZ_HalvCalcSample : public HalvUniSampleTest {
protected:
    void SetUp() override
    {
        pump_.reset(SampleHalvPump(0));
        if (!pump_)
            GTEST_SKIP() << "no HALV pump in the sample data";
        qn_ = pump_->GetQn();
        hn_ = pump_->GetH(qn_);
    }

    // Units with copies of the same pump; the delivery tank at the pump's
    // nominal head above the suction tank.
    void Equip(TPPZ_HalvZad& task, int units)
    {
        while (task.UnitCount() < units)
            task.AddUnit();
        for (int i = 0; i < units; ++i)
            task.Unit(i)->GetPompU()->SetPompa(pump_->Clone());
        // With empty pipes the required head is only the difference of levels, so each pump that
        // is on should work at qn_, however many units run in parallel.
        task.GetZbiornikT()->RzLu = task.GetZbiornikS()->RzLu + hn_;
    }

    std::unique_ptr<TPompa> pump_;
    double qn_ = 0, hn_ = 0;
};

TEST_F(PPZ_HalvCalcSample, EqualPumpsWithEmptyPipesMeetAtTheNominalPoint)
{
    TPPZ_HalvZad task;
    Equip(task, 2);
    task.Qw_pompow = 2 * qn_;
    ASSERT_TRUE(task.CanCalculate());
    ASSERT_TRUE(task.Calculate()) << task.CalcErrors.join(u'\n').toStdString();
    EXPECT_FALSE(task.ResultsStale);
    EXPECT_NEAR(task.Qr_pompow, 2 * qn_, 0.01 * qn_);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(task.Unit(i)->Qr, qn_, 0.01 * qn_);
        EXPECT_NEAR(task.Unit(i)->GetPompU()->Hr, hn_, 0.01 * hn_);
    }
    EXPECT_NEAR(task.GetRurT34()->Qr, task.Qr_pompow, kTol);
    // Nothing is lost between W2 and the delivery tank, so the node's energy line must lie at the
    // tank's water level.
    EXPECT_NEAR(task.Unit(0)->GetW2()->Head(), task.GetZbiornikT()->RzLu, kTol) << "no losses anywhere";
}

TEST_F(PPZ_HalvCalcSample, SwitchedOffUnitCarriesNothing)
{
    TPPZ_HalvZad task;
    Equip(task, 3);
    task.Unit(1)->GetPompU()->Open = false;
    task.Qw_pompow = 2 * qn_;
    ASSERT_TRUE(task.RecalcRequired());
    // The divisor is the number of pumps switched on, 2 here, not the 3 units present.
    EXPECT_DOUBLE_EQ(task.GetQw(), task.Qw_pompow / 2);
    ASSERT_TRUE(task.Calculate()) << task.CalcErrors.join(u'\n').toStdString();
    const TPPZPompa* off = task.Unit(1)->GetPompU();
    EXPECT_DOUBLE_EQ(task.Unit(1)->Qr, 0);
    EXPECT_DOUBLE_EQ(off->Hr, 0);
    EXPECT_DOUBLE_EQ(off->ETAr, 1);
    EXPECT_DOUBLE_EQ(off->Ejed, 0);
    // Guards the mend: the station's specific energy was the sum of the
    // units' (twice a pump's here). It is the energy over the volume: two
    // like pumps, each one's.
    EXPECT_NEAR(task.EnergySum, task.Unit(0)->GetPompU()->Ejed, kTol);
    // Needed beside the comparison above, which would also hold if both energies were 0.
    EXPECT_GT(task.EnergySum, 0);
    EXPECT_NEAR(task.Qr_pompow, 2 * qn_, 0.01 * qn_);
}

TEST_F(PPZ_HalvCalcSample, FailedBranchKeepsTheLastEquivalentCurve)
{
    TPPZ_HalvZad task;
    Equip(task, 2);
    ASSERT_TRUE(task.Calculate());
    // Read before the second pump is replaced: the failed run must leave this curve untouched, so
    // the comparison at the end can be exact.
    const double before = task.CharZastepcza->GetH(qn_);
    task.Unit(1)->GetPompU()->SetPompa(new TPompa);  // no curve
    EXPECT_FALSE(task.Calculate());
    EXPECT_EQ(task.CalcErrors, QStringList{QStringLiteral("Błąd charakterystyki 1 w pompowni Nazwa")});
    EXPECT_TRUE(task.ResultsStale);
    ASSERT_TRUE(task.CharZastepcza->IsSumValid());
    EXPECT_DOUBLE_EQ(task.CharZastepcza->GetH(qn_), before);
}

// A level the station's curve never reaches is no duty point of flow 0:
// the calculation fails, saying so, and leaves no current results.
TEST_F(PPZ_HalvCalcSample, DeliveryLevelOutsideTheCurveIsNoDutyPoint)
{
    TPPZ_HalvZad task;
    Equip(task, 1);
    // A successful run comes first so that current results exist for the failing runs to withdraw.
    ASSERT_TRUE(task.Calculate());
    EXPECT_TRUE(task.HasCurrentResults());
    for (const double level : {1000.0, -1000.0}) {
        SCOPED_TRACE(level);
        task.GetZbiornikT()->RzLu = level;
        EXPECT_FALSE(task.Calculate());
        // Stops the test here if the list is empty, since constFirst() below needs an element.
        ASSERT_EQ(task.CalcErrors.size(), 1);
        EXPECT_TRUE(task.CalcErrors.constFirst().startsWith(QStringLiteral("Nie znaleziono punktu pracy pompowni")));
        EXPECT_TRUE(task.ResultsStale);
        EXPECT_FALSE(task.HasCurrentResults());
    }
}

TEST_F(PPZ_HalvCalcSample, SearchRefusesTooLittleNPSHAndRewardsAMargin)
{
    TPPZ_HalvZad task;
    // The duty point is set directly, without RecalcRequired, so the pump is judged at its own
    // nominal point.
    task.SetQw(qn_);
    task.SetHw(hn_);
    task.SetHg(0);
    task.SprawdzajNPSH = false;
    std::unique_ptr<TPompa> pump(pump_->Clone());
    ASSERT_TRUE(task.AcceptPompa(pump.get()));
    // AcceptPompa writes its score into the pump it is given, so the plain score must be saved
    // before the later call overwrites it.
    const double plainScore = pump->WDobroci;
    const double npshr = pump->NPSHr;

    task.SprawdzajNPSH = true;
    task.NPSHu = npshr;
    EXPECT_FALSE(task.AcceptPompa(pump.get())) << "NPSHr equal to NPSHu";
    task.NPSHu = npshr + 1;
    ASSERT_TRUE(task.AcceptPompa(pump.get()));
    // A margin of 1 m over NPSHr raises the score by 0.05 compared with the search that ignores
    // NPSH.
    EXPECT_NEAR(pump->WDobroci - plainScore, 0.05, kTol);
}
