// The Sedv task on the generated sample data: the search takes only the
// Sedrin station pumps, a chosen pump gives the results and the design of
// its model, and the task file keeps the choice, every property and the
// discharge pipeline. Skipped when the build has not written the folder.
#include "PPS_SedvZad.h"
#include "ChartCheck.h"
#include "PP_PompyZnalez.h"
#include "PP_PompyZnalezFormU.h"
#include "SedvSampleStation.h"
#include "../../common/tests/support/PublishedValues.h"
#include "../../common/tests/support/RejectCounts.h"

#include "databases/DBPompy.h"
#include "hydraulics/ElemUnit.h"
#include "IniFile.h"
#include "makers/Producenci.h"
#include "PropInfo.h"
#include "pump/Pompa.h"
#include "Settings.h"
#include "Zx_DB.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

// The makers and settings are made once for the suite, while task_ is new for each test: designed
// and searched, with no pump chosen yet. A test that needs results has to call
// SetNumerWybranejPompy first.
class SedvSample : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        JvwIni = &settings_;
        // Producenci is global to the program, so another suite may have filled it already;
        // scanning again would offer it the same makers a second time. This hook runs before a
        // fixture object, and so before task_, is constructed.
        if (Producenci.Count() == 0 && QDir(Folder()).exists())
            ScanSampleMakers(Folder());
    }
    static void TearDownTestSuite() { JvwIni = nullptr; }
    static QString Folder() { return QStringLiteral(TARSIL_BINARY_DIR "/data"); }

    void SetUp() override
    {
        if (!QDir(Folder()).exists())
            GTEST_SKIP() << "no sample data folder";
        task_.Rz_terenu = 100;
        task_.Rz_dopl = 97;
        task_.Rz_tlocz = 98;
        task_.Rz_kolt = 106;
        task_.WspHst = 0.02; // the system curve rises: 2.88 m at 12 m3/h
        task_.Qs = 12;
        task_.AutoDesign(true);
        task_.Search();
        // A failed assertion here also keeps the test body from running, so the tests may take it
        // that the search has reached its results.
        ASSERT_EQ(task_.State, zspsWyniki);
    }

    // The index of the first found pump for which test holds; -1 for none.
    template <class Test>
    int FindPump(Test test)
    {
        for (int i = 0; i < task_.GetPompaCount(); ++i)
            if (test(task_.GetPompa(i)))
                return i;
        return -1;
    }

    static TIniFile settings_;
    TPPS_SedvZad task_;
};

TIniFile SedvSample::settings_{QString()};

// A station whose pumps share the design flow two by two.
class TParallelZad : public TPPS_SedvZad {
public:
    double GetParallelPumps() override { return 2.0; }
    // The test sets the least flow of a pump by hand, and so can lay the limit exactly on a pump's
    // share or just above it.
    double GetQMinPompy() override { return qMin; }
    double qMin = 0;
};

// A station whose table of models lacks one pump.
class TTanklessZad : public TPPS_SedvZad {
public:
    QString tankless;

protected:
    // Throws before the base method is reached, so the choice fails for this one model and goes on
    // as usual for the others.
    void TakeTankOfPump(const TPompa& pump) override
    {
        if (pump.GetNazwa() == tankless)
            throw ESedvZbiornikError(QStringLiteral("Pompa bez zbiornika"));
        TPPS_SedvZad::TakeTankOfPump(pump);
    }
};

} // namespace

TEST_F(SedvSample, SearchTakesOnlyStationPumpsOfSedrin)
{
    ASSERT_GT(task_.GetPompaCount(), 0);
    for (int i = 0; i < task_.GetPompaCount(); ++i) {
        TPompa* pump = task_.GetPompa(i);
        EXPECT_EQ(pump->Producent()->GetIdent(), "SEDRN");
        const TDataSet* a = pump->GetDB()->GetA();
        EXPECT_EQ(GetFieldStr(a, "ID6", {}).trimmed(), "Zaczep") << pump->GetNazwa().toStdString();
    }
}

