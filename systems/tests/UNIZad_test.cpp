// The universal pump system task: derived heads and NPSH from the two sides
// of the system, losses held as resistances or by pipelines, the search's
// temperature and NPSH tests on the generated sample data, and the task file.
#include "UNIZadU.h"

#include "SampleMainWindow.h"

#include "databases/DBPompy.h"
#include "DataSet.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "makers/Producenci.h"
#include "opor.h"
#include "pump/Pompa.h"

#include <QTemporaryDir>
#include <memory>

namespace {

constexpr double kRoG = 9810;

// An elbow-like element with a loss of its own, so a pipeline has a loss.
void AddPipe(TKopZad& kop, double length, double d)
{
    auto* elem = new TStdElem;
    elem->SetNazwa(QStringLiteral("Rura"));
    elem->SetLambdaVal(0.5);
    elem->Setl(length);
    elem->Setd(d);
    kop.ElList()->Add(elem);
}

TEST(UNIZad, NewTaskDerivesOpenTankHeads)
{
    TUNIZad task;
    task.CalcDerived();
    EXPECT_NEAR(task.GetHg(), 0, 1e-12);
    EXPECT_NEAR(task.Ht, 10, 1e-12);
    EXPECT_NEAR(task.Hs, 0, 1e-12);
    EXPECT_NEAR(task.GetHw(), 10, 1e-12);
    EXPECT_NEAR(task.NPSHu, (101300 - PvWody(20)) / kRoG - 0.5, 1e-9);
    EXPECT_NEAR(task.NPSHu, 9.588, 0.001);
}

TEST(UNIZad, ClosedTanksAndSuctionLossEnterEveryHead)
{
    TUNIZad task;
    task.Hzs = -2;
    task.Hzt = 5;
    task.Pzs = 0.1;
    task.Pzt = 0.2;
    task.SetHss(1);
    task.CalcDerived();
    const double pzs = 0.1e6 / kRoG, pzt = 0.2e6 / kRoG;
    EXPECT_NEAR(task.GetHg(), 7 + pzt - pzs, 1e-9);
    EXPECT_NEAR(task.Ht, 10 + pzt + 5, 1e-9);
    EXPECT_NEAR(task.Hs, pzs - 2 - 1, 1e-9);
    EXPECT_NEAR(task.GetHw(), task.Ht - task.Hs, 1e-12);
    EXPECT_NEAR(task.NPSHu, (101300 + 0.1e6 - PvWody(20)) / kRoG - 2 - 1 - 0.5, 1e-9);
}

TEST(UNIZad, LossesWithoutPipelinesFollowTheFlowSquared)
{
    TUNIZad task;
    EXPECT_NEAR(task.GetZ1Hst(), 0.1, 1e-12);
    task.SetQw(20);
    EXPECT_NEAR(task.GetHst(), 40, 1e-9);
    task.CalcDerived();
    EXPECT_NEAR(task.GetHw(), 40, 1e-9);
    task.SetHss(2);
    EXPECT_NEAR(task.GetZ1Hss(), 2.0 / 400, 1e-12);
    EXPECT_NEAR(task.SuctionLossAt(10), 0.5, 1e-12);
    task.SetQw(0);
    task.SetHst(5);
    EXPECT_EQ(task.GetZ1Hst(), 0); // no flow, no resistance
}

TEST(UNIZad, SuctionPipelineGivesTheLossAtQwAndRefreshesItsResistance)
{
    TUNIZad task;
    TKopZad* kop = task.GetKopS();
    ASSERT_EQ(task.GetKopS(), kop); // created once
    EXPECT_EQ(kop->objectName(), "KopS");
    EXPECT_FALSE(kop->FreeWithForm());
    EXPECT_FALSE(kop->EdycjaCieczy());
    EXPECT_EQ(kop->Ciecz(), task.GetCieczPlyw());
    AddPipe(*kop, 20, 0.05);
    const double atQw = kop->dHAtQ(10);
    ASSERT_GT(atQw, 0);
    EXPECT_NEAR(task.GetHss(), atQw, 1e-12);
    EXPECT_NEAR(task.GetZ1Hss(), atQw / 100, 1e-12);
    task.SetHss(7); // typed: only the resistance, until the next read
    EXPECT_NEAR(task.GetZ1Hss(), 0.07, 1e-12);
    EXPECT_NEAR(task.GetHss(), atQw, 1e-12);
    EXPECT_NEAR(task.GetZ1Hss(), atQw / 100, 1e-12);
    task.CalcDerived();
    EXPECT_NEAR(kop->GetQm3h(), 10, 1e-9);
    EXPECT_NEAR(task.SuctionLossAt(15), kop->dHAtQ(15), 1e-12);
}

TEST(UNIZad, TaskFileKeepsPipelinesAndUserZeros)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("uni.tbz"));
    {
        TUNIZad task;
        task.SetTemp(0);
        task.SetHst(0);
        task.Hzs = -1.5;
        task.SsaIndex = TUNIZad::kRurociag;
        AddPipe(*task.GetKopS(), 12, 0.065);
        task.SaveToFile(file);
    }
    std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(file));
    auto* task = qobject_cast<TUNIZad*>(read.get());
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Temp, 0);
    EXPECT_EQ(task->GetHst(), 0);
    EXPECT_EQ(task->Pbar, 1013);
    EXPECT_EQ(task->Hzs, -1.5);
    EXPECT_EQ(task->SsaIndex, TUNIZad::kRurociag);
    ASSERT_TRUE(task->HasKopS());
    EXPECT_FALSE(task->HasKopT());
    TKopZad* kop = task->GetKopS();
    EXPECT_EQ(kop->ElList()->GetCount(), 1);
    EXPECT_EQ(kop->Ciecz(), task->GetCieczPlyw());
    EXPECT_FALSE(kop->FreeWithForm());
    EXPECT_GT(task->GetHss(), 0);
}

