// The pressure-set task on the generated sample data: the Zorv sets of the
// sample day are found, given their cascade variants, set-points and
// indicators, simulated, saved and read back; the row test keeps out sets
// outside the day's envelope and sets without a base pump. Skipped when the
// build has not written the data folder.
#include "SampleDay.h"
#include "TestSets.h"
#include "SampleMakers.h"
#include "ZestCharData.h"
#include "ZHRPompa.h"
#include "ZHRSzafa.h"
#include "ZHRVelmZad.h"
#include "ZHRZadSymulator.h"

#include "databases/DBPompy.h"
#include "DataSet.h"
#include "makers/Producenci.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ZHRSample : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!LoadSampleMakers())
            GTEST_SKIP() << "no sample data folder";
    }

    // Runs the search of task on the sample day.
    static void Search(TZHRZad& task)
    {
        SetSampleDay(task);
        task.Prepare();
        task.Search();
    }

    // The maker's pump table on the row of that name.
    static std::unique_ptr<TDBPompy> RowOf(const QString& maker, const QString& name)
    {
        auto db = std::make_unique<TDBPompy>(nullptr, Producenci.FindProducent(maker));
        if (!db->GetA()->Locate(QStringLiteral("NAZWA"), {name}))
            return nullptr;
        db->Prepare();
        return db;
    }
};

} // namespace

TEST_F(ZHRSample, TheSampleDayFindsZorvSetsThatServeEveryHour)
{
    TZHRZad task;
    Search(task);
    // One pump gives too little at the peak, two serve it: sets of N - 1 = 2
    // (and the smallest pumps with 3 of 4) are the ones not oversized.
    QStringList names;
    for (int k = 0; k < task.GetPompaCount(); ++k)
        names << task.GetPompa(k)->GetNazwa().trimmed();
    EXPECT_EQ(names, (QStringList{QStringLiteral("ZH 4x ZWP 40-160/2"), QStringLiteral("ZH 3x ZWP 50-160/2"),
                                  QStringLiteral("ZH 3x ZWP 65-160/2")}));
    for (int k = 0; k < task.GetPompaCount(); ++k) {
        TZHRPompa* set = task.GetZHRPompa(k);
        ASSERT_NE(set, nullptr);
        EXPECT_FALSE(set->GetKaskada());
        ASSERT_NE(set->BasePump, nullptr) << set->GetNazwa().toStdString();
        EXPECT_TRUE(set->GetNazwa().startsWith(QStringLiteral("ZH ")));
        EXPECT_EQ(set->Producent()->GetIdent(), QStringLiteral("ZORV"));
    }
}

TEST_F(ZHRSample, RowsOutsideTheEnvelopeAreDropped)
{
    TZHRZad task;
    SetSampleDay(task);
    task.Prepare();
    TDBPompy db(nullptr, Producenci.FindProducent(QStringLiteral("ZORV")));
    int inside = 0, outside = 0;
    for (db.GetA()->First(); !db.Eof(); db.Next()) {
        db.Prepare();
        if (!task.TestPumpKind(&db))
            continue;
        const double qMin = db.GetA()->FieldByName(QStringLiteral("QMin"))->AsFloat();
        const double qMax = db.GetA()->FieldByName(QStringLiteral("QMax"))->AsFloat();
        const bool within = qMin <= task.QMaxAll && qMax >= task.QMinAll;
        EXPECT_EQ(task.TestRow(&db), within) << db.GetA()->FieldByName(QStringLiteral("NAZWA"))->AsString().toStdString();
        ++(within ? inside : outside);
    }
    // The sample rows straddle the day's envelope.
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);
}

TEST_F(ZHRSample, ASetWithoutItsBasePumpIsRejectedWithAReason)
{
    std::unique_ptr<TDBPompy> db = RowOf(QStringLiteral("VELMR"), QStringLiteral("ZH 3x VGS BRAK-POMPY"));
    ASSERT_NE(db, nullptr);
    TZHRVelmZad task;
    task.QMinAll = 0;
    task.QMaxAll = 1e9;
    task.IsProbe = true;
    EXPECT_FALSE(task.TestRow(db.get()));
    EXPECT_EQ(task.RejectReason, QStringLiteral("Brak pompy bazowej zestawu (H_ID)"));
    // Its pump object is made all the same, without a base: no curve, no point.
    std::unique_ptr<TPompa> pump(CreatePumpFromDB(nullptr, db.get()));
    auto* set = qobject_cast<TZHRPompa*>(pump.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->BasePump, nullptr);
    EXPECT_EQ(set->PumpCount, 3);
    EXPECT_FALSE(task.JudgePompa(set));
}