TEST_F(SedvSample, ChosenPumpGivesResultsAndTheTankOfItsModel)
{
    const int index = FindPump([this](TPompa* p) {
        return !SedvRules::FindZbiornikForPump(p->GetNazwa(), 2).isEmpty();
    });
    ASSERT_GE(index, 0);
    task_.SetNumerWybranejPompy(index);
    const TSedvWyniki& w = task_.Wyniki();
    ASSERT_TRUE(w.one.found());
    // The duty flow may fall a thousandth short of the wanted flow: for a wanted 12 m3/h, 11.988
    // still passes.
    EXPECT_GE(w.one.Q, task_.Qwp * 0.999);
    EXPECT_GT(w.one.EtaP, 0);
    EXPECT_LT(w.one.EtaP, 1);
    EXPECT_EQ(task_.TypZbStr, SedvRules::FindZbiornikForPump(task_.GetSelectedPompa()->GetNazwa(), 2));
    EXPECT_GT(task_.HMinDB, 0); // PARN3 of the pump's dimensions
    EXPECT_NEAR(task_.GetHmin(), task_.HMinDB, 1e-12);
    EXPECT_GE(task_.HRet, 0.3);
    EXPECT_NEAR(task_.GetQw(), task_.Qwp, 1e-12); // restored after the duty points
}

TEST_F(SedvSample, ChoiceWhoseDesignFailsIsNotMadeAndLeavesTheTaskAsItWasMended)
{
    TTanklessZad t;
    DesignSampleStation(t);
    // The other pump is row 1 when row 0 is chosen, and row 0 otherwise. The design may also leave
    // no pump chosen (-1), which the next assertion rules out.
    const int chosen = t.GetNumerWybranejPompy(), other = chosen == 0 ? 1 : 0;
    ASSERT_GE(chosen, 0);
    ASSERT_GT(t.GetPompaCount(), other);
    const QVariantMap before = PublishedValues(t);
    const double one = t.Wyniki().one.Q, hMinDB = t.HMinDB;
    // Only now is the model barred: the design above has made its choice undisturbed, and the
    // snapshot holds the state that must still stand after the failed choice.
    t.tankless = t.GetPompa(other)->GetNazwa();
    EXPECT_THROW(t.SetNumerWybranejPompy(other), ESedvZbiornikError);
    EXPECT_EQ(t.GetNumerWybranejPompy(), chosen);
    EXPECT_EQ(PublishedValues(t), before);
    EXPECT_EQ(t.Wyniki().one.Q, one) << "the results are those of the pump still chosen";
    EXPECT_EQ(t.HMinDB, hMinDB);
}

TEST_F(SedvSample, MotorWithoutCurrentIsReportedNotDividedBy)
{
    // The fallback of -1 keeps a motor without a PRAD field from counting as one with zero
    // current.
    const int index = FindPump([this](TPompa* p) {
        return GetFieldFloat(p->GetDB()->GetM(), "PRAD", -1) == 0;
    });
    ASSERT_GE(index, 0) << "the sample motor without current drives a pump of this search";
    task_.SetNumerWybranejPompy(index);
    EXPECT_EQ(task_.GetMotorEta(), 0);
    // With no motor efficiency there is no electric power to give: Pel holds -1 as its mark and
    // Komunikat carries a message.
    EXPECT_EQ(task_.Wyniki().one.Pel, -1);
    EXPECT_FALSE(task_.Wyniki().Komunikat.isEmpty());
}

