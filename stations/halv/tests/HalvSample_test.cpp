// The Halv task on the generated sample data: the automatic designs, the
// tank assembly from the element table, the search through the maker's
// standard configurations, the results of a chosen pump and the task file.
#include "../../common/tests/support/FailingHead.h"
#include "HalvSample.h"
#include "PPS_HalvZad.h"
#include "PPS_HalvSymulacja.h"
#include "PPS_HalvZbiornik.h"
#include "StationUiRoutines.h"
#include "../../common/tests/support/RejectCounts.h"
#include "../../common/tests/support/SectionDrawing.h"
#include "HalvTables.h"

#include "databases/DBPompy.h"
#include "dxf/DXFDraws.h"
#include "PropInfo.h"
#include "pump/Pompa.h"
#include "ZxMath.h"
#include "Zx_DB.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <optional>

namespace {

QStringList StackNames(const TPPS_HalvZad& task)
{
    QStringList names;
    const TPPS_HalvZbiornik* tank = task.Zbiornik();
    for (int i = 0; i < tank->StackedCount(); ++i)
        names << tank->GetStacked(i)->Nazwa();
    return names;
}

class HalvSample : public HalvSampleTest {
protected:
    void SetUp() override
    {
        HalvSampleTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_NE(task_.Zbiornik(), nullptr) << "the element table opens";
        SetSewageStation(task_);
    }

    // Designs and searches; the index of the first found pump or -1.
    int SearchFirstPump()
    {
        task_.Update();
        task_.Search();
        return task_.GetPompaCount() > 0 ? 0 : -1;
    }

    TFailingHead<TPPS_HalvZad> task_;
};

} // namespace

TEST_F(HalvSample, SewageDesignFlowHasItsFactorAndFloor)
{
    task_.Update();
    EXPECT_NEAR(task_.Qwp, 12, 1e-12);
    EXPECT_EQ(task_.Li_Pomp, 2);
    EXPECT_NEAR(task_.HAlarm, 0.2, 1e-12);
    EXPECT_EQ(task_.TypZbStr, "PE1000");
    EXPECT_EQ(StackNames(task_), QStringList{"NURV_1000_2500x2"});
    task_.Qs = 1;
    task_.Update();
    EXPECT_NEAR(task_.Qwp, 3, 1e-12);
}

TEST_F(HalvSample, DeepInflowNeverGetsPeTank)
{
    task_.Rz_dopl = 100 - 1.82;
    task_.Update();
    EXPECT_EQ(task_.TypZbStr, "Bet1000");
    EXPECT_TRUE(task_.Zbiornik()->StackedCount() >= 3);
}

TEST_F(HalvSample, UpdateWithoutStationKindOnlyRecalculatesLevels)
{
    task_.Montaz = TPPS_HalvZad::mBrak;
    const QString typ = task_.TypZbStr;
    task_.HRet = 0.5;
    task_.Update();
    EXPECT_EQ(task_.TypZbStr, typ);
    EXPECT_NEAR(task_.HMax1, task_.GetHmin() + 0.5, 1e-12);
    EXPECT_NEAR(task_.HMax3, task_.HMax1 + 0.2, 1e-12);
    EXPECT_NEAR(task_.Rz_max, 98.5 - task_.HAlarm, 1e-12);
}

TEST_F(HalvSample, ConcreteTankFillsTheHeightLeftWithRings)
{
    task_.Zbiornik()->Clear(); // no bottom yet: g0 = 0
    task_.TypZbStr = QStringLiteral("Bet1000");
    // a = Hzb - (cover 130 + bottom 1128 - G 150)/1000 = 0.75
    task_.Hzb = 1.858;
    task_.BuildTank();
    EXPECT_EQ(StackNames(task_),
              (QStringList{"Dno 1000/1128", "Krag 1000/600", "Krag 1000/200", "Pok 1000/130"}));
    EXPECT_NEAR(task_.Hzb, (1128 + 600 + 200 + 130) / 1000.0, 1e-9);
}

