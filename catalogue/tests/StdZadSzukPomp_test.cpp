// The duty-point search task and its criterion: the system curve and window
// of the worked examples, the flow-range, regulated-pump and working-point
// tests with their reasons, the refusal of a duty point that cannot score,
// and the task file: state, chosen pump, result list and a damaged list.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "ComponentStream.h"
#include "databases/DBPompy.h"
#include "hydraulics/Ciecze.h"
#include "RangePump.h"
#include "IniFile.h"
#include "makers/Producenci.h"
#include "pump/Pompa.h"
#include "search/StdZadSzukPomp.h"
#include "Settings.h"
#include "UserNumber.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A liquid with fixed properties.
class TFixedLiquid : public TCieczRodzaj {
public:
    QString GetNazwa() const override { return QStringLiteral("stała"); }
    QString GetSymbol() const override { return QStringLiteral("X"); }
    double GetTMin() const override { return 0; }
    double GetTMax() const override { return 100; }
    double NiAtT(double) const override { return 1e-6; }
    // Reads the Ro field on each call, so a test can change the density after the liquid has been
    // handed to the task.
    double RoAtT(double) const override { return Ro; }
    double PvAtT(double) const override { return 2000; }
    void LoadFromDataSet(TDataSet*) override {}
    double Ro = 1000;
};

// Rows for the row tests: allowed flow ranges and pump classes.
void WriteRowTestMaker(const QString& dir, const QString& ident)
{
    // Builds a small maker under dir/ident: producent.vux points to pompy.ini, which in turn names
    // the three tables A, H and T by paths relative to the maker's folder.
    const QDir folder(QDir(dir).filePath(ident));
    const auto path = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    WriteTextFile(path("pompy.ini"), {"[MAIN]", "DriverId=PUMPS", "Type=PUMPS", "Warianty=0", "[FILES]",
                                      "A=pompy\\a.dbf", "H=pompy\\h.dbf", "T=pompy\\t.dbf", "[STRUCTURE]", "S1=Seria"});
    WriteMakerFile(path("producent.vux"), {"Ident=" + ident, "ShortName=" + ident, "FullName=" + ident},
                   {"[BASES]", "PUMPS=pompy.ini"});
    std::vector<TFieldDef> defs = PumpTableDefs();
    // QMin and QMax are added to the common pump fields, because the flow-range test needs limits
    // set row by row.
    defs.push_back({"QMin", ftFloat, 10, 3});
    defs.push_back({"QMax", ftFloat, 10, 3});
    // All rows share the keys S1, H1 and T1, so two rows can differ only in name, regulation class
    // and flow range, and a refusal can be traced to one of these.
    const auto row = [](const char* name, const char* obj, double qMin, double qMax) {
        return QVariantMap{{"ID1", "S1"},  {"NAZWA", name},  {"OBJ_ID", obj}, {"H_ID", "H1"},
                           {"TYP_ID", "T1"}, {"QMin", qMin}, {"QMax", qMax}};
    };
    // The three Q rows sit at the edges of the default window 8..15: 0..8 only touches it, 0..8.01
    // just reaches into it, and 15..30 touches its upper end.
    MakeTable(path("pompy/a.dbf"), defs,
              std::vector<QVariantMap>{row("PL", "", 0, 20), row("RD", "REG_D", 0, 20), row("RN", "REG_N", 0, 20),
                                       row("Q8", "", 0, 8), row("Q81", "", 0, 8.01), row("Q15", "", 15, 30)});
    // H and T hold the single keys H1 and T1 that every pump row refers to.
    MakeTable(path("pompy/h.dbf"), {{"H_ID", ftString, 8}, {"H_MET", ftString, 4}}, {{"H1", "LZ"}});
    MakeTable(path("pompy/t.dbf"), {{"TYP_ID", ftString, 8}, {"T_MIN", ftFloat, 8, 2}}, {{"T1", 0.0}});
}