TEST_F(SedvSample, TaskFileKeepsTheChoiceEveryPropertyAndThePipeline)
{
    const int index = FindPump([](TPompa* p) { return !SedvRules::FindZbiornikForPump(p->GetNazwa(), 2).isEmpty(); });
    ASSERT_GE(index, 0);
    task_.KatNapl_1 = 0;
    task_.CzyDopl2 = true;
    task_.TypDrt = 3;
    auto* elem = new TStdElem;
    elem->SetNazwa(QStringLiteral("Kolano"));
    elem->SetLambdaVal(0.5);
    elem->Setl(2);
    elem->Setd(0.1);
    task_.GetKopTlocz()->ElList()->Add(elem);
    task_.SetNumerWybranejPompy(index);
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("sedv.tbz");
    task_.SaveToFile(file);
    std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(file));
    auto* back = qobject_cast<TPPS_SedvZad*>(read.get());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->GetSelectedPompa(), nullptr);
    EXPECT_EQ(back->GetSelectedPompa()->GetNazwa(), task_.GetSelectedPompa()->GetNazwa());
    // Properties of class kind are left out, as two tasks hold separate objects; the pipeline is
    // checked on its own below.
    for (const QMetaProperty& prop : PublishedProperties(&TPPS_SedvZad::staticMetaObject))
        if (PropKind(prop) != TPropKind::Class)
            EXPECT_EQ(prop.read(back), prop.read(&task_)) << prop.name();
    ASSERT_TRUE(back->IsKopTloczStored());
    EXPECT_EQ(back->GetKopTlocz()->ElList()->GetCount(), 1);
    EXPECT_NEAR(back->GetHst(), task_.GetHst(), 1e-9);
    EXPECT_NEAR(back->Wyniki().one.Q, task_.Wyniki().one.Q, 1e-9);
}

TEST_F(SedvSample, FoundPumpRowsByTheStationsRules)
{
    ASSERT_GT(task_.GetPompaCount(), 0);
    EXPECT_TRUE(ChosenPumpLabel(&task_).isEmpty());
    TPompa* first = task_.GetPompa(0);
    EXPECT_FALSE(FoundPumpStyle(task_, 0).tooSmall);
    // The style is read from the task's present values, so a change of Qs shows without a new
    // search. The limit itself passes and 1e-9 above it does not, which pins the comparison as
    // strict.
    task_.Qs = first->Qr; // exactly the least flow: not too small
    EXPECT_FALSE(FoundPumpStyle(task_, 0).tooSmall);
    task_.Qs = first->Qr + 1e-9;
    EXPECT_TRUE(FoundPumpStyle(task_, 0).tooSmall);
    task_.SetNumerWybranejPompy(0);
    // Chosen on the new inflow, which the list is scored for again.
    EXPECT_TRUE(FoundPumpStyle(task_, task_.PumpList.IndexOf(first)).chosen);
    EXPECT_EQ(ChosenPumpLabel(&task_), "Wybrana pompa: " + first->GetNazwa());
}

TEST_F(SedvSample, ParallelPumpsAreJudgedAtTheirShare)
{
    TParallelZad parallel;
    parallel.Rz_terenu = 100;
    parallel.Rz_dopl = 97;
    parallel.Rz_tlocz = 98;
    parallel.Rz_kolt = 106;
    parallel.WspHst = 0.02;
    parallel.Qs = 24;
    parallel.AutoDesign(true);
    parallel.Search();
    ASSERT_GT(parallel.GetPompaCount(), 0);
    const double qw = parallel.GetQw();
    TPompa* pump = parallel.GetPompa(0);
    const double share = StationDutyFlow(parallel, *pump);
    EXPECT_EQ(parallel.GetQw(), qw);
    EXPECT_GT(share, 0);
    EXPECT_LT(share, pump->Qr);
    // The share lies below the pump's own Qr. A limit a hair above the share is still under Qr, so
    // the last check would fail if the pump were judged by Qr in place of its share.
    parallel.qMin = share;
    EXPECT_FALSE(FoundPumpStyle(parallel, 0).tooSmall);
    parallel.qMin = share * (1 + 1e-9);
    EXPECT_TRUE(FoundPumpStyle(parallel, 0).tooSmall);
}

