// The Dorv task on the generated sample data: the automatic design builds
// the tank from the Dorvent element table, the search takes the station
// pumps, a chosen pump sets the riser and gives the results. Skipped when
// the build has not written the data folder.
#include "../../common/tests/support/FailingHead.h"
#include "PPS_DorvZad.h"
#include "DorventSymulacja.h"
#include "PPS_DorvZbiornik.h"
#include "StationUiRoutines.h"
#include "../../common/tests/support/RejectCounts.h"
#include "../../common/tests/support/SectionDrawing.h"

#include "databases/DBPompy.h"
#include "IniFile.h"
#include "makers/Producenci.h"
#include "pump/Pompa.h"
#include "Settings.h"
#include "Zx_DB.h"
#include "DxfReader.h"
#include "dxf/DXFDraws.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

void ScanSampleMakers(const QString& dir)
{
    const QDir root(dir);
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir sub(root.filePath(folder));
        for (const QString& name : sub.entryList({QStringLiteral("*.vux")}, QDir::Files))
            Producenci.AddProducent(
                TProducent::CreateFromIni(std::make_unique<TIniFile>(sub.filePath(name)), &Producenci, sub.path()));
    }
}

class DorvSample : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        JvwIni = &settings_;
        BaseDir = Folder();
        if (Producenci.Count() == 0 && QDir(Folder()).exists())
            ScanSampleMakers(Folder());
    }
    static void TearDownTestSuite() { JvwIni = nullptr; }
    static QString Folder() { return QStringLiteral(TARSIL_BINARY_DIR "/data"); }

    void SetUp() override
    {
        if (!QDir(Folder()).exists())
            GTEST_SKIP() << "no sample data folder";
        task_ = std::make_unique<TFailingHead<TPPS_DorvZad>>();
        EnterStation(*task_);
    }

    static void EnterStation(TPPS_DorvZad& task)
    {
        task.Rz_terenu = 100;
        task.Rz_dopl = 97.5;
        task.Rz_tlocz = 98;
        task.Rz_kolt = 104;
        task.WspHst = 0.02;
    }

    // The index of the first found pump whose PARN2 is parn2; -1 for none.
    int FindPumpOfOutlet(int parn2)
    {
        for (int i = 0; i < task_->GetPompaCount(); ++i)
            if (qRound(GetFieldFloat(task_->GetPompa(i)->GetDB()->GetG(), "PARN2", -1)) == parn2)
                return i;
        return -1;
    }

    static TIniFile settings_;
    std::unique_ptr<TFailingHead<TPPS_DorvZad>> task_;
};

TIniFile DorvSample::settings_{QString()};

TEST_F(DorvSample, SmallInflowRaisesTheDesignFlowAndBuildsALaminateTank)
{
    task_->Qs = 2;
    task_->AutoDesign();
    EXPECT_NEAR(task_->Qwp, 7.2, 1e-9);
    EXPECT_EQ(task_->Li_Pomp, 1);
    EXPECT_EQ(task_->TypZbStr, "Lam800");
    TPPS_DorvZbiornik* tank = task_->Zbiornik();
    ASSERT_NE(tank, nullptr);
    ASSERT_EQ(tank->StackedCount(), 3);
    EXPECT_EQ(tank->GetStacked(0)->Nazwa(), "Lam800Dno");
    EXPECT_EQ(tank->GetStacked(1)->Nazwa(), "Lam800Nad");
    EXPECT_EQ(tank->GetStacked(2)->Nazwa(), "Lam800Pok");
    // The stretched shaft fills the tank to its designed height.
    EXPECT_NEAR(tank->StackHeight() / 1000, task_->Hzb, 0.002);
    EXPECT_GE(task_->Rz_tlocz - task_->Rz_dopl, task_->MinRoznicaTlocz - 1e-9);
    EXPECT_LE(task_->Rz_tlocz, task_->Rz_terenu - task_->H_Zamar + 1e-9);
}