// Each test gets its own task and temporary folder. Saved and Loaded pass task files through that
// folder as plain bytes, which lets a test search or patch a file between writing and reading.
class StdZadSzukPompTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test writes to a folder that
    // does not exist.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QByteArray Saved(TZadanie& task)
    {
        const QString file = QDir(dir_.path()).filePath("zad.tbz");
        task.SaveToFile(file);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // Writes the bytes to a file of its own and reads a task from it. The caller owns the result,
    // and an exception from the reader passes through to the test.
    std::unique_ptr<TZadanie> Loaded(const QByteArray& bytes)
    {
        const QString file = QDir(dir_.path()).filePath("wczyt.tbz");
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // QFile buffers its writes; closing it puts all the bytes on disk before LoadFromFile
        // opens the same path.
        f.close();
        return std::unique_ptr<TZadanie>(TZadanie::LoadFromFile(file));
    }

    QTemporaryDir dir_;
    TStdZadSzukPomp task_;
};

TEST_F(StdZadSzukPompTest, NewTaskHasTheDutyPointCurveAndWindow)
{
    EXPECT_DOUBLE_EQ(task_.GetQw(), 10);
    EXPECT_DOUBLE_EQ(task_.GetHw(), 10);
    EXPECT_DOUBLE_EQ(task_.GetHg(), 0);
    EXPECT_TRUE(task_.GetRegDZezw());
    EXPECT_FALSE(task_.GetRegNZezw());
    EXPECT_DOUBLE_EQ(task_.WeightDelta, 0.2);
    EXPECT_DOUBLE_EQ(task_.WeightEta, 0.8);
    EXPECT_DOUBLE_EQ(task_.WeightNPSH, 0.5);
    TStdPompCharSel* sel = task_.GetStdCharSel();
    ASSERT_NE(sel, nullptr);
    // The curve is H = C0 + C1*Q + C2*Q^2 through (0, Hg) and (Qw, Hw): C2 = (10 - 0) / 10^2 =
    // 0.1, so at Q 14 the head is 0.1 * 196 = 19.6.
    EXPECT_NEAR(sel->Curve().C0, 0, 1e-12);
    EXPECT_NEAR(sel->Curve().C1, 0, 1e-12);
    EXPECT_NEAR(sel->Curve().C2, 0.1, 1e-12);
    EXPECT_NEAR(sel->GetSystemH(14), 19.6, 1e-9);
    // The window limits are multiples of the duty point: 0.8 * 10 = 8 and 1.5 * 10 = 15, for flow
    // and head alike.
    EXPECT_DOUBLE_EQ(sel->QMinW, 8);
    EXPECT_DOUBLE_EQ(sel->QMaxW, 15);
    EXPECT_DOUBLE_EQ(sel->HMinW, 8);
    EXPECT_DOUBLE_EQ(sel->HMaxW, 15);
    EXPECT_DOUBLE_EQ(sel->GetAuxH(), 10);
}

TEST_F(StdZadSzukPompTest, SettersRefitTheCurveAndWindow)
{
    // The pointer is fetched once, before the setters run, so the checks also show that the
    // setters update this same criterion object.
    TStdPompCharSel* sel = task_.GetStdCharSel();
    task_.SetQw(20);
    task_.SetHw(30);
    task_.SetHg(10);
    // The curve must follow the last of the three setters: C2 = (30 - 10) / 20^2 = 0.05, which
    // gives 10 + 0.05 * 100 = 15 at Q 10.
    EXPECT_NEAR(sel->GetSystemH(20), 30, 1e-9);
    EXPECT_NEAR(sel->GetSystemH(0), 10, 1e-9);
    EXPECT_NEAR(sel->GetSystemH(10), 15, 1e-9);
    task_.SetQMinTol(0.5);
    task_.SetHMaxTol(2);
    // The tolerances are factors and not offsets: 0.5 * 20 = 10 for the flow, 2 * 30 = 60 for the
    // head.
    EXPECT_DOUBLE_EQ(sel->QMinW, 10);
    EXPECT_DOUBLE_EQ(sel->HMaxW, 60);

    // Qw 0: flat at Hg and a window of zero width at Q 0.
    task_.SetQw(0);
    // Hw is still 30 here. No parabola passes through both (0, 10) and (0, 30), and the fit would
    // divide by Qw squared, so Hg alone decides the head.
    EXPECT_DOUBLE_EQ(sel->GetSystemH(0), 10);
    EXPECT_DOUBLE_EQ(sel->GetSystemH(50), 10);
    EXPECT_DOUBLE_EQ(sel->QMinW, 0);
    EXPECT_DOUBLE_EQ(sel->QMaxW, 0);
}