// ---- on the sample data ----

class UNIZadSample : public SampleMainWindowTest {
protected:
    // The standard search on the duty point of a new universal task.
    static void SearchPlain(TStdZadSzukPomp& plain)
    {
        TUNIZad uni;
        uni.CalcDerived();
        plain.SetQw(uni.GetQw());
        plain.SetHw(uni.GetHw());
        plain.SetHg(uni.GetHg());
        plain.SetQMinTol(0.9);
        plain.SetHMinTol(0.9);
        plain.SetQMaxTol(1.1);
        plain.SetHMaxTol(1.1);
        plain.Search();
    }
};

TEST_F(UNIZadSample, WithoutTheNpshTestScoresAreTheStandardSearchs)
{
    TStdZadSzukPomp plain;
    SearchPlain(plain);
    TUNIZad uni;
    uni.SprawdzajNPSH = false;
    uni.SetSprawdzajTEMP(false);
    uni.CalcDerived();
    uni.Search();
    ASSERT_GT(plain.GetPompaCount(), 0);
    ASSERT_EQ(uni.GetPompaCount(), plain.GetPompaCount());
    for (int i = 0; i < plain.GetPompaCount(); ++i) {
        EXPECT_EQ(uni.GetPompa(i)->GetNazwa(), plain.GetPompa(i)->GetNazwa()) << i;
        EXPECT_NEAR(uni.GetPompa(i)->WDobroci, plain.GetPompa(i)->WDobroci, 1e-12) << i;
    }
}

// NPSHu holds one margin dNPSH; the test takes it a second time, so a pump
// is kept only when NPSHu - dNPSH exceeds its NPSHr.
TEST_F(UNIZadSample, NpshTestTakesTheMarginTwiceAndRaisesTheScoreBySurplus)
{
    TStdZadSzukPomp plain;
    SearchPlain(plain);
    ASSERT_GT(plain.GetPompaCount(), 1);
    double lo = 1e9, hi = 0;
    for (int i = 0; i < plain.GetPompaCount(); ++i) {
        lo = std::min(lo, plain.GetPompa(i)->NPSHr);
        hi = std::max(hi, plain.GetPompa(i)->NPSHr);
    }
    ASSERT_LT(lo, hi);
    TUNIZad uni;
    uni.SetSprawdzajTEMP(false);
    uni.CalcDerived();
    uni.NPSHu = (lo + hi) / 2 + uni.dNPSH;
    uni.Search();
    int kept = 0;
    for (int i = 0; i < plain.GetPompaCount(); ++i) {
        TPompa* p = plain.GetPompa(i);
        TPompa* found = nullptr;
        for (int j = 0; j < uni.GetPompaCount(); ++j)
            if (uni.GetPompa(j)->GetNazwa() == p->GetNazwa())
                found = uni.GetPompa(j);
        const double margin = uni.NPSHu - uni.dNPSH;
        EXPECT_EQ(found != nullptr, margin > p->NPSHr) << p->GetNazwa().toStdString();
        if (found) {
            ++kept;
            EXPECT_NEAR(found->WDobroci, p->WDobroci + (margin - p->NPSHr) * 0.5 / 10, 1e-9);
        }
    }
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, plain.GetPompaCount());
}

