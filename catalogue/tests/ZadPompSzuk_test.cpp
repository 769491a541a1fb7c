// The pump search task: a search over a small maker finds and ranks the
// pumps that pass the row tests, pause and abort through the feedback hook,
// a failing row is reported and skipped, inactive makers are skipped.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "databases/DBPompy.h"
#include "FlowUnits.h"
#include "IPumpCharSel.h"
#include "IniFile.h"
#include "pump/Pompa.h"
#include "makers/Producenci.h"
#include "Settings.h"
#include "XanDataMU.h"
#include "search/ZadPompSzuk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <thread>
#include <gtest/gtest.h>
#include <map>

namespace {

// System curve hg + c q^2 through the duty point (10 m3/h, 20 m); every
// working point is accepted. A test may raise the static head hg.
class TTestSel : public IPumpCharSel {
public:
    double GetSystemH(double q) override { return hg + kC * q * q; }
    double GetHw() override { return 20; }
    double GetQw() override { return 10; }
    bool CheckWorkPoint(IPump*, double, double) override { return true; }
    double hg = 2;
    static constexpr double kC = 0.18;
};

std::vector<TFieldDef> PumpDefs()
{
    return {{"ID1", ftString, 4},     {"NAZWA", ftString, 20},  {"Qn", ftFloat, 10, 3},
            {"Hn", ftFloat, 10, 3},   {"Pn", ftFloat, 10, 3},   {"QMin", ftFloat, 10, 3},
            {"QMax", ftFloat, 10, 3}, {"ETAn", ftFloat, 10, 3}, {"NPSHn", ftFloat, 10, 3},
            {"N", ftFloat, 6, 0},     {"KLUCZ", ftFloat, 20, 0}, {"OBJ_ID", ftString, 8},  {"H_ID", ftString, 8},
            {"G_ID", ftString, 8},    {"M_ID", ftString, 8},    {"TYP_ID", ftString, 8}};
}

std::vector<TFieldDef> CurveDefs()
{
    std::vector<TFieldDef> defs = {{"H_ID", ftString, 8},      {"H_MET", ftString, 4},     {"N_PT", ftFloat, 4, 0},
                                   {"H_QMin", ftFloat, 10, 3}, {"H_QMax", ftFloat, 10, 3}, {"H_D2", ftFloat, 8, 1},
                                   {"H_N", ftFloat, 8, 0}};
    for (int i = 1; i <= 16; ++i)
        defs.push_back({QStringLiteral("PT%1").arg(i), ftFloat, 12, 4});
    return defs;
}

// Point table Q 0/10/20 with H, P and NPSH; nPt 5 claims more points than
// the record holds (a damaged record).
QVariantMap Curve(const char* id, const QList<double>& h, const QList<double>& p, double nPt = 3)
{
    const QList<double> points = QList<double>{0, 10, 20} + h + p + QList<double>{1, 2, 3};
    QVariantMap row{{"H_ID", id},       {"H_MET", "LZ"}, {"N_PT", nPt}, {"H_QMin", 0.0},
                    {"H_QMax", 20.0},   {"H_D2", 200.0}, {"H_N", 2900.0}};
    for (int i = 0; i < points.size(); ++i)
        row.insert(QStringLiteral("PT%1").arg(i + 1), points[i]);
    return row;
}

std::vector<QVariantMap> SearchCurves()
{
    return {Curve("HA", {30, 28, 20}, {2, 3, 4}), Curve("HB", {20, 18, 10}, {1, 2, 3}),
            Curve("HF", {30, 28, 20}, {2, 3, 4}, 5), Curve("HL", {1, 1, 1}, {1, 1, 1})};
}

// An "SZ" table with the flow 10 m3/h entered twice.
QVariantMap RepeatedFlowCurve(const char* id)
{
    const QList<double> points{0, 10, 10, 20, 30, 28, 27, 20, 2, 3, 3, 4, 1, 2, 2, 3};
    QVariantMap row{{"H_ID", id}, {"H_MET", "SZ"},  {"N_PT", 4.0}, {"H_QMin", 0.0},
                    {"H_QMax", 20.0}, {"H_D2", 200.0}, {"H_N", 2900.0}};
    for (int i = 0; i < points.size(); ++i)
        row.insert(QStringLiteral("PT%1").arg(i + 1), points[i]);
    return row;
}

//   PA  type T1, curve HA (H 30/28/20, P 2/3/4)
//   PB  type T2, curve HB (H 20/18/10, P 1/2/3)
//   PC  empty ID1
//   PD  pump class nobody registered
//   PF  damaged curve record: the row fails
//   PG  like PA
//   PH  curve below the system's static head: no working point
// T1: 0..90 °C, applications /A/C/, construction /K1/; T2: 5..40 °C, /B/A/, /K2/.
void WriteSearchMaker(const QString& dir, const QString& ident)
{
    const QDir folder(QDir(dir).filePath(ident));
    const auto path = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    WriteTextFile(path("pompy.ini"), {"[MAIN]", "DriverId=PUMPS", "Type=PUMPS", "Warianty=0", "[FILES]",
                                      "A=pompy\\a.dbf", "H=pompy\\h.dbf", "G=pompy\\g.dbf", "M=pompy\\m.dbf",
                                      "T=pompy\\t.dbf", "[STRUCTURE]", "S1=Seria"});
    WriteMakerFile(path("producent.vux"), {"Ident=" + ident, "ShortName=" + ident, "FullName=" + ident},
                   {"[BASES]", "PUMPS=pompy.ini"});
    const auto pump = [](const char* name, const char* id1, const char* obj, const char* h, const char* t) {
        return QVariantMap{{"ID1", id1},   {"NAZWA", name}, {"Qn", 10.0},   {"Hn", 20.0},
                           {"Pn", 3.0},    {"N", 2900.0},   {"QMin", 0.0},   {"QMax", 20.0}, {"OBJ_ID", obj},
                           {"H_ID", h},    {"G_ID", "G1"},  {"M_ID", "M1"}, {"TYP_ID", t}};
    };
    MakeTable(path("pompy/a.dbf"), PumpDefs(),
              std::vector<QVariantMap>{pump("PA", "S1", "", "HA", "T1"), pump("PB", "S1", "", "HB", "T2"),
                                       pump("PC", "", "", "HA", "T1"), pump("PD", "S1", "NOCLASS", "HA", "T1"),
                                       pump("PF", "S1", "", "HF", "T1"), pump("PG", "S1", "", "HA", "T1"),
                                       pump("PH", "S1", "", "HL", "T1")});
    MakeTable(path("pompy/h.dbf"), CurveDefs(), SearchCurves());
    MakeTable(path("pompy/g.dbf"), {{"G_ID", ftString, 8}, {"MASA", ftFloat, 8, 2}}, {{"G1", 50.0}});
    MakeTable(path("pompy/m.dbf"), {{"M_ID", ftString, 8}, {"M_PZN", ftFloat, 8, 2}}, {{"M1", 5.5}});
    MakeTable(path("pompy/t.dbf"),
              {{"TYP_ID", ftString, 8}, {"T_MIN", ftFloat, 8, 2}, {"T_MAX", ftFloat, 8, 2},
               {"KL_ZAST", ftString, 40}, {"KONSTR", ftString, 40}},
              {{"T1", 0.0, 90.0, "/A/C/", "/K1/"}, {"T2", 5.0, 40.0, "/B/A/", "/K2/"}});
}

constexpr int kRows = 7;

// The search with the test criterion and the duty-point weights.
class TTestSearch : public TZadSzukPomp {
public:
    TTestSearch()
    {
        auto* sel = new TTestSel;
        SetCharSel(sel);
        WeightDelta = 0.2;
        WeightEta = 0.8;
        WeightNPSH = 0.5;
    }
};

QStringList Names(const TZadSzukPomp& task)
{
    QStringList names;
    for (int i = 0; i < task.PumpList.Count(); ++i)
        names << task.PumpList.GetPompa(i)->GetNazwa();
    return names;
}

class ZadPompSzukTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        UsePumpSettings(settings_);
        maker_ = AddMaker();
        task_.Feedback.ShowError = [this](const QString& message) { errors_ << message; };
    }
    void TearDown() override
    {
        TZadSzukPomp::SetSearchThreadCount(0);
    }

    TProducent* AddMaker(QString ident = {})
    {
        static int serial = 0;
        if (ident.isEmpty())
            ident = QStringLiteral("SZ%1").arg(++serial);
        // Each maker in a folder of its own, so that a scan adds only it.
        const QString folder = QDir(dir_.path()).filePath(ident);
        WriteSearchMaker(folder, ident);
        ScanMakers(folder, Producenci);
        TProducent* maker = Producenci.FindProducent(ident);
        maker->SetPumpCount(kRows);
        return maker;
    }

    TSavedMakers saved_;
    QTemporaryDir dir_;
    TIniFile settings_{QString()};
    TProducent* maker_ = nullptr;
    TTestSearch task_;
    QStringList errors_;
};