TEST_F(StdZadSzukPompTest, WorkingPointReportsTheFirstFailingCondition)
{
    TStdPompCharSel* sel = task_.GetStdCharSel();   // window 8..15 by 8..15
    task_.IsProbe = true;
    // The pump's own range 9..14 lies inside the window 8..15, so flows of 8.5 and 14.5 pass the
    // window and fail only on the pump's limits.
    auto* pump = new TRangePump(9, 14);
    pump->AddRef();
    struct Case {
        double q, h;
        bool ok;
        const char* reason;
    };
    // The rows follow the order of the checks: window flow, window head, then the pump's own
    // range. The first row breaks both window limits, yet only the flow is reported.
    const Case cases[] = {
        {7.99, 16, false, "Przekroczenie zakresu Qr = 7.99 < Qmin = 8.00"},   // Q before H
        {15.5, 10, false, "Przekroczenie zakresu Qr = 15.50 > Qmax = 15.00"},
        {10, 7.5, false, "Przekroczenie zakresu Hr = 7.50 < Hmin = 8.00"},
        {10, 15.01, false, "Przekroczenie zakresu Hr = 15.01 > Hmax = 15.00"},
        {8.5, 10, false, "Poniżej dopuszczalnej wydajności Qr = 8.50 < Qmin pompy = 9.00"},
        {14.5, 10, false, "Powyżej dopuszczalnej wydajności Qr = 14.50 > Qmax pompy = 14.00"},
        {10, 10, true, "-"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a passing point shows that no reason was written and a failing
        // one cannot match text left by the case before it.
        task_.RejectReason = "-";
        EXPECT_EQ(sel->CheckWorkPoint(pump, c.q, c.h), c.ok) << c.q << " " << c.h;
        EXPECT_EQ(task_.RejectReason, UserNumber(c.reason));
    }
    pump->Release();
}

TEST_F(StdZadSzukPompTest, KeysMustAllBePresent)
{
    TStdPompCharSel* sel = task_.GetStdCharSel();
    task_.IsProbe = true;
    const QStringList ab{"A", "B"}, none;
    // Extra keys such as C do no harm; only the keys in the list have to be present. An empty list
    // asks for nothing and accepts the pump.
    EXPECT_TRUE(sel->KluczOK("/A/B/C/", &ab));
    EXPECT_TRUE(sel->KluczOK("/A/", &none));
    EXPECT_FALSE(sel->KluczOK("/A/", &ab));
    // A is present, so the reason names B, the key that is missing.
    EXPECT_EQ(task_.RejectReason, QStringLiteral(" Pompa nie ma przypisanego klucza /B/"));
    EXPECT_FALSE(sel->KluczOK("/A/", nullptr)); // no list given
    EXPECT_EQ(task_.RejectReason, QStringLiteral(" Nie określony klucz selekcji "));
}

TEST_F(StdZadSzukPompTest, RowTestsOnFlowRangeAndRegulatedPumps)
{
    // The test changes the globals BaseKindList, JvwIni and Producenci. Being declared first, this
    // object is destroyed last, after db and settings.
    const TSavedMakers saved;
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    TIniFile settings{QString()};
    JvwIni = &settings;
    // The order matters: the maker's files must be on disk before ScanMakers reads the folder, and
    // the scan must be done before FindProducent can look the maker up.
    WriteRowTestMaker(dir_.path(), "RT");
    ScanMakers(dir_.path(), Producenci);
    TDBPompy db(nullptr, Producenci.FindProducent("RT"));
    struct Case {
        const char* name;
        bool regD, regN, passes;
        const char* reason;
    };
    const Case cases[] = {
        {"PL", true, false, true, "-"},
        {"RD", true, false, true, "-"},
        {"RN", true, false, false, "Niedopuszczalna pompa regulowana obrotami"},
        {"RN", true, true, true, "-"},
        {"RD", false, true, false, "Niedopuszczalna pompa regulowana średnicą"},
        // The window 8..15 must overlap the pump's range strictly.
        {"Q8", true, false, false, "Q  minimalna wymagana układu > Q maksymalna dopuszczalna pompy  8.00 > 8.00"},
        {"Q81", true, false, true, "-"},
        {"Q15", true, false, false, " Q maksymalna wymagana układu < Q minimalna dopuszczalna pompy  15.00 < 15.00"},
    };
    task_.IsProbe = true;
    for (const Case& c : cases) {
        TDataSet* a = db.GetA();
        // The loop ends only on a match, so every name in the cases must be a row that
        // WriteRowTestMaker writes.
        for (a->First(); a->FieldByName("NAZWA")->AsString() != c.name; a->Next()) {}
        // Called once the cursor stands on the wanted row, and before TestRow examines that row
        // through db.
        db.Prepare();
        // One task serves all the cases, so both flags are set every time and none carries over
        // from the case before.
        task_.SetRegDZezw(c.regD);
        task_.SetRegNZezw(c.regN);
        task_.RejectReason = "-";
        EXPECT_EQ(task_.TestRow(&db), c.passes) << c.name;
        EXPECT_EQ(task_.RejectReason, UserNumber(c.reason)) << c.name;
    }
}

TEST_F(StdZadSzukPompTest, DutyPointThatCannotScoreIsRefusedBeforeTheSearch)
{
    // A pump and the results state stand for an earlier search, so the checks below can tell
    // whether a refused search destroyed its results.
    task_.PumpList.Add(new TPompa);
    task_.SetState(zspsWyniki);
    const QList<std::function<void()>> spoilers = {
        [&] { task_.SetHw(0); },
        [&] { task_.SetHw(-1); },
        [&] { task_.SetQMinTol(0); },
        [&] { task_.SetHMaxTol(0); },
    };
    for (const auto& spoil : spoilers) {
        // Puts back valid values first, so each spoiler is the only reason for the refusal.
        task_.SetHw(10);
        task_.SetQMinTol(0.8);
        task_.SetHMaxTol(1.5);
        spoil();
        // Search is called without Prepare before it, so it has to refuse the duty point by
        // itself.
        EXPECT_THROW(task_.Search(), EDutyPointError);
        EXPECT_THROW(task_.Prepare(), EDutyPointError);
        // Nothing was cleared or started.
        EXPECT_EQ(task_.PumpList.Count(), 1);
        EXPECT_EQ(task_.State, zspsWyniki);
        EXPECT_FALSE(task_.Searching);
    }
}

TEST_F(StdZadSzukPompTest, ChosenPumpFollowsTheSort)
{
    // The scores are added out of order, while the index 2 used below counts in the list sorted
    // from best to worst.
    const double scores[] = {0.5, 0.9, 0.1, 0.7};
    for (double s : scores) {
        auto* pump = new TPompa;
        pump->WDobroci = s;
        task_.PumpList.Add(pump);
    }
    TPompa* chosen = task_.GetPompa(2);   // 0.5 in the sorted list 0.9 0.7 0.5 0.1
    task_.SetNumerWybranejPompy(2);
    // Ascending order gives 0.1 0.5 0.7 0.9, so the chosen pump moves from index 2 to 1. The index
    // has to change for the selection to stay on the same pump.
    task_.SortByWDobroci(false);
    EXPECT_EQ(task_.GetPompa(0)->WDobroci, 0.1);
    EXPECT_EQ(task_.GetNumerWybranejPompy(), 1);
    EXPECT_EQ(task_.GetSelectedPompa(), chosen);
    // This comparison puts the chosen pump before all others and treats the rest as equal, so its
    // index must become 0.
    task_.SortPompy([&](TPompa* a, TPompa* b) { return a == chosen ? -1 : b == chosen ? 1 : 0; });
    EXPECT_EQ(task_.GetNumerWybranejPompy(), 0);
    EXPECT_EQ(task_.GetSelectedPompa(), chosen);

    // All weights 0: every score 0, the chosen pump stays chosen.
    for (int i = 0; i < 4; ++i)
        task_.GetPompa(i)->Hr = 9;
    task_.WeightDelta = task_.WeightEta = task_.WeightNPSH = 0;
    task_.RescoreAll(true);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(task_.GetPompa(i)->WDobroci, 0);
    EXPECT_EQ(task_.GetSelectedPompa(), chosen);
    EXPECT_FALSE(task_.KeepSorted());

    // The four pumps have indexes 0 to 3. An index just past the end means no selected pump, not
    // the last one.
    task_.SetNumerWybranejPompy(4);
    EXPECT_EQ(task_.GetSelectedPompa(), nullptr);
}

TEST_F(StdZadSzukPompTest, VelocityAndAvailableNpsh)
{
    // 36 m3/h is 0.01 m3/s, and a 100 mm pipe has an area of 0.007854 m2, which gives 1.2732 m/s.
    // A diameter of 0 gives 0 in place of a division by zero.
    EXPECT_NEAR(TZadSzukPomp::CalcVelocity(100, 36), 1.2732, 1e-4);
    EXPECT_EQ(TZadSzukPomp::CalcVelocity(0, 36), 0);
    auto* liquid = new TFixedLiquid;
    // As a QObject child the liquid is deleted with the task, so the test does not delete it.
    liquid->setParent(&task_);
    task_.CieczPlyw->SetCiecz(liquid);
    // The vapour pressure is taken off the inlet pressure, 100000 - 2000 = 98000, then divided by
    // density times 9.81 and added to the 2 m of head.
    EXPECT_NEAR(task_.CalcNPSHu(2, 100000), 2 + 98000 / 9810.0, 1e-9);
    EXPECT_NEAR(task_.CalcNPSHu(2, 100000), 11.99, 5e-3);
    // The density is the divisor, so a value of 0 must raise an exception and not yield an
    // infinite head.
    liquid->Ro = 0;
    EXPECT_THROW(task_.CalcNPSHu(2, 100000), Exception);
}

TEST_F(StdZadSzukPompTest, LiquidFollowsTheTemperatureAndIsNotStreamed)
{
    ASSERT_NE(task_.GetCieczPlyw(), nullptr);
    EXPECT_EQ(task_.GetCieczPlyw()->Ciecz(), task_.CieczH2O);
    EXPECT_EQ(task_.GetCieczPlyw()->GetQ(), 0);
    task_.SetTemp(60);
    EXPECT_DOUBLE_EQ(task_.Temp, 60);
    EXPECT_DOUBLE_EQ(task_.GetCieczPlyw()->GetT(), 60);
    // Water at 60 degrees is clearly lighter than 990 kg/m3, so this shows that the density is
    // computed for the new temperature.
    EXPECT_LT(task_.GetCieczPlyw()->GetRo(), 990);
    EXPECT_FALSE(Saved(task_).contains("TCieczPlyw"));
}

TEST_F(StdZadSzukPompTest, TaskFileKeepsDutyPointStateAndChosenPump)
{
    // The duty point values differ from a new task's 10, 10 and 0, so a property lost on the way
    // through the file would show up as its default.
    task_.SetQw(36);
    task_.SetHw(22.5);
    task_.SetHg(4);
    task_.SetRegNZezw(true);
    task_.SetSprawdzajTEMP(true);
    task_.SetState(zspsWyniki);
    QByteArray bytes = Saved(task_);
    EXPECT_TRUE(bytes.contains(QByteArray("\x05State\x06\x0azspsWyniki", 17)));
    // No pump chosen: the index is not written and reads back as -1.
    EXPECT_FALSE(bytes.contains("NumerWybranejPompy"));
    EXPECT_FALSE(bytes.contains("NrWybranejPompy"));
    std::unique_ptr<TZadanie> back = Loaded(bytes);
    auto* read = qobject_cast<TStdZadSzukPomp*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_DOUBLE_EQ(read->GetQw(), 36);
    EXPECT_DOUBLE_EQ(read->GetHw(), 22.5);
    EXPECT_DOUBLE_EQ(read->GetHg(), 4);
    EXPECT_TRUE(read->GetRegNZezw());
    EXPECT_TRUE(read->CheckTemp);
    EXPECT_EQ(read->State, zspsWyniki);
    EXPECT_EQ(read->GetNumerWybranejPompy(), -1);
    // The curve must be fitted again from the values read: at Qw it has to return Hw, 22.5.
    EXPECT_NEAR(read->GetStdCharSel()->GetSystemH(36), 22.5, 1e-9);

    // The older name of the index is read; a state name that is none reads
    // as data entry.
    task_.SetNumerWybranejPompy(3);
    task_.SetState(zspsSzukanie);
    bytes = Saved(task_);
    EXPECT_TRUE(bytes.contains("zspsSzukanie"));
    // Each name is preceded by its length, so the length byte changes with the name, from 18 to
    // 15; otherwise the reader would take the wrong number of characters.
    bytes.replace(QByteArray("\x12NumerWybranejPompy"), QByteArray("\x0fNrWybranejPompy"));
    // Only the case of one letter changes and the length stays 12, so the file remains well formed
    // and the name alone is unknown.
    bytes.replace(QByteArray("\x0czspsSzukanie"), QByteArray("\x0czspsszukanie"));
    // The assignment deletes the task loaded first, so read dangles until it is set again on the
    // next line.
    back = Loaded(bytes);
    read = qobject_cast<TStdZadSzukPomp*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetNumerWybranejPompy(), 3);
    EXPECT_EQ(read->State, zspsDane);
}