TEST_F(DorvSample, TraffickedGroundAndLargeInflowTakeOtherTanks)
{
    task_->CzyTeren = false;
    task_->Qs = 2;
    task_->AutoDesign();
    EXPECT_EQ(task_->TypZbStr, "Pol800");
    EXPECT_EQ(task_->Zbiornik()->GetStacked(0)->Nazwa(), "Pol800/1550Dno");
    task_->Qs = 300;
    task_->AutoDesign();
    EXPECT_EQ(task_->Li_Pomp, 2);
    EXPECT_EQ(task_->TypZbStr, "Bet2500");
    EXPECT_EQ(task_->Zbiornik()->GetStacked(0)->Nazwa(), "Dno 2500/2150");
    // Concrete rings set the tank height: the levels follow it.
    EXPECT_NEAR(task_->Hzb, task_->Zbiornik()->StackHeight() / 1000, 0.002);
}

TEST_F(DorvSample, ChosenPumpSetsRiserAndGivesResults)
{
    task_->Qs = 20;
    task_->AutoDesign();
    task_->Search();
    ASSERT_GT(task_->GetPompaCount(), 0);
    const int i80 = FindPumpOfOutlet(80);
    ASSERT_GE(i80, 0);
    task_->SetNumerWybranejPompy(i80);
    EXPECT_EQ(task_->TypPioStr, "Pion80");
    task_->RecalcLevels();
    const double qw = task_->GetQw(), hw = task_->GetHw();
    task_->CalcResults();
    const TDorvWyniki& w = task_->Wyniki();
    ASSERT_GT(w.Qp(1), 0);
    EXPECT_NEAR(w.Qc(2), 2 * w.Qp(2), 1e-9);
    EXPECT_GT(w.Qp(1), w.Qp(2));
    EXPECT_NEAR(task_->GetAllowedStarts(),
                70.2 / (task_->GetSelectedPompa()->GetPn() + 6.94) + 3.79, 1e-9);
    EXPECT_NEAR(task_->GetHw(), hw, 1e-6);
    EXPECT_NEAR(task_->GetQw(), qw, 1e-9);
}

TEST_F(DorvSample, FailedCalculationRestoresTheTask)
{
    task_->Qs = 20;
    task_->AutoDesign();
    task_->Search();
    ASSERT_GT(task_->GetPompaCount(), 0);
    task_->SetNumerWybranejPompy(0);
    task_->RecalcLevels();
    const double qw = task_->GetQw(), hw = task_->GetHw(), qp1 = task_->Wyniki().Qp(1), z1 = task_->Wyniki().Z1;
    task_->failHead = true;
    EXPECT_THROW(task_->CalcResults(), EZeroDivide);
    EXPECT_NEAR(task_->GetQw(), qw, 1e-12);
    EXPECT_NEAR(task_->GetHw(), hw, 1e-12);
    EXPECT_NEAR(task_->Wyniki().Qp(1), qp1, 1e-12);
    EXPECT_NEAR(task_->Wyniki().Z1, z1, 1e-12);
}

TEST_F(DorvSample, SearchTakesOnlyPumpsOfStandardConfigurations)
{
    task_->Qs = 20;
    task_->AutoDesign();
    task_->Search();
    ASSERT_GT(task_->GetPompaCount(), 0);
    for (int i = 0; i < task_->GetPompaCount(); ++i)
        EXPECT_TRUE(task_->CheckStdConfig(task_->GetPompa(i)->GetNazwa())) << qPrintable(task_->GetPompa(i)->GetNazwa());
    const QString name = task_->GetPompa(0)->GetNazwa();
    task_->IsProbe = true; // reasons are kept while one pump is probed
    const struct {
        QString pump, tank, riser;
        int count;
        const char* reason;
    } cases[] = {
        {"Pompa obca", "Bet2000", "Pion80", 2,
         " Ten typu pompy nie jest stosowany w standardowych wykonaniach przepompowni"},
        {name, "Bet2000", "Pion80", 4, " Nie ma w standardowych wykonaniach przepompowni 4 pompowych"},
        {name, "Lam800", "Pion80", 3, " Nie ma w standardowych wykonaniach przepompowni ze zbiornikiem Lam800"},
        {name, "Bet2000", "Pion200", 2, " Nie ma w standardowych wykonaniach przepompowni z pionem 200"},
    };
    for (const auto& c : cases) {
        task_->TypZbStr = c.tank;
        task_->TypPioStr = c.riser;
        task_->Li_Pomp = c.count;
        EXPECT_FALSE(task_->CheckStdConfig(c.pump)) << c.reason;
        EXPECT_EQ(task_->RejectReason, c.reason);
    }
    // No standard station holds two pumps in the smallest tank: the search finds none.
    task_->IsProbe = false;
    task_->TypZbStr = QStringLiteral("Lam800");
    task_->Li_Pomp = 2;
    task_->Search();
    EXPECT_EQ(task_->GetPompaCount(), 0);
}