TEST_F(HalvSample, PeElementByHeightAndPumpCount)
{
    const struct {
        const char* typ;
        double hzb;
        int pumps;
        const char* element;
    } cases[] = {{"PE1000", 2.2, 2, "NURV_1000_2500x2"}, {"PE1000", 1.51, 1, "NURV_1000_2000"},
                 {"PE1000", 1.5, 2, "NURV_1000_1500"},   {"PE800", 1.9, 1, "NURV_800_2000"},
                 {"PEL800", 3, 1, "PE800L_DNO"}};
    for (const auto& c : cases) {
        task_.TypZbStr = c.typ;
        task_.Hzb = c.hzb;
        task_.Li_Pomp = c.pumps;
        task_.AutomatycznyDoborZbiornika = false;
        task_.RebuildTank();
        EXPECT_EQ(StackNames(task_), QStringList{c.element}) << c.typ << " " << c.hzb;
    }
}

TEST_F(HalvSample, SingleElementTankHasNoJointCollision)
{
    task_.TypZbStr = QStringLiteral("PE800");
    task_.Hzb = 2;
    task_.AutomatycznyDoborZbiornika = false;
    task_.RebuildTank();
    ASSERT_EQ(task_.Zbiornik()->StackedCount(), 1);
    EXPECT_FALSE(task_.KolizjaDop1 || task_.KolizjaDop2 || task_.KolizjaOdp);
}

TEST_F(HalvSample, MissingElementNamesItself)
{
    try {
        task_.CreateTankElement(QStringLiteral("Krag 9999/1"));
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "W bazie brakuje elementu \"Krag 9999/1\"");
    }
}

TEST_F(HalvSample, SectionDrawingHasLevelsExceptForTheLiftStation)
{
    const auto texts = [this] {
        QStringList list;
        task_.BuildTankDrawing();
        if (TDXFDrawing* d = task_.Zbiornik()->Drawing())
            for (auto* node = d->Items.First(); node; node = d->Items.Next(node))
                if (const auto* t = dynamic_cast<const TDXFText*>(node->Item.get()))
                    list << t->Text;
        return list;
    };
    task_.Update();
    EXPECT_TRUE(texts().contains("Poz. alarmowy"));
    EXPECT_TRUE(texts().contains("Poz. tłoczenia"));
    task_.TypZbStr = QStringLiteral("PEL800");
    task_.AutomatycznyDoborZbiornika = false;
    task_.RebuildTank();
    EXPECT_FALSE(texts().contains("Poz. alarmowy"));
}

// Guards the mend: "Poz. alarmowy" printed over "Poz. tłoczenia" when the
// two levels lay a few centimetres apart; the level texts of one column
// stand a text's height apart, each as near its line as that leaves.
TEST_F(HalvSample, SectionDrawingsLevelTextsStandApart)
{
    task_.Update();
    task_.BuildTankDrawing();
    // The alarm level moved onto the discharge level.
    const double g = task_.Zbiornik()->Dno->G();
    task_.HAlarm = (task_.GetPoz_tlocz() * 1000 - g) / 1000 - task_.HMax2 + 0.01;
    task_.Zbiornik()->BuildDrawing();
    TDXFDrawing* d = task_.Zbiornik()->Drawing();
    ASSERT_NE(d, nullptr);
    std::vector<const TDXFText*> levels;
    for (auto* node = d->Items.First(); node; node = d->Items.Next(node))
        if (const auto* t = dynamic_cast<const TDXFText*>(node->Item.get()); t && t->Text.startsWith(u"Poz. "))
            levels.push_back(t);
    ASSERT_GE(levels.size(), 5u);
    for (size_t i = 0; i < levels.size(); ++i)
        for (size_t j = i + 1; j < levels.size(); ++j)
            if (levels[i]->GetX(1) == levels[j]->GetX(1))
                EXPECT_GE(std::abs(levels[i]->GetY(1) - levels[j]->GetY(1)), levels[i]->Height)
                    << levels[i]->Text.toStdString() << " / " << levels[j]->Text.toStdString();
}