TEST_F(StdZadSzukPompTest, DamagedPumpListIsAReadErrorAndLeavesNoPump)
{
    task_.PumpList.Add(new TPompa);
    QByteArray bytes = Saved(task_);
    // Counted while the task's own pump exists, so any rise after the failed load is a pump left
    // over from reading.
    const int pumps = TPompa::PumpInstanceCount();
    // Tag 10, the byte count, then the count of pumps: one more than held.
    const qsizetype at = bytes.indexOf(QByteArray("\x08PumpList\x0a"));
    ASSERT_GE(at, 0);
    // The matched text takes 1 + 8 + 1 = 10 bytes and the byte count 4 more, which puts the low
    // byte of the pump count at offset 14.
    bytes[at + 10 + 4] = 2;
    EXPECT_THROW(Loaded(bytes), EReadError);
    // The pump read before the data ran out has to be freed along with the unfinished task.
    EXPECT_EQ(TPompa::PumpInstanceCount(), pumps);
}

} // namespace

TEST(StdPompCharSel, CriterionKeptByAPumpOutlivesItsTaskSafely)
{
    // A pump card or the pump buffer may hold a found pump, and so its
    // criterion, after the task is gone.
    auto* task = new TStdZadSzukPomp;
    task->SetQw(20);
    task->SetHw(30);
    auto* pump = new TPompa;
    // The test holds its own reference, because this pump is never put into the task's list.
    pump->AddRef();
    pump->SetCharSel(task->GetCharSel());
    IPumpCharSel* sel = pump->GetCharSel();
    // From here on the criterion must answer from values of its own, since the task that set them
    // is gone.
    delete task;
    EXPECT_DOUBLE_EQ(sel->GetQw(), 20);
    EXPECT_DOUBLE_EQ(sel->GetHw(), 30);
    EXPECT_NEAR(sel->GetSystemH(20), 30, 1e-9);
    // Comes last: sel is a plain pointer borrowed from the pump and must not be used after this.
    pump->Release();
}