// NPSHu moves from Qw to the pump's duty flow (NPSHa = NPSHu + Hss -
// Hss (Qr/Qw)²) and loses the margin once more: accepted when NPSHa - dNPSH
// > NPSHr. With the duty flow at Qw nothing moves, so the pump passes
// exactly when NPSHu - dNPSH > NPSHr.
TEST_F(UNIZadSample, NpshTestAtTheDutyFlowTakesTheMarginASecondTime)
{
    TStdZadSzukPomp plain;
    SearchPlain(plain);
    ASSERT_GT(plain.GetPompaCount(), 0);
    TPompa* pump = plain.GetPompa(0);
    const double qr = pump->Qr, hr = pump->Hr, npshr = pump->NPSHr;
    const struct {
        const char* what;
        bool atQw;
        double hss, dNPSH, beyond;
        bool accepted;
    } cases[] = {
        {"duty flow off Qw, just inside", false, 2, 0.5, 0.01, true},
        {"duty flow off Qw, just outside", false, 2, 0.5, -0.01, false},
        {"duty flow off Qw, on the margin", false, 2, 0.5, 0, false},
        {"duty flow at Qw, just inside", true, 3, 0.5, 0.001, true},
        {"duty flow at Qw, just outside", true, 3, 0.5, -0.001, false},
        {"duty flow at Qw, beyond one margin only", true, 3, 0.5, -0.25, false},
        {"a larger margin, just inside", true, 3, 1.5, 0.001, true},
        {"a larger margin, just outside", true, 3, 1.5, -0.001, false},
        {"no margin", true, 3, 0, 0.001, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TUNIZad uni;
        uni.SetSprawdzajTEMP(false);
        uni.CalcDerived();
        if (c.atQw) { // the system curve through the pump's own duty point
            uni.SetQw(qr);
            uni.SetHw(hr);
        }
        uni.SetHss(c.hss);
        uni.dNPSH = c.dNPSH;
        const double qw = uni.GetQw();
        const double moved = c.hss - c.hss * qr * qr / (qw * qw);
        uni.NPSHu = npshr + c.dNPSH - moved + c.beyond;
        EXPECT_EQ(uni.AcceptPompa(pump), c.accepted);
        EXPECT_NEAR(pump->Qr, qr, 1e-6);
    }
}

// A type whose range T_MIN..T_MAX leaves out the temperature is rejected.
TEST_F(UNIZadSample, TypeRangeMustHoldTheTemperature)
{
    TProducent* zorv = Producenci.FindProducent(QStringLiteral("ZORV"));
    ASSERT_NE(zorv, nullptr);
    TDBPompy db(nullptr, zorv);
    TUNIZad task;
    int hot = 0, all = 0;
    for (db.GetA()->First(); !db.Eof(); db.Next()) {
        db.Prepare();
        const QString series = db.GetA()->FieldByName(QStringLiteral("ID1"))->AsString();
        if (series != QLatin1String("ZCW") && series != QLatin1String("ZCO"))
            continue;
        task.SetQw(db.GetA()->FieldByName(QStringLiteral("Qn"))->AsFloat());
        task.SetTemp(20);
        EXPECT_EQ(task.TestRow(&db), series == QLatin1String("ZCO")) << series.toStdString();
        task.SetTemp(55);
        EXPECT_TRUE(task.TestRow(&db));
        task.SetSprawdzajTEMP(false);
        task.SetTemp(20);
        EXPECT_TRUE(task.TestRow(&db));
        task.SetSprawdzajTEMP(true);
        hot += series == QLatin1String("ZCW");
        ++all;
    }
    EXPECT_GT(hot, 0);
    EXPECT_GT(all, hot);
}

} // namespace