// Guards the mend: on a concrete 2000 tank with three pumps and three
// inflows the bottom's name "Dno 2000/1417" was crossed by the line of
// "Poz. maksimum 1" and the second inflow's "160_L" by the first inflow
// pipe. Every name of the section (levels, elements) stands where no line
// crosses it and no other name covers it, on a tank of each material, with
// one to three pumps and one to three inflows.
TEST_F(HalvSample, SectionDrawingsNamesStandClearOfItsLines)
{
    const struct {
        const char* typ;
        int maxPumps;
    } tanks[] = {{"Bet2000", 3}, {"Bet1000", 2}, {"Bet1500", 2}, {"PE1000", 2}, {"PE800", 1},
                 {"PB2000", 3},  {"PB1200", 2},  {"Lam2200", 3}, {"Lam1000", 2}, {"PEL800", 2}};
    task_.Qs = 12.5;
    task_.HRet = 0.35;
    task_.Update();
    task_.AutomatycznyDoborZbiornika = false;
    const double hmax1 = task_.HMax1;
    for (const auto& tank : tanks)
        for (int pumps = 1; pumps <= tank.maxPumps; ++pumps)
            for (int inflows = 1; inflows <= 3; ++inflows)
                for (double above : {0.05, 0.6}) { // the second inflow over the first [m]
                    SCOPED_TRACE(QStringLiteral("%1, %2 pumps, %3 inflows, %4 m")
                                     .arg(tank.typ).arg(pumps).arg(inflows).arg(above).toStdString());
                    task_.TypZbStr = tank.typ;
                    task_.Hzb = 2.5;
                    task_.ChoosePumpCount(pumps);
                    task_.CzyDopl2 = inflows >= 2;
                    task_.CzyDopl3 = inflows >= 3;
                    task_.Rz_dopl2 = task_.Rz_dopl + above;
                    task_.Rz_dopl3 = task_.Rz_dopl + above + 0.05;
                    task_.BuildTank();
                    // The higher inflow also has the first switch-on level
                    // through the bottom's name (half its height up).
                    const TElemPompowni* bottom = task_.Zbiornik()->Dno;
                    ASSERT_NE(bottom, nullptr);
                    task_.HMax1 = above > 0.1 ? (bottom->H() / 2 + 10 - bottom->G()) / 1000 : hmax1;
                    task_.BuildTankDrawing();
                    ASSERT_NE(task_.Zbiornik()->Drawing(), nullptr);
                    const TWorldDrawing w = DrawnSection(*task_.Zbiornik()->Drawing());
                    ASSERT_FALSE(w.texts.empty());
                    for (size_t i = 0; i < w.texts.size(); ++i) {
                        const TWorldText& t = w.texts[i];
                        for (const TWorldLine& l : w.lines)
                            EXPECT_FALSE(t.CrossedBy(l)) << t.text.toStdString() << " crossed at y " << l.y1;
                        for (size_t j = i + 1; j < w.texts.size(); ++j)
                            EXPECT_FALSE(t.Overlaps(w.texts[j]))
                                << t.text.toStdString() << " / " << w.texts[j].text.toStdString();
                    }
                }
}

namespace {

// Every tank the tank dialog offers.
const char* const kHalvTanks[] = {"Bet1000", "Bet1200", "Bet1500", "Bet2000", "Bet2500", "Bet3000", "PE400",
                                  "PE600",   "PE800",   "PE1000",  "PB1000",  "PB1200",  "PB1500",  "PB2000",
                                  "PB2x4",   "Lam1000", "Lam1200", "Lam1400", "Lam1800", "Lam2200", "Lam3000"};

} // namespace