TEST_F(ZadPompSzukTest, SearchFindsAndRanksThePumpsThatPass)
{
    task_.Search();

    EXPECT_EQ(task_.State, zspsWyniki);
    EXPECT_FALSE(task_.Searching);
    EXPECT_EQ(task_.Producent, nullptr);
    // PB (head nearer the duty head) before PA and PG, equal scores in the order found.
    EXPECT_EQ(Names(task_), (QStringList{"PB", "PA", "PG"}));
    EXPECT_EQ(task_.FoundCounts, QList<int>{3});
    EXPECT_EQ(task_.TotalRows, kRows);
    EXPECT_EQ(task_.RowsDone, kRows);

    // PA crosses 2 + 0.18 q^2 on its segment 28 - 0.8 (q - 10):
    // 0.18 q^2 + 0.8 q - 34 = 0.
    TPompa* pa = task_.PumpList.GetPompa(1);
    const double q = (-0.8 + std::sqrt(0.64 + 4 * 0.18 * 34)) / (2 * 0.18);
    EXPECT_NEAR(pa->Qr, q, 1e-3);
    EXPECT_NEAR(pa->Hr, 2 + 0.18 * q * q, 1e-3);
    EXPECT_TRUE(pa->GetParObliczone());
    EXPECT_NEAR(pa->Pr, 3 + 0.1 * (q - 10), 1e-3);
    const double eta = q / 3600 * pa->Hr * 9.81 / pa->Pr;
    EXPECT_NEAR(pa->GetETAr(), eta, 1e-3);
    EXPECT_NEAR(pa->WDobroci, (1 - std::abs(pa->Hr - 20) / 20) * 0.2 + 0.8 * pa->GetETAr(), 1e-9);
    for (int i = 0; i < task_.PumpList.Count(); ++i) {
        EXPECT_TRUE(task_.PumpList.GetPompa(i)->HasDBCopy());
        EXPECT_EQ(task_.PumpList.GetPompa(i)->GetCharSel(), task_.GetCharSel());
    }
}

