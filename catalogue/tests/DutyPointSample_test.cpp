// A duty-point search over the generated sample data: the nominal point of
// a generated pump finds that pump working at that point, the list is
// ranked by score, and the result comes back byte for byte from the task
// file. Skipped when the build has not written the folder.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "curvekinds/FuncCharData.h"
#include "databases/DBPompy.h"
#include "IniFile.h"
#include "makers/Producenci.h"
#include "pump/Pompa.h"
#include "search/StdZadSzukPomp.h"
#include "Settings.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct TNominal {
    QString name;
    double q = 0, h = 0;
};

// A plain pump with point-table or polynomial curves from the middle of the
// first maker's table, and its nominal point on its own curve.
TNominal PickGeneratedPump()
{
    for (int i = 0; i < Producenci.Count(); ++i) {
        TProducent* maker = Producenci.GetProducent(i);
        if (!maker->Active() || !maker->GetBaseInfo("PUMPS"))
            continue;
        TDBPompy db(nullptr, maker);
        int row = 0;
        for (db.GetA()->First(); !db.Eof(); db.Next(), ++row) {
            if (row < 3 || !db.GetA()->FieldByName("OBJ_ID")->AsString().trimmed().isEmpty())
                continue;
            db.Prepare();
            std::unique_ptr<TPompa> pump(CreatePumpFromDB(nullptr, &db));
            if (!pump || !qobject_cast<TFuncCharData*>(pump->GetCharData()) || pump->GetQn() <= 0)
                continue;
            return {pump->GetNazwa(), pump->GetQn(), pump->GetH(pump->GetQn())};
        }
    }
    return {};
}

QByteArray PumpListBytes(TZadSzukPomp& task)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    task.WritePumpList(buffer);
    return buffer.data();
}

// The sample makers, scanned once for the suite as the start-up does.
class DutyPointSample : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        saved_ = std::make_unique<TSavedMakers>();
        if (!QDir(Folder()).exists())
            return;
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        JvwIni = &settings_;
        ScanMakers(Folder(), Producenci);
    }
    static void TearDownTestSuite() { saved_.reset(); }
    void SetUp() override
    {
        if (!QDir(Folder()).exists())
            GTEST_SKIP() << "no sample data folder";
    }
    static QString Folder() { return QStringLiteral(TARSIL_BINARY_DIR "/data"); }

    static inline std::unique_ptr<TSavedMakers> saved_;
    static inline TIniFile settings_{QString()};
};

} // namespace

TEST_F(DutyPointSample, NominalPointFindsItsPumpAndSurvivesTheTaskFile)
{
    const TNominal nominal = PickGeneratedPump();
    ASSERT_FALSE(nominal.name.isEmpty());

    TStdZadSzukPomp task;
    task.SetQw(nominal.q);
    task.SetHw(nominal.h);
    task.SetHg(0);
    QStringList errors;
    task.Feedback.ShowError = [&](const QString& m) { errors << m; };
    task.Search();
    EXPECT_EQ(task.State, zspsWyniki);
    EXPECT_EQ(errors, QStringList());
    ASSERT_GT(task.GetPompaCount(), 0);

    int found = -1;
    for (int i = 0; i < task.GetPompaCount(); ++i) {
        TPompa* pump = task.GetPompa(i);
        if (i > 0)
            EXPECT_GE(task.GetPompa(i - 1)->WDobroci, pump->WDobroci);
        EXPECT_NEAR(pump->WDobroci,
                    (1 - std::abs(pump->Hr - nominal.h) / nominal.h) * 0.2 + 0.8 * pump->GetETAr(), 1e-9);
        if (pump->GetNazwa() == nominal.name)
            found = i;
    }
    ASSERT_GE(found, 0) << nominal.name.toStdString();
    TPompa* pump = task.GetPompa(found);
    EXPECT_NEAR(pump->Qr, nominal.q, 1e-3 * nominal.q);
    EXPECT_NEAR(pump->Hr, nominal.h, 1e-3 * nominal.h);

    task.SetNumerWybranejPompy(found);
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("punkt.tbz");
    task.SaveToFile(file);
    std::unique_ptr<TZadanie> back(TZadanie::LoadFromFile(file));
    auto* read = qobject_cast<TStdZadSzukPomp*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->State, zspsWyniki);
    EXPECT_EQ(PumpListBytes(*read), PumpListBytes(task));
    ASSERT_NE(read->GetSelectedPompa(), nullptr);
    EXPECT_EQ(read->GetSelectedPompa()->GetNazwa(), nominal.name);
    EXPECT_EQ(read->GetSelectedPompa()->GetCharSel(), read->GetCharSel());
}

TEST_F(DutyPointSample, ASearchThatFindsNothingCountsEveryRowUnderItsReason)
{
    const struct {
        const char* name;
        double qw, hw;
        QStringList keys;
        std::vector<TRejectKind> kinds;  // the reasons the rows are rejected for
        const char* answer;
    } cases[] = {
        {"a duty head far above every pump", 20, 5000, {}, {rkZakresQ, rkBrakPunktu, rkPunktPracy},
         "Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: "},
        {"a flow far beyond every pump", 1e6, 10, {}, {rkZakresQ},
         "Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: wymagana wydajność poza "
         "zakresem pompy ("},
        {"a key no pump has", 20, 12, {QStringLiteral("NIKT")}, {rkFiltr},
         "Nie znaleziono pomp. Odrzucone: rodzaj lub konstrukcja pompy inna niż wymagana ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TStdZadSzukPomp task;
        task.SetQw(c.qw);
        task.SetHw(c.hw);
        task.SetRegNZezw(true);
        task.SetZastosowania(c.keys);
        task.Search();
        EXPECT_EQ(task.GetPompaCount(), 0);
        ASSERT_GT(task.RowsDone, 0);
        // The pump classes of the modules are not linked here: their rows
        // count as incomplete data.
        int rejected = task.Rejects.Count(rkDane);
        for (TRejectKind kind : c.kinds)
            rejected += task.Rejects.Count(kind);
        EXPECT_EQ(rejected, task.RowsDone);
        EXPECT_TRUE(task.Rejects.Explain().startsWith(QString::fromUtf8(c.answer)))
            << task.Rejects.Explain().toStdString();
    }
}