// Guards the mends: with the discharge 1027 mm below the terrain, a little
// under the alarm level, "Poz. tłoczenia" was moved up off the alarm line
// to stand above "Poz. alarmowy" and read as the higher level; a short
// "250" had the arrow heads of its dimension across its digits; on a
// laminate 1200 tank with one pump the tank's height ran past the top of
// the drawing; on a laminate 3000 tank with three pumps "Poz. maksimum 1"
// stood right of the wall at the height of the second maximum's line, and
// on a concrete 2000 one with the discharge just above the alarm level
// "Poz. alarmowy" was pushed out past the inflow's dimension. On every tank
// the dialog offers, with each count of pumps it takes and the discharge as
// given, just below and just above the alarm level, every level's name
// reads as its own (on its line or joined to it by a leader) and in the
// order of the levels, no line crosses a name or a value and the extents
// hold the whole drawing.
TEST_F(HalvSample, SectionDrawingsKeepLevelNamesInOrderAndValuesClear)
{
    task_.Update();
    task_.AutomatycznyDoborZbiornika = false;
    const double rzTlocz = task_.Rz_tlocz;
    for (const char* typ : kHalvTanks)
        for (int pumps = 1; pumps <= HalvTables::MaxPumps(typ, 2500); ++pumps)
            for (const std::optional<double> alarmOverDischarge : {std::optional(0.023), std::optional(-0.023),
                                                                    std::optional<double>()}) { // [m]
                SCOPED_TRACE(QStringLiteral("%1, %2 pumps, alarm %3 m over the discharge")
                                 .arg(typ).arg(pumps).arg(alarmOverDischarge ? QString::number(*alarmOverDischarge)
                                                                             : QStringLiteral("as given"))
                                 .toStdString());
                task_.TypZbStr = typ;
                task_.Hzb = 2.5;
                task_.ChoosePumpCount(pumps);
                task_.BuildTank();
                const TElemPompowni* bottom = task_.Zbiornik()->Dno;
                ASSERT_NE(bottom, nullptr);
                task_.Rz_tlocz = alarmOverDischarge
                                     ? task_.Rz_dna + task_.HAlarm + task_.HMax2 - *alarmOverDischarge
                                     : rzTlocz;
                const double g = bottom->G(), yTl = task_.GetPoz_tlocz() * 1000;
                task_.BuildTankDrawing();
                const TDXFDrawing* d = task_.Zbiornik()->Drawing();
                ASSERT_NE(d, nullptr);
                ExpectTextsClearAndHeld(*d);
                ExpectLevelNamesInOrder(*d, {{"Poz. minimum 1", task_.GetHmin() * 1000 + g},
                                             {"Poz. maksimum 1", task_.HMax1 * 1000 + g},
                                             {"Poz. maksimum 2", task_.HMax2 * 1000 + g},
                                             {"Poz. alarmowy", (task_.HAlarm + task_.HMax2) * 1000 + g},
                                             {"Poz. tłoczenia", yTl},
                                             {"Poz. dopływu 1", task_.GetPoz_doplywu1() * 1000}});
            }
}

// Guards the mend: printed, the section's lines took the heaviest pen of the
// print table (0,9 mm), wider than the gap between a dimension line and its
// value, so each value touched its line. Printed across a page's width or
// in a report's half page, the values stand clear.
TEST_F(HalvSample, PrintedSectionKeepsDimensionValuesClearOfTheirLines)
{
    task_.Update();
    task_.AutomatycznyDoborZbiornika = false;
    for (const char* typ : {"Bet2000", "PE800"}) {
        SCOPED_TRACE(typ);
        task_.TypZbStr = typ;
        task_.Hzb = 2.5;
        task_.ChoosePumpCount(1);
        task_.BuildTank();
        task_.BuildTankDrawing();
        const TDXFDrawing* d = task_.Zbiornik()->Drawing();
        ASSERT_NE(d, nullptr);
        for (double widthMm : {190.0, 100.0})
            ExpectValuesClearOfTheirLinesInPrint(*d, widthMm);
    }
}

TEST_F(HalvSample, SearchTakesHalvPumpsOfStandardConfigurations)
{
    ASSERT_EQ(SearchFirstPump(), 0);
    for (int i = 0; i < task_.GetPompaCount(); ++i) {
        TPompa* p = task_.GetPompa(i);
        EXPECT_EQ(GetFieldStr(p->GetDB()->GetA(), "ID5", {}).trimmed(), "Z");
        EXPECT_TRUE(task_.CheckStdConfig(p->GetNazwa())) << qPrintable(p->GetNazwa());
    }
    const QString name = task_.GetPompa(0)->GetNazwa();
    task_.IsProbe = true; // reasons are kept while one pump is probed
    const struct {
        QString pump, tank;
        int count;
        const char* reason;
    } cases[] = {
        {name, "Lam1000", 3, " Nie ma w standardowych wykonaniach przepompowni ze zbiornikiem Lam1000"},
        {name, "Bet2000", 4, " Nie ma w standardowych wykonaniach przepompowni 4 pompowych"},
        {"Pompa obca", "Bet2000", 2, " Ten typu pompy nie jest stosowany w standardowych wykonaniach przepompowni"},
    };
    for (const auto& c : cases) {
        task_.TypZbStr = c.tank;
        task_.Li_Pomp = c.count;
        EXPECT_FALSE(task_.CheckStdConfig(c.pump));
        EXPECT_EQ(task_.RejectReason, c.reason);
    }
    task_.TypPioStr = QStringLiteral("Pion250");
    task_.Li_Pomp = 2;
    EXPECT_FALSE(task_.CheckStdConfig(name));
    EXPECT_EQ(task_.RejectReason, " Nie ma w standardowych wykonaniach przepompowni z pionem 250");
}