// A data change after the search: each listed pump's point and values follow
// the present system curve, the rows staying where they are (the list is
// ranked by the search; a task read back places its pumps by those scores);
// a pump whose curve no longer meets it keeps no point, and stays chosen if
// it was.
TEST_F(ZadPompSzukTest, ADataChangeWorksTheListedPointsOutAgain)
{
    task_.Search();
    ASSERT_EQ(Names(task_), (QStringList{"PB", "PA", "PG"}));
    auto* sel = static_cast<TTestSel*>(task_.GetCharSel());
    task_.SetNumerWybranejPompy(1);
    TPompa* pa = task_.GetSelectedPompa();

    // PB's head (20 m at no flow) no longer reaches 25 m; PA's first segment 30 - 0.2 q meets 25 + 0.18 q^2.
    sel->hg = 25;
    task_.Changed();
    // Scored again, the list stands in the order of the new scores, PB
    // without a point and a score last; the chosen pump stays chosen.
    EXPECT_EQ(Names(task_), (QStringList{"PA", "PG", "PB"}));
    EXPECT_EQ(task_.GetSelectedPompa(), pa);
    TPompa* pb = task_.PumpList.GetPompa(2);
    EXPECT_EQ(pb->Qr, 0);
    EXPECT_EQ(pb->Hr, 0);
    EXPECT_EQ(pb->WDobroci, 0);
    const double q = (-0.2 + std::sqrt(0.04 + 4 * 0.18 * 5)) / (2 * 0.18);
    EXPECT_NEAR(pa->Qr, q, 1e-3);
    EXPECT_NEAR(pa->Hr, 25 + 0.18 * q * q, 1e-3);
    EXPECT_TRUE(pa->GetParObliczone());

    // Above every curve: the chosen pump has no point left.
    sel->hg = 35;
    task_.Changed();
    EXPECT_EQ(task_.GetSelectedPompa(), pa);
    EXPECT_EQ(pa->Qr, 0);
}