TEST_F(ZHRSample, ControlCalculationAddsCascadeVariantsAndFiguresForEverySet)
{
    TZHRZad task;
    Search(task);
    const int found = task.GetPompaCount();
    ASSERT_GT(found, 0);
    QList<int> progress;
    task.AddCascadeVariants([&](int k, int) { progress << k; });
    EXPECT_EQ(progress.size(), found);
    const int all = task.GetPompaCount();
    for (int k = 0; k < all; ++k)
        EXPECT_EQ(task.GetZHRPompa(k)->GetKaskada(), k >= found) << k;
    task.Szafa()->ComputeAllSetpoints({});
    task.Szafa()->ComputeAllIndicators({});
    EXPECT_EQ(task.GetPodStan(), zhrsPoliczone);
    for (int k = 0; k < all; ++k) {
        TZHRPompa* set = task.GetZHRPompa(k);
        const TZHRZadWorkParam* wp = ZHRWorkParam(set);
        ASSERT_NE(wp, nullptr) << k;
        EXPECT_GT(wp->EnergPmp, wp->EnergHydr);
        EXPECT_GT(wp->EtaSrednia, 0);
        EXPECT_LT(wp->EtaSrednia, 1);
        if (set->GetKaskada()) {
            EXPECT_LE(set->Nastawy->Pd, set->Nastawy->Pg);
            EXPECT_NEAR(set->Nastawy->Pd, MPaToHead(kSamplePkt), 1e-9);
        } else {
            EXPECT_EQ(set->Nastawy->Pd, 0);
            EXPECT_NEAR(wp->Uchyb, 0, 1e-9);
        }
    }
}

TEST_F(ZHRSample, ASimulatedDayOfAFoundSetEndsAfter289Steps)
{
    TZHRZad task;
    Search(task);
    task.AddCascadeVariants({});
    task.Szafa()->ComputeAllSetpoints({});
    ASSERT_GT(task.GetPompaCount(), 0);
    for (int k : {0, task.GetPompaCount() - 1}) {
        task.SetSymPompa(task.GetZHRPompa(k));
        task.Symulator()->Start();
        int steps = 0;
        while (task.GetPodStan() == zhrsSymulacja && steps < 400) {
            task.Symulator()->Step();
            ++steps;
        }
        EXPECT_EQ(steps, 289);
        EXPECT_EQ(task.Symulator()->Snapshots.size(), 290u);
        for (const TZHRZadSymSnapshot& s : task.Symulator()->Snapshots) {
            EXPECT_GE(s.Count, 1);
            EXPECT_LE(s.Count, task.GetZHRPompa(k)->PumpCount);
        }
    }
}

TEST_F(ZHRSample, FoundSetsTheirControlAndFiguresComeBackFromTheTaskFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zestaw.tbz"));
    int count = 0;
    double pg = 0, ep = 0;
    {
        TZHRZad task;
        Search(task);
        task.AddCascadeVariants({});
        task.Szafa()->ComputeAllSetpoints({});
        task.Szafa()->ComputeAllIndicators({});
        count = task.GetPompaCount();
        ASSERT_GT(count, 0);
        TZHRPompa* last = task.GetZHRPompa(count - 1);
        pg = last->Nastawy->Pg;
        ep = ZHRWorkParam(last)->EnergPmp;
        task.SaveToFile(file);
    }
    std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(file));
    auto* task = qobject_cast<TZHRZad*>(read.get());
    ASSERT_NE(task, nullptr);
    ASSERT_EQ(task->GetPompaCount(), count);
    EXPECT_EQ(task->GetPodStan(), zhrsPoliczone);
    TZHRPompa* last = task->GetZHRPompa(count - 1);
    EXPECT_TRUE(last->GetKaskada());
    EXPECT_NE(last->BasePump, nullptr);
    EXPECT_DOUBLE_EQ(last->Nastawy->Pg, pg);
    ASSERT_NE(ZHRWorkParam(last), nullptr);
    EXPECT_DOUBLE_EQ(ZHRWorkParam(last)->EnergPmp, ep);
}

// Guards the sample data: the Velm set found no set at ordinary days, so
// its choice, simulation and report could not be used. Each maker's sets
// serve flat days of ordinary flows and pressures.
TEST_F(ZHRSample, EachMakersSetsServeOrdinaryDays)
{
    const struct {
        bool velm;
        double q, pks, pkt; // m3/h, m, m
    } days[] = {{false, 10, 10, 35}, {false, 20, 10, 40}, {false, 40, 10, 45}, {false, 40, 20, 50},
                {true, 10, 10, 35},  {true, 20, 10, 40},  {true, 30, 10, 45},  {true, 15, 5, 40}};
    for (const auto& d : days) {
        std::unique_ptr<TZHRZad> task(d.velm ? new TZHRVelmZad : new TZHRZad);
        SetFlatDay(*task, d.q, d.pks, d.pkt);
        task->Prepare();
        task->Search();
        EXPECT_GE(task->GetPompaCount(), 2) << (d.velm ? "Velm " : "Zorv ") << d.q << " m3/h, " << d.pkt << " m: "
                                            << task->Rejects.Explain().toStdString();
    }
}