TEST_F(DorvSample, DataCheckNamesANonStandardStation)
{
    task_->Qs = 20;
    task_->AutoDesign();
    task_->Search();
    ASSERT_GT(task_->GetPompaCount(), 0);
    task_->SetNumerWybranejPompy(0);
    const QString message = QStringLiteral("* Niestandardowa zabudowa zbiornika.\r\n  Prosimy o kontakt z naszym przedstawicielem");
    task_->CheckData(false);
    EXPECT_FALSE(task_->Komunikat.contains(message));
    task_->TypZbStr = QStringLiteral("Bet1000");
    task_->Li_Pomp = 3;
    task_->CheckData(false);
    EXPECT_TRUE(task_->Komunikat.contains(message));
}

// The liquid choice takes the pumps of its hydraulics: "PZM" + code in ID1,
// or ID1 "D" with "D" + code in ID2.
TEST_F(DorvSample, LiquidChoiceTakesThePumpsOfItsHydraulics)
{
    const struct {
        quint8 nrCieczy;
        QStringList marks; // every found name holds one of them
        QStringList wanted; // and each of them is found
    } cases[] = {
        {0, {}, {"/K", "/R", "DK", "PZM-K"}},
        {2, {"/R"}, {"/R"}},
        {3, {"PZM-K"}, {"PZM-K"}},
    };
    for (const auto& c : cases) {
        task_->NrCieczy = c.nrCieczy;
        task_->Qs = 30;
        task_->AutoDesign();
        task_->Search();
        QStringList names;
        for (int i = 0; i < task_->GetPompaCount(); ++i)
            names << task_->GetPompa(i)->GetNazwa();
        for (const QString& name : names)
            if (!c.marks.isEmpty())
                EXPECT_TRUE(std::any_of(c.marks.begin(), c.marks.end(), [&](const QString& m) { return name.contains(m); }))
                    << qPrintable(name);
        for (const QString& mark : c.wanted)
            EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.contains(mark); }))
                << int(c.nrCieczy) << " " << qPrintable(mark);
    }
}

TEST_F(DorvSample, PumpWithA150OutletSetsTheLargestRiser)
{
    task_->WspHst = 0.0002;
    task_->Qs = 120;
    task_->AutoDesign();
    task_->Search();
    const int i150 = FindPumpOfOutlet(150);
    ASSERT_GE(i150, 0);
    task_->SetNumerWybranejPompy(i150);
    EXPECT_EQ(task_->TypPioStr, "Pion150");
    EXPECT_NEAR(task_->GetPionDw(), 0.15, 1e-12);
}

TEST_F(DorvSample, PicturesOfTheWindowAndReportsAreInTheMakersFolder)
{
    for (const char* name : {"lam1.bmp", "lam3.bmp", "Pol2.bmp", "Bet3.bmp", "klapa_pol.bmp", "klapa_bet.bmp",
                             "PompaZielona.bmp", "PompaCzerwona.bmp", "Grunt.bmp", "Studnia.bmp", "KolT.bmp",
                             "Lewar.bmp", "Prost.bmp", "Nie_wybrano_pompy.jpg", "ico_otwarty.bmp", "ico_przejazd.bmp",
                             "ico_prosty.bmp", "ico_lewar.bmp", "ico_studzienka.bmp", "ico_kolektor.bmp",
                             "DoplywPodKatem.bmp", "P_nieprzejazdowa.bmp", "B_nieprzejazdowa.bmp",
                             "B_przejazdowa.bmp", "BZ_nieprzejazdowa.bmp", "BZ_przejazdowa.bmp", "kanal.bmp",
                             "rozdrab.bmp", "swobodny.bmp"})
        EXPECT_FALSE(QImage(Folder() + "/DORVN/img/" + name).isNull()) << name;
}