TEST_F(ZadPompSzukTest, FailingRowIsReportedAndTheSearchGoesOn)
{
    task_.Search();

    ASSERT_EQ(errors_.size(), 1);
    EXPECT_EQ(errors_[0], QStringLiteral("Błąd podczas wyszukiwania \nRecNo: 5, Pompa: PF"));
    EXPECT_TRUE(Names(task_).contains("PG"));
    EXPECT_EQ(task_.State, zspsWyniki);
}

// A spline through a repeated flow divides by zero when the pump is made:
// the rows of PA and PG are reported like any failing row, not dropped.
TEST_F(ZadPompSzukTest, RepeatedFlowInASplineCurveIsReportedAsAFailingRow)
{
    maker_->SetActive(false);
    AddMaker(QStringLiteral("REP"));
    std::vector<QVariantMap> curves = SearchCurves();
    curves[0] = RepeatedFlowCurve("HA");
    MakeTable(QDir(dir_.path()).filePath("REP/REP/pompy/h.dbf"), CurveDefs(), curves);

    task_.Search();

    const QString row = QStringLiteral("Błąd podczas wyszukiwania \nRecNo: %1, Pompa: %2");
    EXPECT_EQ(errors_, (QStringList{row.arg(1).arg("PA"), row.arg(5).arg("PF"), row.arg(6).arg("PG")}));
    EXPECT_EQ(Names(task_), QStringList{"PB"});
    EXPECT_EQ(task_.State, zspsWyniki);
    EXPECT_EQ(task_.RowsDone, kRows);
}

TEST_F(ZadPompSzukTest, InactiveMakersAreSkipped)
{
    TProducent* second = AddMaker();
    second->SetActive(false);
    task_.Search();
    EXPECT_EQ(task_.GetSearchProducentCount(), 1);
    EXPECT_EQ(task_.GetSearchProducent(0), maker_);
    EXPECT_EQ(task_.PumpList.Count(), 3);

    second->SetActive(true);
    task_.Search();
    EXPECT_EQ(task_.GetSearchProducentCount(), 2);
    EXPECT_EQ(task_.FoundCounts, (QList<int>{3, 3}));
    EXPECT_EQ(task_.PumpList.Count(), 6);
    EXPECT_EQ(task_.RowsDone, 2 * kRows);
}

// Guards the mend: with its maker switched off a search found no pump and
// said nothing of why; it names the makers switched off.
TEST_F(ZadPompSzukTest, NoActiveMakerEndsAtOnceWithAnEmptyListAndSaysWhy)
{
    maker_->SetActive(false);
    task_.Search();
    EXPECT_EQ(task_.State, zspsWyniki);
    EXPECT_EQ(task_.PumpList.Count(), 0);
    EXPECT_EQ(task_.TotalRows, 0);
    EXPECT_EQ(task_.NoPumpsReason(),
              QStringLiteral("Nie znaleziono pomp: wyłączona baza producenta %1").arg(maker_->GetShortName()));
    AddMaker()->SetActive(false);
    task_.Search();
    EXPECT_TRUE(task_.NoPumpsReason().startsWith(QStringLiteral("Nie znaleziono pomp: wyłączone bazy producentów ")));
}

TEST_F(ZadPompSzukTest, PauseThenAbortKeepsThePumpsFoundSoFar)
{
    int calls = 0;
    QList<TZadSzukPompState> seen;
    task_.Feedback.ProcessEvents = [&](TZadSzukPomp* task) {
        ++calls;
        seen << task->State;
        if (calls == 2)
            task->Pause();   // before the second row
        else if (calls == 4)
            task->Abort();   // from inside the pause loop
    };
    task_.Search();

    EXPECT_EQ(calls, 4);
    EXPECT_EQ(seen, (QList<TZadSzukPompState>{zspsSzukanie, zspsSzukanie, zspsPauza, zspsPauza}));
    EXPECT_EQ(task_.State, zspsWyniki);
    EXPECT_FALSE(task_.Searching);
    EXPECT_EQ(Names(task_), QStringList{"PA"});
    EXPECT_EQ(task_.RowsDone, kRows);   // corrected to the maker's count
}

