// The makers searched on a pool of threads give what a search of one maker
// after another gives, to the byte: the order and scores of the list, its
// ".lpm" file, the task file with the results, the counts per maker, the
// rejected rows by reason and the probe's reason. Checked on the sample data and on a small scaled folder
// the generator writes for the test. Skipped without the sample data folder.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "FlowUnits.h"
#include "IniFile.h"
#include "Settings.h"
#include "SystemCurveSel.h"
#include "databases/DBPompy.h"
#include "makers/Producenci.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"
#include "search/StdZadSzukPomp.h"
#include "search/ZadPompSzuk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <numeric>

namespace {

// A failed open is recorded by EXPECT_TRUE, which lets the function go on; readAll then gives an
// empty array. ASSERT_TRUE could not stand here, because it returns without a value.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// Everything a search leaves that a user or a file sees.
struct TSearchOutcome {
    QStringList pumps;  // maker, name and score, in list order
    QList<int> foundCounts;
    qint32 rowsDone = 0;
    QString rejectReason;
    QList<int> rejects;  // rows per reason
    QByteArray listFile, taskFile;

    bool operator==(const TSearchOutcome&) const = default;
};

// Reads the results out of a finished task, then saves its list and the task itself and reads both
// files back as bytes. The folder must exist. The file names are fixed, so a second call with the
// same folder would overwrite the first pair; Search therefore passes a new folder for each run.
TSearchOutcome Outcome(TZadSzukPomp& task, const QString& dir)
{
    TSearchOutcome out;
    for (int i = 0; i < task.PumpList.Count(); ++i) {
        TPompa* p = task.PumpList.GetPompa(i);
        // 17 significant digits tell any two different doubles apart, so scores that differ only
        // in the last bit give different strings.
        out.pumps << p->Producent()->GetIdent() + u' ' + p->GetNazwa() + u' ' + QString::number(p->WDobroci, 'g', 17);
    }
    out.foundCounts = task.FoundCounts;
    out.rowsDone = task.RowsDone;
    out.rejectReason = task.RejectReason;
    // One entry per reason, zeros included, so the position in the list is the reason's number and
    // two lists can be compared entry by entry.
    for (int kind = 0; kind < rkCount; ++kind)
        out.rejects << task.Rejects.Count(TRejectKind(kind));
    const QString list = QDir(dir).filePath(QStringLiteral("wyniki.lpm"));
    const QString file = QDir(dir).filePath(QStringLiteral("zadanie.vux"));
    task.PumpList.SaveToFile(list);
    task.SaveToFile(file);
    out.listFile = FileBytes(list);
    out.taskFile = FileBytes(file);
    return out;
}

using TTaskMaker = std::function<std::unique_ptr<TZadSzukPomp>()>;

// Builds a new task on each call, so no run starts with the results of the run before it. The
// weights set here are the one difference from FoundOrderTask, which uses the same curve.
std::unique_ptr<TZadSzukPomp> SystemCurveTask()
{
    auto task = std::make_unique<TZadSzukPomp>();
    task->SetCharSel(new TSystemCurveSel(20, 12, 0.1, 4));
    task->WeightDelta = 0.2;
    task->WeightEta = 0.8;
    return task;
}

// Without weights the list keeps the order the pumps were found in.
std::unique_ptr<TZadSzukPomp> FoundOrderTask()
{
    auto task = std::make_unique<TZadSzukPomp>();
    task->SetCharSel(new TSystemCurveSel(20, 12, 0.1, 4));
    return task;
}

std::unique_ptr<TZadSzukPomp> DutyPointTask()
{
    // Kept as the derived type while its setters are called; the return converts it to the base
    // pointer that TTaskMaker promises.
    auto task = std::make_unique<TStdZadSzukPomp>();
    task->SetQw(20);
    task->SetHw(12);
    task->SetHg(4);
    task->SetRegNZezw(true);
    return task;
}

class ParallelSearchTest : public ::testing::Test {
protected:
    // Scans both folders once for the whole suite. Without the sample folder it returns early and
    // both lists stay empty, which SetUp turns into a skip. BaseKindList, FlowUnit and JvwIni are
    // globals and are set before the first scan.
    static void SetUpTestSuite()
    {
        saved_ = std::make_unique<TSavedMakers>();
        const QString sample = QStringLiteral(TARSIL_BINARY_DIR "/data");
        if (!QDir(sample).exists())
            return;
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        FlowUnit = 1;
        // The global keeps a bare pointer, so settings_ is static: a plain member would be gone
        // after the first test.
        JvwIni = &settings_;
        sampleMakers_ = Scan(sample);
        scaledMakers_ = Scan(GenerateScaled());
    }
    static void TearDownTestSuite() { saved_.reset(); }
    void SetUp() override
    {
        // A missing sample folder only skips the test. With the sample there, an empty scaled list
        // is a failure, since the generator should have written that folder.
        if (sampleMakers_.isEmpty())
            GTEST_SKIP() << "no sample data folder";
        ASSERT_FALSE(scaledMakers_.isEmpty());
        ASSERT_TRUE(dir_.isValid());
    }
    // The thread count is static in the task class, so without this reset the last count used
    // would carry over into the next test.
    void TearDown() override { TZadSzukPomp::SetSearchThreadCount(0); }