TEST_F(HalvSample, ChosenPumpGivesResultsAndAllowedStarts)
{
    ASSERT_EQ(SearchFirstPump(), 0);
    task_.SetNumerWybranejPompy(0);
    TPompa* pump = task_.GetSelectedPompa();
    ASSERT_NE(pump, nullptr);
    const double parn3 = GetFieldFloat(pump->GetDB()->GetG(), "PARN3", 0);
    EXPECT_NEAR(task_.GetHmin(), parn3 / 1000, 1e-9);
    EXPECT_NEAR(task_.i_maxPompy, GetFieldFloat(pump->GetDB()->GetG(), "PARN2", 0), 1e-9);
    const THalvWyniki& w = task_.Wyniki();
    ASSERT_GT(w.Qp(1), 0);
    EXPECT_NEAR(w.Qc(1), w.Qp(1), 1e-12);
    EXPECT_GT(w.pump[0].EtaP, 0);
    EXPECT_GT(task_.GetMaxStarts(), 0);
    task_.i_maxPompy = 0;
    EXPECT_NEAR(task_.GetAllowedStarts(), 140 / (pump->GetPn() + 7) + 10, 1e-12);
    EXPECT_NEAR(TPPS_HalvZad::AllowedStartsPerHour(5.5), 21.2, 1e-12);
}

TEST_F(HalvSample, FailedResultsRestoreDutyPointAndEveryResult)
{
    ASSERT_EQ(SearchFirstPump(), 0);
    task_.SetNumerWybranejPompy(0);
    const THalvWyniki before = task_.Wyniki();
    const double qw = task_.GetQw(), hw = task_.GetHw();
    task_.failHead = true;
    EXPECT_THROW(task_.CalcResults(), EZeroDivide);
    EXPECT_EQ(task_.GetQw(), qw);
    EXPECT_EQ(task_.GetHw(), hw);
    EXPECT_EQ(task_.Wyniki().ZMax1, before.ZMax1);
    EXPECT_EQ(task_.Wyniki().pump[1].Q, before.pump[1].Q);
}

TEST_F(HalvSample, PumpsSwitchAtTheirStartLevelsInTurn)
{
    ASSERT_EQ(SearchFirstPump(), 0);
    task_.SetNumerWybranejPompy(0);
    task_.Li_Pomp = 3;
    const THalvWyniki& w = task_.Wyniki();
    EXPECT_EQ(task_.PumpedFlowAtLevel(task_.HMax1 - 0.01), 0);
    EXPECT_EQ(task_.PumpedFlowAtLevel(task_.HMax1 + 0.01), w.Qc(1));
    EXPECT_TRUE(task_.Pumps().Running(3));
    EXPECT_EQ(task_.PumpedFlowAtLevel(task_.HMax2 + 0.01), w.Qc(2));
    EXPECT_TRUE(task_.Pumps().Running(1));
    EXPECT_EQ(task_.PumpedFlowAtLevel(task_.HMax3 + 0.01), w.Qc(3));
    EXPECT_EQ(task_.PumpedFlowAtLevel(task_.HMax1), w.Qc(3)); // no stop above Hmin
    EXPECT_EQ(task_.PumpedFlowAtLevel(task_.GetHmin() - 0.01), 0);
}

TEST_F(HalvSample, TaskFileKeepsConcreteStackAnglesAndZeros)
{
    task_.AutomatycznyDoborZbiornika = false;
    task_.TypZbStr = QStringLiteral("Bet1000");
    task_.Zbiornik()->Clear();
    task_.Hzb = 1.858;
    task_.BuildTank();
    task_.Zbiornik()->PushElementByName("Krag 1000/300"); // a hand-made stack
    const QStringList stack = StackNames(task_);
    task_.Kat1 = 315;
    task_.Kat2 = 45;
    task_.Kat3 = 10;
    task_.HAlarm = 0;
    task_.SetH2(0);
    task_.Montaz = TPPS_HalvZad::mZKomora;
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("halv.tbz");
    task_.SaveToFile(file);
    std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(file));
    auto* back = qobject_cast<TPPS_HalvZad*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(StackNames(*back), stack);
    EXPECT_EQ(back->Kat1, 315);
    EXPECT_EQ(back->Kat2, 45);
    EXPECT_EQ(back->Kat3, 10);
    EXPECT_EQ(back->HAlarm, 0);
    EXPECT_EQ(back->GetH2(), 0);
    EXPECT_EQ(back->Montaz, TPPS_HalvZad::mZKomora);
}