TEST_F(ZadPompSzukTest, ResumeLeavesThePauseLoop)
{
    int calls = 0;
    task_.Feedback.ProcessEvents = [&](TZadSzukPomp* task) {
        ++calls;
        if (calls == 1)
            task->Pause();
        else if (calls == 3)
            task->Resume();
    };
    task_.Search();
    EXPECT_EQ(Names(task_), (QStringList{"PB", "PA", "PG"}));
}

TEST_F(ZadPompSzukTest, PauseResumeAbortOutsideASearchChangeNothing)
{
    for (TZadSzukPompState state : {zspsDane, zspsPrzygotowania, zspsPrzerwane, zspsWyniki}) {
        task_.SetState(state);
        task_.Pause();
        task_.Resume();
        task_.Abort();
        EXPECT_EQ(task_.State, state);
    }
}

TEST_F(ZadPompSzukTest, QueuedFreeAbortsAtTheNextRow)
{
    // A task whose window was closed is freed on an idle pass; the idle
    // queue only holds it by a guarded pointer, so deleting it here is safe.
    auto* task = new TTestSearch;
    task->Feedback.ProcessEvents = [](TZadSzukPomp* t) {
        if (t->RowsDone == 1)
            t->QueueFree();
    };
    task->Search();
    // Queued before the second row, noticed before the third.
    EXPECT_EQ(Names(*task), (QStringList{"PB", "PA"}));
    EXPECT_TRUE(task->CanFree());
    delete task;
}

TEST_F(ZadPompSzukTest, RowTestsOnTemperatureAndKeys)
{
    struct Case {
        bool checkTemp;
        double temp;
        QStringList zastosowania, konstrukcje;
        QStringList found;
    };
    const QList<Case> cases = {
        {true, 5, {}, {}, {"PB", "PA", "PG"}},       // T2 at its T_MIN
        {true, 4.99, {}, {}, {"PA", "PG"}},
        {true, 40, {}, {}, {"PB", "PA", "PG"}},      // T2 at its T_MAX
        {true, 40.01, {}, {}, {"PA", "PG"}},
        {true, 90.01, {}, {}, {}},
        {false, 200, {}, {}, {"PB", "PA", "PG"}},
        {false, 0, {"A", "B"}, {}, {"PB"}},          // /A/C/ fails, /B/A/ passes
        {false, 0, {"A"}, {"K1"}, {"PA", "PG"}},
        {false, 0, {"K"}, {}, {}},                   // whole keys only
    };
    for (const Case& c : cases) {
        task_.SetCheckTemp(c.checkTemp);
        task_.SetTemp(c.temp);
        task_.SetZastosowania(c.zastosowania);
        task_.SetKonstrukcje(c.konstrukcje);
        task_.Search();
        EXPECT_EQ(Names(task_), c.found) << c.temp << " " << c.zastosowania.join(',').toStdString();
    }
}

TEST_F(ZadPompSzukTest, ProbePumpGetsTheReasonOfItsRejection)
{
    EXPECT_EQ(task_.RejectReason, QStringLiteral("Brak błędów"));
    const QList<std::pair<QString, QString>> cases = {
        {"PC", "Bark identyfikatora Id1"},
        {"PH", "Brak punktu przecięcia charakterystyk rurociągu i pompy"},
    };
    for (const auto& [probe, reason] : cases) {
        task_.ProbeName = probe;
        task_.Search();
        EXPECT_EQ(task_.RejectReason, reason);
    }
    // Reasons of other pumps are not kept.
    task_.ProbeName = "PA";
    task_.Search();
    EXPECT_EQ(task_.RejectReason, QStringLiteral(" Brak blędów "));
}