TEST_F(SedvSample, PanelChoosesTheRowAndFollowsThePumpThroughSorting)
{
    QWidget panel;
    TPP_PompyZnalezForm* form = TPP_PompyZnalezForm::CreateInPanel(&panel);
    form->SetZadanie(&task_);
    panel.show();
    ASSERT_GT(task_.GetPompaCount(), 2);
    EXPECT_EQ(form->LWybranaPompa->text(), "");
    task_.SetModified(false);
    TPompa* third = task_.GetPompa(2);
    form->Grid->selectRow(2);
    form->ButWybierz->click();
    // The choice moves the duty head: the list, scored again, may put the
    // pump on another row.
    TPompa* chosen = task_.GetSelectedPompa();
    EXPECT_EQ(chosen, third);
    EXPECT_TRUE(task_.Modified());
    EXPECT_EQ(form->LWybranaPompa->text(), "Wybrana pompa: " + chosen->GetNazwa());
    EXPECT_TRUE(form->RowStyle(task_.GetNumerWybranejPompy()).chosen);
    // The comparator answers 1 when a has the smaller Qr, which sorts from the largest down: 10
    // against 14 gives 1 and puts 14 first.
    task_.SortPompy([](TPompa* a, TPompa* b) { return a->Qr < b->Qr ? 1 : (a->Qr > b->Qr ? -1 : 0); });
    form->SortujButtonClick();
    // The choice belongs to the pump and not to its row, so it must survive the new order.
    EXPECT_EQ(task_.GetSelectedPompa(), chosen);
    EXPECT_TRUE(form->RowStyle(task_.GetNumerWybranejPompy()).chosen);
    EXPECT_EQ(form->LWybranaPompa->text(), "Wybrana pompa: " + chosen->GetNazwa());
    // With no row selected the same button takes the choice back: the number returns to -1 and the
    // label empties.
    form->Grid->clearSelection();
    form->ButWybierz->click();
    EXPECT_EQ(task_.GetNumerWybranejPompy(), -1);
    EXPECT_EQ(form->LWybranaPompa->text(), "");
    form->SetZadanie(nullptr);
}

// Guards the mend: the chosen pump's bold row number from 10 up did not fit
// the row-number column sized for the plain font, and read "…".
TEST_F(SedvSample, ChosenPumpsBoldRowNumberFitsItsColumn)
{
    QWidget panel;
    TPP_PompyZnalezForm* form = TPP_PompyZnalezForm::CreateInPanel(&panel);
    form->SetZadanie(&task_);
    panel.resize(900, 600);
    panel.show();
    // Two-digit row numbers need at least ten rows, so copies of the first pump fill the list up
    // to 12.
    while (task_.GetPompaCount() < 12)
        task_.PumpList.Add(task_.GetPompa(0)->Clone());
    // Ordered by name, as a click on its title does: the rows stand where
    // they are through the choice.
    task_.SortPompy([](TPompa* a, TPompa* b) { return QString::compare(a->GetNazwa(), b->GetNazwa()); });
    form->RefreshView();
    const int last = task_.GetPompaCount() - 1;
    form->Grid->selectRow(last);
    form->ButWybierz->click();
    ASSERT_TRUE(form->RowStyle(last).chosen);
    // A view paints only the rows in sight, so the last one is scrolled in before the painting is
    // recorded.
    form->Grid->scrollTo(form->Grid->model()->index(last, 0));
    QWidget* view = form->Grid->viewport();
    const auto texts = PaintedTexts(view->size(), [&](QPainter& p) { view->render(&p); });
    const int col = form->FindColumn(QStringLiteral("LP"));
    const int left = form->Grid->columnViewportPosition(col), right = left + form->Grid->columnWidth(col);
    // A text belongs to the column when its centre lies between the edges, even if its rectangle
    // reaches over them.
    QStringList numbers;
    for (const TPaintedText& t : texts)
        if (t.Rect.center().x() > left && t.Rect.center().x() < right)
            numbers << t.Text;
    EXPECT_TRUE(numbers.contains(QString::number(last + 1))) << numbers.join(u' ').toStdString();
    // 0x2026 is the ellipsis that Qt puts in place of text that does not fit.
    EXPECT_FALSE(numbers.join(u' ').contains(QChar(0x2026))) << numbers.join(u' ').toStdString();
    form->SetZadanie(nullptr);
}

TEST_F(SedvSample, ASearchThatFindsNothingCountsEveryRowUnderItsReason)
{
    // The fixture's task_ plays no part: the helper is given the task type, the function that
    // designs a station and the list of cases.
    ExpectEmptySearches<TPPS_SedvZad>(DesignSampleStation, SedvFamilyEmptySearchCases<TPPS_SedvZad>());
}