// Mended: a pump count that lost its duty point kept the station flow,
// powers and times of the calculation before beside its -1.
TEST_F(DorvSample, CountWithoutDutyPointLeavesNothingOfTheCalculationBefore)
{
    task_->Qs = 20;
    task_->AutoDesign();
    task_->Search();
    ASSERT_GT(task_->GetPompaCount(), 0);
    task_->SetNumerWybranejPompy(0);
    task_->WspHst = 0.001;
    task_->RecalcLevels();
    ASSERT_TRUE(task_->Wyniki().pump[0].found());
    ASSERT_GT(task_->Wyniki().TOpr1V, 0);
    // A flatter pipeline takes one pump beyond its range; two and three keep theirs.
    task_->WspHst = 0.0001;
    task_->RecalcLevels();
    const TDorvWyniki& w = task_->Wyniki();
    ASSERT_FALSE(w.pump[0].found());
    ASSERT_TRUE(w.pump[2].found());
    for (double v : {w.pump[0].Qc, w.pump[0].H, w.pump[0].P, w.pump[0].Pel, w.pump[0].MocC, w.pump[0].Ejed,
                     w.pump[0].Kjed, w.pion[0].Q, w.TNap1V, w.TNap1V1, w.TOpr1V, w.TOpr1V2, w.ZMax1V, w.Z1})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(w.pump[0].n, 1);
}

} // namespace

// Each tank kind's simulation pictures, empty and full, are in the sample
// data under the names the simulation asks for.
TEST_F(DorvSample, SimulationTankPicturesOfEveryKindLoad)
{
    TPPS_DorvZad task;
    for (const char* typ : {"Bet1500", "Pol1200", "Lam1000"}) {
        task.TypZbStr = QString::fromLatin1(typ);
        const TDorventSymulacja sim(task);
        for (bool full : {false, true}) {
            const QImage picture = LoadProducerPictureStretched(sim.TankPictureName(full), sim.ProducerKey(), {60, 150});
            EXPECT_EQ(picture.size(), QSize(60, 150)) << typ << full;
        }
    }
}

// Guards the mend: the element drawings named blocks as the element tables
// do ("Dno 1000/1128"), which other readers refuse.
TEST_F(DorvSample, ElementDrawingsOpenInAnIndependentReaderAndGiveBackEveryBlock)
{
    QStringList files;
    for (QDirIterator it(Folder(), QDirIterator::Subdirectories); it.hasNext();)
        if (const QString f = it.next(); QFileInfo(f).fileName().compare(QStringLiteral("elementy.dxf"), Qt::CaseInsensitive) == 0)
            files << f;
    ASSERT_GE(files.size(), 2); // HALV and DORVN
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        TDXFDrawing drawing;
        drawing.LoadFromFile(file);
        EXPECT_NE(drawing.FindBlock(QStringLiteral("Dno 1000/1128")), nullptr);
        const TEzdxfResult read = ReadWithEzdxf(file);
        if (!read.available)
            GTEST_SKIP() << "python3-ezdxf missing";
        EXPECT_TRUE(read.ok) << read.problems.join(u'\n').toStdString();
        EXPECT_EQ(read.blocks.size(), qsizetype(drawing.Blocks.size()));
    }
}