    // The generator runs as a process of its own; a sanitizer of this build
    // has nothing to say about it.
    static QString GenerateScaled()
    {
        // scaledDir_ is static, so the generated files stay on disk for the whole suite and not
        // just for one test.
        const QString root = scaledDir_.path();
        QProcess mkdata;
        // setProcessEnvironment replaces the child's whole environment, so the system's variables
        // are copied first and one is added. The test process keeps its own environment.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TSAN_OPTIONS"), QStringLiteral("report_bugs=0"));
        mkdata.setProcessEnvironment(env);
        mkdata.start(QStringLiteral(TARSIL_MKDATA), {"--app-dir", root + "/app", "--data-dir", root + "/data",
                                                      "--scale", "6", "60"});
        // Waits up to two minutes. A timeout or a non-zero exit code is recorded as a failure, but
        // the path is still returned and scanned.
        EXPECT_TRUE(mkdata.waitForFinished(120000));
        EXPECT_EQ(mkdata.exitCode(), 0) << mkdata.readAllStandardError().toStdString();
        return root + QStringLiteral("/data");
    }

    // Both folders are scanned into the one global list, so the new makers are told by position:
    // with 3 makers before and 7 after, entries 3 to 6 are looked at. Makers without a PUMPS base
    // are left out. The pointers are borrowed from Producenci.
    static QList<TProducent*> Scan(const QString& folder)
    {
        const int before = Producenci.Count();
        ScanMakers(folder, Producenci);
        QList<TProducent*> makers;
        for (int i = before; i < Producenci.Count(); ++i)
            if (Producenci.GetProducent(i)->HasBase(QStringLiteral("PUMPS")))
                makers << Producenci.GetProducent(i);
        return makers;
    }

    // Goes through the whole global list, because it holds the makers of both folders; those not
    // in the given list are switched off.
    static void ActivateOnly(const QList<TProducent*>& makers)
    {
        for (int i = 0; i < Producenci.Count(); ++i)
            Producenci.GetProducent(i)->SetActive(makers.contains(Producenci.GetProducent(i)));
    }

    // Runs one whole search on a fresh task. The thread count and the probe name have to be set
    // before the search starts, and the state is checked as soon as Search returns, so the results
    // must be complete by then.
    TSearchOutcome Search(const TTaskMaker& make, int threads, const QString& probe = {})
    {
        TZadSzukPomp::SetSearchThreadCount(threads);
        std::unique_ptr<TZadSzukPomp> task = make();
        task->ProbeName = probe;
        task->Search();
        EXPECT_EQ(task->State, zspsWyniki);
        const QString dir = dir_.filePath(QString::number(++runs_));
        QDir().mkpath(dir);
        return Outcome(*task, dir);
    }