TEST_F(ZadPompSzukTest, EveryRejectedRowCountsOnceUnderItsLastReason)
{
    // A later test that names no reason: the row tests' reasons do not stand for it.
    class TRejectAll : public TTestSearch {
    public:
        bool AcceptPompa(TPompa*) override { return false; }
    };
    TRejectAll rejectAll;
    rejectAll.Feedback.ShowError = [](const QString&) {};
    const struct {
        const char* name;
        TZadSzukPomp* task;
        bool checkTemp;
        QStringList zastosowania;
        std::map<TRejectKind, int> rejects;
    } cases[] = {
        {"the rows' own faults", &task_, false, {}, {{rkDane, 2}, {rkBrakPunktu, 1}}},
        {"a liquid hotter than every pump", &task_, true, {}, {{rkDane, 1}, {rkTemperatura, 6}}},
        {"a key no pump has", &task_, false, {"K"}, {{rkDane, 1}, {rkFiltr, 6}}},
        {"a later test without a reason", &rejectAll, false, {}, {{rkDane, 2}, {rkInne, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.task->SetCheckTemp(c.checkTemp);
        c.task->SetTemp(95);
        c.task->SetZastosowania(c.zastosowania);
        c.task->Search();
        std::map<TRejectKind, int> rejects;
        for (int kind = 0; kind < rkCount; ++kind)
            if (const int count = c.task->Rejects.Count(TRejectKind(kind)))
                rejects[TRejectKind(kind)] = count;
        EXPECT_EQ(rejects, c.rejects);
    }
}

TEST_F(ZadPompSzukTest, ScoreWeighsHeadClosenessAndEfficiency)
{
    TPompa pump;
    pump.Hr = 11;
    pump.SetETAr(0.7);
    struct THw10 : TTestSel {
        double GetHw() override { return 10; }
    };
    auto* sel = new THw10;
    sel->AddRef();
    task_.CalcWDobroci(&pump, sel);
    EXPECT_NEAR(pump.WDobroci, 0.74, 1e-9);

    struct THw0 : TTestSel {
        double GetHw() override { return 0; }
    };
    auto* zero = new THw0;
    zero->AddRef();
    EXPECT_THROW(task_.CalcWDobroci(&pump, zero), Exception);
    TInterface::SafeRelease(sel);
    TInterface::SafeRelease(zero);
}

TEST_F(ZadPompSzukTest, WithoutWeightsTheListKeepsTheOrderFound)
{
    TZadSzukPomp plain;
    plain.Search();
    EXPECT_FALSE(plain.KeepSorted());
    // No criterion: every pump made passes, also the one without a working point.
    EXPECT_EQ(Names(plain), (QStringList{"PA", "PB", "PG", "PH"}));
}

// The maker is reported and the others are searched, one after another or
// at once; the run ends in results, so the task can be searched again and
// freed.
TEST_F(ZadPompSzukTest, MakerDatabaseThatFailsToOpenIsReportedAndTheOthersAreSearched)
{
    AddMaker();
    QFile::remove(QDir(dir_.path()).filePath(maker_->GetIdent() + "/" + maker_->GetIdent() + "/pompy/a.dbf"));
    for (int threads : {1, 2}) {
        TZadSzukPomp::SetSearchThreadCount(threads);
        errors_.clear();
        EXPECT_NO_THROW(task_.Search()) << threads;
        ASSERT_EQ(errors_.size(), 2) << threads;
        EXPECT_TRUE(errors_[0].startsWith(QStringLiteral("Błąd podczas wyszukiwania w bazie producenta ")
                                          + maker_->GetShortName() + QStringLiteral(":\n")))
            << errors_[0].toStdString();
        EXPECT_EQ(errors_[1], QStringLiteral("Błąd podczas wyszukiwania \nRecNo: 5, Pompa: PF"));
        EXPECT_EQ(Names(task_), (QStringList{"PB", "PA", "PG"})) << threads;
        EXPECT_EQ(task_.FoundCounts, (QList<int>{0, 3})) << threads;
        EXPECT_EQ(task_.RowsDone, 2 * kRows) << threads;
        EXPECT_EQ(task_.State, zspsWyniki);
        EXPECT_FALSE(task_.Searching);
        EXPECT_TRUE(task_.CanFree());
    }
}

// Several makers at once: each maker's failing rows are reported in maker
// order and the pumps of every maker are found.
TEST_F(ZadPompSzukTest, MakersSearchedAtOnceReportEachFailingRowAndFindEveryPump)
{
    AddMaker();
    AddMaker();
    TZadSzukPomp::SetSearchThreadCount(3);
    task_.Search();
    const QString row = QStringLiteral("Błąd podczas wyszukiwania \nRecNo: 5, Pompa: PF");
    EXPECT_EQ(errors_, (QStringList{row, row, row}));
    EXPECT_EQ(task_.FoundCounts, (QList<int>{3, 3, 3}));
    EXPECT_EQ(Names(task_), (QStringList{"PB", "PB", "PB", "PA", "PG", "PA", "PG", "PA", "PG"}));
    EXPECT_EQ(task_.RowsDone, 3 * kRows);
    EXPECT_EQ(task_.Producent, nullptr);
    for (int i = 0; i < task_.PumpList.Count(); ++i) {
        TPompa* pump = task_.PumpList.GetPompa(i);
        EXPECT_EQ(pump->thread(), task_.thread());   // windows get them on their own thread
        EXPECT_EQ(pump->GetDB()->thread(), task_.thread());
        EXPECT_EQ(pump->GetCharSel(), task_.GetCharSel());
    }
}

int ThreadsOfProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A joined thread leaves the kernel's list a moment after its join returns.
int ThreadsOfProcessSettled(int expected)
{
    for (int i = 0; i < 200 && ThreadsOfProcess() != expected; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return ThreadsOfProcess();
}

// Aborted from the window, paused or not, before or after the first maker
// is merged: every pump made is either in the list or freed, and no thread
// of the search is left.
TEST_F(ZadPompSzukTest, AbortedParallelSearchLeavesNoPumpAndNoThreadBehind)
{
    for (int i = 0; i < 5; ++i)
        AddMaker();
    TZadSzukPomp::SetSearchThreadCount(3);
    const int threadsBefore = ThreadsOfProcess();
    for (int abortAt : {1, 2, 4}) {
        for (bool pauseFirst : {false, true}) {
            const int pumpsBefore = TPompa::PumpInstanceCount();
            auto task = std::make_unique<TTestSearch>();
            int calls = 0;
            task->Feedback.ProcessEvents = [&](TZadSzukPomp* t) {
                ++calls;
                if (pauseFirst && calls == 1)
                    t->Pause();
                if (calls == abortAt)
                    t->Abort();
            };
            task->Search();
            EXPECT_EQ(task->State, zspsWyniki);
            EXPECT_FALSE(task->Searching);
            EXPECT_EQ(calls, abortAt);
            EXPECT_LE(task->PumpList.Count(), 18);
            EXPECT_EQ(TPompa::PumpInstanceCount(), pumpsBefore + task->PumpList.Count()) << abortAt << pauseFirst;
            EXPECT_EQ(ThreadsOfProcessSettled(threadsBefore), threadsBefore) << abortAt << pauseFirst;
            task.reset();
            EXPECT_EQ(TPompa::PumpInstanceCount(), pumpsBefore);
        }
    }
}

// The makers' threads wait while the window pauses: nothing is merged and
// the window's events keep running until it resumes.
TEST_F(ZadPompSzukTest, PausedParallelSearchMergesNothingUntilResumed)
{
    AddMaker();
    AddMaker();
    TZadSzukPomp::SetSearchThreadCount(3);
    int calls = 0, listedWhilePaused = 0;
    task_.Feedback.ProcessEvents = [&](TZadSzukPomp* t) {
        ++calls;
        if (calls == 1)
            t->Pause();
        else if (t->IsPaused())
            listedWhilePaused = std::max(listedWhilePaused, t->PumpList.Count());
        if (calls == 30)
            t->Resume();
    };
    task_.Search();
    EXPECT_GE(calls, 30);
    EXPECT_EQ(listedWhilePaused, 0);
    EXPECT_EQ(task_.PumpList.Count(), 9);
    EXPECT_EQ(task_.FoundCounts, (QList<int>{3, 3, 3}));
}

TEST_F(ZadPompSzukTest, NominalFlowDeviationLimitsTheOvrPumps)
{
    TProducent* ovr = AddMaker(QStringLiteral("OVR"));
    TDBPompy db(nullptr, ovr);
    db.GetA()->First();
    db.Prepare();
    std::unique_ptr<TPompa> pump(CreatePumpFromDB(nullptr, &db));
    ASSERT_TRUE(pump);
    ASSERT_DOUBLE_EQ(pump->GetQn(), 10);
    const QList<std::pair<double, bool>> cases = {{6.5, true}, {13, true}, {6.49, false}, {13.01, false}};
    OvrOgr = true;
    for (const auto& [qr, passes] : cases) {
        pump->Qr = qr;
        EXPECT_EQ(task_.TestQnDeviation(pump.get()), passes) << qr;
    }
    OvrOgr = false;
    pump->Qr = 1;
    EXPECT_TRUE(task_.TestQnDeviation(pump.get()));
}

} // namespace