TEST_F(DorvSample, ASearchThatFindsNothingCountsEveryRowUnderItsReason)
{
    using TDorv = TOfMaker<TPPS_DorvZad>;
    std::vector<TEmptySearchCase<TDorv>> cases = TwinEmptySearchCases<TDorv>();
    cases.push_back({"two pumps in the smallest tank, which no standard station has",
                     [](TDorv& t) {
                         t.TypZbStr = QStringLiteral("Lam800");
                         t.Li_Pomp = 2;
                     },
                     {rkFiltr, rkZakresQ}, {rkZabudowa},
                     "Nie znaleziono pomp. Odrzucone: niestandardowa zabudowa zbiornika ("});
    ExpectEmptySearches<TDorv>(
        [](TDorv& t) {
            EnterStation(t);
            t.Qs = 20;
            t.AutoDesign();
            t.Search();
        },
        cases);
}

// Guards the mends: the Dorv section wrote its level names right above their
// lines whatever crossed them, "Poz. tłoczenia" over the alarm line when
// the discharge lay a little under it, and its short values between arrow
// heads that ran across their digits; with the levels close together
// (alarm 0,05 m, retention 0,1 m, lowest level 0,1 m) "Poz. minimum 2"
// stood over the line of the first maximum. On every tank kind, with one
// and two pumps, the levels as designed and close together, and the
// discharge just below and just above the alarm level, every level's name
// reads as its own (on its line or joined to it by a leader) and in the
// order of the levels, no line crosses a name or a value and the extents
// hold the whole drawing.
TEST_F(DorvSample, SectionDrawingsKeepLevelNamesInOrderAndValuesClear)
{
    task_->Qs = 20;
    task_->AutoDesign();
    const struct {
        double hAlarm, hRet, hMin; // [m]
    } designed{task_->HAlarm, task_->HRet, task_->GetHmin()}, crowded{0.05, 0.1, 0.1};
    for (const auto& levels : {designed, crowded})
        for (const char* typ : {"Lam800", "Lam1200", "Lam1500", "Lam1800", "Pol800", "Pol1000", "Pol1200", "Pol1500",
                                "Pol2000", "Bet1000", "Bet1200", "Bet1500", "Bet1600", "Bet1800", "Bet2000", "Bet2500"})
            for (int pumps = 1; pumps <= 2; ++pumps)
                for (double alarmOverDischarge : {0.023, -0.023}) { // [m]
                    SCOPED_TRACE(QStringLiteral("%1, %2 pumps, levels %3/%4/%5 m, alarm %6 m over the discharge")
                                     .arg(typ).arg(pumps).arg(levels.hAlarm).arg(levels.hRet).arg(levels.hMin)
                                     .arg(alarmOverDischarge).toStdString());
                    task_->TypZbStr = QString::fromLatin1(typ);
                    task_->HAlarm = levels.hAlarm;
                    task_->HRet = levels.hRet;
                    task_->SetHmin(levels.hMin);
                    task_->ChoosePumpCount(pumps);
                    task_->RecalcLevels();
                    task_->BuildTank();
                    const TElemPompowni* bottom = task_->Zbiornik()->Dno;
                    ASSERT_NE(bottom, nullptr);
                    task_->Rz_tlocz = task_->Rz_dna + task_->HAlarm + task_->HMax2 - alarmOverDischarge;
                    task_->BuildTankDrawing();
                    const TDXFDrawing* d = task_->Zbiornik()->Drawing();
                    ASSERT_NE(d, nullptr);
                    ExpectTextsClearAndHeld(*d);
                    const double g = bottom->G();
                    ExpectLevelNamesInOrder(*d, {{"Poz. minimum 1", task_->HMin1 * 1000 + g},
                                                 {"Poz. minimum 2", task_->HMin2 * 1000 + g},
                                                 {"Poz. maksimum 1", task_->HMax1 * 1000 + g},
                                                 {"Poz. maksimum 2", task_->HMax2 * 1000 + g},
                                                 {"Poz. alarmowy", (task_->HAlarm + task_->HMax2) * 1000 + g},
                                                 {"Poz. tłoczenia", task_->GetPoz_tlocz() * 1000},
                                                 {"Poz. dopływu 1", task_->GetPoz_doplywu1() * 1000}});
                }
}