    // The name of a pump of the last maker whose rejection has a reason.
    QString RejectedPumpName(const TTaskMaker& make, const QList<TProducent*>& makers)
    {
        // Needs a non-empty list, which SetUp has checked, and the makers already activated, since
        // it runs real searches.
        TDBPompy db(nullptr, makers.back());
        int row = 0;
        // Each row tried costs a full search on one thread, so the loop stops after 20 rows. If
        // none has a reason, the empty name returned fails the check in the test.
        for (db.GetA()->First(); !db.Eof() && row < 20; db.Next(), ++row) {
            const QString name = db.GetA()->FieldByName(QStringLiteral("NAZWA"))->AsString();
            // The text must match to the character, with the spaces at both ends; otherwise the
            // first row would be taken as rejected whatever its reason.
            if (Search(make, 1, name).rejectReason != QStringLiteral(" Brak blędów "))
                return name;
        }
        return {};
    }

    static inline std::unique_ptr<TSavedMakers> saved_;
    static inline TIniFile settings_{QString()};
    static inline QTemporaryDir scaledDir_;
    static inline QList<TProducent*> sampleMakers_, scaledMakers_;
    QTemporaryDir dir_;
    int runs_ = 0;
};

TEST_F(ParallelSearchTest, ParallelSearchGivesTheSequentialResultsToTheByte)
{
    // The cases point to the static maker lists, which were filled before the test body runs.
    const struct {
        const char* name;
        const QList<TProducent*>* makers;
        TTaskMaker make;
    } cases[] = {
        {"sample data, system curve", &sampleMakers_, SystemCurveTask},
        {"sample data, duty point", &sampleMakers_, DutyPointTask},
        {"sample data, in the order found", &sampleMakers_, FoundOrderTask},
        {"scaled folder, system curve", &scaledMakers_, SystemCurveTask},
        {"scaled folder, in the order found", &scaledMakers_, FoundOrderTask},
        {"scaled folder, duty point", &scaledMakers_, DutyPointTask},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the probe is looked for, as that already searches the active makers.
        ActivateOnly(*c.makers);
        const QString probe = RejectedPumpName(c.make, *c.makers);
        EXPECT_FALSE(probe.isEmpty());
        const TSearchOutcome sequential = Search(c.make, 1, probe);
        // One count per maker of this case shows that the makers of the other folder took no part.
        ASSERT_EQ(sequential.foundCounts.size(), c.makers->size());
        EXPECT_FALSE(sequential.pumps.isEmpty());
        // Makes sure there is a real reason to compare; two runs that both report no error would
        // agree without proving anything.
        EXPECT_NE(sequential.rejectReason, QStringLiteral(" Brak blędów "));
        // Every row either passed or counts once as rejected.
        const int passed = std::accumulate(sequential.foundCounts.begin(), sequential.foundCounts.end(), 0);
        const int rejected = std::accumulate(sequential.rejects.begin(), sequential.rejects.end(), 0);
        EXPECT_EQ(passed + rejected, sequential.rowsDone);
        EXPECT_GT(rejected, 0);
        for (int threads : {2, 0}) {
            const TSearchOutcome parallel = Search(c.make, threads, probe);
            EXPECT_EQ(parallel.pumps, sequential.pumps) << threads;
            EXPECT_EQ(parallel.foundCounts, sequential.foundCounts) << threads;
            EXPECT_EQ(parallel.rowsDone, sequential.rowsDone) << threads;
            EXPECT_EQ(parallel.rejectReason, sequential.rejectReason) << threads;
            EXPECT_EQ(parallel.rejects, sequential.rejects) << threads;
            // The files are compared inside EXPECT_TRUE, so a difference reports the thread count
            // and not the contents of both files.
            EXPECT_TRUE(parallel.listFile == sequential.listFile) << threads;
            EXPECT_TRUE(parallel.taskFile == sequential.taskFile) << threads;
        }
    }
}

} // namespace