TEST_F(HalvSample, SimulatedHourTakesTurnsAndPausesItself)
{
    ASSERT_EQ(SearchFirstPump(), 0);
    task_.SetNumerWybranejPompy(0);
    task_.Li_Pomp = 3;
    task_.Qs = task_.Wyniki().Qc(1) / 2; // one pump keeps up: cycles of one pump each
    TPPS_HalvSymulacja symul(task_);
    EXPECT_NEAR(symul.Sim().LevelTop, task_.HMax3 + task_.HAlarm, 1e-12);
    // Levels at their true height: the axis top lies at the top of the level chart.
    symul.Sim().LevelChartRect = QRect(0, 100, 300, 200);
    EXPECT_NEAR(symul.Sim().LevelToY(symul.LevelScale() * symul.LevelAxisTop()), 100, 1e-9);
    symul.Start();
    QList<int> starts;
    int previous = 0, steps = 0;
    while (symul.Sim().Step()) {
        const int state = symul.StateCode();
        if (previous == 0 && state != 0)
            starts << task_.Pumps().lastStarted;
        previous = state;
        ++steps;
    }
    EXPECT_EQ(steps, 3600 / 5);
    EXPECT_EQ(symul.Sim().State(), TWetWellSim::TState::Paused);
    ASSERT_GE(starts.size(), 4);
    EXPECT_EQ(starts.mid(0, 4), (QList<int>{3, 1, 2, 3}));
}

// Mended: a pump count that lost its duty point kept the station flow,
// powers and times of the calculation before beside its -1.
TEST_F(HalvSample, CountsWithoutDutyPointLeaveNothingOfTheCalculationBefore)
{
    ASSERT_EQ(SearchFirstPump(), 0);
    task_.SetNumerWybranejPompy(0);
    ASSERT_TRUE(task_.Wyniki().pump[2].found());
    ASSERT_GT(task_.Wyniki().TOpr3, 0);
    task_.Rz_kolt += 500; // no pump count lifts that high
    task_.RecalcLevels();
    const THalvWyniki& w = task_.Wyniki();
    for (int n = 1; n <= 3; ++n) {
        const TDutyRecord& r = w.pump[size_t(n - 1)];
        EXPECT_FALSE(r.found()) << n;
        EXPECT_EQ(r.n, n);
        for (double v : {r.Qc, r.H, r.P, r.Pel, r.MocC, r.Ejed, r.Kjed, w.pion[size_t(n - 1)].Q})
            EXPECT_EQ(v, -1) << n;
    }
    for (double v : {w.TNap1, w.TOpr1, w.Z1, w.TNap2, w.TOpr2, w.Z2, w.TNap3, w.TOpr3, w.ZMax3b, w.Z3})
        EXPECT_EQ(v, -1);
}

// Each tank kind's simulation pictures, empty and full, are in the sample
// data under the names the simulation asks for.
TEST_F(HalvSample, SimulationTankPicturesOfEveryKindLoad)
{
    TPPS_HalvZad task;
    for (const char* typ : {"Bet1000", "Pol1200", "PE1000", "Lam1000"}) {
        task.TypZbStr = QString::fromLatin1(typ);
        const TPPS_HalvSymulacja sim(task);
        for (bool full : {false, true}) {
            const QImage picture = LoadProducerPictureStretched(sim.TankPictureName(full), sim.ProducerKey(), {60, 150});
            EXPECT_EQ(picture.size(), QSize(60, 150)) << typ << full;
        }
    }
}

TEST_F(HalvSample, ASearchThatFindsNothingCountsEveryRowUnderItsReason)
{
    using THalv = TOfMaker<TPPS_HalvZad>;
    std::vector<TEmptySearchCase<THalv>> cases = TwinEmptySearchCases<THalv>();
    cases.push_back({"a riser no standard station has", [](THalv& t) { t.TypPioStr = QStringLiteral("Pion250"); },
                     {rkFiltr, rkZakresQ}, {rkZabudowa},
                     "Nie znaleziono pomp. Odrzucone: niestandardowa zabudowa zbiornika ("});
    ExpectEmptySearches<THalv>(
        [](THalv& t) {
            SetSewageStation(t);
            t.Update();
            t.Search();
        },
        cases);
}
